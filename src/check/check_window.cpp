#include "check/check_window.h"

#include "check/calculation_sheet.h"
#include "check/chart_view.h"
#include "check/check_texts.h"
#include "check/sheet_head.h"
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
#include <QStandardPaths>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

QString askForPath(QWidget *parent, const QString &proposed)
{
    return QFileDialog::getSaveFileName(parent, u"Запази изчислението като PDF"_s, proposed,
                                        u"Документ PDF (*.pdf)"_s);
}

// A label that shows a value. A screen reader hears the value with its caption ("Точно μ:
// 2,19"), as the caption beside it on the screen is a separate label.
QLabel *valueLabel(const QString &objectName, const QString &caption)
{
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
    label->setAccessibleName(
        value.isEmpty() ? caption : caption + u": "_s + QString(value).replace(u'\n', u' '));
}

QLineEdit *headField(const QString &objectName, const QString &accessibleName, const QString &text)
{
    auto *field = new QLineEdit(text);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setMinimumWidth(150);
    return field;
}

QRadioButton *choice(const QString &objectName, stability::FarEnd farEnd)
{
    auto *button = new QRadioButton(farEndChoiceText(farEnd));
    button->setObjectName(objectName);
    button->setAccessibleName(u"Далечен край на ригелите: "_s + farEndChoiceText(farEnd));
    return button;
}

QPushButton *button(const QString &objectName, const QString &text)
{
    auto *push = new QPushButton(text);
    push->setObjectName(objectName);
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

    auto *pressBox = new QGroupBox(u"Последното изчисление"_s);
    pressBox->setAccessibleName(u"Последното изчисление"_s);
    auto *pressForm = new QFormLayout(pressBox);
    m_scheme = valueLabel(u"SchemeText"_s, u"Схема"_s);
    m_n = valueLabel(u"NText"_s, u"n"_s);
    m_standardMu = valueLabel(u"StandardMuText"_s, u"μ по БДС"_s);
    m_standardLength = valueLabel(u"StandardLefText"_s, u"L_ef по БДС"_s);
    pressForm->addRow(u"Схема:"_s, m_scheme);
    pressForm->addRow(u"n:"_s, m_n);
    pressForm->addRow(u"μ по БДС:"_s, m_standardMu);
    pressForm->addRow(u"L_ef по БДС:"_s, m_standardLength);

    auto *farEndBox = new QGroupBox(u"Далечен край на ригелите"_s);
    farEndBox->setAccessibleName(u"Далечен край на ригелите"_s);
    auto *farEndLayout = new QVBoxLayout(farEndBox);
    m_roller = choice(u"RollerButton"_s, stability::FarEnd::Roller);
    m_continuous = choice(u"ContinuousButton"_s, stability::FarEnd::Continuous);
    m_fixed = choice(u"FixedButton"_s, stability::FarEnd::Fixed);
    m_roller->setChecked(true);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *radio : {m_roller, m_continuous, m_fixed}) {
        group->addButton(radio);
        farEndLayout->addWidget(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                platform::runHandler([this] { refresh(); });
        });
    }

    auto *exactBox = new QGroupBox(u"Точно решение"_s);
    exactBox->setAccessibleName(u"Точно решение"_s);
    auto *exactForm = new QFormLayout(exactBox);
    m_exactMu = valueLabel(u"ExactMuText"_s, u"Точно μ"_s);
    m_exactLength = valueLabel(u"ExactLefText"_s, u"Точно L_ef"_s);
    m_difference = valueLabel(u"DifferenceText"_s, u"Разлика"_s);
    m_difference->setWordWrap(true);
    m_verdict = valueLabel(u"VerdictText"_s, u"Извод"_s);
    m_verdict->setWordWrap(true);
    m_verdict->setFont(platform::tahoma(11, true));
    exactForm->addRow(u"μ:"_s, m_exactMu);
    exactForm->addRow(u"L_ef:"_s, m_exactLength);
    exactForm->addRow(u"Разлика:"_s, m_difference);
    exactForm->addRow(m_verdict);

    auto *side = new QVBoxLayout;
    side->addWidget(pressBox);
    side->addWidget(farEndBox);
    side->addWidget(exactBox);
    side->addStretch(1);
    auto *sideWidget = new QWidget;
    sideWidget->setLayout(side);
    side->setContentsMargins(0, 0, 0, 0);
    sideWidget->setMinimumWidth(250);

    m_chart = new ChartView;

    auto *content = new QHBoxLayout;
    content->addWidget(sideWidget);
    content->addWidget(m_chart, 0, Qt::AlignTop);

    // The sheet's head, as the last sheet had it; kept at every change.
    auto *headBox = new QGroupBox(u"Заглавна част на листа"_s);
    headBox->setAccessibleName(u"Заглавна част на листа"_s);
    auto *headLayout = new QHBoxLayout(headBox);
    const SheetHead head = loadSheetHead();
    m_project = headField(u"ProjectEdit"_s, u"Обект"_s, head.project);
    m_element = headField(u"ElementEdit"_s, u"Елемент"_s, head.element);
    m_engineer = headField(u"EngineerEdit"_s, u"Изготвил"_s, head.engineer);
    const std::array<std::pair<QString, QLineEdit *>, 3> headRows {
        {{u"&Обект:"_s, m_project}, {u"&Елемент:"_s, m_element}, {u"&Изготвил:"_s, m_engineer}}};
    for (const auto &[caption, field] : headRows) {
        auto *title = new QLabel(caption);
        title->setBuddy(field);
        headLayout->addWidget(title);
        headLayout->addWidget(field, 1);
        connect(field, &QLineEdit::textChanged, this,
                [this] { platform::runHandler([this] { storeSheetHead(sheetHead()); }); });
    }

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
        push->setAutoDefault(false);
        buttons->addWidget(push);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(content);
    layout->addWidget(headBox);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_roller, m_continuous);
    setTabOrder(m_continuous, m_fixed);
    setTabOrder(m_fixed, m_project);
    setTabOrder(m_project, m_element);
    setTabOrder(m_element, m_engineer);
    setTabOrder(m_engineer, m_save);
    setTabOrder(m_save, m_copy);
    setTabOrder(m_copy, m_close);
    refresh();
}

