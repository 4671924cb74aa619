#include "stability/column_check.h"

#include <cmath>
#include <limits>

namespace tarvel::stability {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsPositive(double x)
{
    return std::isfinite(x) && x > 0;
}

// Checks one member; names it in the message by the role given.
const char *MemberError(const Member &member, const char *stiffnessError, const char *lengthError)
{
    if (!IsPositive(member.j))
        return stiffnessError;
    if (!IsPositive(member.length))
        return lengthError;
    return nullptr;
}

const char *JointError(const Joint &joint)
{
    for (const Member &beam : joint.beams) {
        if (const char *error = MemberError(
                beam, "Инерционният момент на ригела трябва да е крайно положително число",
                "Дължината на ригела трябва да е крайно положително число"))
            return error;
    }
    if (joint.otherColumn)
        return MemberError(
            *joint.otherColumn,
            "Инерционният момент на съседната колона трябва да е крайно положително число",
            "Дължината на съседната колона трябва да е крайно положително число");
    return nullptr;
}

// A long double that a double holds, or nothing; 0 stays 0.
std::optional<double> AsDouble(long double value)
{
    if (value == 0)
        return 0.0;
    if (!(value >= std::numeric_limits<double>::denorm_min()
          && value <= std::numeric_limits<double>::max()))
        return std::nullopt;
    return static_cast<double>(value);
}

// c of a joint: Σ α·J/L of its beams over Σ J/L of the columns that share it, formed as α times
// the beams' ratio to the checked column (the window's n at a single-storey top, so that the
// exact μ here is the one its chart draws at that n), times the checked column's share of the
// columns' stiffness. Nothing when a double cannot hold it.
std::optional<double> JointRestraint(const Joint &joint, const Member &column, double alpha,
                                     double ratioSum)
{
    double c = alpha * ratioSum;
    if (joint.otherColumn) {
        const long double own = static_cast<long double>(column.j) / column.length;
        const long double other
            = static_cast<long double>(joint.otherColumn->j) / joint.otherColumn->length;
        c = static_cast<double>(c * (own / (own + other)));
    }
    if (!std::isfinite(c) || (c == 0 && ratioSum > 0))
        return std::nullopt;
    return c;
}

// Σ (J_b/L_b)/(J_c/L_c) of a joint's beams against the checked column, in the window's order:
// one beam as (Lc/Jc)·(J/L), two or more as (Σ J/L)·(Lc/Jc), stored as a double.
std::optional<double> RatioSum(const std::vector<Member> &beams, const Member &column)
{
    const long double columnFlexibility = static_cast<long double>(column.length) / column.j;
    if (beams.size() == 1)
        return AsDouble(columnFlexibility
                        * (static_cast<long double>(beams[0].j) / beams[0].length));
    long double sum = 0;
    for (const Member &beam : beams)
        sum += static_cast<long double>(beam.j) / beam.length;
    return AsDouble(sum * columnFlexibility);
}

// μ·Lc, when μ is defined and the product stays finite (a nearly free column can have a μ near
// 10¹⁵⁰, and a length beyond any building).
std::optional<double> EffectiveLength(bool defined, double mu, const Member &column)
{
    const double length = mu * column.length;
    if (!defined || !std::isfinite(length))
        return std::nullopt;
    return length;
}

ColumnCheck Refused(std::string error)
{
    ColumnCheck check;
    check.error = std::move(error);
    check.code.reason = check.error;
    check.exact.reason = check.error;
    return check;
}

constexpr const char *kOutOfRange = "Отношението на коравините е извън обхвата на изчислението";

} // namespace

double beamFactor(FarEnd end, Mode mode)
{
    switch (end) {
    case FarEnd::Roller:
        return 3;
    case FarEnd::Fixed:
        return 4;
    case FarEnd::Continuous:
        return mode == Mode::Sway ? 6 : 2;
    }
    return 3;
}

