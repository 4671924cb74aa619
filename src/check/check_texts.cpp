#include "check/check_texts.h"

#include "calculation/display_format.h"
#include "calculation/rounding.h"

#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// Below this the standard's value counts as equal to the exact one in the texts.
constexpr double SamePercent = 0.05;

QString withSeparator(QString text, QChar separator)
{
    text.replace(u'.', separator);
    return text;
}

QString trimZeros(QString text)
{
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0"_s)
        text = u"0"_s;
    return text;
}

} // namespace

QString fieldValueText(double value, QChar separator)
{
    return QString::fromStdU16String(calculation::formatForDisplay(value, separator.unicode()));
}

QString hundredthsText(double value, QChar separator)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    return fieldValueText(static_cast<double>(calculation::roundToHundredths(value)), separator);
}

QString decimalsText(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    return withSeparator(trimZeros(QString::number(value, 'f', decimals)), separator);
}

QString significantText(double value, int digits, QChar separator)
{
    if (value == 0 || !std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    if (std::fabs(value) < 1e-4)
        return withSeparator(QString::number(value, 'g', digits), separator);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return decimalsText(value, std::max(0, digits - 1 - magnitude), separator);
}

QString schemeText(const PressRecord &record)
{
    const QString base
        = record.base == stability::Base::Hinged ? u"става в основата"_s : u"запъване в основата"_s;
    return base + (record.twoBeams ? u", два ригела"_s : u", един ригел (левият е изключен)"_s);
}

QString farEndChoiceText(stability::FarEnd farEnd)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        return u"подвижна опора (както е начертано)"_s;
    case stability::FarEnd::Continuous:
        return u"продължение на рамката"_s;
    case stability::FarEnd::Fixed:
        return u"запъване"_s;
    }
    return {};
}

QString farEndPhrase(stability::FarEnd farEnd, bool twoBeams)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        return twoBeams ? u"ригели на подвижни опори"_s : u"ригел на подвижна опора"_s;
    case stability::FarEnd::Continuous:
        return twoBeams ? u"ригели, продължени в рамката"_s : u"ригел, продължен в рамката"_s;
    case stability::FarEnd::Fixed:
        return twoBeams ? u"ригели, запънати в далечния край"_s
                        : u"ригел, запънат в далечния край"_s;
    }
    return {};
}

QString memberName(MemberRole role)
{
    switch (role) {
    case MemberRole::Column:
        return u"Колона"_s;
    case MemberRole::LeftBeam:
        return u"Ригел ляво"_s;
    case MemberRole::RightBeam:
        return u"Ригел дясно"_s;
    }
    return {};
}

QString sectionText(const MemberValues &member)
{
    return member.section.isEmpty() ? u"въведено ръчно"_s : member.section;
}

QString standardFormula(stability::Base base, QChar separator)
{
    return base == stability::Base::Hinged
        ? withSeparator(u"μ = 2·√(1 + 0.38/n)"_s, separator)
        : withSeparator(u"μ = √((n + 0.56)/(n + 0.14))"_s, separator);
}

QString stiffnessRatioLine(const PressRecord &record)
{
    const QChar separator = record.separator;
    const auto value = [separator](double v) { return fieldValueText(v, separator); };
    const MemberValues &column = record.members[0];
    const MemberValues &left = record.members[1];
    const MemberValues &right = record.members[2];
    const QString columnPart = u"%1/%2"_s.arg(value(column.j), value(column.length));
    QString symbols;
    QString numbers;
    if (record.twoBeams) {
        symbols = u"(J1/Lr1 + J2/Lr2) / (Jc/Lc)"_s;
        numbers = u"(%1/%2 + %3/%4) / (%5)"_s.arg(value(left.j), value(left.length), value(right.j),
                                                  value(right.length), columnPart);
    } else {
        symbols = u"(J2/Lr2) / (Jc/Lc)"_s;
        numbers = u"(%1/%2) / (%3)"_s.arg(value(right.j), value(right.length), columnPart);
    }
    return u"n = %1 = %2 = %3"_s.arg(symbols, numbers, significantText(record.n, 4, separator));
}

QString standardMuLine(const PressRecord &record)
{
    const QChar separator = record.separator;
    const QString n = significantText(record.n, 4, separator);
    const QString numbers = record.base == stability::Base::Hinged
        ? withSeparator(u"2·√(1 + 0.38/%1)"_s, separator).arg(n)
        : withSeparator(u"√((%1 + 0.56)/(%1 + 0.14))"_s, separator).arg(n);
    return u"%1 = %2 = %3 ≈ %4"_s.arg(standardFormula(record.base, separator), numbers,
                                      decimalsText(record.standardMu, 4, separator),
                                      record.shownMuText);
}

QString effectiveLengthText(const PressRecord &record, double mu)
{
    return decimalsText(mu * record.column().length, 1, record.separator) + u" cm"_s;
}