stability::FarEnd CheckWindow::farEnd() const
{
    if (m_continuous->isChecked())
        return stability::FarEnd::Continuous;
    if (m_fixed->isChecked())
        return stability::FarEnd::Fixed;
    return stability::FarEnd::Roller;
}

void CheckWindow::setFarEnd(stability::FarEnd farEnd)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        m_roller->setChecked(true);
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
    m_record = record;
    refresh();
}

void CheckWindow::present()
{
    if (!m_placed) {
        adjustSize();
        platform::centreOnScreen(this);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

SheetHead CheckWindow::sheetHead() const
{
    return {
        .project = m_project->text(), .element = m_element->text(), .engineer = m_engineer->text()};
}

void CheckWindow::refresh()
{
    const bool known = m_record.has_value();
    m_save->setEnabled(known);
    m_copy->setEnabled(known);
    if (!known)
        return;
    const PressRecord &record = *m_record;
    // Every number as the press wrote μ, whatever the regional settings say now.
    const QChar sep = record.separator;
    const ExactCheck check = exactCheck(record, farEnd());
    // The base on one line, the beams on the next.
    showValue(m_scheme, schemeText(record).replace(u", "_s, u",\n"_s));
    showValue(m_n, significantText(record.n, 4, sep));
    showValue(m_standardMu, record.shownMuText);
    showValue(m_standardLength, effectiveLengthText(record, record.standardMu));
    showValue(m_exactMu, check.defined ? hundredthsText(check.mu, sep) : undefinedText(record));
    showValue(m_exactLength,
              check.defined ? effectiveLengthText(record, check.mu) : u"не е определена"_s);
    showValue(m_difference, differenceText(check, sep));
    showValue(m_verdict, verdictText(check));
    m_verdict->setStyleSheet(check.defined && check.unconservative ? u"color: #aa1414;"_s
                                                                   : QString());
    m_chart->setInput({.base = record.base,
                       .farEnd = farEnd(),
                       .twoBeams = record.twoBeams,
                       .n = record.n,
                       .separator = sep});
}

void CheckWindow::copyClick()
{
    if (!m_record)
        return;
    QGuiApplication::clipboard()->setText(calculationText(*m_record, farEnd()));
}

void CheckWindow::saveSheetClick()
{
    if (!m_record)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = m_choosePath(this, QDir(folder).filePath(proposedSheetName(now)));
    if (path.isEmpty())
        return;
    const QString failure = saveSheet(path,
                                      {.record = *m_record,
                                       .farEnd = farEnd(),
                                       .program = m_program,
                                       .date = now,
                                       .head = sheetHead()});
    if (!failure.isEmpty()) {
        throw platform::Exception(u"Файлът „%1“ не може да бъде записан: %2"_s.arg(
            QDir::toNativeSeparators(path), failure));
    }
}

} // namespace tarvel::check
