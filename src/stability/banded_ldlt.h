#pragma once

// A symmetric banded matrix, factorised in place as L·D·Lᵀ without pivoting. The factorisation
// exists whenever no leading minor vanishes, the matrix definite or not, and its negative pivots
// count the matrix's negative eigenvalues (Sylvester's law of inertia): the count that the
// whole-frame solve bisects on.

#include <cstddef>
#include <vector>

namespace tarvel::stability {

class BandedMatrix
{
public:
    // size unknowns, each coupled with those at most halfBandwidth away.
    BandedMatrix(std::size_t size, std::size_t halfBandwidth);

    std::size_t size() const { return m_size; }
    void clear();
    // Adds to entry (i, j) and (j, i); |i − j| must be within the band.
    void add(std::size_t i, std::size_t j, double value);

    struct Factorisation
    {
        bool ok = false; // false: a pivot came out zero or not finite
        int negativePivots = 0;
        // The least pivot over the diagonal entry it came from: near 0, the matrix is close to
        // singular; meaningful where every diagonal entry is positive.
        double leastPivotRatio = 1;
    };
    // Replaces the matrix by its factors.
    Factorisation factorise();

    // With the matrix factorised: x ← A⁻¹·x.
    void solve(std::vector<double> &x) const;

private:
    double &at(std::size_t i, std::size_t j) { return m_band[i * m_width + j + m_half - i]; }
    double at(std::size_t i, std::size_t j) const { return m_band[i * m_width + j + m_half - i]; }
    std::size_t first(std::size_t i) const { return i > m_half ? i - m_half : 0; }

    std::size_t m_size;
    std::size_t m_half;
    std::size_t m_width; // m_half + 1: row i holds columns i − m_half … i
    std::vector<double> m_band;
    std::vector<double> m_row; // scratch: L(i, k)·D(k) of the row being factorised
};

} // namespace tarvel::stability
