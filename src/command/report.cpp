/*
 * Writes a frame's result either as one JSON object on one line (jsonReport) or as labelled
 * Bulgarian lines (plainReport, which is frameLines followed by the resistance lines). JSON
 * numbers use shortestNumber, the shortest text that reads back to the same double, with null for
 * infinite or NaN values. The plain lines use shown, which gives six significant digits, and
 * percent, which gives tenths. Both pass through withSeparator, which swaps the '.' for the chosen
 * decimal separator. In both forms, a zero of either sign is written unsigned.
 */
#include "command/report.h"

#include "command/resistance_report.h"
#include "command/text_encoding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarvel::command {

namespace {

constexpr int kShownDigits = 6; // significant digits of n and the exact μ in the plain lines

// Only the first '.' is replaced, and a formatted number has at most one. The separator is written
// as UTF-8, so a multi-byte separator works. For example, "1.5" with u',' becomes "1,5", and
// "1e+06" is left unchanged.
std::string withSeparator(std::string text, char16_t decimalSeparator)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, toUtf8(std::u16string(1, decimalSeparator)));
    return text;
}

// Uses general format with the given number of significant digits: 0.123456789 at 6 becomes
// "0.123457", and 1234567 becomes "1.23457e+06". If the buffer is too small, the result is "?".
std::string generalNumber(double value, int digits)
{
    std::array<char, 64> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

// Tenths of a per cent. A difference that rounds to zero from below is written "0.0", never
// "-0.0".
std::string percent(double fraction, char16_t decimalSeparator)
{
    // Fixed format of a large double can run past three hundred digits, hence the 400-char buffer.
    // For example, 0.0234 gives "2.3", and -0.0004 gives "-0.0", which becomes "0.0".
    std::array<char, 400> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            fraction * 100, std::chars_format::fixed, 1);
    std::string text = error == std::errc() ? std::string(buffer.data(), end) : "?";
    if (text == "-0.0")
        text = "0.0";
    return withSeparator(text, decimalSeparator);
}

// n, μ and lengths in the plain lines: six significant digits, and no sign on a zero.
std::string shown(double value, char16_t decimalSeparator)
{
    // Comparing with zero is also true for -0.0, so a negative zero is replaced by +0.0 before
    // formatting.
    return withSeparator(generalNumber(value == 0 ? 0.0 : value, kShownDigits), decimalSeparator);
}

std::string baseInBulgarian(const FrameInput &frame, const FrameResult &result,
                            char16_t decimalSeparator)
{
    // A foot that is a joint with beams takes precedence over the base kind.
    if (frame.footIsJoint())
        return "възел с ригели";
    switch (frame.base) {
    case stability::Support::Hinged:
        return "става";
    case stability::Support::Fixed:
        return "запъване";
    case stability::Support::Elastic:
        return "еластична, S = " + shown(result.baseStiffness, decimalSeparator) + " kN·m/rad";
    }
    return "";
}

std::string_view storeyInBulgarian(stability::Storey storey)
{
    switch (storey) {
    case stability::Storey::Single:
        return "едноетажна рамка";
    case stability::Storey::Top:
        return "горен етаж";
    case stability::Storey::Intermediate:
        return "междинен етаж";
    case stability::Storey::Bottom:
        return "долен етаж";
    }
    return "";
}

// A JSON number, or null where there is none.
std::string jsonNumber(const std::optional<double> &value)
{
    // Because this goes through shortestNumber, an infinite or NaN value also comes out as null.
    return value ? shortestNumber(*value) : std::string("null");
}

std::string_view farEndInBulgarian(stability::FarEnd farEnd)
{
    switch (farEnd) {
    case stability::FarEnd::Roller:
        return "подвижна опора";
    case stability::FarEnd::Continuous:
        return "продължение на рамката";
    case stability::FarEnd::Fixed:
        return "запъване";
    }
    return "";
}

} // namespace

