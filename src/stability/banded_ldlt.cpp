/*
 * Keeps only the lower half of a symmetric band, row by row: entry (i, j) with j ≤ i sits at slot
 * j + m_half − i of row i, so slot m_half is the diagonal. add() and clear() work on the matrix,
 * factorise() overwrites it with L and D, and solve() reads those factors.
 */
#include "stability/banded_ldlt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvel::stability {

BandedMatrix::BandedMatrix(std::size_t size, std::size_t halfBandwidth)
    : m_size(size)
    , m_half(halfBandwidth)
    , m_width(halfBandwidth + 1)
    , m_band(size * (halfBandwidth + 1), 0.0)
    , m_row(size, 0.0)
{ }

void BandedMatrix::clear()
{
    std::fill(m_band.begin(), m_band.end(), 0.0);
}

void BandedMatrix::add(std::size_t i, std::size_t j, double value)
{
    // Both halves map to one slot, so add(0, 2, v) and add(2, 0, v) each add v to at(2, 0).
    if (i < j)
        std::swap(i, j);
    at(i, j) += value;
}

// Row by row: for j < i, t_j = A(i, j) − Σ_k t_k·L(j, k) is L(i, j)·D(j), and then
// D(i) = A(i, i) − Σ_k t_k·L(i, k). Below the diagonal the band holds L, on it D.
BandedMatrix::Factorisation BandedMatrix::factorise()
{
    Factorisation result;
    for (std::size_t i = 0; i < m_size; ++i) {
        const std::size_t from = first(i);
        const double original = at(i, i);
        double diagonal = original;
        for (std::size_t j = from; j < i; ++j) {
            double t = at(i, j);
            for (std::size_t k = std::max(from, first(j)); k < j; ++k)
                t -= m_row[k] * at(j, k);
            m_row[j] = t;
            const double l = t / at(j, j);
            at(i, j) = l;
            diagonal -= t * l;
        }
        // A zero or non-finite pivot stops at once with ok false, leaving earlier rows already
        // replaced by factors.
        if (!(std::isfinite(diagonal) && diagonal != 0))
            return result;
        at(i, i) = diagonal;
        result.leastPivotRatio = std::min(result.leastPivotRatio, diagonal / original);
        if (diagonal < 0)
            ++result.negativePivots;
    }
    result.ok = true;
    return result;
}

void BandedMatrix::solve(std::vector<double> &x) const
{
    // Forward substitution with unit-diagonal L, then division by D, then back substitution with
    // Lᵀ, read row by row from the stored lower half.
    for (std::size_t i = 0; i < m_size; ++i)
        for (std::size_t k = first(i); k < i; ++k)
            x[i] -= at(i, k) * x[k];
    for (std::size_t i = 0; i < m_size; ++i)
        x[i] /= at(i, i);
    for (std::size_t i = m_size; i-- > 0;)
        for (std::size_t k = first(i); k < i; ++k)
            x[k] -= at(i, k) * x[i];
}

} // namespace tarvel::stability
