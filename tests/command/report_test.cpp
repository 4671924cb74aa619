// What the command writes: JSON that any parser takes, numbers that read back exactly.

#include "command/report.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>

namespace tarvel::command {
namespace {

// Checks the report's building blocks and one whole report: jsonString escapes and repairs text,
// shortestNumber gives the fewest digits that parse back to the same double, localNumber swaps the
// decimal point for a given separator, and jsonReport writes a frame result as a single JSON line.
TEST(Report, JsonStringsAreEscapedAndValidUtf8)
{
    EXPECT_EQ(jsonString("'abc' is not"), "\"'abc' is not\"");
    EXPECT_EQ(jsonString("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
    EXPECT_EQ(jsonString("Изберете сечение!"), "\"Изберете сечение!\"");
    // A byte that is not valid UTF-8 is replaced by the UTF-8 form of U+FFFD, so the output stays
    // valid.
    EXPECT_EQ(jsonString("bad \xFF byte"), "\"bad \xEF\xBF\xBD byte\"");
}

TEST(Report, NumbersReadBackExactly)
{
    for (const double value : {2.2390474164995555, 1.5, 1e-300, 0.1, 1.7976931348623157e308}) {
        const std::string text = shortestNumber(value);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, value) << text;
    }
    EXPECT_EQ(shortestNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(localNumber(2.25, u','), "2,25");
    // The literal is split because "\xAB25" would take 2 and 5 as more hex digits of the escape.
    EXPECT_EQ(localNumber(2.25, u'\u066B'),
              "2\xD9\xAB"
              "25");
}

TEST(Report, JsonOfAFrameWithoutAnExactValue)
{
    FrameInput frame;
    FrameResult result;
    result.status = FrameResult::Status::ExactUndefined;
    result.n = -1.5;
    result.mu = 1.7281975;
    result.muText = "1,73";
    result.message = "reason";
    result.check.error = "reason"; // the model refused what the window's calculation took
    EXPECT_EQ(jsonReport(frame, result),
              "{\"n\":-1.5,\"mu\":1.7281975,\"mu_text\":\"1,73\",\"mu_exact\":null,"
              "\"difference\":null,\"base\":\"hinged\",\"far_end\":\"roller\",\"beams\":1,"
              "\"frame\":\"sway\",\"storey\":\"single\",\"spans\":1,\"c_top\":null,"
              "\"c_bottom\":null,\"p\":null,\"formula\":null,\"warning\":null,"
              "\"verdict\":\"not-decidable\",\"l_ef\":null,\"l_ef_exact\":null,"
              "\"error\":\"reason\"}\n");
}

} // namespace
} // namespace tarvel::command