// These are the fixed machine words for the JSON "verdict" field; a value outside the enum falls
// back to "not-decidable".
std::string_view verdictWord(stability::Verdict verdict)
{
    switch (verdict) {
    case stability::Verdict::Safe:
        return "safe";
    case stability::Verdict::Unconservative:
        return "unconservative";
    case stability::Verdict::NotDecidable:
        return "not-decidable";
    }
    return "not-decidable";
}

// to_chars with no format or precision gives the shortest text that reads back to the same double:
// 0.1 gives "0.1". "null" for infinite and NaN values keeps the output valid JSON.
std::string shortestNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    std::array<char, 64> buffer {};
    // A zero is written without its sign: "-0" reads as a different number to a person.
    const auto [end, error]
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("null");
}

std::string localNumber(double value, char16_t decimalSeparator)
{
    return withSeparator(shortestNumber(value), decimalSeparator);
}

std::string jsonString(std::string_view text)
{
    // The text is sent through UTF-16 and back before escaping. Quotes, backslashes and control
    // bytes are escaped; bytes of 0x80 and above pass through as UTF-8.
    const std::string clean = toUtf8(toUtf16(text));
    std::string out = "\"";
    for (const char c : clean) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast to unsigned char is needed because char may be signed. Without it, UTF-8
            // bytes of 0x80 and above would be negative, would test below 0x20, and would be
            // escaped.
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape {};
                std::snprintf(escape.data(), escape.size(), "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escape.data();
            } else {
                out.push_back(c);
            }
        }
    }
    return out + "\"";
}

// mu_exact and difference are filled only when the status is Done; otherwise an "error" key
// carries the message. When the check has an error, spans falls back to the requested count and
// c_top is null. The warning text always uses '.', since JSON does not follow the regional
// separator. The object ends with a newline.
std::string jsonReport(const FrameInput &frame, const FrameResult &result)
{
    const stability::ColumnCheck &check = result.check;
    const bool exact = result.status == FrameResult::Status::Done;
    const bool modelled = check.error.empty();
    std::string out = "{\"n\":" + shortestNumber(result.n) + ",\"mu\":" + shortestNumber(result.mu)
        + ",\"mu_text\":" + jsonString(result.muText)
        + ",\"mu_exact\":" + (exact ? shortestNumber(check.exact.mu) : "null")
        + ",\"difference\":" + jsonNumber(exact ? check.difference : std::nullopt) + ",\"base\":"
        + jsonString(frame.footIsJoint() ? "joint" : baseWord(frame.base)) + ",\"far_end\":"
        + jsonString(farEndWord(frame.farEnd)) + ",\"beams\":" + std::to_string(result.beams);
    // The model's part: null wherever it has no value (c_bottom and p for a clamp too).
    out += ",\"frame\":" + jsonString(modeWord(frame.mode))
        + ",\"storey\":" + jsonString(storeyWord(frame.storey))
        + ",\"spans\":" + std::to_string(modelled ? check.code.spans : frame.spans)
        + ",\"c_top\":" + jsonNumber(modelled ? std::optional(check.cTop) : std::nullopt)
        + ",\"c_bottom\":" + jsonNumber(check.cBottom) + ",\"p\":" + jsonNumber(check.code.p)
        + ",\"formula\":" + (check.code.formula.empty() ? "null" : jsonString(check.code.formula))
        + ",\"warning\":"
        + (check.code.warnings != 0
               ? jsonString(stability::codeWarningText(check.code.warnings, U'.'))
               : "null")
        + ",\"verdict\":" + jsonString(verdictWord(check.verdict))
        + ",\"l_ef\":" + jsonNumber(check.codeEffectiveLength)
        + ",\"l_ef_exact\":" + jsonNumber(check.exactEffectiveLength);
    if (const std::optional<ResistanceCheck> &resistance = result.resistance) {
        // resistance_difference is given only when both the code result and the exact result are
        // ok.
        const bool both = resistance->code.ok() && resistance->exact && resistance->exact->ok();
        out += ",\"resistance\":" + jsonResistance(resistance->code) + ",\"resistance_exact\":"
            + (resistance->exact ? jsonResistance(*resistance->exact) : "null")
            + ",\"resistance_difference\":"
            + jsonNumber(both ? std::optional(resistance->difference) : std::nullopt);
        if (!resistance->complete())
            out += ",\"resistance_error\":" + jsonString(resistance->reason());
    }
    if (!exact)
        out += ",\"error\":" + jsonString(result.message);
    return out + "}\n";
}

