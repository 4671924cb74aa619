/*
 * Turns a solved frame, held in a FrameReport, into either a few Bulgarian lines with aligned
 * tables or one JSON object. plainFrameReport writes the load factor, the mode and a seven-column
 * table of each column's N, Ncr, exact μ, code μ and their relative difference. It marks rows and
 * adds footnotes for unconservative or out-of-range code values, then appends plainResistance's
 * section when a ResistanceRequest is present. jsonFrameReport writes the same columns, using null
 * wherever the text report shows a dash. Both reports call codeDifference and resistanceError, so
 * they agree on which values exist and which reason is given.
 */
#include "frame_command/frame_report.h"

#include "command/report.h"
#include "command/resistance_report.h"
#include "command/text_encoding.h"
#include "stability/exact_mu.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvel::frame_command {

namespace {

// Only the first point is replaced. The separator is converted to UTF-8 because a separator
// outside ASCII takes more than one byte. Text with no point, such as "?" or an integer, comes
// back unchanged.
std::string withSeparator(std::string text, char16_t decimalSeparator)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, command::toUtf8(std::u16string(1, decimalSeparator)));
    return text;
}

std::string formatted(double value, std::chars_format format, int precision,
                      char16_t decimalSeparator)
{
    // The largest double has 309 integer digits, so a fixed value with three decimals, its sign
    // and its point still fits in 400 characters.
    std::array<char, 400> buffer {};
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // If to_chars reports an error, the cell shows "?" instead of a partial number.
    return withSeparator(error == std::errc() ? std::string(buffer.data(), end) : "?",
                         decimalSeparator);
}

std::string fixed(double value, int decimals, char16_t decimalSeparator)
{
    return formatted(value, std::chars_format::fixed, decimals, decimalSeparator);
}

// Characters, not bytes, so that Cyrillic headings line up.
std::size_t width(const std::string &text)
{
    // UTF-8 continuation bytes (10xxxxxx) are not counted. "Етаж" is 8 bytes but width 4, and "—"
    // is 3 bytes but width 1.
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string padded(const std::string &text, std::size_t columns)
{
    const std::size_t have = width(text);
    // Padding goes on the left, so the cells are right-aligned. Text already as wide as the column
    // gets no padding, and the comparison keeps the unsigned subtraction from wrapping.
    return std::string(columns > have ? columns - have : 0, ' ') + text;
}

std::string jsonNumber(std::optional<double> value)
{
    // A missing value becomes the JSON literal null, not a number.
    return value ? command::shortestNumber(*value) : "null";
}

// A table with its columns right-aligned to the widest cell, two spaces apart.
std::string table(const std::vector<std::string> &heading,
                  const std::vector<std::vector<std::string>> &rows)
{
    // The widths are sized by the heading, so every row must have at least as many cells as the
    // heading.
    std::vector<std::size_t> widths(heading.size());
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = width(heading[c]);
        for (const auto &row : rows)
            widths[c] = std::max(widths[c], width(row[c]));
    }
    const auto line = [&widths](const std::vector<std::string> &cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c == 0 ? "" : "  ") + padded(cells[c], widths[c]);
        return text + "\n";
    };
    std::string out = line(heading);
    for (const auto &row : rows)
        out += line(row);
    return out;
}

const char *axisName(resistance::Axis axis)
{
    // Only Axis::Y gives "y–y"; every other axis gives "z–z".
    return axis == resistance::Axis::Y ? "y–y" : "z–z";
}

// The first reason why a column with a section has no resistance, or nothing.
std::optional<std::string> resistanceError(const ColumnResistanceLine &line)
{
    // The checks run in a fixed order: the missing section, then the code's result, then the exact
    // one. The exact result is checked only when it exists.
    if (!line.section)
        return "колоната е дадена с J, а не със сечение: носимоспособността иска сечение от "
               "каталога";
    if (!line.code.ok())
        return line.code.reason;
    if (line.exact && !line.exact->ok())
        return line.exact->reason;
    return std::nullopt;
}

// N_b,Rd with its axis, and N/N_Rd, of one μ; dashes where there are none.
std::pair<std::string, std::string> resistanceCells(const resistance::ResistanceResult *result,
                                                    char16_t separator)
{
    // A null result (no exact μ) or a failed one gives two dashes.
    if (!result || !result->ok())
        return {"—", "—"};
    const resistance::ColumnResistance &r = *result->value;
    // The buckling resistance has one decimal and its axis, for example 1234.56 on Y with ','
    // becomes "1234,6 y–y". The utilisation is shown only when an axial force was given to the
    // resistance.
    return {fixed(r.bucklingResistance, 1, separator) + " " + axisName(r.governingAxis),
            r.axialForce ? fixed(r.utilisation, 3, separator) : "—"};
}