QString standardLengthLine(const PressRecord &record)
{
    const QChar separator = record.separator;
    return u"L_ef = μ·Lc = %1·%2 = %3"_s.arg(decimalsText(record.standardMu, 4, separator),
                                             fieldValueText(record.column().length, separator),
                                             effectiveLengthText(record, record.standardMu));
}

QString exactLengthLine(const PressRecord &record, const ExactCheck &check)
{
    if (!check.defined)
        return {};
    const QChar separator = record.separator;
    return u"Точно L_ef = μ·Lc = %1·%2 = %3"_s.arg(
        decimalsText(check.mu, 4, separator), fieldValueText(record.column().length, separator),
        effectiveLengthText(record, check.mu));
}

QString differenceText(const ExactCheck &check, QChar separator)
{
    const double shortfall = check.shortfallPercent;
    if (!check.defined)
        return {};
    if (std::fabs(shortfall) < SamePercent)
        return u"стойността по БДС съвпада с точната"_s;
    const QString percent = decimalsText(std::fabs(shortfall), 1, separator);
    return shortfall < 0 ? u"стойността по БДС е с %1 % по-голяма"_s.arg(percent)
                         : u"стойността по БДС е с %1 % по-малка"_s.arg(percent);
}

QString undefinedText(const PressRecord &record)
{
    if (!(record.n > 0))
        return u"не съществува при n ≤ 0"_s;
    return u"не може да се изчисли при n = %1"_s.arg(
        significantText(record.n, 4, record.separator));
}

QString comparisonText(const PressRecord &record, const ExactCheck &check)
{
    const QChar separator = record.separator;
    if (!check.defined)
        return undefinedText(record);
    const QString start = u"μ = %1; %2"_s.arg(hundredthsText(check.mu, separator),
                                              differenceText(check, separator));
    const double shortfall = check.shortfallPercent;
    if (std::fabs(shortfall) < SamePercent)
        return start;
    if (shortfall < 0)
        return start + u" — на страната на сигурността"_s;
    if (check.unconservative)
        return start + u" — на страната на несигурността"_s;
    return start + u" — в границите на 2 %"_s;
}

QString verdictText(const ExactCheck &check)
{
    if (!check.defined)
        return u"Проверката не е възможна: точното решение не е определено."_s;
    if (std::fabs(check.shortfallPercent) < SamePercent)
        return u"Стойността по БДС съвпада с точното решение."_s;
    if (check.shortfallPercent < 0)
        return u"Стойността по БДС е на страната на сигурността."_s;
    if (check.unconservative)
        return u"Стойността по БДС е на страната на несигурността за тази рамка."_s;
    return u"Стойността по БДС е приемлива: разликата е в границите на 2 %."_s;
}

QString assumptionsText(const PressRecord &record, stability::FarEnd farEnd)
{
    const int alpha = static_cast<int>(stability::farEndFactor(farEnd));
    // No break inside a formula.
    const QString equation = record.base == stability::Base::Hinged
        ? u"v·tg\u00a0v\u00a0=\u00a0c"_s
        : u"v·cotg\u00a0v\u00a0=\u00a0−c"_s;
    return u"Точното решение е за рамка с възможно хоризонтално преместване, с аксиално "
           "недеформируеми елементи и без надлъжни сили в ригелите; %1. "
           "μ\u00a0=\u00a0π/v, където v е най-малкият положителен корен на %2, "
           "c\u00a0=\u00a0α·n, α\u00a0=\u00a0%3."_s.arg(farEndPhrase(farEnd, record.twoBeams),
                                                        equation, QString::number(alpha));
}

QString resultToolTip(const PressRecord &record)
{
    const stability::FarEnd drawn = stability::FarEnd::Roller;
    return u"Точно решение (%1): %2."_s.arg(farEndPhrase(drawn, record.twoBeams),
                                            comparisonText(record, exactCheck(record, drawn)));
}

QString calculationText(const PressRecord &record, stability::FarEnd farEnd)
{
    const QChar separator = record.separator;
    const ExactCheck check = exactCheck(record, farEnd);
    QStringList lines;
    lines << u"Коефициент на изчислителната дължина на колона (БДС)"_s
          << u"Схема: едноетажна рамка, %1"_s.arg(schemeText(record)) << QString()
          << u"Елемент\tСечение\tL, cm\tJ, cm4"_s;
    for (const MemberValues &member : record.activeMembers()) {
        lines << u"%1\t%2\t%3\t%4"_s.arg(memberName(member.role), sectionText(member),
                                         fieldValueText(member.length, separator),
                                         fieldValueText(member.j, separator));
    }
    lines << QString() << stiffnessRatioLine(record) << standardMuLine(record)
          << standardLengthLine(record) << QString()
          << u"Проверка с точното решение (%1): %2."_s.arg(farEndPhrase(farEnd, record.twoBeams),
                                                           comparisonText(record, check));
    if (check.defined)
        lines << exactLengthLine(record, check);
    lines << verdictText(check);
    return lines.join(u'\n') + u'\n';
}

} // namespace tarvel::check
