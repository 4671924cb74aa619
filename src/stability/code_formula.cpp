/*
 * Computes a column factor μ from stiffness ratios at its top and foot. codeMu() checks the input,
 * derives p from the foot and n from the storey, then picks a closed-form formula by mode and
 * storey. It also flags ratios outside the formulas' stated range. Failures come back as a CodeMu
 * with defined false, μ 0 and a reason, never as exceptions. codeWarningText() turns the flags
 * into one Bulgarian message.
 */
#include "stability/code_formula.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tarvel::stability {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The multi-storey sway formulas switch form at this n and state their range with these.
constexpr double kFormSwitch = 0.2;
constexpr double kLowestRatio = 0.03;
constexpr double kHighestP = 50;

// Rejects NaN, infinities and negatives; zero passes.
bool IsRatio(double x)
{
    return std::isfinite(x) && x >= 0;
}

// Fields set before the failure, such as n, spans and formula, are kept; only defined, μ and
// reason change.
CodeMu NotDefined(CodeMu code, const char *reason)
{
    code.defined = false;
    code.mu = 0;
    code.reason = reason;
    return code;
}

// Picks the byte count by range: a ',' separator stays one byte, while U+00B7 becomes 0xC2 0xB7.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

double singleStoreySwayMu(bool fixedFoot, double n)
{
    // The window's order and constants: the doubles nearest 0.38, 0.56 and 0.14; each radicand
    // is stored as a double before its root, the rest runs in extended precision.
    constexpr double kHingedTerm = 0.38, kFixedNumeratorTerm = 0.56, kFixedDenominator = 0.14;
    // Hinged foot: μ = 2·√(1 + 0.38/n), so n = 0.38 gives 2·√2 ≈ 2.83, and μ falls toward 2 as n
    // grows. n = 0 divides by zero, which codeMu refuses before calling.
    if (!fixedFoot) {
        const long double quotient = static_cast<long double>(kHingedTerm) / n;
        const double radicand = static_cast<double>(quotient + 1);
        return static_cast<double>(2 * std::sqrt(static_cast<long double>(radicand)));
    }
    // Fixed foot: μ = √((n + 0.56)/(n + 0.14)), which is 2 at n = 0 and falls toward 1 as n grows.
    const long double numerator
        = static_cast<long double>(n) + static_cast<long double>(kFixedNumeratorTerm);
    const long double denominator
        = static_cast<long double>(n) + static_cast<long double>(kFixedDenominator);
    const double radicand = static_cast<double>(numerator / denominator);
    return static_cast<double>(std::sqrt(static_cast<long double>(radicand)));
}

// Evaluated in extended precision, where no product of these ratios overflows; p = ∞ as the
// limit, the numerator and the denominator divided by p.
double multiStoreySwayMu(double p, double n)
{
    const long double nl = n;
    // With p = 0 this form is 0.68·√(n + 0.22)/√(0.1·n), infinite at n = 0. codeMu's finiteness
    // check turns that into an undefined result.
    if (n <= kFormSwitch) {
        if (std::isinf(p))
            return static_cast<double>(std::sqrt((nl + 0.22L) / (0.68L * (nl + 0.08L))));
        const long double pl = p;
        return static_cast<double>(
            (pl + 0.68L) * std::sqrt(nl + 0.22L)
            / std::sqrt(0.68L * pl * (pl + 0.9L) * (nl + 0.08L) + 0.1L * nl));
    }
    // For n above 0.2 and p = ∞, only √((n + 0.28)/n) remains; n = 0.28 gives √2 ≈ 1.41.
    if (std::isinf(p))
        return static_cast<double>(std::sqrt((nl + 0.28L) / nl));
    const long double pl = p;
    return static_cast<double>((pl + 0.63L) * std::sqrt((nl + 0.28L) / nl)
                               / std::sqrt(pl * (pl + 0.9L) + 0.1L));
}

double bracedMu(double p, double n)
{
    const long double nl = n;
    // p = ∞ keeps the terms in p; p = n = 0 gives exactly 1, and p = ∞ with large n tends to
    // √(0.18/0.71) ≈ 0.50.
    if (std::isinf(p))
        return static_cast<double>(std::sqrt((0.46L + 0.18L * nl) / (0.93L + 0.71L * nl)));
    const long double pl = p;
    return static_cast<double>(std::sqrt((1 + 0.46L * (pl + nl) + 0.18L * pl * nl)
                                         / (1 + 0.93L * (pl + nl) + 0.71L * pl * nl)));
}

