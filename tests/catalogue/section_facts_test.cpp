/*
 * Tests parseSectionFacts, which finds the facts CSV's columns by their header names rather than
 * their positions. Each row becomes a SectionFact with numeric dimensions, an optional wall
 * thickness and the two published moments kept as text. Each refusal names its 1-based line and
 * returns no facts.
 */
#include "catalogue/section_facts.h"

#include <gtest/gtest.h>

namespace tarvel::catalogue {
namespace {

TEST(SectionFacts, FindsColumnsByTheirHeaderNames)
{
    // Columns in another order than the shared file, CR LF line ends, one I and one hollow row.
    const SectionFactsResult result = parseSectionFacts(
        "source,Iz_cm4,Iy_cm4,t_mm,r_mm,tf_mm,tw_mm,b_mm,h_mm,designation,family\r\n"
        "x,133.8,349.2,,12,8,5,100,96,HEA 100,HEA\r\n"
        "y,1.343,4.05,2,4,,,20,40,RHS 40x20x2,RHS\r\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.facts.size(), 2u);

    const SectionFact &i = result.facts[0];
    EXPECT_EQ(i.family, "HEA");
    EXPECT_EQ(i.designation, "HEA 100");
    // h_mm becomes the depth and b_mm the width; the HEA row's empty t_mm leaves the wall unset.
    EXPECT_EQ(i.depth, 96.0);
    EXPECT_EQ(i.width, 100.0);
    EXPECT_EQ(i.cornerRadius, 12.0);
    EXPECT_FALSE(i.wall.has_value());
    // Iy_cm4 is the strong axis and Iz_cm4 the weak one; both are kept as their source text, not
    // as numbers.
    EXPECT_EQ(i.strongAxis, "349.2");
    EXPECT_EQ(i.weakAxis, "133.8");

    const SectionFact &hollow = result.facts[1];
    EXPECT_EQ(hollow.depth, 40.0);
    EXPECT_EQ(hollow.width, 20.0);
    ASSERT_TRUE(hollow.wall.has_value());
    EXPECT_EQ(*hollow.wall, 2.0);
}

TEST(SectionFacts, RejectsDamagedFilesNamingTheLine)
{
    // These eight columns are enough: the first test's source, tf_mm and tw_mm columns are not
    // needed.
    const char *header = "family,designation,h_mm,b_mm,r_mm,t_mm,Iy_cm4,Iz_cm4\n";
    const struct
    {
        const char *name;
        std::string text;
        const char *error;
    } cases[] = {
        {"empty file", "", "line 1: the header row is missing"},
        {"column missing", "family,designation,h_mm,b_mm,r_mm,Iy_cm4,Iz_cm4\n",
         "line 1: no column \"t_mm\""},
        {"short row", std::string(header) + "HEA,HEA 100,96,100,12,,349.2\n",
         "line 2: 7 fields where the header has 8"},
        {"dimension not a number", std::string(header) + "HEA,HEA 100,96,1OO,12,,349.2,133.8\n",
         "line 2: h_mm, b_mm and r_mm must be numbers"},
        {"dimension with trailing text",
         std::string(header) + "HEA,HEA 100,96mm,100,12,,349.2,133.8\n",
         "line 2: h_mm, b_mm and r_mm must be numbers"},
        {"wall not a number", std::string(header) + "SHS,SHS 20x20x2,20,20,4,two,1,1\n",
         "line 2: t_mm must be a number or empty"},
    };
    for (const auto &c : cases) {
        const SectionFactsResult result = parseSectionFacts(c.text);
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_TRUE(result.facts.empty()) << c.name;
    }
}

} // namespace
} // namespace tarvel::catalogue
