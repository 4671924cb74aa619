/*
 * Builds the non-modal stability check window: the last press and the frame choices on the left,
 * the μ–n chart and the exact check in the middle, the column's resistance on the right, then the
 * sheet head and the buttons below. showPress stores a press record, and refresh recomputes every
 * label, the chart and the resistance from that record and the current choices. Each radio choice
 * and each typed entry outside the head calls refresh again. Until a press has been shown, refresh
 * only disables Save and Copy. Save turns the same record and choices into a PDF sheet, and Copy
 * puts the calculation's text on the clipboard.
 */
#include "check/check_window.h"

#include "check/calculation_sheet.h"
#include "check/chart_view.h"
#include "check/check_texts.h"
#include "check/frame_texts.h"
#include "check/mu_chart.h"
#include "check/resistance_texts.h"
#include "platform/centre_on_screen.h"
#include "platform/exceptions.h"
#include "platform/fonts.h"
#include "platform/handler_guard.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// The default for m_choosePath. A cancelled dialog returns an empty path, which saveSheetClick
// takes as no save.
QString askForPath(QWidget *parent, const QString &proposed)
{
    return QFileDialog::getSaveFileName(parent, u"Запази изчислението като PDF"_s, proposed,
                                        u"Документ PDF (*.pdf)"_s);
}

QGroupBox *groupBox(const QString &title)
{
    auto *box = new QGroupBox(title);
    box->setAccessibleName(title);
    return box;
}

// A label that shows a value. A screen reader hears the value with its caption ("Точно μ:
// 2,19"), as the caption beside it on the screen is a separate label.
QLabel *valueLabel(const QString &objectName, const QString &caption)
{
    // The caption is kept as a property, so showValue can rebuild the accessible name from it each
    // time the value changes.
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setProperty("caption", caption);
    label->setAccessibleName(caption);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void showValue(QLabel *label, const QString &value)
{
    label->setText(value);
    const QString caption = label->property("caption").toString();
    // Line breaks become spaces for the screen reader, so a scheme shown on two lines is read as
    // Схема: става в основата, два ригела.
    label->setAccessibleName(
        value.isEmpty() ? caption : caption + u": "_s + QString(value).replace(u'\n', u' '));
}

QLineEdit *lineEdit(const QString &objectName, const QString &accessibleName, const QString &text)
{
    auto *field = new QLineEdit(text);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    return field;
}

QPushButton *button(const QString &objectName, const QString &text)
{
    auto *push = new QPushButton(text);
    push->setObjectName(objectName);
    // The ellipsis is dropped from the accessible name, so the save button is read as Запази като
    // PDF.
    push->setAccessibleName(QString(text).remove(u'…'));
    return push;
}

} // namespace

