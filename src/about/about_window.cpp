#include "about/about_window.h"

#include "platform/built_in_picture.h"
#include "platform/centre_on_screen.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/picture_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

namespace {

constexpr int LabelFontPixels = 13;

} // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"AboutForm"_s);
    setWindowTitle(u"За програмата"_s);
    setAccessibleName(windowTitle()); // a screen reader announces the window by its caption
    setFont(platform::tahoma(11));
    setFixedSize(264, 488);
    setSizeGripEnabled(false);

    // White face; the button keeps its own colours.
    QPalette face = palette();
    face.setColor(QPalette::Window, Qt::white);
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);

    // The drawing is squeezed into its box without keeping its proportions; its white ground is
    // not drawn and merges with the window.
    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAccessibleName(u"Изкълчена рамка"_s);
    Image1->setAccessibleDescription(u"Колона, запъната в основата, с два ригела на опори, "
                                     u"начертана в изкълчено положение"_s);
    Image1->setGeometry(31, -2, 217, 173);
    Image1->setScaledContents(true);

    Label4 = addLabel("Label4", u"Tarvel"_s, {34, 177}, u"Програма Tarvel"_s);
    Label5 = addLabel("Label5", u"v.2.00"_s, {202, 177}, u"Версия 2.00"_s);

    Image2 = new platform::PictureBox(this);
    Image2->setObjectName(u"Image2"_s);
    Image2->setAccessibleName(u"Знак на Tarvel"_s);
    Image2->setGeometry(42, 208, 195, 122);

    Label3 = addLabel("Label3", u"e-mail: office@tarvel.example"_s, {34, 350},
                      u"Електронна поща: office@tarvel.example"_s);
    Label8 = addLabel("Label8", u"инж. Велизар Драганчев"_s, {73, 392},
                      u"Автор: инж. Велизар Драганчев"_s);
    Label1 = addLabel("Label1", u"Март 2009 – Декември 2026"_s, {44, 408},
                      u"Март 2009 – Декември 2026"_s);

    BitBtn2 = new QPushButton(u"Затвори"_s, this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    BitBtn2->setAccessibleName(u"Затвори"_s);
    BitBtn2->setGeometry(82, 444, 115, 35);
    BitBtn2->setIcon(
        QIcon(platform::withTransparentBackground(platform::builtInPicture(u"close"_s))));
    BitBtn2->setIconSize(QSize(24, 24));
    // The focused button acts as the default one: Enter presses it, as Space does.
    BitBtn2->setAutoDefault(true);
    BitBtn2->setFocusPolicy(Qt::StrongFocus);
    connect(BitBtn2, &QPushButton::clicked, this, platform::guarded([this] { BitBtn2Click(); }));
}

QLabel *TAboutForm::addLabel(const char *name, const QString &text, QPoint topLeft,
                             const QString &accessibleName)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setFont(platform::tahoma(LabelFontPixels));
    label->setTextFormat(Qt::PlainText);
    label->move(topLeft);
    label->adjustSize(); // sized to its text, growing to the right from a fixed left edge
    return label;
}

// Ends the modal showing with the cancel result and hides the window for the next time.
void TAboutForm::BitBtn2Click()
{
    reject();
}

// The two larger pictures are decoded when the window is first shown, not while the program
// starts: most runs never open this window.
void TAboutForm::loadPictures()
{
    if (m_picturesLoaded)
        return;
    m_picturesLoaded = true;
    Image1->setPixmap(
        platform::withTransparentBackground(platform::builtInPicture(u"buckled-frame"_s)));
    Image2->setPicture(platform::builtInPicture(u"logo"_s)); // takes the picture's size
}

void TAboutForm::showEvent(QShowEvent *event)
{
    loadPictures();
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Each showing by the program starts in the middle of the screen, wherever the user left
    // the window, with the focus on the only control.
    platform::centreOnScreen(this);
    BitBtn2->setFocus(Qt::OtherFocusReason);
}

// No cancel button: Esc does nothing. Only "Затвори" closes the window.
void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tarvel::ui
