/*
 * Turns a press record, the frame check's two μ and the window's typed inputs into a resistance
 * check. The column must have a section with built-in geometry, and its J must equal that
 * section's Jy or Jz. The four typed entries are then read, and the resistance library is asked
 * with both μ. The first condition that fails ends the chain and becomes the reason, with the
 * field to mark when a typed entry is at fault.
 */
#include "check/resistance_check.h"

#include "calculation/number_text.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// The press read J from the catalogue's text and the geometry holds the same facts: the same
// number, give or take the last bits of a conversion.
bool sameJ(double a, double b)
{
    // The tolerance is relative. With a = 5696 and b = 5696.0000001, the difference 1e-7 is below
    // 1e-9·5696 ≈ 5.7e-6, so they count as equal. Two zeros also match, since 0 ≤ 0.
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

// A good entry has a value and an empty reason, an empty text has neither, and a bad entry has
// only a reason.
struct Reading
{
    std::optional<double> value;
    QString reason;
};

// A typed input: empty gives no value and no reason; else a finite number > 0, or the reason.
Reading readPositive(const QString &text, const QString &name, QChar separator)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const calculation::NumberReading reading
        = calculation::readNumber(trimmed.toStdU16String(), separator.unicode());
    if (reading.status != calculation::NumberReading::Status::Number)
        return {.value = std::nullopt, .reason = u"%1 „%2“ не е число"_s.arg(name, trimmed)};
    // Infinities, zero and negative numbers all get the same reason, which does not repeat the
    // text.
    if (!std::isfinite(reading.value) || reading.value <= 0)
        return {.value = std::nullopt, .reason = u"%1 трябва да е положително число"_s.arg(name)};
    return {.value = reading.value, .reason = {}};
}

ResistanceCheck refused(const QString &reason, ResistanceField field = ResistanceField::None)
{
    ResistanceCheck check;
    check.reason = reason;
    check.badField = field;
    return check;
}

} // namespace

std::optional<resistance::Axis> inPlaneAxis(const resistance::SectionGeometry &section, double j)
{
    // Jy is tried first, so a section whose Jy and Jz are equal gives the y–y axis.
    if (sameJ(j, section.iy))
        return resistance::Axis::Y;
    if (sameJ(j, section.iz))
        return resistance::Axis::Z;
    return std::nullopt;
}

ResistanceCheck checkResistance(const PressRecord &record, const FrameCheck &frame,
                                const ResistanceChoice &choice)
{
    const MemberValues &column = record.column();
    // An empty section means the press recorded a typed J, so there is no catalogue geometry to
    // work from.
    if (column.section.isEmpty()) {
        return refused(u"Колоната е с въведен ръчно инерционен момент: носимоспособността се "
                       "изчислява само за колона, избрана от каталога на сеченията."_s);
    }
    const resistance::SectionGeometry *section
        = resistance::findSection(column.section.toStdString());
    if (!section) {
        return refused(u"Няма геометрия за сечение „%1“: носимоспособността се изчислява само за "
                       "сеченията от каталога на програмата."_s.arg(column.section));
    }
    const std::optional<resistance::Axis> axis = inPlaneAxis(*section, column.j);
    if (!axis) {
        return refused(u"Инерционният момент на колоната не е нито Jx, нито Jy на сечение „%1“ "
                       "от каталога на програмата."_s.arg(column.section));
    }

    resistance::ColumnInput input;
    input.designation = column.section.toStdString();
    input.steel = choice.steel;
    input.columnLength = column.length;
    input.inPlaneAxis = *axis;
    const QChar sep = record.separator;
    const struct
    {
        const QString &text;
        QString name;
        ResistanceField field;
    } fields[] = {
        {choice.axialForceText, u"Осовата сила N_Ed"_s, ResistanceField::AxialForce},
        {choice.outOfPlaneLengthText, u"Дължината извън равнината"_s,
         ResistanceField::OutOfPlaneLength},
        {choice.gammaM0Text, u"γ_M0"_s, ResistanceField::GammaM0},
        {choice.gammaM1Text, u"γ_M1"_s, ResistanceField::GammaM1},
    };
    std::optional<double> values[4];
    // Entries are read in the order N_Ed, out-of-plane length, γ_M0, γ_M1. The first bad one
    // returns, so only one field is marked at a time.
    for (std::size_t k = 0; k < 4; ++k) {
        const Reading reading = readPositive(fields[k].text, fields[k].name, sep);
        if (!reading.reason.isEmpty())
            return refused(reading.reason, fields[k].field);
        values[k] = reading.value;
    }
    // N_Ed and the out-of-plane length may stay empty; they are passed on unset.
    input.axialForce = values[0];
    input.outOfPlaneLength = values[1];
    // The partial factors are always printed, so an empty one is refused rather than guessed.
    for (std::size_t k : {2u, 3u}) {
        if (!values[k])
            return refused(u"Въведете %1"_s.arg(fields[k].name), fields[k].field);
    }
    input.gammaM0 = *values[2];
    input.gammaM1 = *values[3];

    const stability::ColumnCheck &result = frame.result;
    // Either μ being undefined stops the check. The reason names the exact μ when the standard's
    // is defined, and otherwise the standard's.
    if (!result.code.defined || !result.exact.defined) {
        return refused(u"Носимоспособността не е изчислена: %1 не е определено."_s.arg(
            result.code.defined ? u"точното μ"_s : u"μ по БДС"_s));
    }
    // Each of the two results can fail on its own with the library's reason, and the standard's
    // result is reported first.
    resistance::ResistanceComparison both
        = resistance::compareResistance(input, result.code.mu, result.exact.mu);
    if (!both.code.ok())
        return refused(QString::fromStdString(both.code.reason));
    if (!both.exact.ok())
        return refused(QString::fromStdString(both.exact.reason));
    ResistanceCheck check;
    check.code = std::move(both.code);
    check.exact = std::move(both.exact);
    check.difference = both.difference;
    return check;
}

} // namespace tarvel::check
