// The built-in section geometry against its sources: the committed facts copy equals the shared
// facts file, every section of the shipped catalogue has a row with the catalogue's very J values,
// and the gross areas agree with the published ones.

#include "resistance/section_properties.h"
#include "resistance/section_table.h"
#include "sections/sheet.h"
#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>

namespace tarvel::resistance {
namespace {

std::optional<std::string> readText(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SectionTable, CommittedFactsAreTheSharedFactsFile)
{
    const auto shared
        = readText(std::filesystem::path(TARVEL_SHARED_DIR) / "data" / "sections.csv");
    if (!shared)
        GTEST_SKIP() << "no shared facts file under " << TARVEL_SHARED_DIR;
    const auto committed = readText(std::filesystem::path(TARVEL_RESISTANCE_DIR) / "sections.csv");
    ASSERT_TRUE(committed.has_value());
    EXPECT_TRUE(*committed == *shared)
        << "src/resistance/sections.csv differs from the shared facts file";
}

// Every row of data/database.xls, as the program's reader sees it, names a section with built-in
// geometry, in the same place, with the catalogue's Jx and Jy as its strong and weak values.
TEST(SectionTable, EveryCatalogueSectionHasGeometryWithTheCatalogueValues)
{
    sections::ReadResult read = sections::readWorkbookFile(
        (std::filesystem::path(TARVEL_DATA_DIR) / "database.xls").string());
    ASSERT_TRUE(read.ok()) << read.error.message;
    const sections::Sheet &sheet = *read.sheet;
    ASSERT_EQ(sheet.rowCount, 379);
    ASSERT_EQ(sectionTable().size(), 379u);
    for (int row = 0; row < sheet.rowCount; ++row) {
        const std::string designation(sheet.at(row, 0).text);
        SCOPED_TRACE("row " + std::to_string(row) + ": " + designation);
        const SectionGeometry *section = findSection(designation);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section, &sectionTable()[static_cast<std::size_t>(row)]);
        EXPECT_EQ(section->iy, sheet.at(row, 1).number);
        EXPECT_EQ(section->iz, sheet.at(row, 2).number);
    }
}

TEST(SectionTable, LooksDesignationsUpAsTheCommandDoes)
{
    const struct
    {
        const char *typed;
        const char *found; // nullptr: none
    } cases[] = {
        {"HEB 200", "HEB 200"},
        {"  HEB \t 200 ", "HEB 200"},
        {"SHS 150x150x6", "SHS 150x150x6"},
        {"IPE 750x147", "IPE 750x147"},
        {"HEB200", nullptr},
        {"HEB 20", nullptr},
        {"HEB 2000", nullptr},
        {"heb 200", nullptr},
        {"", nullptr},
        {"HE 300 B", nullptr},
    };
    for (const auto &c : cases) {
        const SectionGeometry *section = findSection(c.typed);
        if (!c.found) {
            EXPECT_EQ(section, nullptr) << "'" << c.typed << "'";
            continue;
        }
        ASSERT_NE(section, nullptr) << "'" << c.typed << "'";
        EXPECT_STREQ(section->designation, c.found);
    }
}

// Gross areas: the rolled ones against published tables (cm², to their 2 decimals); hollow
// ones also against a second decomposition of the same tube, four flat walls and four quarter
// rings, which catches a slip in either radius.
TEST(SectionTable, GrossAreas)
{
    const struct
    {
        const char *designation;
        double area; // cm²
    } published[] = {
        {"HEA 200", 53.83}, {"HEB 200", 78.08},       {"HEB 300", 149.1},
        {"IPE 300", 53.81}, {"SHS 150x150x6", 33.63},
    };
    for (const auto &c : published) {
        const SectionGeometry *section = findSection(c.designation);
        ASSERT_NE(section, nullptr) << c.designation;
        EXPECT_NEAR(grossArea(*section) / 100, c.area, 0.001 * c.area) << c.designation;
    }
    for (const SectionGeometry &s : sectionTable()) {
        if (isRolledI(s.family))
            continue;
        const double ri = s.r - s.t;
        const double walls = 2 * (s.h - 2 * s.r) * s.t + 2 * (s.b - 2 * s.r) * s.t;
        const double rings = std::numbers::pi * (s.r * s.r - ri * ri);
        EXPECT_NEAR(grossArea(s), walls + rings, 1e-9 * grossArea(s)) << s.designation;
    }
}

} // namespace
} // namespace tarvel::resistance
