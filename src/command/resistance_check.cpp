/*
 * Turns the resistance inputs, given as texts from options or CSV fields, into a column input and
 * runs the buckling resistance with the standard's μ and, when there is one, the exact μ.
 * checkResistance works in a fixed order: it refuses a column without a catalogue section, then
 * reads the steel grade, the column length, the optional force and length, and the partial
 * factors. The first input that fails sets the check's error and returns at once with nothing
 * computed. reason() later reports the first failure in the order error, standard μ, exact μ.
 */
#include "command/resistance_check.h"

#include "calculation/number_text.h"
#include "command/text_encoding.h"

namespace tarvel::command {

namespace {

// A number given to one of the resistance's inputs, or nothing with the error set.
std::optional<double> numberOf(const std::string &text, std::string_view name,
                               std::string_view unit, char16_t decimalSeparator, std::string &error)
{
    // Any status other than Number gives a message that names the input and its unit. For example,
    // name "--axial-force", unit " (kN)" and text "x" give "--axial-force трябва да е число (kN),
    // а не 'x'". With an empty unit the name is followed directly by the verb.
    const calculation::NumberReading reading
        = calculation::readNumber(toUtf16(text), decimalSeparator);
    if (reading.status != calculation::NumberReading::Status::Number) {
        error = std::string(name) + " трябва да е число" + std::string(unit) + ", а не '" + text
            + "'";
        return std::nullopt;
    }
    return reading.value;
}

} // namespace

std::string typedColumnError(const ResistanceNames &names)
{
    return std::string(names.steel) + " иска колоната като сечение от каталога ("
        + std::string(names.column) + "): за въведено J няма геометрия";
}

std::string ResistanceCheck::reason() const
{
    // Input errors come first, because when one is set neither result was computed.
    if (!error.empty())
        return error;
    if (!code.ok())
        return code.reason;
    if (exact && !exact->ok())
        return exact->reason;
    return {};
}

ResistanceCheck checkResistance(const ResistanceInput &input, const ResistanceNames &names,
                                const MemberInput &column, double codeMu,
                                std::optional<double> exactMu, char16_t decimalSeparator)
{
    ResistanceCheck check;
    // A column given by J has no section geometry, so it is refused before any other input is
    // read.
    if (!column.usesCatalogue()) {
        check.error = typedColumnError(names);
        return check;
    }
    const resistance::SteelParse steel = resistance::parseSteelGrade(input.steel);
    if (!steel.grade) {
        check.error = steel.reason;
        return check;
    }

    resistance::ColumnInput in;
    in.designation = *column.section;
    in.steel = *steel.grade;
    // The frame's axis X maps to the resistance's axis Y as the in-plane axis; every other frame
    // axis maps to Z.
    in.inPlaneAxis = column.axis == Axis::X ? resistance::Axis::Y : resistance::Axis::Z;
    // The frame's calculation has read Lc already; the same reading gives the same value.
    const auto lc = numberOf(column.length, "lc", "", decimalSeparator, check.error);
    if (!lc)
        return check;
    in.columnLength = *lc;
    // Each optional input that has no text leaves its optional in the column input empty. A text
    // that is given must read as a number, or the check stops with the error already set by
    // numberOf.
    const struct
    {
        const std::optional<std::string> &text;
        std::string_view name, unit;
        std::optional<double> &value;
    } optional[] = {
        {input.axialForce, names.axialForce, " (kN)", in.axialForce},
        {input.outOfPlaneLength, names.outOfPlaneLength, " (cm)", in.outOfPlaneLength},
    };
    for (const auto &field : optional) {
        if (!field.text)
            continue;
        field.value = numberOf(*field.text, field.name, field.unit, decimalSeparator, check.error);
        if (!field.value)
            return check;
    }
    // A partial factor with no text keeps the value ColumnInput starts with; only a given text
    // overwrites it.
    const struct
    {
        const std::optional<std::string> &text;
        std::string_view name;
        double &value;
    } factors[] = {
        {input.gammaM0, names.gammaM0, in.gammaM0},
        {input.gammaM1, names.gammaM1, in.gammaM1},
    };
    for (const auto &field : factors) {
        if (!field.text)
            continue;
        const auto value = numberOf(*field.text, field.name, "", decimalSeparator, check.error);
        if (!value)
            return check;
        field.value = *value;
    }

    // compareResistance fills both results and their difference. Without an exact μ, exact stays
    // empty and difference keeps its initial 0.
    if (exactMu) {
        resistance::ResistanceComparison both = resistance::compareResistance(in, codeMu, *exactMu);
        check.code = std::move(both.code);
        check.exact = std::move(both.exact);
        check.difference = both.difference;
    } else {
        check.code = resistance::columnResistance(in, codeMu);
    }
    return check;
}

} // namespace tarvel::command