CheckWindow::CheckWindow(QString program, QWidget *parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_program(std::move(program))
    , m_choosePath(askForPath)
{
    setObjectName(u"CheckWindow"_s);
    setWindowTitle(u"Проверка на устойчивостта"_s);
    setAccessibleName(u"Проверка на устойчивостта"_s);
    setFont(platform::tahoma(11));
    setModal(false);

    // The press and the frame to check on the left; the chart and the check on the right.
    auto *side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    // The press, then the frame's mode, far end and base, top to bottom.
    for (QGroupBox *box : {createPressBox(), createModeBox(), createFarEndBox(), createBaseBox()})
        side->addWidget(box);
    side->addStretch(1);
    auto *sideWidget = new QWidget;
    sideWidget->setLayout(side);
    sideWidget->setMinimumWidth(250);

    m_chart = new ChartView;
    auto *results = new QVBoxLayout;
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(m_chart);
    results->addWidget(createCheckBox());
    results->addStretch(1);

    auto *content = new QHBoxLayout;
    content->addWidget(sideWidget, 0, Qt::AlignTop);
    content->addLayout(results);
    content->addWidget(createResistanceBox(), 0, Qt::AlignTop);

    m_save = button(u"SaveButton"_s, u"Запази като PDF…"_s);
    m_copy = button(u"CopyButton"_s, u"Копирай"_s);
    m_close = button(u"CloseButton"_s, u"Затвори"_s);
    connect(m_save, &QPushButton::clicked, this, platform::guarded([this] { saveSheetClick(); }));
    connect(m_copy, &QPushButton::clicked, this, platform::guarded([this] { copyClick(); }));
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *push : {m_save, m_copy, m_close}) {
        push->setMinimumWidth(110);
        // Without auto-default, pressing Enter in a field of this dialog does not trigger Save or
        // Copy.
        push->setAutoDefault(false);
        buttons->addWidget(push);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(createHeadBox());
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized, so labels that change length
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every focusable entry in visual order; each pair is chained below, so the array size must
    // match the number of widgets listed.
    const std::array<QWidget *, 21> tabOrder {
        m_sway,        m_braced,      m_roller,           m_continuous, m_fixed,
        m_pressedBase, m_elasticBase, m_stiffness,        m_s235,       m_s275,
        m_s355,        m_axialForce,  m_outOfPlaneLength, m_gammaM0,    m_gammaM1,
        m_project,     m_element,     m_engineer,         m_save,       m_copy,
        m_close};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Called once at the end, when every widget exists; with no record yet it only disables Save
    // and Copy.
    refresh();
}

QGroupBox *CheckWindow::createPressBox()
{
    QGroupBox *box = groupBox(u"Последното изчисление"_s);
    auto *form = new QFormLayout(box);
    m_scheme = valueLabel(u"SchemeText"_s, u"Схема"_s);
    m_n = valueLabel(u"NText"_s, u"n"_s);
    m_pressedMu = valueLabel(u"StandardMuText"_s, u"μ по БДС"_s);
    form->addRow(u"Схема:"_s, m_scheme);
    form->addRow(u"n:"_s, m_n);
    form->addRow(u"μ по БДС:"_s, m_pressedMu);
    return box;
}

// A choice of one group, the first one checked; every later choice refreshes the check.
QRadioButton *CheckWindow::choiceButton(const QString &objectName, const QString &group,
                                        const QString &text, bool first)
{
    auto *radio = new QRadioButton(text);
    radio->setObjectName(objectName);
    // The first choice is checked before the handler is connected, so building the window does not
    // refresh over widgets that do not exist yet.
    radio->setChecked(first);
    radio->setAccessibleName(group + u": "_s + text);
    // toggled fires for the button turned off and the one turned on, so only the checked one
    // refreshes, once per change.
    connect(radio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            platform::runHandler([this] { refresh(); });
    });
    return radio;
}

QGroupBox *CheckWindow::createModeBox()
{
    const QString title = u"Възли на рамката"_s;
    QGroupBox *box = groupBox(title);
    auto *layout = new QVBoxLayout(box);
    m_sway = choiceButton(u"SwayButton"_s, title, modeChoiceText(stability::Mode::Sway), true);
    m_braced = choiceButton(u"BracedButton"_s, title, modeChoiceText(stability::Mode::Braced));
    // The group keeps exactly one of these buttons checked.
    auto *group = new QButtonGroup(box);
    for (QRadioButton *radio : {m_sway, m_braced}) {
        group->addButton(radio);
        layout->addWidget(radio);
    }
    return box;
}

QGroupBox *CheckWindow::createFarEndBox()
{
    const QString title = u"Далечен край на ригелите"_s;
    QGroupBox *box = groupBox(title);
    auto *layout = new QVBoxLayout(box);
    m_roller
        = choiceButton(u"RollerButton"_s, title, farEndChoiceText(stability::FarEnd::Roller), true);
    m_continuous = choiceButton(u"ContinuousButton"_s, title,
                                farEndChoiceText(stability::FarEnd::Continuous));
    m_fixed = choiceButton(u"FixedButton"_s, title, farEndChoiceText(stability::FarEnd::Fixed));
    auto *group = new QButtonGroup(box);
    for (QRadioButton *radio : {m_roller, m_continuous, m_fixed}) {
        group->addButton(radio);
        layout->addWidget(radio);
    }
    return box;
}

// The base as the press had it, or an elastic one with its stiffness, typed only for it.
QGroupBox *CheckWindow::createBaseBox()
{
    const QString title = u"Основа на колоната"_s;
    QGroupBox *box = groupBox(title);
    auto *layout = new QVBoxLayout(box);
    m_pressedBase = choiceButton(u"PressedBaseButton"_s, title,
                                 pressedBaseChoiceText(stability::Base::Hinged), true);
    m_elasticBase = choiceButton(u"ElasticBaseButton"_s, title, u"еластично запъване"_s);
    auto *group = new QButtonGroup(box);
    for (QRadioButton *radio : {m_pressedBase, m_elasticBase}) {
        group->addButton(radio);
        layout->addWidget(radio);
    }
    m_stiffness
        = lineEdit(u"StiffnessEdit"_s, u"Коравина на еластичната основа S, kN·m/rad"_s, QString());
    // Disabled until the elastic base is chosen; the toggled connection below switches it with
    // that button.
    m_stiffness->setEnabled(false);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    auto *caption = new QLabel(u"&S, kN·m/rad:"_s);
    caption->setBuddy(m_stiffness);
    row->addWidget(caption);
    row->addWidget(m_stiffness, 1);
    layout->addLayout(row);
    connect(m_elasticBase, &QRadioButton::toggled, m_stiffness, &QLineEdit::setEnabled);
    // Each keystroke in the stiffness rechecks the frame, so a bad entry clears the exact μ at
    // once.
    connect(m_stiffness, &QLineEdit::textChanged, this,
            [this] { platform::runHandler([this] { refresh(); }); });
    return box;
}