namespace {

// The lines of the frame's check, without the resistance.
std::string frameLines(const FrameInput &frame, const FrameResult &result,
                       char16_t decimalSeparator)
{
    // The lines always come in the same order. After the L_ef lines, a check with an error returns
    // early and skips the model's lines.
    const stability::ColumnCheck &check = result.check;
    std::string out;
    out += "Основа на колоната: " + baseInBulgarian(frame, result, decimalSeparator) + "\n";
    out += "Далечен край на ригелите: " + std::string(farEndInBulgarian(frame.farEnd)) + "\n";
    out += "Брой ригели: " + std::to_string(result.beams) + "\n";
    out += "n = " + shown(result.n, decimalSeparator) + "\n";
    out += "μ по БДС = " + result.muText + "\n";
    if (result.status != FrameResult::Status::Done) {
        out += "μ точно: не е определено\n";
    } else {
        out += "μ точно = " + shown(check.exact.mu, decimalSeparator) + "\n";
        // In the warning, the difference is shown negated, so a difference of -0.052 is written
        // "5.2 %".
        out += "Разлика = " + percent(*check.difference, decimalSeparator) + " %\n";
        if (check.verdict == stability::Verdict::Unconservative)
            out += "ВНИМАНИЕ: стойността по БДС е с "
                + percent(-*check.difference, decimalSeparator)
                + " % по-малка от точната — на страната на несигурността\n";
    }
    // The lines below follow those above, which keep their places for readers that count them.
    if (check.codeEffectiveLength)
        out += "L_ef по БДС = μ·Lc = " + shown(*check.codeEffectiveLength, decimalSeparator)
            + " cm\n";
    if (check.exactEffectiveLength)
        out += "L_ef точно = " + shown(*check.exactEffectiveLength, decimalSeparator) + " cm\n";
    if (!check.error.empty())
        return out;
    out += "Рамка: "
        + std::string(frame.mode == stability::Mode::Sway ? "с преместваеми възли"
                                                          : "с непреместваеми възли")
        + ", " + std::string(storeyInBulgarian(frame.storey));
    // The number of spans is shown only when there is more than one.
    if (check.code.spans > 1)
        out += ", " + std::to_string(check.code.spans) + " отвора";
    out += "\n";
    out += "Формула: " + check.code.formula + "\n";
    // An infinite p is written as "∞" rather than as a formatted number.
    if (check.code.p)
        out += "p = "
            + (std::isinf(*check.code.p) ? std::string("∞")
                                         : shown(*check.code.p, decimalSeparator))
            + "\n";
    out += "c горе = " + shown(check.cTop, decimalSeparator) + "\n";
    // An absent cBottom is written as "∞ (запъване)".
    out += "c долу = "
        + (check.cBottom ? shown(*check.cBottom, decimalSeparator) : std::string("∞ (запъване)"))
        + "\n";
    if (check.code.warnings != 0)
        out += "ПРЕДУПРЕЖДЕНИЕ: "
            + stability::codeWarningText(check.code.warnings, char32_t {decimalSeparator}) + "\n";
    return out;
}

} // namespace

std::string plainReport(const FrameInput &frame, const FrameResult &result,
                        char16_t decimalSeparator)
{
    std::string out = frameLines(frame, result, decimalSeparator);
    // The resistance lines follow the frame lines and reuse the code's μ text.
    if (result.resistance)
        out += plainResistance(*result.resistance, result.muText, decimalSeparator);
    return out;
}

} // namespace tarvel::command