double baseRestraint(double stiffness, Member column)
{
    // S in kN·m/rad is 10⁵ N·cm/rad; E = 21 000 kN/cm² = 2.1·10⁷ N/cm².
    return static_cast<double>(100 * static_cast<long double>(stiffness) * column.length
                               / (21000 * static_cast<long double>(column.j)));
}

ColumnCheck checkColumn(const ColumnCheckInput &input)
{
    if (const char *error = MemberError(
            input.column, "Инерционният момент на колоната трябва да е крайно положително число",
            "Дължината на колоната трябва да е крайно положително число"))
        return Refused(error);
    if (const char *error = JointError(input.top))
        return Refused(error);
    const Joint *footJoint = std::get_if<Joint>(&input.foot);
    const BaseSupport *base = std::get_if<BaseSupport>(&input.foot);
    if (footJoint) {
        if (const char *error = JointError(*footJoint))
            return Refused(error);
    } else if (base->support == Support::Elastic
               && !(std::isfinite(base->stiffness) && base->stiffness >= 0)) {
        return Refused("Коравината на еластичната основа трябва да е крайно неотрицателно число");
    }
    if (input.spans < 1)
        return Refused("Броят на отворите трябва да е цяло число, поне 1");
    const bool onFoundation = input.storey == Storey::Single || input.storey == Storey::Bottom;
    if (onFoundation && footJoint)
        return Refused("Колона от долния или единствения етаж стъпва на основа, а не на ригели");
    if (!onFoundation && base)
        return Refused("Колона от горен или междинен етаж стъпва на ригели, а не на основа");

    ColumnCheck check;
    const double alpha = beamFactor(input.farEnd, input.mode);
    const std::optional<double> topSum = RatioSum(input.top.beams, input.column);
    const std::optional<double> cTop
        = topSum ? JointRestraint(input.top, input.column, alpha, *topSum) : std::nullopt;
    if (!cTop)
        return Refused(kOutOfRange);
    check.cTop = *cTop;

    CodeInput code {.mode = input.mode,
                    .storey = input.storey,
                    .spans = input.spans,
                    .topSum = *topSum,
                    .topBeams = static_cast<int>(input.top.beams.size())};
    double cBottom = 0;
    if (footJoint) {
        const std::optional<double> footSum = RatioSum(footJoint->beams, input.column);
        const std::optional<double> c
            = footSum ? JointRestraint(*footJoint, input.column, alpha, *footSum) : std::nullopt;
        if (!c)
            return Refused(kOutOfRange);
        cBottom = *c;
        check.cBottom = cBottom;
        code.foot = FootForCode::Beams;
        code.footSum = *footSum;
    } else {
        switch (base->support) {
        case Support::Hinged:
            cBottom = 0;
            check.cBottom = 0.0;
            code.foot = FootForCode::Hinged;
            break;
        case Support::Fixed:
            cBottom = kInfinity;
            code.foot = FootForCode::Fixed;
            break;
        case Support::Elastic:
            cBottom = baseRestraint(base->stiffness, input.column);
            if (!std::isfinite(cBottom))
                return Refused(kOutOfRange);
            check.cBottom = cBottom;
            code.foot = FootForCode::Elastic;
            code.baseRestraint = cBottom;
            break;
        }
    }

    check.code = codeMu(code);
    check.exact = exactMuOfSprings(input.mode, check.cTop, cBottom);
    check.codeEffectiveLength = EffectiveLength(check.code.defined, check.code.mu, input.column);
    check.exactEffectiveLength = EffectiveLength(check.exact.defined, check.exact.mu, input.column);
    if (check.code.defined && check.exact.defined) {
        check.difference = (check.code.mu - check.exact.mu) / check.exact.mu;
        check.verdict = *check.difference < -kUnconservativeShortfall ? Verdict::Unconservative
                                                                      : Verdict::Safe;
    }
    return check;
}

} // namespace tarvel::stability