QGroupBox *CheckWindow::createCheckBox()
{
    QGroupBox *box = groupBox(u"Проверка с точното решение"_s);
    auto *form = new QFormLayout(box);
    m_codeMu = valueLabel(u"CodeMuText"_s, u"μ по БДС за проверяваната рамка"_s);
    m_formula = valueLabel(u"FormulaText"_s, u"Формула"_s);
    m_warning = valueLabel(u"WarningText"_s, u"Внимание"_s);
    m_codeLength = valueLabel(u"StandardLefText"_s, u"L_ef по БДС"_s);
    m_exactMu = valueLabel(u"ExactMuText"_s, u"Точно μ"_s);
    m_exactLength = valueLabel(u"ExactLefText"_s, u"Точно L_ef"_s);
    m_difference = valueLabel(u"DifferenceText"_s, u"Разлика"_s);
    m_verdict = valueLabel(u"VerdictText"_s, u"Извод"_s);
    // The verdict is bold, and refresh turns it red when unconservative.
    m_verdict->setFont(platform::tahoma(11, true));
    m_warning->setStyleSheet(u"color: #8a5a00;"_s);
    for (QLabel *label : {m_formula, m_warning, m_codeMu, m_exactMu, m_difference, m_verdict})
        label->setWordWrap(true);
    form->addRow(u"μ по БДС:"_s, m_codeMu);
    form->addRow(u"Формула:"_s, m_formula);
    // A full-width row with no caption; refresh hides it when there is no warning.
    form->addRow(m_warning);
    form->addRow(u"L_ef по БДС:"_s, m_codeLength);
    form->addRow(u"Точно μ:"_s, m_exactMu);
    form->addRow(u"Точно L_ef:"_s, m_exactLength);
    form->addRow(u"Разлика:"_s, m_difference);
    form->addRow(m_verdict);
    return box;
}

