#include "main/main_window.h"

#include "main/main_window_layout.h"
#include "main/section_grid.h"
#include "platform/built_in_picture.h"
#include "platform/centre_on_screen.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"
#include "platform/message_dialog.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <type_traits>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

namespace {

// Assistive technology meets the main window as the program's window, not as a dialog box.
QAccessibleInterface *accessibleMainWindow(const QString &className, QObject *object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(const AfterLayout &afterLayout, QWidget *parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(accessibleMainWindow);
        return true;
    }();
    Q_UNUSED(accessibleAsWindow);
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tarvel v2.0"_s);
    setFont(platform::tahoma(MainWindowFontPixels));
    setFixedSize(MainWindowClientSize);
    setSizeGripEnabled(false);

    createControls();
    setPictures();
    setKeyboardOrder();
    connectHandlers();

    if (afterLayout)
        afterLayout();
    // An error while loading is shown at once; the window is completed and opens normally.
    platform::runHandler([this] { FormCreate(); });
}

void TForm1::createControls()
{
    // Creation order is stacking order: pictures and labels first, bottom to top.
    for (const ControlRow &row : mainWindowControls()) {
        QWidget *widget = createControl(row, this);
        std::visit(
            [this, widget](auto member) {
                using Control
                    = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                this->*member = qobject_cast<Control *>(widget);
                Q_ASSERT(this->*member);
            },
            row.member);
    }

    // Enter presses the calculate button wherever the focus is not on another button.
    OkBtn->setDefault(true);
}

void TForm1::setPictures()
{
    Image1->setPicture(platform::builtInPicture(u"start"_s));
    Image1->setAccessibleDescription(schemeDescription(false, 0));
    Image2->setPicture(platform::builtInPicture(u"mu"_s));
    const struct
    {
        QPushButton *button;
        QString picture;
        int size;
    } buttons[] = {{OkBtn, u"ok"_s, 32}, {AboutBtn, u"about"_s, 24}, {CancelBtn, u"exit"_s, 24}};
    for (const auto &b : buttons) {
        b.button->setIcon(
            QIcon(platform::withTransparentBackground(platform::builtInPicture(b.picture))));
        b.button->setIconSize(QSize(b.size, b.size));
    }
}

// The keyboard order 0 … 23 of the table; a radio group takes its place through its items.
void TForm1::setKeyboardOrder()
{
    std::vector<std::pair<int, QWidget *>> order;
    for (const ControlRow &row : mainWindowControls()) {
        if (row.tabOrder < 0)
            continue;
        auto *widget
            = findChild<QWidget *>(QString::fromLatin1(row.name), Qt::FindDirectChildrenOnly);
        if (auto *group = qobject_cast<platform::RadioGroup *>(widget)) {
            for (QRadioButton *item : group->buttons())
                order.emplace_back(row.tabOrder, item);
        } else if (widget) {
            order.emplace_back(row.tabOrder, widget);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1].second, order[i].second);
}

void TForm1::connectHandlers()
{
    connect(OkBtn, &QPushButton::clicked, this, platform::guarded([this] { OkBtnClick(); }));
    connect(CancelBtn, &QPushButton::clicked, this,
            platform::guarded([this] { CancelBtnClick(); }));
    connect(AboutBtn, &QPushButton::clicked, this, platform::guarded([this] { AboutBtnClick(); }));
    connect(BitBtn1, &QPushButton::clicked, this, platform::guarded([this] { BitBtn1Click(); }));
    // Every change of state runs the handler, however it came: a click, Space, or assistive
    // technology toggling the box. Radio groups report theirs the same way.
    connect(CheckBox2, &QCheckBox::toggled, this, platform::guarded([this] { CheckBox2Click(); }));
    connect(RadioGroup2, &platform::RadioGroup::selectionChanged, this,
            platform::guarded([this] { RadioGroup2Click(); }));
    connect(StringGrid1, &SectionGrid::clicked, this,
            platform::guarded([this] { StringGrid1Click(); }));
    connect(StringGrid2, &SectionGrid::clicked, this,
            platform::guarded([this] { StringGrid2Click(); }));
    connect(StringGrid3, &SectionGrid::clicked, this,
            platform::guarded([this] { StringGrid3Click(); }));
    connect(RadioGroup6, &platform::RadioGroup::selectionChanged, this,
            platform::guarded([this] { RadioGroup6Click(); }));
    connect(RadioGroup7, &platform::RadioGroup::selectionChanged, this,
            platform::guarded([this] { RadioGroup7Click(); }));
    connect(RadioGroup8, &platform::RadioGroup::selectionChanged, this,
            platform::guarded([this] { RadioGroup8Click(); }));
}

void TForm1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Centred on the screen when first shown; the focus starts on the calculate button.
    platform::centreOnScreen(this);
    OkBtn->setFocus(Qt::OtherFocusReason);
}

// Esc presses the exit button, as a cancel button; everything else as a dialog does it.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm1::CancelBtnClick()
{
    if (platform::MessageDlg(u"Изход?"_s, platform::DialogType::Confirmation,
                             platform::DialogButton::Yes | platform::DialogButton::No)
        == platform::mrYes)
        close();
}

void TForm1::AboutBtnClick()
{
    if (m_aboutWindow)
        m_aboutWindow->exec();
}

void TForm1::BitBtn1Click()
{
    if (m_referenceWindow)
        m_referenceWindow->exec();
}

} // namespace tarvel::ui