// The resistance's part of the plain report: the steel and factors, a table of the columns
// with a section, the reasons of those without figures, and the columns given by J, said once.
std::string plainResistance(const FrameReport &report, char16_t separator)
{
    // This function must be called only when report.resistance is set, because it is dereferenced
    // without a check.
    const ResistanceRequest &request = *report.resistance;
    std::string out
        = std::string("\nНосимоспособност на колоните (БДС EN 1993-1-1, 6.3.1): стомана ")
        + resistance::steelName(request.steel) + ", γM0 = " + fixed(request.gammaM0, 2, separator)
        + ", γM1 = " + fixed(request.gammaM1, 2, separator)
        + "; дължината извън равнината на рамката е височината на етажа.\n";
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> typed, reasons;
    bool over = false;
    for (const ColumnLine &column : report.columns) {
        // Columns without a resistance line are left out of this section entirely.
        if (!column.resistance)
            continue;
        const ColumnResistanceLine &line = *column.resistance;
        const std::string place
            = std::to_string(column.storey + 1) + "/" + std::to_string(column.line + 1);
        // Columns given by J get no table row and are named together at the end.
        if (!line.section) {
            typed.push_back(place);
            continue;
        }
        // A column with an error still gets a row, with dashes in place of figures, and its reason
        // is listed below the table.
        if (const std::optional<std::string> error = resistanceError(line))
            reasons.push_back("етаж " + std::to_string(column.storey + 1) + ", ос "
                              + std::to_string(column.line + 1) + ": " + *error);
        const auto [code, codeUse] = resistanceCells(&line.code, separator);
        const auto [exact, exactUse]
            = resistanceCells(line.exact ? &*line.exact : nullptr, separator);
        // The over-1 note is triggered by either μ's result, but only one that succeeded and had
        // an axial force.
        for (const resistance::ResistanceResult *result :
             {&line.code, line.exact ? &*line.exact : nullptr})
            over = over
                || (result && result->ok() && result->value->axialForce
                    && result->value->utilisation > 1);
        // The section class is taken from the code's result only.
        const std::string sectionClass
            = line.code.ok() ? std::to_string(line.code.value->properties.sectionClass) : "—";
        rows.push_back({std::to_string(column.storey + 1), std::to_string(column.line + 1),
                        *line.section, sectionClass, command::localNumber(column.n, separator),
                        code, codeUse, exact, exactUse});
    }
    // The table and its notes appear only if at least one column has a section.
    if (!rows.empty()) {
        out += table({"Етаж", "Ос", "Сечение", "Клас", "N, kN", "Nb,Rd по норма", "N/NRd",
                      "Nb,Rd точно", "N/NRd"},
                     rows);
        out += "Nb,Rd в kN с оста на изкълчване: по норма с μ по норма, точно с точното μ; NRd е "
               "най-малката приложима носимоспособност.\n";
        if (over)
            out += "N/NRd над 1: колоната не носи N.\n";
    }
    for (const std::string &reason : reasons)
        out += "Без носимоспособност, " + reason + "\n";
    if (!typed.empty()) {
        out += "Без носимоспособност колоните, дадени с J, а не със сечение (етаж/ос";
        // The places are listed with commas between them; for typed {"1/1", "2/3"} this gives "
        // 1/1, 2/3".
        for (std::size_t k = 0; k < typed.size(); ++k)
            out += (k == 0 ? " " : ", ") + typed[k];
        out += "): за тях сечението не е известно.\n";
    }
    return out;
}

} // namespace

// Both μ must be known. For muCode 1.9 and exact μ 2.0 the result is (1.9 − 2.0) / 2.0 = −0.05.
std::optional<double> codeDifference(const ColumnLine &column)
{
    if (!column.exact.defined || !column.muCode)
        return std::nullopt;
    return (*column.muCode - column.exact.mu) / column.exact.mu;
}

