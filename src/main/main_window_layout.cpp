#include "main/main_window_layout.h"

#include "main/section_grid.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"
#include "platform/radio_group.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::ui {

namespace {

const QColor MoneyGreen(192, 220, 192);
const QStringList Families {u"HEA"_s, u"HEB"_s, u"IPE"_s, u"SHS"_s, u"RHS"_s};
const QStringList Axes {u"Jx"_s, u"Jy"_s};

std::vector<ControlSpec> makeTable()
{
    using K = ControlKind;
    std::vector<ControlSpec> t;
    // Pictures and labels, bottom to top.
    t.push_back({"Image1", K::Picture, {}, {329, 378, 366, 267}, -1, u"Frame scheme"_s});
    t.push_back({"Label3",
                 K::Label,
                 u"Сечение"_s,
                 {424, 392, 48, 13},
                 -1,
                 u"Left beam section"_s,
                 {},
                 1,
                 11,
                 true});
    t.push_back({"Label4",
                 K::Label,
                 u"Сечение"_s,
                 {560, 424, 48, 13},
                 -1,
                 u"Right beam section"_s,
                 {},
                 1,
                 11,
                 true});
    t.push_back({"Label5",
                 K::Label,
                 u"Сечение"_s,
                 {525, 526, 48, 13},
                 -1,
                 u"Column section"_s,
                 {},
                 1,
                 11,
                 true});
    t.push_back({"Image2", K::Picture, {}, {327, 651, 27, 30}, -1, u"Mu equals"_s});
    t.push_back({"Label6", K::Label, u"cm"_s, {557, 563, 13, 13}, -1, u"Column length unit"_s});
    t.push_back({"Label7", K::Label, u"cm"_s, {467, 459, 13, 13}, -1, u"Left beam span unit"_s});
    t.push_back({"Label9", K::Label, u"cm4"_s, {586, 590, 19, 13}, -1, u"Column J unit"_s});
    t.push_back({"Label11", K::Label, u"cm4"_s, {467, 486, 19, 13}, -1, u"Left beam J unit"_s});
    t.push_back({"Label1",
                 K::Label,
                 u"© Tarvel Engineering 2009–2026"_s,
                 {504, 651, 189, 16},
                 -1,
                 u"Maker"_s,
                 {},
                 1,
                 13,
                 false,
                 false,
                 QColor(128, 128, 128)});

    // Everything else, top to bottom.
    t.push_back({"RadioGroup1",
                 K::RadioGroup,
                 u"Схема"_s,
                 {8, 8, 621, 49},
                 4,
                 u"Storeys"_s,
                 {u"Едноетажна"_s, u"Двуетажна"_s},
                 3,
                 11,
                 false,
                 false,
                 {},
                 {},
                 false});
    t.push_back({"BitBtn1",
                 K::Button,
                 u"коеф."_s,
                 {635, 14, 60, 39},
                 18,
                 u"Effective-length factors reference"_s});
    t.push_back({"RadioGroup3",
                 K::RadioGroup,
                 u"Ригел ляво - Jx/Jy"_s,
                 {8, 63, 313, 31},
                 20,
                 u"Left beam axis"_s,
                 Axes,
                 2});
    t.push_back({"RadioGroup5",
                 K::RadioGroup,
                 u"Ригел дясно - Jx/Jy"_s,
                 {327, 63, 304, 31},
                 15,
                 u"Right beam axis"_s,
                 Axes,
                 2});
    t.push_back({"RadioGroup6",
                 K::RadioGroup,
                 u"Sections"_s,
                 {8, 100, 57, 267},
                 21,
                 u"Left beam section family"_s,
                 Families});
    t.push_back({"StringGrid2", K::Grid, {}, {71, 100, 241, 268}, 5, u"Left beam sections"_s});
    t.push_back({"RadioGroup7",
                 K::RadioGroup,
                 u"Sections"_s,
                 {327, 100, 57, 267},
                 22,
                 u"Right beam section family"_s,
                 Families});
    t.push_back({"StringGrid3", K::Grid, {}, {390, 100, 241, 268}, 19, u"Right beam sections"_s});
    t.push_back({"RadioGroup4",
                 K::RadioGroup,
                 u"Колона - Jx/Jy"_s,
                 {8, 374, 313, 31},
                 11,
                 u"Column axis"_s,
                 Axes,
                 2});
    t.push_back({"RadioGroup8",
                 K::RadioGroup,
                 u"Sections"_s,
                 {8, 411, 57, 285},
                 23,
                 u"Column section family"_s,
                 Families});
    t.push_back({"StringGrid1", K::Grid, {}, {80, 411, 241, 285}, 2, u"Column sections"_s});
    t.push_back({"Lr1_Edit",
                 K::Edit,
                 u"300"_s,
                 {389, 456, 72, 21},
                 8,
                 u"Left beam span, cm"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 {},
                 MoneyGreen});
    t.push_back({"Lr2_Edit",
                 K::Edit,
                 u"400"_s,
                 {566, 456, 72, 21},
                 9,
                 u"Right beam span, cm"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 {},
                 MoneyGreen});
    t.push_back({"J1_Edit",
                 K::Edit,
                 {},
                 {389, 483, 72, 21},
                 12,
                 u"Left beam J, cm4"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 QColor(0, 0, 255)});
    t.push_back({"J2_Edit",
                 K::Edit,
                 {},
                 {566, 483, 72, 21},
                 13,
                 u"Right beam J, cm4"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 QColor(255, 0, 255)});
    t.push_back({"CheckBox2",
                 K::CheckBox,
                 u"Изключи"_s,
                 {389, 510, 97, 17},
                 17,
                 u"Exclude the left beam"_s});
    t.push_back({"Lc_Edit",
                 K::Edit,
                 u"600"_s,
                 {514, 560, 37, 21},
                 7,
                 u"Column length, cm"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 {},
                 MoneyGreen});
    t.push_back({"RadioGroup2",
                 K::RadioGroup,
                 u"Схема"_s,
                 {329, 585, 97, 60},
                 6,
                 u"Column base"_s,
                 {u"става"_s, u"запъване"_s}});
    t.push_back({"Jc_Edit",
                 K::Edit,
                 {},
                 {514, 587, 72, 21},
                 14,
                 u"Column J, cm4"_s,
                 {},
                 1,
                 11,
                 false,
                 true,
                 QColor(255, 0, 0)});
    t.push_back({"Result_Edit",
                 K::Edit,
                 {},
                 {360, 654, 67, 27},
                 10,
                 u"Effective-length factor mu"_s,
                 {},
                 1,
                 16,
                 false,
                 true});
    t.push_back({"OkBtn", K::Button, u"Изчисли (БДС)"_s, {8, 702, 142, 39}, 0, u"Calculate"_s});
    t.push_back({"AboutBtn",
                 K::Button,
                 u"За програмата"_s,
                 {276, 702, 142, 39},
                 3,
                 u"About the program"_s});
    t.push_back({"CancelBtn", K::Button, u"Изход"_s, {553, 702, 142, 39}, 1, u"Exit"_s});
    return t;
}

QWidget *makeWidget(const ControlSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case ControlKind::Picture:
        return new platform::PictureBox(parent);
    case ControlKind::Label:
        return new QLabel(spec.text, parent);
    case ControlKind::Edit: {
        auto *edit = new QLineEdit(spec.text, parent);
        edit->setMaxLength(
            std::numeric_limits<int>::max()); // no length limit: the calculation judges
        if (spec.centred)
            edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    case ControlKind::RadioGroup:
        return new platform::RadioGroup(spec.text, spec.items, spec.columns, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(spec.text, parent);
    case ControlKind::Button:
        return new QPushButton(spec.text, parent);
    case ControlKind::Grid:
        return new SectionGrid(parent);
    }
    return nullptr;
}

void applyColours(const ControlSpec &spec, QWidget *widget)
{
    if (!spec.textColour.isValid() && !spec.background.isValid())
        return;
    QPalette palette = widget->palette();
    if (spec.textColour.isValid()) {
        palette.setColor(QPalette::Text, spec.textColour);
        palette.setColor(QPalette::WindowText, spec.textColour);
    }
    if (spec.background.isValid())
        palette.setColor(QPalette::Base, spec.background);
    widget->setPalette(palette);
}

} // namespace

std::span<const ControlSpec> mainWindowControls()
{
    static const std::vector<ControlSpec> table = makeTable();
    return table;
}

const ControlSpec &mainWindowControl(const char *name)
{
    for (const ControlSpec &spec : mainWindowControls()) {
        if (std::strcmp(spec.name, name) == 0)
            return spec;
    }
    qFatal("no control %s in the main window's table", name);
}

QWidget *createControl(const ControlSpec &spec, QWidget *parent)
{
    QWidget *widget = makeWidget(spec, parent);
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setAccessibleName(spec.accessibleName);
    if (spec.fontPixels != MainWindowFontPixels || spec.bold)
        widget->setFont(platform::tahoma(spec.fontPixels, spec.bold));
    applyColours(spec, widget);
    widget->setGeometry(spec.geometry);
    if (spec.kind == ControlKind::Label)
        widget->adjustSize(); // labels size themselves to their text, from a fixed left edge
    widget->setEnabled(spec.enabled);
    widget->setFocusPolicy(spec.tabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (spec.kind == ControlKind::RadioGroup)
        widget->setFocusPolicy(Qt::NoFocus); // its items take the focus
    return widget;
}

} // namespace tarvel::ui