CodeMu codeMu(const CodeInput &input)
{
    CodeMu code;
    if (input.spans < 1)
        return NotDefined(code, "Броят на отворите трябва да е цяло число, поне 1");
    // footSum is checked only for a foot on beams and baseRestraint only for an elastic foot. !(x
    // >= 0) rejects NaN but lets +∞ through, which makes p infinite.
    if (!IsRatio(input.topSum) || (input.foot == FootForCode::Beams && !IsRatio(input.footSum))
        || (input.foot == FootForCode::Elastic && !(input.baseRestraint >= 0)))
        return NotDefined(code,
                          "Отношенията на коравините трябва да са крайни неотрицателни числа");
    const bool onFoundation = input.storey == Storey::Single || input.storey == Storey::Bottom;
    // A single or bottom storey must stand on a foundation and any other storey on beams; the one
    // equality catches both mismatches.
    if (onFoundation == (input.foot == FootForCode::Beams))
        return NotDefined(code,
                          onFoundation
                              ? "Колона от долния или единствения етаж стъпва на основа, а не на "
                                "ригели"
                              : "Колона от горен или междинен етаж стъпва на ригели, а не на "
                                "основа");

    const bool sway = input.mode == Mode::Sway;
    // spans count only when at least two beams meet at the top, so 3 spans and 2 top beams give k
    // = 3 and shared = 0.75, while one top beam gives shared = 0.5.
    const int k = input.topBeams >= 2 ? input.spans : 1;
    code.spans = k;
    const double shared = static_cast<double>(k) / (k + 1); // k/(k + 1)

    // p by the foot.
    double p = 0;
    switch (input.foot) {
    case FootForCode::Hinged:
        p = 0;
        break;
    case FootForCode::Fixed:
        p = kInfinity;
        break;
    case FootForCode::Elastic:
        // Elastic foot: a baseRestraint of 12 gives p = 2 in sway and 6 when braced.
        p = input.baseRestraint / (sway ? 6 : 2);
        code.elasticBase = true;
        break;
    case FootForCode::Beams:
        // Foot on beams: with shared = 0.75 and footSum 4, p is 3 in sway and 2 when braced.
        p = sway ? shared * input.footSum : 0.5 * input.footSum;
        break;
    }

    // n by the storey.
    const double sum = input.topSum;
    switch (input.storey) {
    case Storey::Single:
        code.n = sum;
        break;
    case Storey::Top:
        // In sway a top storey takes twice the share of lower ones; with k = 1 that is n = sum, as
        // when braced.
        code.n = sway ? 2 * shared * sum : sum;
        break;
    case Storey::Intermediate:
    case Storey::Bottom:
        code.n = sway ? shared * sum : 0.5 * sum;
        break;
    }

    // Only a single storey in sway on a hinged or fixed foot uses the single-storey pair, where p
    // plays no part and code.p stays 0. An elastic base goes to the multi-storey formulas instead.
    if (sway && input.storey == Storey::Single && !code.elasticBase) {
        // The window's pair: no p.
        const bool fixed = input.foot == FootForCode::Fixed;
        code.formula = fixed ? "sway-single-fixed" : "sway-single-hinged";
        // n = 0 fails only the hinged form, which divides by n; the fixed form gives 2 there.
        if (!(code.n > 0) && !fixed)
            return NotDefined(code, "Формулата на нормата няма стойност при n = 0");
        code.mu = singleStoreySwayMu(fixed, code.n);
    } else if (sway) {
        code.p = p;
        code.formula = code.n <= kFormSwitch ? "sway-multi-n-le-0.2" : "sway-multi-n-gt-0.2";
        code.mu = multiStoreySwayMu(p, code.n);
        // Warnings mark ratios past the stated range 0.03 … 50 without rejecting them. p = 0 is
        // exempt from the low-p check and p = ∞ from the high one.
        if (code.n < kLowestRatio)
            code.warnings |= kNBelowRange;
        if (p > 0 && p < kLowestRatio)
            code.warnings |= kPBelowRange;
        if (p > kHighestP && std::isfinite(p))
            code.warnings |= kPAboveRange;
        // With p = 0 and n = 1, μ = 0.63·√1.28/√0.1 ≈ 2.25, which raises no warning. For large n μ
        // tends to 0.63/√0.1 ≈ 1.99, which does.
        if (p == 0 && code.mu < 2)
            code.warnings |= kBelowHingedLimit;
    } else {
        code.p = p;
        code.formula = "braced";
        code.mu = bracedMu(p, code.n);
    }
    // The suffix follows the base name, as in "sway-multi-n-gt-0.2-elastic-base".
    if (code.elasticBase)
        code.formula += "-elastic-base";
    // A non-finite or non-positive μ clears the warnings, so an undefined result carries only its
    // reason.
    if (!(std::isfinite(code.mu) && code.mu > 0)) {
        code.warnings = 0;
        return NotDefined(code, "Формулата на нормата няма стойност при тези ригели");
    }
    code.defined = true;
    return code;
}

std::string codeWarningText(unsigned warnings, char32_t decimalSeparator)
{
    std::string point;
    AppendUtf8(point, decimalSeparator);
    // The bound is spelt with the caller's separator, so ',' gives "0,03".
    const std::string lowest = "0" + point + "03";
    std::vector<std::string> parts;
    if (warnings & kNBelowRange)
        parts.push_back("n е под " + lowest + ", а формулата е дадена за n ≥ " + lowest);
    if (warnings & kPBelowRange)
        parts.push_back("p е под " + lowest + ", а формулата е дадена за " + lowest + " ≤ p ≤ 50");
    if (warnings & kPAboveRange)
        parts.push_back("p е над 50, а формулата е дадена за " + lowest + " ≤ p ≤ 50");
    if (warnings & kBelowHingedLimit)
        parts.push_back("формулата дава μ под 2, а колона със ставна основа в преместваема "
                        "рамка има μ не по-малко от 2");
    // With no flag set the text is empty. Otherwise the parts follow the flags' order, joined by
    // "; " after a single prefix.
    if (parts.empty())
        return {};
    std::string text = "Извън обхвата на формулата: " + parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += "; " + parts[i];
    return text;
}

} // namespace tarvel::stability
