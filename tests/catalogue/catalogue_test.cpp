/*
 * Tests the catalogue generator and its CSV form. makeCatalogue takes section facts laid out block
 * by block in familyBlocks order and turns them into rows of a designation and two axis values. It
 * keeps the published texts for rolled families and computes them for the hollow SHS and RHS
 * families. Rows are written with writeCatalogueCsv and read back with parseCatalogueCsv. The
 * committed data file is compared with a fresh generation from the shared facts file, skipped when
 * that file is absent, and is also checked on its own for its block layout and its plain positive
 * values.
 */
#include "catalogue/catalogue.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>

namespace tarvel::catalogue {

// Gives googletest a readable form of a CatalogueRow for failure messages: the three fields joined
// by commas.
void PrintTo(const CatalogueRow &row, std::ostream *out)
{
    *out << row.designation << ',' << row.jx << ',' << row.jy;
}

namespace {

// A well-formed set of facts: every block filled with one made-up section per row.
std::vector<SectionFact> validFacts()
{
    std::vector<SectionFact> facts;
    // Each block gets exactly block.rowCount facts, in block order, so the total matches the
    // catalogue's row count of 379.
    for (const FamilyBlock &block : familyBlocks) {
        for (int i = 0; i < block.rowCount; ++i) {
            SectionFact fact;
            fact.family = block.family;
            // Designations run "HEA 100", "HEA 101" and so on within each block, so an index maps
            // to a name: row 5 is "HEA 105".
            fact.designation = std::string(block.family) + ' ' + std::to_string(100 + i);
            // Hollow rows get the sizes of SHS 100x100x5 and RHS 100x50x5 with a 10 mm corner, the
            // cold-formed radius 2 × 5 for a 5 mm wall. Other families carry their two published
            // axis values as text instead of a wall.
            if (block.family == "SHS" || block.family == "RHS") {
                fact.depth = 100.0;
                fact.width = block.family == "SHS" ? 100.0 : 50.0;
                fact.wall = 5.0;
                fact.cornerRadius = 10.0;
            } else {
                fact.depth = 100.0;
                fact.width = 100.0;
                fact.cornerRadius = 12.0;
                fact.strongAxis = "349.2";
                fact.weakAxis = "133.8";
            }
            facts.push_back(fact);
        }
    }
    return facts;
}

TEST(MakeCatalogue, KeepsPublishedValuesAndComputesHollowOnes)
{
    const CatalogueResult result = makeCatalogue(validFacts());
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.rows.size(), 379u);
    // Row 0 is the first rolled row, and it must keep its published texts unchanged.
    EXPECT_EQ(result.rows[0], (CatalogueRow {"HEA 100", "349.2", "133.8"}));
    // SHS 100x100x5 and RHS 100x50x5 (ro = 10, ri = 5), as listed in the cold-formed tables.
    EXPECT_EQ(result.rows[67], (CatalogueRow {"SHS 100", "271.1", "271.1"}));
    // Row 67 is the first SHS row and row 215 the first RHS row, so the SHS block holds 215 − 67 =
    // 148 rows and the RHS block the remaining 379 − 215 = 164.
    EXPECT_EQ(result.rows[215], (CatalogueRow {"RHS 100", "158.2", "52.45"}));
}

TEST(MakeCatalogue, RefusesFactsThatWouldMakeABadCatalogue)
{
    // Each case damages one fact of a valid set and names the exact error it must produce. Row 24
    // is HEB 100, the first of its block, and row 70 is SHS 103, since the SHS block starts at 67.
    const struct
    {
        const char *name;
        // Mutates the facts in place before they are handed to makeCatalogue.
        std::function<void(std::vector<SectionFact> &)> damage;
        const char *error;
    } cases[] = {
        {"a row short", [](auto &f) { f.pop_back(); }, "378 sections where the catalogue has 379"},
        {"a row too many", [](auto &f) { f.push_back(f.back()); },
         "row 379 (RHS 263): beyond the catalogue's 379 rows"},
        {"family in the wrong block", [](auto &f) { f[24].family = "HEA"; },
         "row 24 (HEB 100): family \"HEA\" where the catalogue has \"HEB\""},
        {"comma in a designation", [](auto &f) { f[3].designation = "HEA 1,2"; },
         "row 3 (HEA 1,2): the designation is empty or holds a comma, quote or control character"},
        {"empty designation", [](auto &f) { f[3].designation.clear(); },
         "row 3 (): the designation is empty or holds a comma, quote or control character"},
        {"published value with exponent", [](auto &f) { f[5].strongAxis = "1.2E3"; },
         "row 5 (HEA 105): Iy_cm4 and Iz_cm4 must be plain decimals"},
        {"published value missing", [](auto &f) { f[5].weakAxis.clear(); },
         "row 5 (HEA 105): Iy_cm4 and Iz_cm4 must be plain decimals"},
        {"hollow section without a wall", [](auto &f) { f[70].wall.reset(); },
         "row 70 (SHS 103): a hollow section needs a wall thickness t_mm"},
        {"wall fills the section",
         [](auto &f) {
             // A 50 mm wall fills the 100 mm square. 150 is the cold-formed radius 3 × 50 for that
             // wall, so the corner radius is consistent and only the wall is at fault.
             f[70].wall = 50.0;
             f[70].cornerRadius = 150.0;
         },
         "row 70 (SHS 103): the wall fills the whole section"},
        {"hot-finished radius", [](auto &f) { f[70].cornerRadius = 7.5; },
         "row 70 (SHS 103): r_mm 7.5 is not the cold-formed corner radius 10"},
    };
    for (const auto &c : cases) {
        std::vector<SectionFact> facts = validFacts();
        // The duplicate of the last row lands at index 379 and is named RHS 263, the 164th RHS row
        // counting from RHS 100.
        c.damage(facts);
        const CatalogueResult result = makeCatalogue(facts);
        EXPECT_EQ(result.error, c.error) << c.name;
        // A refusal returns no rows at all, never a partial catalogue.
        EXPECT_TRUE(result.rows.empty()) << c.name;
    }
}

TEST(CatalogueCsv, ReadsBackWhatItWrote)
{
    const std::vector<CatalogueRow> rows
        = {{"HEA 100", "349.2", "133.8"}, {"SHS 20x20x2", "0.6922", "0.6922"}};
    const std::string text = writeCatalogueCsv(rows);
    // No header row is written, and every row ends with a newline, the last one included.
    EXPECT_EQ(text, "HEA 100,349.2,133.8\nSHS 20x20x2,0.6922,0.6922\n");
    EXPECT_EQ(parseCatalogueCsv(text).rows, rows);
    // A row with too few fields is refused with its 1-based line number and its field count.
    EXPECT_EQ(parseCatalogueCsv("HEA 100,349.2\n").error,
              "line 1: 2 fields where a catalogue row has 3");
}

TEST(CommittedCatalogue, IsWhatTheGeneratorMakesFromTheFacts)
{
    const auto facts = test::readText(test::sectionFactsPath());
    // The shared facts file is absent on some machines, so the test is skipped there rather than
    // failed.
    if (!facts)
        GTEST_SKIP() << "no section facts at " << test::sectionFactsPath();
    const auto committed = test::readText(test::dataPath("catalogue.csv"));
    ASSERT_TRUE(committed.has_value());

    const SectionFactsResult parsed = parseSectionFacts(*facts);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const CatalogueResult made = makeCatalogue(parsed.facts);
    ASSERT_TRUE(made.ok()) << made.error;
    // The comparison is byte for byte: readText opens in binary mode, so line ends must match too.
    EXPECT_EQ(writeCatalogueCsv(made.rows), *committed);
}

// Turns a decimal text into a double for comparisons; from_chars always reads a point as the
// separator, and a text it cannot read leaves 0.0.
double valueOf(const std::string &text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Holds without the facts file: the blocks the program jumps to, and values that the program can
// read. Jx is the strong axis, so it is never below Jy.
TEST(CommittedCatalogue, HasTheFamilyBlocksAndPlainPositiveValues)
{
    const auto committed = test::readText(test::dataPath("catalogue.csv"));
    ASSERT_TRUE(committed.has_value());
    const CatalogueResult catalogue = parseCatalogueCsv(*committed);
    ASSERT_TRUE(catalogue.ok()) << catalogue.error;
    ASSERT_EQ(catalogue.rows.size(), 379u);

    for (const FamilyBlock &block : familyBlocks) {
        // Rows are reached through each block's firstRow and rowCount, the same offsets the
        // program jumps by.
        for (int row = block.firstRow; row < block.firstRow + block.rowCount; ++row) {
            const CatalogueRow &r = catalogue.rows[static_cast<std::size_t>(row)];
            SCOPED_TRACE("row " + std::to_string(row) + " " + r.designation);
            // rfind with start position 0 checks that the designation begins with the family name
            // and a space.
            EXPECT_EQ(r.designation.rfind(std::string(block.family) + ' ', 0), 0u);
            ASSERT_TRUE(isPlainDecimal(r.jx));
            ASSERT_TRUE(isPlainDecimal(r.jy));
            EXPECT_GT(valueOf(r.jy), 0.0);
            EXPECT_GE(valueOf(r.jx), valueOf(r.jy));
        }
    }
}

} // namespace
} // namespace tarvel::catalogue
