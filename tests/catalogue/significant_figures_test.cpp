/*
 * Checks formatSignificant, which rounds a double to the given number of significant figures and
 * writes it as a plain decimal with no exponent. Zeros pad large numbers, trailing zeros after the
 * point are dropped, and a whole result has no point.
 */
#include "catalogue/significant_figures.h"

#include <gtest/gtest.h>

namespace tarvel::catalogue {
namespace {

TEST(FormatSignificant, WritesPlainDecimalsWithFourFigures)
{
    // 99995 rounds to five digits' worth and is written 100000; 0.00012346 keeps four figures
    // after its leading zeros.
    const struct
    {
        const char *name;
        double value;
        const char *text;
    } cases[] = {
        {"fraction kept", 349.24, "349.2"},
        {"rounds up", 95.1749, "95.17"},
        {"large number padded with zeros, no exponent", 111893.0, "111900"},
        {"carry into a new digit", 99995.0, "100000"},
        {"small number, no exponent", 0.69224, "0.6922"},
        {"leading zeros after the point", 0.00012346, "0.0001235"},
        {"trailing zero dropped", 1.6899, "1.69"},
        {"whole number has no point", 1033.2, "1033"},
        {"whole number rounded up to a new digit", 9999.7, "10000"},
        {"negative", -2.34567, "-2.346"},
        {"zero", 0.0, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatSignificant(c.value, 4), c.text) << c.name;
}

} // namespace
} // namespace tarvel::catalogue
