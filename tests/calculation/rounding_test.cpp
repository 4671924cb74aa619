/*
 * Checks the two rounding helpers: roundHalfEven rounds a long double to the nearest whole number
 * and sends exact halves to the even neighbour, and roundToHundredths applies the same rule at the
 * second decimal place.
 */
#include "calculation/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvel::calculation {
namespace {

TEST(RoundHalfEvenTest, GoesToTheNearestAndTiesToEven)
{
    struct Row
    {
        long double value, rounded;
    };
    // The two neighbours of 112.5 show that only an exact half counts as a tie. 112.5 itself goes
    // down to the even 112, but the next representable value above it goes up to 113. 1e30 is
    // already whole and must come back unchanged.
    const Row rows[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {112.5L, 112},
        {137.5L, 138},
        {std::nextafter(112.5L, 0.0L), 112},
        {std::nextafter(112.5L, 200.0L), 113},
        {210.577L, 211},
        {0.0L, 0},
        {1e30L, 1e30L},
    };
    // The streamed value names the failing row in the report.
    for (const Row &row : rows)
        EXPECT_EQ(roundHalfEven(row.value), row.rounded) << static_cast<double>(row.value);
}

TEST(RoundToHundredthsTest, HalfwayValuesGoToTheEvenHundredth)
{
    // 1.125 and 1.375 are exact in binary, so they are true ties: 1.125 goes to the even 1.12 and
    // 1.375 to the even 1.38.
    EXPECT_EQ(static_cast<double>(roundToHundredths(1.125L)), 1.12);
    EXPECT_EQ(static_cast<double>(roundToHundredths(1.375L)), 1.38);
    // 2.105774 is not a tie and goes up.
    EXPECT_EQ(static_cast<double>(roundToHundredths(2.105774L)), 2.11);
    EXPECT_EQ(static_cast<double>(roundToHundredths(1.1L)), 1.1);
}

} // namespace
} // namespace tarvel::calculation
