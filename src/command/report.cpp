#include "command/report.h"

#include "command/text_encoding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tarvel::command {

namespace {

constexpr int kShownDigits = 6; // significant digits of n and the exact μ in the plain lines

std::string withSeparator(std::string text, char16_t decimalSeparator)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, toUtf8(std::u16string(1, decimalSeparator)));
    return text;
}

std::string generalNumber(double value, int digits)
{
    std::array<char, 64> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::general, digits);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string percent(double fraction, char16_t decimalSeparator)
{
    std::array<char, 400> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            fraction * 100, std::chars_format::fixed, 1);
    return withSeparator(error == std::errc() ? std::string(buffer.data(), end) : "?",
                         decimalSeparator);
}

std::string_view baseInBulgarian(stability::Base base)
{
    return base == stability::Base::Hinged ? "става" : "запъване";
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

std::string shortestNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    std::array<char, 64> buffer {};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("null");
}

std::string localNumber(double value, char16_t decimalSeparator)
{
    return withSeparator(shortestNumber(value), decimalSeparator);
}

std::string jsonString(std::string_view text)
{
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

std::string jsonReport(const FrameInput &frame, const FrameResult &result)
{
    const bool exact = result.status == FrameResult::Status::Done;
    std::string out = "{\"n\":" + shortestNumber(result.n) + ",\"mu\":" + shortestNumber(result.mu)
        + ",\"mu_text\":" + jsonString(result.muText)
        + ",\"mu_exact\":" + (exact ? shortestNumber(result.muExact) : "null")
        + ",\"difference\":" + (exact ? shortestNumber(result.difference) : "null") + ",\"base\":"
        + jsonString(baseWord(frame.base)) + ",\"far_end\":" + jsonString(farEndWord(frame.farEnd))
        + ",\"beams\":" + std::to_string(result.beams);
    if (!exact)
        out += ",\"error\":" + jsonString(result.message);
    return out + "}\n";
}

std::string plainReport(const FrameInput &frame, const FrameResult &result,
                        char16_t decimalSeparator)
{
    std::string out;
    out += "Основа на колоната: " + std::string(baseInBulgarian(frame.base)) + "\n";
    out += "Далечен край на ригелите: " + std::string(farEndInBulgarian(frame.farEnd)) + "\n";
    out += "Брой ригели: " + std::to_string(result.beams) + "\n";
    out += "n = " + withSeparator(generalNumber(result.n, kShownDigits), decimalSeparator) + "\n";
    out += "μ по БДС = " + result.muText + "\n";
    if (result.status != FrameResult::Status::Done) {
        out += "μ точно: не е определено\n";
        return out;
    }
    out += "μ точно = "
        + withSeparator(generalNumber(result.muExact, kShownDigits), decimalSeparator) + "\n";
    out += "Разлика = " + percent(result.difference, decimalSeparator) + " %\n";
    if (result.unconservative)
        out += "ВНИМАНИЕ: стойността по БДС е с " + percent(-result.difference, decimalSeparator)
            + " % по-малка от точната — на страната на несигурността\n";
    return out;
}

} // namespace tarvel::command