// The column's buckling resistance: the steel and the typed inputs, then N_b,Rd and the
// utilisation with each μ of the check beside it. A bad entry is marked in its field and named
// in the message, and the figures are cleared, as the check clears its μ for a bad stiffness.
QGroupBox *CheckWindow::createResistanceBox()
{
    const QString title = u"Носимоспособност на колоната"_s;
    QGroupBox *box = groupBox(title);
    // The fixed width makes long reasons wrap instead of widening the window.
    box->setFixedWidth(290);
    auto *layout = new QVBoxLayout(box);

    auto *steelRow = new QHBoxLayout;
    steelRow->addWidget(new QLabel(u"Стомана:"_s));
    m_s235 = choiceButton(u"S235Button"_s, u"Стомана"_s, u"S235"_s, true);
    m_s275 = choiceButton(u"S275Button"_s, u"Стомана"_s, u"S275"_s);
    m_s355 = choiceButton(u"S355Button"_s, u"Стомана"_s, u"S355"_s);
    auto *group = new QButtonGroup(box);
    for (QRadioButton *radio : {m_s235, m_s275, m_s355}) {
        group->addButton(radio);
        steelRow->addWidget(radio);
    }
    steelRow->addStretch(1);
    layout->addLayout(steelRow);

    auto *inputs = new QFormLayout;
    m_axialForce = lineEdit(u"AxialForceEdit"_s, u"Осова сила N_Ed, kN"_s, QString());
    m_outOfPlaneLength
        = lineEdit(u"OutOfPlaneLengthEdit"_s,
                   u"Изчислителна дължина извън равнината на рамката, cm"_s, QString());
    // Both factors start as 1 and are rewritten with the press's separator in showPress until the
    // user edits them.
    m_gammaM0 = lineEdit(u"GammaM0Edit"_s, u"Частен коефициент γ_M0"_s, u"1"_s);
    m_gammaM1 = lineEdit(u"GammaM1Edit"_s, u"Частен коефициент γ_M1"_s, u"1"_s);
    m_axialForce->setPlaceholderText(u"не е зададена"_s);
    const std::array<std::pair<QString, QLineEdit *>, 4> rows {
        {{u"&N_Ed, kN:"_s, m_axialForce},
         {u"&L извън равн., cm:"_s, m_outOfPlaneLength},
         {u"γ_M&0:"_s, m_gammaM0},
         {u"γ_M&1:"_s, m_gammaM1}}};
    // The ampersand in each caption gives an Alt shortcut that moves focus to its buddy field.
    for (const auto &[caption, field] : rows) {
        auto *buddy = new QLabel(caption);
        buddy->setBuddy(field);
        inputs->addRow(buddy, field);
        connect(field, &QLineEdit::textChanged, this,
                [this] { platform::runHandler([this] { refresh(); }); });
    }
    layout->addLayout(inputs);

    m_resistanceMessage = valueLabel(u"ResistanceMessageText"_s, title);
    m_resistanceSection = valueLabel(u"ResistanceSectionText"_s, u"Сечение"_s);
    m_codeResistance = valueLabel(u"CodeResistanceText"_s, u"N_b,Rd с μ по БДС"_s);
    m_exactResistance = valueLabel(u"ExactResistanceText"_s, u"N_b,Rd с точното μ"_s);
    m_codeUtilisation = valueLabel(u"CodeUtilisationText"_s, u"Използване с μ по БДС"_s);
    m_exactUtilisation = valueLabel(u"ExactUtilisationText"_s, u"Използване с точното μ"_s);
    m_resistanceDifference = valueLabel(u"ResistanceDifferenceText"_s, u"Разлика в N_b,Rd"_s);
    for (QLabel *label :
         {m_resistanceMessage, m_resistanceSection, m_codeResistance, m_exactResistance,
          m_codeUtilisation, m_exactUtilisation, m_resistanceDifference})
        label->setWordWrap(true);
    // Hidden at first; showResistance shows the message or the figures, never both.
    m_resistanceMessage->hide();
    layout->addWidget(m_resistanceMessage);
    // The figures with their captions, shown only when there are figures.
    m_resistanceFigures = new QWidget;
    auto *results = new QFormLayout(m_resistanceFigures);
    results->setContentsMargins(0, 0, 0, 0);
    // Captions above values, so the rows fit the 290 px box.
    results->setRowWrapPolicy(QFormLayout::WrapAllRows);
    results->addRow(u"Сечение:"_s, m_resistanceSection);
    results->addRow(u"N_b,Rd с μ по БДС:"_s, m_codeResistance);
    results->addRow(u"N_b,Rd с точното μ:"_s, m_exactResistance);
    results->addRow(u"Използване с μ по БДС:"_s, m_codeUtilisation);
    results->addRow(u"Използване с точното μ:"_s, m_exactUtilisation);
    results->addRow(u"Разлика:"_s, m_resistanceDifference);
    m_resistanceFigures->hide();
    layout->addWidget(m_resistanceFigures);
    // The message comes and goes; the figures stay at their place under the entries.
    layout->addStretch(1);
    return box;
}

// The sheet's head, as the last sheet had it; kept at every change.
QGroupBox *CheckWindow::createHeadBox()
{
    QGroupBox *box = groupBox(u"Заглавна част на листа"_s);
    auto *layout = new QHBoxLayout(box);
    // The head starts from the stored one and is stored again on every keystroke below, so the
    // next sheet reuses it.
    const platform::SheetHead head = platform::loadSheetHead();
    m_project = lineEdit(u"ProjectEdit"_s, u"Обект"_s, head.project);
    m_element = lineEdit(u"ElementEdit"_s, u"Елемент"_s, head.element);
    m_engineer = lineEdit(u"EngineerEdit"_s, u"Изготвил"_s, head.engineer);
    const std::array<std::pair<QString, QLineEdit *>, 3> rows {
        {{u"&Обект:"_s, m_project}, {u"&Елемент:"_s, m_element}, {u"&Изготвил:"_s, m_engineer}}};
    for (const auto &[caption, field] : rows) {
        auto *title = new QLabel(caption);
        title->setBuddy(field);
        field->setMinimumWidth(150);
        layout->addWidget(title);
        layout->addWidget(field, 1);
        connect(field, &QLineEdit::textChanged, this, [this] {
            platform::runHandler([this] { platform::storeSheetHead(sheetHead()); });
        });
    }
    return box;
}

