#include "frame_command/frame_report.h"

#include "command/report.h"
#include "command/text_encoding.h"
#include "stability/exact_mu.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tarvel::frame_command {

namespace {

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
    std::array<char, 400> buffer {};
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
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
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string padded(const std::string &text, std::size_t columns)
{
    const std::size_t have = width(text);
    return std::string(columns > have ? columns - have : 0, ' ') + text;
}

std::string jsonNumber(std::optional<double> value)
{
    return value ? command::shortestNumber(*value) : "null";
}

} // namespace

std::optional<double> codeDifference(const ColumnLine &column)
{
    if (!column.exact.defined || !column.muCode)
        return std::nullopt;
    return (*column.muCode - column.exact.mu) / column.exact.mu;
}

std::string plainFrameReport(const FrameReport &report, char16_t decimalSeparator)
{
    std::string out;
    out += "Критичен коефициент на натоварване λ = "
        + formatted(report.loadFactor, std::chars_format::general, 6, decimalSeparator) + "\n";
    out += std::string("Форма на загубата на устойчивост: ")
        + (report.sway ? "с преместване на етажите" : "без преместване на етажите") + "\n\n";

    const std::array<std::string, 7> heading {"Етаж",    "Ос",         "N, kN",  "Ncr, kN",
                                              "μ точно", "μ по норма", "Разлика"};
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
        row.cells[5] = column.muCode
            ? fixed(*column.muCode, 3, decimalSeparator) + (column.codeOutOfRange ? "*" : "")
            : "—";
        outOfRange = outOfRange || (column.muCode && column.codeOutOfRange);
        row.cells[6] = "—";
        if (const std::optional<double> difference = codeDifference(column)) {
            row.low = *difference < -stability::kUnconservativeShortfall;
            unconservative = unconservative || row.low;
            row.cells[6] = fixed(*difference * 100, 1, decimalSeparator) + " %";
        }
        rows.push_back(std::move(row));
    }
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
    return out;
}

std::string jsonFrameReport(const FrameReport &report)
{
    std::string out = "{\"load_factor\":" + command::shortestNumber(report.loadFactor)
        + ",\"mode\":" + (report.sway ? "\"sway\"" : "\"non-sway\"") + ",\"columns\":[";
    for (std::size_t k = 0; k < report.columns.size(); ++k) {
        const ColumnLine &column = report.columns[k];
        const bool defined = column.exact.defined;
        out += (k == 0 ? "" : ",");
        out += "{\"storey\":" + std::to_string(column.storey + 1) + ",\"line\":"
            + std::to_string(column.line + 1) + ",\"N\":" + command::shortestNumber(column.n)
            + ",\"N_cr\":" + jsonNumber(defined ? std::optional(column.exact.nCr) : std::nullopt)
            + ",\"mu\":" + jsonNumber(defined ? std::optional(column.exact.mu) : std::nullopt)
            + ",\"mu_code\":" + jsonNumber(column.muCode)
            + ",\"difference\":" + jsonNumber(codeDifference(column)) + "}";
    }
    return out + "]}\n";
}

} // namespace tarvel::frame_command
