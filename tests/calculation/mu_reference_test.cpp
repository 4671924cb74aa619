// Random realistic presses against an independent reference built on GNU MPFR. The reference
// follows the same storage points (each input, n and the radicand are doubles; the other
// intermediates carry a 64-bit significand) but takes the root in 256-bit precision, so it gives
// the hundredth that the exact factor rounds to. The two must agree on every press, except where
// the exact 100 × v lies on a halfway point: there the root's last bit may go either way.

#include "calculation/effective_length.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

namespace tarvel::calculation {
namespace {

constexpr mpfr_prec_t kExtended = 64;
constexpr mpfr_prec_t kExact = 256;

// An MPFR number that frees itself.
class Real
{
public:
    explicit Real(mpfr_prec_t precision) { mpfr_init2(m_value, precision); }
    ~Real() { mpfr_clear(m_value); }
    Real(const Real &) = delete;
    Real &operator=(const Real &) = delete;
    mpfr_ptr get() { return m_value; }

private:
    mpfr_t m_value;
};

// A decimal number as mantissa × 10^exponent, with its text for MPFR and for the field.
struct DecimalInput
{
    std::string canonical; // "12345e-2"
    std::u16string typed; // as a user might type it, with the separator of the press
};

double StoredInput(const std::string &canonical)
{
    Real extended(kExtended);
    mpfr_set_str(extended.get(), canonical.c_str(), 10, MPFR_RNDN);
    return mpfr_get_d(extended.get(), MPFR_RNDN);
}

// Stores an extended value as a double and reads it back, as the calculation's stores do.
void StoreAsDouble(mpfr_ptr value)
{
    mpfr_set_d(value, mpfr_get_d(value, MPFR_RNDN), MPFR_RNDN);
}

struct Reference
{
    std::int64_t hundredths; // k, with μ = k × 0.01
    double mu;
    bool halfway; // the exact 100 × v lies halfway between two integers
};

Reference ReferenceMu(FrameCase frameCase, BaseCondition base, double lc, double lr1, double lr2,
                      double j1, double j2, double jc)
{
    Real n(kExtended), a(kExtended), b(kExtended), c(kExtended);
    if (frameCase == FrameCase::OneBeam) {
        mpfr_set_d(a.get(), lc, MPFR_RNDN);
        mpfr_div_d(a.get(), a.get(), jc, MPFR_RNDN);
        mpfr_set_d(b.get(), j2, MPFR_RNDN);
        mpfr_div_d(b.get(), b.get(), lr2, MPFR_RNDN);
        mpfr_mul(n.get(), a.get(), b.get(), MPFR_RNDN);
    } else {
        mpfr_set_d(a.get(), j1, MPFR_RNDN);
        mpfr_div_d(a.get(), a.get(), lr1, MPFR_RNDN);
        mpfr_set_d(b.get(), j2, MPFR_RNDN);
        mpfr_div_d(b.get(), b.get(), lr2, MPFR_RNDN);
        mpfr_add(a.get(), a.get(), b.get(), MPFR_RNDN);
        mpfr_set_d(c.get(), lc, MPFR_RNDN);
        mpfr_div_d(c.get(), c.get(), jc, MPFR_RNDN);
        mpfr_mul(n.get(), a.get(), c.get(), MPFR_RNDN);
    }
    StoreAsDouble(n.get());

    Real radicand(kExtended);
    if (base == BaseCondition::Hinged) {
        mpfr_d_div(radicand.get(), 0.38, n.get(), MPFR_RNDN);
        mpfr_add_ui(radicand.get(), radicand.get(), 1, MPFR_RNDN);
    } else {
        Real denominator(kExtended);
        mpfr_add_d(radicand.get(), n.get(), 0.56, MPFR_RNDN);
        mpfr_add_d(denominator.get(), n.get(), 0.14, MPFR_RNDN);
        mpfr_div(radicand.get(), radicand.get(), denominator.get(), MPFR_RNDN);
    }
    StoreAsDouble(radicand.get());

    Real scaled(kExact), whole(kExact), fraction(kExact);
    int inexact = mpfr_sqrt(scaled.get(), radicand.get(), MPFR_RNDN);
    inexact |= mpfr_mul_ui(scaled.get(), scaled.get(), base == BaseCondition::Hinged ? 200 : 100,
                           MPFR_RNDN);
    mpfr_floor(whole.get(), scaled.get());
    mpfr_sub(fraction.get(), scaled.get(), whole.get(), MPFR_RNDN);
    const bool halfway = inexact == 0 && mpfr_cmp_d(fraction.get(), 0.5) == 0;
    mpfr_rint(whole.get(), scaled.get(), MPFR_RNDN); // ties to even
    const auto k = static_cast<std::int64_t>(mpfr_get_si(whole.get(), MPFR_RNDN));

    Real hundredth(kExtended), mu(kExtended);
    mpfr_set_ui(hundredth.get(), 1, MPFR_RNDN);
    mpfr_div_ui(hundredth.get(), hundredth.get(), 100, MPFR_RNDN);
    mpfr_mul_si(mu.get(), hundredth.get(), static_cast<long>(k), MPFR_RNDN);
    return {k, mpfr_get_d(mu.get(), MPFR_RNDN), halfway};
}

// k hundredths as the result box shows them: no trailing zeros, no separator for whole numbers.
std::u16string ShownHundredths(std::int64_t k, char16_t separator)
{
    const std::string whole = std::to_string(k / 100);
    std::u16string text(whole.begin(), whole.end());
    int cents = static_cast<int>(k % 100);
    if (cents != 0) {
        text.push_back(separator);
        text.push_back(static_cast<char16_t>(u'0' + cents / 10));
        if (cents % 10 != 0)
            text.push_back(static_cast<char16_t>(u'0' + cents % 10));
    }
    return text;
}

class InputGenerator
{
public:
    explicit InputGenerator(std::uint64_t seed)
        : m_random(seed)
    { }