// The far end and base are written only for Continuous, Fixed and Elastic; otherwise FrameChoice
// keeps its own values. The stiffness text is taken only with the elastic base.
FrameChoice CheckWindow::frameChoice() const
{
    FrameChoice choice;
    choice.mode = m_braced->isChecked() ? stability::Mode::Braced : stability::Mode::Sway;
    if (m_continuous->isChecked())
        choice.farEnd = stability::FarEnd::Continuous;
    else if (m_fixed->isChecked())
        choice.farEnd = stability::FarEnd::Fixed;
    if (m_elasticBase->isChecked()) {
        choice.base = BaseChoice::Elastic;
        choice.stiffnessText = m_stiffness->text();
    }
    return choice;
}

// Checking a button fires its toggled handler, which refreshes the check.
void CheckWindow::setFarEnd(stability::FarEnd farEnd)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        break;
    case stability::FarEnd::Continuous:
        m_continuous->setChecked(true);
        break;
    case stability::FarEnd::Fixed:
        m_fixed->setChecked(true);
        break;
    }
}

void CheckWindow::showPress(const PressRecord &record)
{
    // The record is kept by value, so later presses replace it and refresh works on this copy.
    m_record = record;
    // The partial factors read 1.00 in the press's numbers until the user types over them.
    for (QLineEdit *factor : {m_gammaM0, m_gammaM1}) {
        // isModified turns true only when the user types, and setText clears it, so the factor
        // follows each new press until edited. The blocker stops textChanged from refreshing
        // before the new record is complete; refresh runs once below.
        if (!factor->isModified()) {
            const QSignalBlocker quiet(factor);
            // With a comma as separator this reads 1,00.
            factor->setText(u"1"_s + record.separator + u"00"_s);
        }
    }
    refresh();
}

