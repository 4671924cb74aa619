/*
 * Formats numbers and builds the Bulgarian lines for the stability check. Every number goes
 * through the shared display format or QString::number, then has its point turned into the
 * separator; the line builders take that separator from the press record. The rounding helpers
 * send infinite, NaN and very large values straight to the field format instead of rounding them.
 */
#include "check/check_texts.h"

#include "calculation/display_format.h"
#include "calculation/rounding.h"

#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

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

QString withSeparator(QString text, QChar separator)
{
    // Every point is replaced, so the text should hold no point that is not a decimal point.
    text.replace(u'.', separator);
    return text;
}

QString fieldValueText(double value, QChar separator)
{
    return QString::fromStdU16String(calculation::formatForDisplay(value, separator.unicode()));
}

QString hundredthsText(double value, QChar separator)
{
    // Non-finite values and values of 1e15 and above go out as field text without rounding.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    // For example, 2.125 scales to 212.5, an exact half, which rounds to the even 212 and comes
    // back as 2.12.
    return fieldValueText(static_cast<double>(calculation::roundToHundredths(value)), separator);
}

QString decimalsText(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    // Formats with 'f' and then trims, so 3.1 at 4 decimals gives 3.1000 and then 3.1.
    return withSeparator(trimZeros(QString::number(value, 'f', decimals)), separator);
}

QString significantText(double value, int digits, QChar separator)
{
    // Zero, non-finite and very large values go to the field format; below 1e-4 the 'g' format
    // keeps the significant digits in exponent form.
    if (value == 0 || !std::isfinite(value) || std::fabs(value) >= 1e15)
        return fieldValueText(value, separator);
    if (std::fabs(value) < 1e-4)
        return withSeparator(QString::number(value, 'g', digits), separator);
    // Decimals come from the order of magnitude. 0.62391 has magnitude -1, so 4 digits give 4
    // decimals, 0.6239; 123.456 has magnitude 2 and gets 1 decimal, 123.5; from 10000 up there are
    // none.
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
    // An empty text for a value outside the enumeration.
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
    // Members are read by position: 0 is the column, 1 the left beam, 2 the right beam. The left
    // beam's values appear only with two beams.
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
    // The final value is the press's own n, not recomputed from the numbers shown before it.
    return u"n = %1 = %2 = %3"_s.arg(symbols, numbers, significantText(record.n, 4, separator));
}

QString standardMuLine(const PressRecord &record)
{
    const QChar separator = record.separator;
    const QString n = significantText(record.n, 4, separator);
    // The template gets the separator before n is put in. The second template uses %1 twice, and
    // both take n.
    const QString numbers = record.base == stability::Base::Hinged
        ? withSeparator(u"2·√(1 + 0.38/%1)"_s, separator).arg(n)
        : withSeparator(u"√((%1 + 0.56)/(%1 + 0.14))"_s, separator).arg(n);
    // The unrounded standard μ to 4 decimals, then the press's shown text after the ≈ sign.
    return u"%1 = %2 = %3 ≈ %4"_s.arg(standardFormula(record.base, separator), numbers,
                                      decimalsText(record.standardMu, 4, separator),
                                      record.shownMuText);
}

} // namespace tarvel::check
