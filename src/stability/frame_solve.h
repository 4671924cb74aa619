#pragma once

// The exact elastic buckling of a whole plane frame (frame_model.h), and every column's μ from it.
//
// Method: slope-deflection with the exact stability functions. The unknowns are the joint
// rotations (the base joints' too, unless clamped) and one sway per storey that may sway, taken
// as its drift angle δ/h so that every entry of the stiffness matrix K(λ) is a moment per radian.
// A column of length L under λ·N, with v = L·√(λN/(EJ)), adds in (θ_foot, θ_top, ψ):
//     EJ/L · [ s     s·c   −(s + s·c)
//              s·c   s     −(s + s·c)
//              −(s + s·c)  −(s + s·c)  2(s + s·c) − v² ],
// a beam 4EJ/L and 2EJ/L, an elastic base its spring. s and s·c have poles where the column,
// clamped at both ends, buckles by itself (v = 2π, 8.99, 4π, …); the Wittrick–Williams count
//     J(λ) = J0(λ) + s{K(λ)},
// J0 the columns' clamped-clamped eigenvalues below λ and s{K} the negative pivots of K's LDLᵀ,
// is the exact number of the frame's buckling loads below λ, poles or not. Bisection on J finds
// the lowest one with certainty.
//
// Cost: with the unknowns ordered storey by storey, K is banded with a half-bandwidth of at most
// bays + 2, so one count costs O(unknowns · bandwidth²) = O(storeys · bays³), and the solve about
// 40 counts. Nothing allocates per count beyond the matrix made once per solve; nothing throws.

#include "stability/frame_model.h"

#include <optional>
#include <vector>

namespace tarvel::stability {

// The stability functions of a column under compression, in units of EJ/L: near-end stiffness s
// and carry-over stiffness s·c. v = 0 gives 4 and 2; for small v a series keeps full accuracy.
struct StabilityFunctions
{
    double s = 4;
    double sc = 2;
};
StabilityFunctions stabilityFunctions(double v);

// The number of clamped-clamped buckling loads of a column below v: the roots of sin(v/2) = 0
// and of tan(v/2) = v/2 in (0, v).
int clampedEigenvaluesBelow(double v);

struct FrameColumnResult
{
    bool defined = false; // N > 0
    double nCr = 0; // kN, λ·N
    double mu = 0; // (π/L)·√(EJ/N_cr)
};

struct FrameSolution
{
    double loadFactor = 0; // λ_cr: the factor on every N at which the frame buckles
    bool sway = false; // the mode moves some storey sideways
    // The mode, scaled so that its largest component is +1: rotations[level][line] with level 0
    // the bases (0 where clamped) and level k the top of storey k; sways[storey] the drift angle
    // δ/h of each storey (0 where braced).
    std::vector<std::vector<double>> rotations;
    std::vector<double> sways;
    std::vector<std::vector<FrameColumnResult>> columns; // [storey][line]
    int counts = 0; // Wittrick–Williams counts made, for tests and benchmarks
};

struct FrameOutcome
{
    std::optional<FrameSolution> solution;
    FrameProblem problem; // when there is no solution
};

FrameOutcome solveFrame(const FrameModel &model);

// The Wittrick–Williams count: how many buckling loads of the frame lie below λ times the given
// N. Nothing when the model is refused or K(λ) is exactly singular there.
std::optional<int> bucklingLoadsBelow(const FrameModel &model, double loadFactor);

} // namespace tarvel::stability
