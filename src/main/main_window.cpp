#include "main/main_window.h"

#include "main/main_window_layout.h"
#include "main/section_grid.h"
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

template<typename Control> Control *TForm1::control(const char *name)
{
    auto *widget = qobject_cast<Control *>(createControl(mainWindowControl(name), this));
    Q_ASSERT(widget);
    return widget;
}

void TForm1::createControls()
{
    // Creation order is stacking order: pictures and labels first, bottom to top.
    Image1 = control<platform::PictureBox>("Image1");
    Label3 = control<QLabel>("Label3");
    Label4 = control<QLabel>("Label4");
    Label5 = control<QLabel>("Label5");
    Image2 = control<platform::PictureBox>("Image2");
    Label6 = control<QLabel>("Label6");
    Label7 = control<QLabel>("Label7");
    Label9 = control<QLabel>("Label9");
    Label11 = control<QLabel>("Label11");
    Label1 = control<QLabel>("Label1");

    RadioGroup1 = control<platform::RadioGroup>("RadioGroup1");
    BitBtn1 = control<QPushButton>("BitBtn1");
    RadioGroup3 = control<platform::RadioGroup>("RadioGroup3");
    RadioGroup5 = control<platform::RadioGroup>("RadioGroup5");
    RadioGroup6 = control<platform::RadioGroup>("RadioGroup6");
    StringGrid2 = control<SectionGrid>("StringGrid2");
    RadioGroup7 = control<platform::RadioGroup>("RadioGroup7");
    StringGrid3 = control<SectionGrid>("StringGrid3");
    RadioGroup4 = control<platform::RadioGroup>("RadioGroup4");
    RadioGroup8 = control<platform::RadioGroup>("RadioGroup8");
    StringGrid1 = control<SectionGrid>("StringGrid1");
    Lr1_Edit = control<QLineEdit>("Lr1_Edit");
    Lr2_Edit = control<QLineEdit>("Lr2_Edit");
    J1_Edit = control<QLineEdit>("J1_Edit");
    J2_Edit = control<QLineEdit>("J2_Edit");
    CheckBox2 = control<QCheckBox>("CheckBox2");
    Lc_Edit = control<QLineEdit>("Lc_Edit");
    RadioGroup2 = control<platform::RadioGroup>("RadioGroup2");
    Jc_Edit = control<QLineEdit>("Jc_Edit");
    Result_Edit = control<QLineEdit>("Result_Edit");
    OkBtn = control<QPushButton>("OkBtn");
    AboutBtn = control<QPushButton>("AboutBtn");
    CancelBtn = control<QPushButton>("CancelBtn");

    // Enter presses the calculate button wherever the focus is not on another button.
    OkBtn->setDefault(true);
}

void TForm1::setPictures()
{
    Image1->setPicture(QImage(u":/pictures/start.png"_s));
    Image2->setPicture(QImage(u":/pictures/mu.png"_s));
    const struct
    {
        QPushButton *button;
        QString picture;
        int size;
    } buttons[] = {{OkBtn, u":/pictures/ok.png"_s, 32},
                   {AboutBtn, u":/pictures/about.png"_s, 24},
                   {CancelBtn, u":/pictures/exit.png"_s, 24}};
    for (const auto &b : buttons) {
        b.button->setIcon(QIcon(platform::withTransparentBackground(QImage(b.picture))));
        b.button->setIconSize(QSize(b.size, b.size));
    }
}

// The keyboard order 0 … 23 of the table; a radio group takes its place through its items.
void TForm1::setKeyboardOrder()
{
    std::vector<std::pair<int, QWidget *>> order;
    for (const ControlSpec &spec : mainWindowControls()) {
        if (spec.tabOrder < 0)
            continue;
        auto *widget
            = findChild<QWidget *>(QString::fromLatin1(spec.name), Qt::FindDirectChildrenOnly);
        if (auto *group = qobject_cast<platform::RadioGroup *>(widget)) {
            for (QRadioButton *item : group->buttons())
                order.emplace_back(spec.tabOrder, item);
        } else if (widget) {
            order.emplace_back(spec.tabOrder, widget);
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
    connect(CheckBox2, &QCheckBox::clicked, this, platform::guarded([this] { CheckBox2Click(); }));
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
