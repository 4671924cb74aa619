/*
 * Builds the main window's controls from one table whose rows each give a control's object name,
 * the TForm1 member that holds it, its texts, place, keyboard position and look.
 * mainWindowControls builds that table once and hands out a view of it. TForm1 walks it in row
 * order, makes each widget with createControl and stores it through the row's member pointer. It
 * then walks the table again by tabOrder to chain the focus, finding each widget by the object
 * name set here.
 */
#include "main/main_window_layout.h"

#include "main/section_grid.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

namespace {

using platform::PictureBox;
using platform::RadioGroup;

// Colours and item lists shared by several rows; an invalid QColor in a row means "keep the
// palette's own".
const QColor MoneyGreen(192, 220, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Fuchsia(255, 0, 255);
const QStringList Families {u"HEA"_s, u"HEB"_s, u"IPE"_s, u"SHS"_s, u"RHS"_s};
const QStringList Axes {u"Jx"_s, u"Jy"_s};
constexpr Alignment Centre = Alignment::Centre;

// A row's kind is the index of its member's class among ControlMember's alternatives.
template<ControlKind kind, typename Control> constexpr bool holds()
{
    // True when the ControlMember alternative at the enumerator's index is a pointer to a TForm1
    // member of type Control *.
    return std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), ControlMember>,
                          Control * TForm1::*>;
}
// Ties each ControlKind to its widget class at compile time, so reordering the enumeration or the
// variant fails to build instead of making one class and casting it to another.
static_assert(holds<ControlKind::Picture, PictureBox>() && holds<ControlKind::Label, QLabel>()
              && holds<ControlKind::Edit, QLineEdit>()
              && holds<ControlKind::RadioGroup, RadioGroup>()
              && holds<ControlKind::CheckBox, QCheckBox>()
              && holds<ControlKind::Button, QPushButton>()
              && holds<ControlKind::Grid, SectionGrid>());

// A row names its control once: the object name and the window's member that holds it.
#define CONTROL(control) .name = #control, .member = &TForm1::control

// Row order is creation order and so stacking order. Label3's rect at (424, 392) lies inside
// Image1's (329…695, 378…645), so the label, made later, is drawn over the picture. Keyboard order
// comes from tabOrder alone, 0 to 23, not from row order.
std::vector<ControlRow> makeTable()
{
    return {
        // Pictures and labels, bottom to top.
        {CONTROL(Image1), .accessibleName = u"Схема на рамката"_s, .rect = {329, 378, 366, 267}},
        {CONTROL(Label3), .accessibleName = u"Сечение на левия ригел"_s, .text = u"Сечение"_s,
         .rect = {424, 392, 48, 13}, .bold = true},
        {CONTROL(Label4), .accessibleName = u"Сечение на десния ригел"_s, .text = u"Сечение"_s,
         .rect = {560, 424, 48, 13}, .bold = true},
        {CONTROL(Label5), .accessibleName = u"Сечение на колоната"_s, .text = u"Сечение"_s,
         .rect = {525, 526, 48, 13}, .bold = true},
        {CONTROL(Image2), .accessibleName = u"μ ="_s, .rect = {327, 651, 27, 30}},
        {CONTROL(Label6), .accessibleName = u"Мярка за дължината на колоната"_s, .text = u"cm"_s,
         .rect = {557, 563, 13, 13}},
        {CONTROL(Label7), .accessibleName = u"Мярка за отвора на левия ригел"_s, .text = u"cm"_s,
         .rect = {467, 459, 13, 13}},
        {CONTROL(Label9), .accessibleName = u"Мярка за инерционния момент на колоната"_s,
         .text = u"cm4"_s, .rect = {586, 590, 19, 13}},
        {CONTROL(Label11), .accessibleName = u"Мярка за инерционния момент на левия ригел"_s,
         .text = u"cm4"_s, .rect = {467, 486, 19, 13}},
        {CONTROL(Label1), .accessibleName = u"Авторски права"_s,
         .text = u"© Tarvel Engineering 2009–2026"_s, .rect = {504, 651, 189, 16}, .fontPixels = 13,
         .textColour = Grey},

        // Everything else, top to bottom.
        {CONTROL(RadioGroup1), .accessibleName = u"Брой етажи"_s, .text = u"Схема"_s,
         .rect = {8, 8, 621, 49}, .tabOrder = 4, .items = {u"Едноетажна"_s, u"Двуетажна"_s},
         .columns = 3, .enabled = false},
        {CONTROL(BitBtn1), .accessibleName = u"Справка за изкълчвателните коефициенти"_s,
         .text = u"коеф."_s, .rect = {635, 14, 60, 39}, .tabOrder = 18},
        {CONTROL(RadioGroup3), .accessibleName = u"Ос на левия ригел"_s,
         .text = u"Ригел ляво - Jx/Jy"_s, .rect = {8, 63, 313, 31}, .tabOrder = 20, .items = Axes,
         .columns = 2},
        {CONTROL(RadioGroup5), .accessibleName = u"Ос на десния ригел"_s,
         .text = u"Ригел дясно - Jx/Jy"_s, .rect = {327, 63, 304, 31}, .tabOrder = 15,
         .items = Axes, .columns = 2},
        {CONTROL(RadioGroup6), .accessibleName = u"Вид профил за левия ригел"_s,
         .text = u"Sections"_s, .rect = {8, 100, 57, 267}, .tabOrder = 21, .items = Families},
        {CONTROL(StringGrid2), .accessibleName = u"Сечения за левия ригел"_s,
         .rect = {71, 100, 241, 268}, .tabOrder = 5},
        {CONTROL(RadioGroup7), .accessibleName = u"Вид профил за десния ригел"_s,
         .text = u"Sections"_s, .rect = {327, 100, 57, 267}, .tabOrder = 22, .items = Families},
        {CONTROL(StringGrid3), .accessibleName = u"Сечения за десния ригел"_s,
         .rect = {390, 100, 241, 268}, .tabOrder = 19},
        {CONTROL(RadioGroup4), .accessibleName = u"Ос на колоната"_s, .text = u"Колона - Jx/Jy"_s,
         .rect = {8, 374, 313, 31}, .tabOrder = 11, .items = Axes, .columns = 2},
        {CONTROL(RadioGroup8), .accessibleName = u"Вид профил за колоната"_s, .text = u"Sections"_s,
         .rect = {8, 411, 57, 285}, .tabOrder = 23, .items = Families},
        {CONTROL(StringGrid1), .accessibleName = u"Сечения за колоната"_s,
         .rect = {80, 411, 241, 285}, .tabOrder = 2},
        {CONTROL(Lr1_Edit), .accessibleName = u"Отвор на левия ригел, cm"_s, .text = u"300"_s,
         .rect = {389, 456, 72, 21}, .tabOrder = 8, .alignment = Centre, .background = MoneyGreen},
        {CONTROL(Lr2_Edit), .accessibleName = u"Отвор на десния ригел, cm"_s, .text = u"400"_s,
         .rect = {566, 456, 72, 21}, .tabOrder = 9, .alignment = Centre, .background = MoneyGreen},
        {CONTROL(J1_Edit), .accessibleName = u"Инерционен момент на левия ригел, cm4"_s,
         .rect = {389, 483, 72, 21}, .tabOrder = 12, .alignment = Centre, .textColour = Blue},
        {CONTROL(J2_Edit), .accessibleName = u"Инерционен момент на десния ригел, cm4"_s,
         .rect = {566, 483, 72, 21}, .tabOrder = 13, .alignment = Centre, .textColour = Fuchsia},
        {CONTROL(CheckBox2), .accessibleName = u"Изключи левия ригел"_s, .text = u"Изключи"_s,
         .rect = {389, 510, 97, 17}, .tabOrder = 17},
        {CONTROL(Lc_Edit), .accessibleName = u"Дължина на колоната, cm"_s, .text = u"600"_s,
         .rect = {514, 560, 37, 21}, .tabOrder = 7, .alignment = Centre, .background = MoneyGreen},
        {CONTROL(RadioGroup2), .accessibleName = u"Опиране на колоната"_s, .text = u"Схема"_s,
         .rect = {329, 585, 97, 60}, .tabOrder = 6, .items = {u"става"_s, u"запъване"_s}},
        {CONTROL(Jc_Edit), .accessibleName = u"Инерционен момент на колоната, cm4"_s,
         .rect = {514, 587, 72, 21}, .tabOrder = 14, .alignment = Centre, .textColour = Red},
        {CONTROL(Result_Edit), .accessibleName = u"Коефициент μ"_s, .rect = {360, 654, 67, 27},
         .tabOrder = 10, .fontPixels = 16, .alignment = Centre},
        {CONTROL(OkBtn), .accessibleName = u"Изчисли (БДС)"_s, .text = u"Изчисли (БДС)"_s,
         .rect = {8, 702, 142, 39}, .tabOrder = 0},
        {CONTROL(AboutBtn), .accessibleName = u"За програмата"_s, .text = u"За програмата"_s,
         .rect = {276, 702, 142, 39}, .tabOrder = 3},
        {CONTROL(CancelBtn), .accessibleName = u"Изход"_s, .text = u"Изход"_s,
         .rect = {553, 702, 142, 39}, .tabOrder = 1},
    };
}

#undef CONTROL

// Makes the bare widget for the row's kind, passing the text, items and columns the constructors
// take; createControl sets everything else.
QWidget *makeWidget(const ControlRow &row, QWidget *parent)
{
    switch (row.kind()) {
    case ControlKind::Picture:
        return new PictureBox(parent);
    case ControlKind::Label:
        return new QLabel(row.text, parent);
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(row.text, parent);
        edit->setMaxLength(
            std::numeric_limits<int>::max()); // no length limit: the calculation judges
        if (row.alignment == Alignment::Centre)
            edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    case ControlKind::RadioGroup:
        return new RadioGroup(row.text, row.items, row.columns, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(row.text, parent);
    case ControlKind::Button:
        return new QPushButton(row.text, parent);
    case ControlKind::Grid:
        return new SectionGrid(parent);
    }
    return nullptr;
}

// Leaves the palette alone unless the row sets a colour, so most controls keep the one they
// inherit from the window.
void applyColours(const ControlRow &row, QWidget *widget)
{
    if (!row.textColour.isValid() && !row.background.isValid())
        return;
    QPalette palette = widget->palette();
    // Text colours an edit's typed text and WindowText a label's, so one field serves both kinds
    // of row.
    if (row.textColour.isValid()) {
        palette.setColor(QPalette::Text, row.textColour);
        palette.setColor(QPalette::WindowText, row.textColour);
    }
    // Base is the field behind an edit's text, as in the MoneyGreen length edits.
    if (row.background.isValid())
        palette.setColor(QPalette::Base, row.background);
    widget->setPalette(palette);
}

} // namespace

// The table is built on the first call and lives to the end of the program, so the span stays
// valid. Every call sees the same rows in the same order, which setKeyboardOrder relies on to find
// the controls createControls made.
std::span<const ControlRow> mainWindowControls()
{
    static const std::vector<ControlRow> table = makeTable();
    return table;
}

// The parent owns the widget; the caller stores it in the row's member.
QWidget *createControl(const ControlRow &row, QWidget *parent)
{
    QWidget *widget = makeWidget(row, parent);
    // setKeyboardOrder finds widgets by this name, which CONTROL takes from the member's own name,
    // so the name and the member cannot drift apart.
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setAccessibleName(row.accessibleName);
    // The window's font is Tahoma at MainWindowFontPixels. Only rows that differ get a font of
    // their own, such as Label1 at 13 pixels, Result_Edit at 16, or the bold section labels. The
    // rest inherit the window's font and follow it.
    if (row.fontPixels != MainWindowFontPixels || row.bold)
        widget->setFont(platform::tahoma(row.fontPixels, row.bold));
    applyColours(row, widget);
    widget->setGeometry(row.rect);
    // Run after setGeometry: the label keeps its top-left corner, and the row's width and height,
    // such as Label3's 48 by 13, give way to the size of its text.
    if (row.kind() == ControlKind::Label)
        widget->adjustSize(); // labels size themselves to their text, from a fixed left edge
    // RadioGroup1 is the one row made disabled; its tabOrder still places it in the keyboard
    // order.
    widget->setEnabled(row.enabled);
    // A negative tabOrder keeps the control out of the focus as well as out of the keyboard order.
    widget->setFocusPolicy(row.tabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    // Must come after the line above, which gives the group StrongFocus for its tabOrder. The
    // group itself stays out of the focus, while setKeyboardOrder chains its radio buttons in its
    // place.
    if (row.kind() == ControlKind::RadioGroup)
        widget->setFocusPolicy(Qt::NoFocus); // its items take the focus
    return widget;
}

} // namespace tarvel::ui
