// Sections looked up by designation in the committed catalogue: the J texts are the grid's, and
// a catalogue that cannot be had says why.

#include "command/catalogue.h"

#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarvel::command {
namespace {

const std::string kCatalogue = std::string(TARVEL_DATA_DIR) + "/database.xls";

// The grid's texts depend on the separator. Whole values such as 5696 read the same under both,
// while fractional ones show the separator given to CatalogueSource, so each lookup runs under a
// point and under a comma.
TEST(Catalogue, GivesTheGridsTextOnEitherAxis)
{
    for (const char16_t separator : {u'.', u','}) {
        CatalogueSource source(kCatalogue, {}, separator);
        std::string error;
        const Catalogue *catalogue = source.get(error);
        ASSERT_TRUE(catalogue) << error;
        const bool comma = separator == u',';
        EXPECT_EQ(catalogue->jText("HEB 200", Axis::X), "5696");
        EXPECT_EQ(catalogue->jText("HEB 200", Axis::Y), "2003");
        EXPECT_EQ(catalogue->jText("IPE 80", Axis::Y), comma ? "8,489" : "8.489");
        // Spaces and a tab around and inside the designation still find the section, because the
        // lookup goes through the same whitespace folding that normaliseDesignation shows below.
        EXPECT_EQ(catalogue->jText("  SHS\t70x70x6.3 ", Axis::X), comma ? "93,77" : "93.77");
        // Letter case is not folded, so the lower-case designation finds nothing, and neither does
        // an empty one.
        EXPECT_FALSE(catalogue->jText("heb 200", Axis::X)); // designations match exactly
        EXPECT_FALSE(catalogue->jText("", Axis::X));
    }
}

// nearest gives a ranked list of at most the asked count. A case-only or missing-space variant
// puts HEB 200 first, while a text resembling no designation, even one of 100000 characters, gives
// an empty list.
TEST(Catalogue, SuggestsTheNearestDesignations)
{
    CatalogueSource source(kCatalogue, {}, u'.');
    std::string error;
    const Catalogue *catalogue = source.get(error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->nearest("heb 200", 3).at(0), "HEB 200");
    EXPECT_EQ(catalogue->nearest("HEB200", 3).at(0), "HEB 200");
    EXPECT_TRUE(catalogue->nearest("a section that is nowhere", 3).empty());
    EXPECT_TRUE(catalogue->nearest(std::string(100000, 'x'), 3).empty());
}

// The file holds plain text, not a workbook. CatalogueSource must fail on it and pass on,
// unchanged, the message that sections::readWorkbookFile gives for the same path.
TEST(Catalogue, SaysWhyItCannotBeHad)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarvel-mu-test";
    std::filesystem::create_directories(folder);
    const std::string damaged = (folder / "damaged.xls").string();
    std::ofstream(damaged, std::ios::binary) << "not a workbook";

    std::string error;
    CatalogueSource source(damaged, {}, u'.');
    EXPECT_FALSE(source.get(error));
    EXPECT_EQ(error, sections::readWorkbookFile(damaged).error.message); // the reader's own message
    EXPECT_FALSE(error.empty());

    // No --catalogue, none in the current folder and none installed.
    const std::filesystem::path here = std::filesystem::current_path();
    // The empty temporary folder becomes the working folder, so no catalogue lies beside it, and
    // the installed path given does not exist; with no explicit path either, the error must point
    // the user at --catalogue.
    std::filesystem::current_path(folder);
    CatalogueSource nowhere(std::nullopt, folder / "share" / "database.xls", u'.');
    error.clear();
    EXPECT_FALSE(nowhere.get(error));
    // The working folder is restored before the folder is removed, so the later tests run from
    // where they started.
    std::filesystem::current_path(here);
    EXPECT_NE(error.find("--catalogue"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

TEST(Catalogue, NormalisesDesignations)
{
    // Runs of spaces and tabs become one space and the ends are trimmed; a text of only whitespace
    // becomes empty.
    EXPECT_EQ(normaliseDesignation("  HEB \t  200\t"), "HEB 200");
    EXPECT_EQ(normaliseDesignation(" \t "), "");
}

} // namespace
} // namespace tarvel::command
