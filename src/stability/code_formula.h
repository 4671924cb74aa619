#pragma once

// The standard's formulas for the effective-length factor μ of a frame column, with the beam
// stiffness ratios p (beams at the column's foot) and n (beams at its top) that they take.
// Each ratio is (J_b/L_b)/(J_c/L_c) against the checked column; n1, n2 and p1, p2 are those of
// the beams left and right at the top and at the foot, and k is the number of spans.
//
//   sway, single storey (the window's formulas, n = n1 + n2):
//       hinged foot  2·√(1 + 0.38/n)                     "sway-single-hinged"
//       fixed foot   √((n + 0.56)/(n + 0.14))            "sway-single-fixed"
//   sway, multi-storey:
//       n ≤ 0.2  (p + 0.68)·√(n + 0.22) / √(0.68·p·(p + 0.9)·(n + 0.08) + 0.1·n)
//                                                         "sway-multi-n-le-0.2"
//       n > 0.2  (p + 0.63)·√(n + 0.28) / √(p·n·(p + 0.9) + 0.1·n)
//                                                         "sway-multi-n-gt-0.2"
//   braced: √((1 + 0.46(p + n) + 0.18·p·n) / (1 + 0.93(p + n) + 0.71·p·n))    "braced"
//
// p and n by storey (an edge column, one beam at its top, counts as in one span, k = 1):
//   sway    top           p = k(p1 + p2)/(k + 1)   n = 2k(n1 + n2)/(k + 1)
//           intermediate  p = k(p1 + p2)/(k + 1)   n = k(n1 + n2)/(k + 1)
//           bottom        p = 0 hinged, ∞ fixed    n = k(n1 + n2)/(k + 1)
//           single        (the pair above)          n = n1 + n2
//   braced  top           p = (p1 + p2)/2          n = n1 + n2
//           intermediate  p = (p1 + p2)/2          n = (n1 + n2)/2
//           bottom        p = 0 hinged, ∞ fixed    n = (n1 + n2)/2
//           single        p = 0 hinged, ∞ fixed    n = n1 + n2
// A single-storey frame's n is the top storey's with k = 1, which is n1 + n2 for one beam and for
// two alike. An elastic base enters as p = c_b/6 (sway) or c_b/2 (braced), where c_b is its
// dimensionless restraint; a single-storey sway column on one takes the multi-storey formula.
// p = ∞ is taken as the formulas' limit. The multi-storey sway formulas state their range,
// 0.03 ≤ n and 0.03 ≤ p ≤ 50 (p = 0 and p = ∞ being special cases of their own), and cannot
// give μ below 2 on a hinged foot; outside that they still give their value, with a warning.

#include "stability/end_springs.h"

#include <optional>
#include <string>

namespace tarvel::stability {

enum class Storey { Single, Top, Intermediate, Bottom };

// How the foot of the column enters the standard's p.
enum class FootForCode {
    Hinged, // p = 0
    Fixed, // p = ∞
    Elastic, // p from the base's restraint
    Beams, // p from the beams at the foot
};

// The beams at each end as the sums of their ratios (J_b/L_b)/(J_c/L_c), n1 + n2 at the top and
// p1 + p2 at the foot; every formula takes the two beams of an end through their sum.
struct CodeInput
{
    Mode mode = Mode::Sway;
    Storey storey = Storey::Single;
    int spans = 1; // k, at least 1
    double topSum = 0; // n1 + n2
    int topBeams = 1; // fewer than two: an edge column, counted as in one span
    FootForCode foot = FootForCode::Hinged;
    double footSum = 0; // p1 + p2, with FootForCode::Beams
    double baseRestraint = 0; // c_b of an elastic base, with FootForCode::Elastic
};

// Why a value of the formulas lies outside their stated range; several may hold at once.
enum CodeWarning : unsigned {
    kNBelowRange = 1u << 0, // n < 0.03
    kPBelowRange = 1u << 1, // 0 < p < 0.03
    kPAboveRange = 1u << 2, // 50 < p < ∞
    kBelowHingedLimit = 1u << 3, // μ < 2 on a hinged foot in a sway frame: impossible
};

struct CodeMu
{
    bool defined = false;
    double mu = 0; // before rounding
    std::string formula; // the id above, "-elastic-base" appended when p came from the base
    bool elasticBase = false;
    double n = 0;
    std::optional<double> p; // none for the single-storey pair; +∞ for a fixed foot
    int spans = 1; // the k that was used
    unsigned warnings = 0; // CodeWarning bits
    std::string reason; // when not defined: why, in Bulgarian
};

// The warnings in plain Bulgarian, numbers written with the given decimal separator (UTF-8);
// empty when there is none.
std::string codeWarningText(unsigned warnings, char32_t decimalSeparator);

// The standard's μ and the ratios it took. A single-storey sway column with a hinged or fixed
// foot is worked in the window's own arithmetic (extended precision, stored as it stores), so
// that its n and μ equal the window's to the last bit for the same beams.
CodeMu codeMu(const CodeInput &input);

// The single-storey sway formulas in the window's arithmetic; n must be finite and > 0.
double singleStoreySwayMu(bool fixedFoot, double n);
// The multi-storey sway formula for p in [0, ∞] and n > 0.
double multiStoreySwayMu(double p, double n);
// The braced formula for p and n in [0, ∞].
double bracedMu(double p, double n);

} // namespace tarvel::stability
