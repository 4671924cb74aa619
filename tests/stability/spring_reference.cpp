// Each spring is taken as the pair (a, b) with c = a/b: (c, 1), or (1, 0) for a clamp. The
// equations multiplied through by b_t·b_b then read
//   sway:   (a_t·a_b − b_t·b_b·v²)·sin v + (a_t·b_b + a_b·b_t)·v·cos v
//   braced: a_t·a_b·(2 − 2cos v − v·sin v) + (a_t·b_b + a_b·b_t)·v·(sin v − v·cos v)
//           + b_t·b_b·v³·sin v
// Both are positive below the lowest root and negative just above it. The sway root lies in
// (0, π] and may be as small as 10⁻¹⁶², so it is bisected geometrically from 2⁻¹²⁰⁰; the
// braced root lies in [π, 2π] and is bisected arithmetically.

#include "spring_reference.h"

#include <mpfr.h>

#include <cmath>

namespace tarvel::stability::testing_reference {

namespace {

constexpr mpfr_prec_t kBits = 200;
constexpr int kSteps = 400;

struct Number
{
    mpfr_t x;
    Number() { mpfr_init2(x, kBits); }
    ~Number() { mpfr_clear(x); }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;
};

void SetSpring(double c, mpfr_t a, mpfr_t b)
{
    if (std::isinf(c)) {
        mpfr_set_ui(a, 1, MPFR_RNDN);
        mpfr_set_ui(b, 0, MPFR_RNDN);
    } else {
        mpfr_set_d(a, c, MPFR_RNDN);
        mpfr_set_ui(b, 1, MPFR_RNDN);
    }
}

} // namespace

double referenceMu(Mode mode, double cTop, double cBottom)
{
    Number at, bt, ab, bb, both, cross, free, lo, hi, v, s, c, f, t, u, pi;
    SetSpring(cTop, at.x, bt.x);
    SetSpring(cBottom, ab.x, bb.x);
    mpfr_mul(both.x, at.x, ab.x, MPFR_RNDN); // a_t·a_b
    mpfr_mul(cross.x, at.x, bb.x, MPFR_RNDN);
    mpfr_mul(t.x, ab.x, bt.x, MPFR_RNDN);
    mpfr_add(cross.x, cross.x, t.x, MPFR_RNDN); // a_t·b_b + a_b·b_t
    mpfr_mul(free.x, bt.x, bb.x, MPFR_RNDN); // b_t·b_b
    if (mode == Mode::Sway && mpfr_zero_p(both.x) && mpfr_zero_p(cross.x))
        return 0;
    mpfr_const_pi(pi.x, MPFR_RNDN);

    const bool sway = mode == Mode::Sway;
    if (sway) {
        mpfr_set_ui_2exp(lo.x, 1, -1200, MPFR_RNDN);
        mpfr_set(hi.x, pi.x, MPFR_RNDN);
    } else {
        mpfr_set(lo.x, pi.x, MPFR_RNDN);
        mpfr_mul_ui(hi.x, pi.x, 2, MPFR_RNDN);
    }
    for (int step = 0; step < kSteps; ++step) {
        if (sway) {
            mpfr_mul(v.x, lo.x, hi.x, MPFR_RNDN);
            mpfr_sqrt(v.x, v.x, MPFR_RNDN);
        } else {
            mpfr_add(v.x, lo.x, hi.x, MPFR_RNDN);
            mpfr_div_ui(v.x, v.x, 2, MPFR_RNDN);
        }
        mpfr_sin_cos(s.x, c.x, v.x, MPFR_RNDN);
        if (sway) {
            // (a_t·a_b − b_t·b_b·v²)·sin v
            mpfr_sqr(t.x, v.x, MPFR_RNDN);
            mpfr_mul(t.x, t.x, free.x, MPFR_RNDN);
            mpfr_sub(t.x, both.x, t.x, MPFR_RNDN);
            mpfr_mul(f.x, t.x, s.x, MPFR_RNDN);
            // + (a_t·b_b + a_b·b_t)·v·cos v
            mpfr_mul(t.x, cross.x, v.x, MPFR_RNDN);
            mpfr_mul(t.x, t.x, c.x, MPFR_RNDN);
            mpfr_add(f.x, f.x, t.x, MPFR_RNDN);
        } else {
            // a_t·a_b·(2 − 2cos v − v·sin v)
            mpfr_mul_ui(t.x, c.x, 2, MPFR_RNDN);
            mpfr_ui_sub(t.x, 2, t.x, MPFR_RNDN);
            mpfr_mul(u.x, v.x, s.x, MPFR_RNDN);
            mpfr_sub(t.x, t.x, u.x, MPFR_RNDN);
            mpfr_mul(f.x, both.x, t.x, MPFR_RNDN);
            // + (a_t·b_b + a_b·b_t)·v·(sin v − v·cos v)
            mpfr_mul(u.x, v.x, c.x, MPFR_RNDN);
            mpfr_sub(t.x, s.x, u.x, MPFR_RNDN);
            mpfr_mul(t.x, t.x, v.x, MPFR_RNDN);
            mpfr_mul(t.x, t.x, cross.x, MPFR_RNDN);
            mpfr_add(f.x, f.x, t.x, MPFR_RNDN);
            // + b_t·b_b·v³·sin v
            mpfr_pow_ui(t.x, v.x, 3, MPFR_RNDN);
            mpfr_mul(t.x, t.x, s.x, MPFR_RNDN);
            mpfr_mul(t.x, t.x, free.x, MPFR_RNDN);
            mpfr_add(f.x, f.x, t.x, MPFR_RNDN);
        }
        mpfr_set(mpfr_sgn(f.x) > 0 ? lo.x : hi.x, v.x, MPFR_RNDN);
    }
    mpfr_div(v.x, pi.x, hi.x, MPFR_RNDN);
    return mpfr_get_d(v.x, MPFR_RNDN);
}

} // namespace tarvel::stability::testing_reference