std::string plainFrameReport(const FrameReport &report, char16_t decimalSeparator)
{
    std::string out;
    // General format with six significant digits: 12.3456789 becomes "12.3457".
    out += "Критичен коефициент на натоварване λ = "
        + formatted(report.loadFactor, std::chars_format::general, 6, decimalSeparator) + "\n";
    out += std::string("Форма на загубата на устойчивост: ")
        + (report.sway ? "с преместване на етажите" : "без преместване на етажите") + "\n\n";

    const std::array<std::string, 7> heading {"Етаж",    "Ос",         "N, kN",  "Ncr, kN",
                                              "μ точно", "μ по норма", "Разлика"};
    // The cells of one table line, plus whether it gets the " !" mark.
    struct Row
    {
        std::array<std::string, 7> cells;
        bool low = false; // the code's value is unconservative
    };
    std::vector<Row> rows;
    bool unconservative = false, outOfRange = false;
    for (const ColumnLine &column : report.columns) {
        Row row;
        row.cells[0] = std::to_string(column.storey + 1);
        row.cells[1] = std::to_string(column.line + 1);
        row.cells[2] = command::localNumber(column.n, decimalSeparator);
        row.cells[3] = column.exact.defined ? fixed(column.exact.nCr, 1, decimalSeparator) : "—";
        row.cells[4] = column.exact.defined ? fixed(column.exact.mu, 3, decimalSeparator) : "—";
        // An asterisk is appended to the code's μ when its formula was used outside its range; the
        // footnote below explains it.
        row.cells[5] = column.muCode
            ? fixed(*column.muCode, 3, decimalSeparator) + (column.codeOutOfRange ? "*" : "")
            : "—";
        // The footnote is printed only if some row actually shows the asterisk, which needs a code
        // μ.
        outOfRange = outOfRange || (column.muCode && column.codeOutOfRange);
        row.cells[6] = "—";
        if (const std::optional<double> difference = codeDifference(column)) {
            // A row is low when the code's μ is below the exact one by more than the shortfall
            // constant. The footnote printed for these rows states the threshold in its text as 2
            // %, so that text goes with the constant.
            row.low = *difference < -stability::kUnconservativeShortfall;
            unconservative = unconservative || row.low;
            // Shown as a percentage with one decimal: −0.05 becomes "-5.0 %".
            row.cells[6] = fixed(*difference * 100, 1, decimalSeparator) + " %";
        }
        rows.push_back(std::move(row));
    }
    // This repeats table()'s width rule, because these rows carry the low flag next to their
    // cells.
    std::array<std::size_t, 7> widths {};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = width(heading[c]);
        for (const Row &row : rows)
            widths[c] = std::max(widths[c], width(row.cells[c]));
    }
    const auto line = [&widths](const std::array<std::string, 7> &cells, bool low) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += (c == 0 ? "" : "  ") + padded(cells[c], widths[c]);
        // The " !" mark goes after the last cell, outside the column widths, so the alignment is
        // unchanged.
        return text + (low ? " !" : "") + "\n";
    };
    out += line(heading, false);
    for (const Row &row : rows)
        out += line(row.cells, row.low);
    out += "\nμ точно: от критичния товар на цялата рамка, Ncr = λ·N; за N = 0 не е определено.\n";
    out += "Разлика: (μ по норма − μ точно) / μ точно.\n";
    if (outOfRange)
        out += "* формулата на нормата е използвана извън обхвата, за който е дадена\n";
    if (unconservative)
        out += "! стойността по нормата е с повече от 2 % по-малка от точната — на страната на "
               "несигурността\n";
    // The resistance section is added only when a steel was given.
    if (report.resistance)
        out += plainResistance(report, decimalSeparator);
    return out;
}

std::string jsonFrameReport(const FrameReport &report)
{
    // JSON numbers come from shortestNumber and never use the regional separator.
    std::string out = "{\"load_factor\":" + command::shortestNumber(report.loadFactor)
        + ",\"mode\":" + (report.sway ? "\"sway\"" : "\"non-sway\"") + ",\"columns\":[";
    for (std::size_t k = 0; k < report.columns.size(); ++k) {
        const ColumnLine &column = report.columns[k];
        const bool defined = column.exact.defined;
        // A comma is written before every element except the first.
        out += (k == 0 ? "" : ",");
        // Storey and line are 1-based here too, so both reports name a column the same way.
        out += "{\"storey\":" + std::to_string(column.storey + 1) + ",\"line\":"
            + std::to_string(column.line + 1) + ",\"N\":" + command::shortestNumber(column.n)
            + ",\"N_cr\":" + jsonNumber(defined ? std::optional(column.exact.nCr) : std::nullopt)
            + ",\"mu\":" + jsonNumber(defined ? std::optional(column.exact.mu) : std::nullopt)
            + ",\"mu_code\":" + jsonNumber(column.muCode)
            + ",\"difference\":" + jsonNumber(codeDifference(column));
        // The resistance keys are present only for columns that have a resistance line, rather
        // than written as null.
        if (column.resistance) {
            const ColumnResistanceLine &line = *column.resistance;
            const std::optional<std::string> error = resistanceError(line);
            // resistance_error gives the same first reason that the plain report lists.
            out += ",\"resistance\":" + command::jsonResistance(line.code)
                + ",\"resistance_exact\":"
                + (line.exact ? command::jsonResistance(*line.exact) : "null")
                + ",\"resistance_error\":" + (error ? command::jsonString(*error) : "null");
        }
        out += "}";
    }
    return out + "]}\n";
}

} // namespace tarvel::frame_command
