#pragma once

// Flexural buckling of a member in compression about one axis (БДС EN 1993-1-1, 6.3.1):
//     N_cr = π²·E·J/L_cr²,  λ̄ = √(A·f_y/N_cr),  Φ = 0.5·[1 + α·(λ̄ − 0.2) + λ̄²],
//     χ = 1/(Φ + √(Φ² − λ̄²)) ≤ 1,  N_b,Rd = χ·A·f_y/γ_M1,
// with E = 210 000 N/mm², N_cr from the gross section and A the effective area for class 4.
// Units: kN, cm, cm², cm⁴, N/mm².

#include "resistance/section_table.h"

namespace tarvel::resistance {

inline constexpr double kElasticModulus = 210000; // E, N/mm²

enum class BucklingCurve { A0, A, B, C, D };

// "a0", "a", "b", "c", "d".
const char *curveName(BucklingCurve curve);

// The imperfection factor α of the curve (Table 6.1).
double imperfectionFactor(BucklingCurve curve);

// χ on the curve at the non-dimensional slenderness λ̄ ≥ 0; 1 for λ̄ ≤ 0.2.
double reductionFactor(BucklingCurve curve, double slenderness);

// The curves about y–y (strong axis) and z–z (weak axis) by Table 6.2 for S235 to S420:
//   rolled I, h/b > 1.2:  tf ≤ 40 mm a/b, 40 < tf ≤ 100 mm b/c;
//   rolled I, h/b ≤ 1.2:  tf ≤ 100 mm b/c, above d/d;
//   cold-formed hollow:   c/c.
struct BucklingCurves
{
    BucklingCurve y, z;
};
BucklingCurves bucklingCurves(const SectionGeometry &section);

struct AxisBuckling
{
    BucklingCurve curve = BucklingCurve::A;
    double alpha = 0; // imperfection factor
    double length = 0; // L_cr, cm
    double criticalForce = 0; // N_cr, kN
    double slenderness = 0; // λ̄
    double phi = 0; // Φ
    double chi = 0; // χ
    double resistance = 0; // N_b,Rd, kN
};

struct BucklingInput
{
    double area; // A for class 1–3, A_eff for class 4, cm²
    double j; // second moment of the gross section about the axis, cm⁴
    double length; // L_cr, cm
    double fy; // N/mm²
    double gammaM1;
    BucklingCurve curve;
};

// Every input finite and > 0.
AxisBuckling flexuralBuckling(const BucklingInput &input);

} // namespace tarvel::resistance