    // Only the engine's output is fixed by the standard, so values are drawn from it directly.
    std::uint64_t Below(std::uint64_t bound) { return m_random() % bound; }

    // A value in [low, high] with up to two decimals, written in one of the ways a user types.
    DecimalInput Draw(std::uint64_t low, std::uint64_t high, char16_t separator)
    {
        const std::uint64_t hundredths = low * 100 + Below((high - low) * 100 + 1);
        const std::string digits = std::to_string(hundredths);
        DecimalInput input {digits + "e-2", {}};

        std::string typed;
        typed.append(Below(4) == 0 ? Below(3) + 1 : 0, ' ');
        if (Below(8) == 0)
            typed.push_back('+');
        const std::string whole = digits.size() > 2 ? digits.substr(0, digits.size() - 2) : "0";
        std::string cents = std::string(2 - std::min<std::size_t>(digits.size(), 2), '0')
            + digits.substr(digits.size() - std::min<std::size_t>(digits.size(), 2));
        switch (Below(4)) {
        case 0: // scientific: one digit before the separator
            typed += digits.substr(0, 1) + '.' + digits.substr(1) + 'E'
                + std::to_string(static_cast<int>(digits.size()) - 3);
            break;
        case 1: // the hundredths with a negative exponent
            typed += digits + "e-2";
            break;
        default: // plain, trailing zeros of the decimals sometimes dropped
            while (!cents.empty() && cents.back() == '0' && Below(2) == 0)
                cents.pop_back();
            typed += cents.empty() ? whole : whole + '.' + cents;
            break;
        }
        typed.append(Below(4) == 0 ? Below(3) + 1 : 0, ' ');

        for (const char ch : typed)
            input.typed.push_back(ch == '.' ? separator : static_cast<char16_t>(ch));
        return input;
    }

private:
    std::mt19937_64 m_random;
};

TEST(MuReferenceTest, RandomRealisticPressesMatchTheReference)
{
    constexpr int kPresses = 120'000;
    InputGenerator generator(20261212);
    int halfwaySkipped = 0;
    int compared = 0;
    for (int press = 0; press < kPresses; ++press) {
        const auto frameCase = generator.Below(2) == 0 ? FrameCase::OneBeam : FrameCase::TwoBeams;
        const auto base = generator.Below(2) == 0 ? BaseCondition::Hinged : BaseCondition::Fixed;
        const char16_t separator = generator.Below(2) == 0 ? u'.' : u',';
        const DecimalInput lc = generator.Draw(50, 2000, separator);
        const DecimalInput lr1 = generator.Draw(50, 2000, separator);
        const DecimalInput lr2 = generator.Draw(50, 2000, separator);
        const DecimalInput j1 = generator.Draw(1, 500'000, separator);
        const DecimalInput j2 = generator.Draw(1, 500'000, separator);
        const DecimalInput jc = generator.Draw(1, 500'000, separator);

        const Outcome outcome = CalculateEffectiveLength(
            frameCase, base, {lc.typed, lr1.typed, lr2.typed, j1.typed, j2.typed, jc.typed},
            separator);
        const Reference expected
            = ReferenceMu(frameCase, base, StoredInput(lc.canonical), StoredInput(lr1.canonical),
                          StoredInput(lr2.canonical), StoredInput(j1.canonical),
                          StoredInput(j2.canonical), StoredInput(jc.canonical));
        if (expected.halfway) {
            ++halfwaySkipped;
            continue;
        }
        ++compared;
        ASSERT_EQ(outcome.kind, Outcome::Kind::Result) << "press " << press;
        ASSERT_EQ(outcome.mu, expected.mu) << "press " << press;
        ASSERT_EQ(outcome.text, ShownHundredths(expected.hundredths, separator))
            << "press " << press;
    }
    std::cout << "presses compared: " << compared
              << ", exact halfway points skipped: " << halfwaySkipped << '\n';
    RecordProperty("halfway_skipped", halfwaySkipped);
    EXPECT_EQ(compared + halfwaySkipped, kPresses);
}

// The skip above must recognise a real halfway point, or it could hide nothing or everything.
// n = 1.4411764705882353 gives the fixed radicand 1.265625 = 1.125²: v is exactly 1.125.
TEST(MuReferenceTest, ReferenceRecognisesAnExactHalfwayPoint)
{
    const double n = 1.4411764705882353;
    const Reference halfway
        = ReferenceMu(FrameCase::OneBeam, BaseCondition::Fixed, n, 0, 1, 0, 1, 1);
    EXPECT_TRUE(halfway.halfway);
    EXPECT_EQ(halfway.hundredths, 112); // ties to the even hundredth
    const Reference near
        = ReferenceMu(FrameCase::OneBeam, BaseCondition::Fixed, 1.5, 0, 1, 0, 1, 1);
    EXPECT_FALSE(near.halfway);
}

} // namespace
} // namespace tarvel::calculation