void CheckWindow::present()
{
    // Only the first presentation sizes and centres the window; later it reopens where the user
    // left it.
    if (!m_placed) {
        adjustSize();
        platform::centreOnScreen(this);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

ResistanceChoice CheckWindow::resistanceChoice() const
{
    ResistanceChoice choice;
    // S235 unless one of the other grades is checked.
    choice.steel = m_s355->isChecked() ? resistance::SteelGrade::S355
        : m_s275->isChecked()          ? resistance::SteelGrade::S275
                                       : resistance::SteelGrade::S235;
    choice.axialForceText = m_axialForce->text();
    choice.outOfPlaneLengthText = m_outOfPlaneLength->text();
    choice.gammaM0Text = m_gammaM0->text();
    choice.gammaM1Text = m_gammaM1->text();
    return choice;
}

void CheckWindow::showResistance(const PressRecord &record, const FrameCheck &frame)
{
    const QChar sep = record.separator;
    // The hint shows the column's own length, e.g. Lc = 350.
    m_outOfPlaneLength->setPlaceholderText(
        u"Lc = %1"_s.arg(fieldValueText(record.column().length, sep)));
    const ResistanceCheck check = checkResistance(record, frame, resistanceChoice());
    // The field the message is about is marked where the user typed it.
    const std::array<std::pair<ResistanceField, QLineEdit *>, 4> fields {
        {{ResistanceField::AxialForce, m_axialForce},
         {ResistanceField::OutOfPlaneLength, m_outOfPlaneLength},
         {ResistanceField::GammaM0, m_gammaM0},
         {ResistanceField::GammaM1, m_gammaM1}}};
    // Every field's marking is reset unless it is the bad one, so a corrected entry loses its
    // colour, tooltip and description.
    for (const auto &[field, edit] : fields) {
        const bool bad = check.badField == field;
        edit->setStyleSheet(bad ? u"QLineEdit { background-color: #ffe0e0; }"_s : QString());
        edit->setToolTip(bad ? check.reason : QString());
        edit->setAccessibleDescription(bad ? check.reason : QString());
    }
    showValue(m_resistanceMessage, check.reason);
    // Exactly one of the message and the figures is visible.
    m_resistanceMessage->setVisible(!check.ok());
    m_resistanceFigures->setVisible(check.ok());
    // Red only when the reason is about a field; other reasons stay in the normal colour.
    m_resistanceMessage->setStyleSheet(
        check.badField != ResistanceField::None ? u"color: #aa1414;"_s : QString());
    showValue(m_resistanceSection, resistanceSectionText(check, sep));
    showValue(m_codeResistance, bucklingResistanceText(check.code, sep));
    showValue(m_exactResistance, bucklingResistanceText(check.exact, sep));
    showValue(m_codeUtilisation, utilisationText(check.code, sep));
    showValue(m_exactUtilisation, utilisationText(check.exact, sep));
    showValue(m_resistanceDifference, resistanceDifferenceText(check, sep));
    // A utilisation over 1 in the verdict's red.
    const std::array<std::pair<QLabel *, const resistance::ResistanceResult *>, 2> utilisations {
        {{m_codeUtilisation, &check.code}, {m_exactUtilisation, &check.exact}}};
    for (const auto &[label, result] : utilisations) {
        // Red needs a result, a given axial force and a utilisation above 1: 1.02 is red, exactly
        // 1 is not.
        const bool over
            = result->ok() && result->value->axialForce && result->value->utilisation > 1;
        label->setStyleSheet(over ? u"color: #aa1414;"_s : QString());
    }
}

platform::SheetHead CheckWindow::sheetHead() const
{
    return {
        .project = m_project->text(), .element = m_element->text(), .engineer = m_engineer->text()};
}

void CheckWindow::refresh()
{
    // Save and Copy follow whether any press has been shown.
    const bool known = m_record.has_value();
    m_save->setEnabled(known);
    m_copy->setEnabled(known);
    if (!known)
        return;
    const PressRecord &record = *m_record;
    // Every number as the press wrote μ, whatever the regional settings say now.
    const QChar sep = record.separator;
    m_pressedBase->setText(pressedBaseChoiceText(record.base));
    m_pressedBase->setAccessibleName(u"Основа на колоната: "_s + m_pressedBase->text());
    // The base on one line, the beams on the next.
    showValue(m_scheme, schemeText(record).replace(u", "_s, u",\n"_s));
    showValue(m_n, significantText(record.n, 4, sep));
    showValue(m_pressedMu, record.shownMuText);

    // The checked frame is computed once here and shared by the labels, the chart and the
    // resistance.
    const FrameCheck check = checkFrame(record, frameChoice());
    const stability::ColumnCheck &result = check.result;
    showValue(m_codeMu, codeMuText(check, sep));
    showValue(m_formula,
              result.code.defined ? formulaName(result.code, sep) + u":\n"_s
                      + formulaSymbols(result.code, sep) + u"\n"_s + ratiosText(check, sep)
                                  : QString());
    const QString warning = formulaWarning(check, sep);
    showValue(m_warning, warning);
    m_warning->setVisible(!warning.isEmpty());
    showValue(m_codeLength, lengthText(result.codeEffectiveLength, sep));
    showValue(m_exactMu, exactMuText(check, sep));
    showValue(m_exactLength, lengthText(result.exactEffectiveLength, sep));
    showValue(m_difference, differenceText(check, sep));
    showValue(m_verdict, verdictText(check));
    m_verdict->setStyleSheet(
        result.verdict == stability::Verdict::Unconservative ? u"color: #aa1414;"_s : QString());
    // The chart and the resistance come last, from the same check as the labels above.
    m_chart->setInput(chartInput(record, check));
    showResistance(record, check);
}

void CheckWindow::copyClick()
{
    if (!m_record)
        return;
    QGuiApplication::clipboard()->setText(
        calculationText(*m_record, frameChoice(), resistanceChoice()));
}

void CheckWindow::saveSheetClick()
{
    if (!m_record)
        return;
    // One time stamp names the file and dates the sheet, so the two agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The proposed file goes in the Documents folder under the mu-YYYYMMDD-HHMM.pdf name.
    const QString path = m_choosePath(this, QDir(folder).filePath(proposedSheetName(now)));
    if (path.isEmpty())
        return;
    // The resistance inputs are always passed; the sheet adds its second page only when they give
    // lines.
    const QString failure = saveSheet(path,
                                      {.record = *m_record,
                                       .choice = frameChoice(),
                                       .program = m_program,
                                       .date = now,
                                       .head = sheetHead(),
                                       .resistance = resistanceChoice()});
    if (!failure.isEmpty()) {
        // The failure is raised as a platform::Exception carrying the path in native separators
        // and the file system's reason.
        throw platform::Exception(u"Файлът „%1“ не може да бъде записан: %2"_s.arg(
            QDir::toNativeSeparators(path), failure));
    }
}

} // namespace tarvel::check
