// Robustness of the workbook reader over real workbooks from many writers, some of them damaged,
// and over every input that once crashed the fuzzer. Each file either loads into a consistent
// sheet whose every cell renders under both decimal separators, or gives a message; what the
// corpus manifest says about a file sharpens that where the outcome is certain.
//
// A hang shows up as the test's CTest timeout; a crash, leak or undefined behaviour under the
// sanitizer build.

#include "sections/workbook_reader.h"
#include "sections/workbook_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tarvel::sections::cellText;
using tarvel::sections::readWorkbook;
using tarvel::sections::Sheet;

const std::string kInvalidFile = "The file \"\" is invalid";

enum class Outcome { LoadsOrFails, Loads, Invalid };

struct Input
{
    std::string name; // for the test's name
    fs::path path; // empty when the folder is absent
    Outcome outcome = Outcome::LoadsOrFails;
};

void PrintTo(const Input &input, std::ostream *out)
{
    *out << input.path.string();
}

std::vector<std::uint8_t> readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isCompoundFile(const std::vector<std::uint8_t> &bytes)
{
    static constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    return bytes.size() >= sizeof kSignature
        && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

// What the manifest's "biff" and "special" columns make certain. A file whose book stream is
// named "Book" (in any capitals) has no Workbook stream, whatever records it holds; any other
// sound BIFF8 workbook must load. Damaged and truncated files may go either way, as long as a
// failure says why.
std::map<std::string, Outcome> manifestOutcomes(const fs::path &manifest)
{
    std::map<std::string, Outcome> outcomes;
    std::ifstream in(manifest);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields.size() < 10)
            continue;
        const std::string &biff = fields[7];
        std::string special = fields[9];
        std::transform(special.begin(), special.end(), special.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto mentions
            = [&special](const char *words) { return special.find(words) != std::string::npos; };
        Outcome outcome = Outcome::LoadsOrFails;
        if (mentions("stream \"book\"") && !mentions("both book and workbook"))
            outcome = Outcome::Invalid;
        else if (biff == "BIFF8" && !mentions("damaged") && !mentions("truncated"))
            outcome = Outcome::Loads;
        outcomes[fields[0]] = outcome;
    }
    return outcomes;
}

std::string testName(const std::string &fileName)
{
    std::string name;
    for (char c : fileName)
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    return name;
}

std::vector<Input> inputsIn(const fs::path &folder, const std::string &placeholder)
{
    std::vector<Input> inputs;
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        const auto outcomes = manifestOutcomes(folder / "MANIFEST.tsv");
        for (const auto &entry : fs::directory_iterator(folder)) {
            const std::string fileName = entry.path().filename().string();
            if (!entry.is_regular_file() || fileName.front() == '.' || fileName == "MANIFEST.tsv"
                || fileName == "README.md")
                continue;
            const auto known = outcomes.find(fileName);
            inputs.push_back({testName(fileName), entry.path(),
                              known == outcomes.end() ? Outcome::LoadsOrFails : known->second});
        }
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const Input &a, const Input &b) { return a.name < b.name; });
    if (inputs.empty())
        inputs.push_back({placeholder, {}, Outcome::LoadsOrFails});
    return inputs;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6               ? 2
            : (lead >> 4) == 0xE               ? 3
            : (lead >> 3) == 0x1E              ? 4
                                               : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The sheet keeps the promises of its declaration, and every stored cell renders.
void expectConsistent(const Sheet &sheet)
{
    ASSERT_GE(sheet.rowCount, 0);
    ASSERT_GE(sheet.columnCount, 0);
    // Row and column indexes are 16-bit in the records, so no count can pass 65536.
    EXPECT_LE(sheet.rowCount, 65536);
    EXPECT_LE(sheet.columnCount, 65536);
    EXPECT_EQ(sheet.rowHeights.size(), static_cast<std::size_t>(sheet.rowCount));
    EXPECT_EQ(sheet.columnWidths.size(), static_cast<std::size_t>(sheet.columnCount));
    EXPECT_GT(sheet.zoomPercent, 0);
    for (int height : sheet.rowHeights)
        EXPECT_GE(height, 0);
    for (int width : sheet.columnWidths)
        EXPECT_GE(width, 0);

    int lastRow = -1;
    int lastColumn = -1;
    for (const auto &placed : sheet.cells) {
        ASSERT_TRUE(placed.row > lastRow || (placed.row == lastRow && placed.column > lastColumn))
            << "cells out of order or repeated at row " << placed.row << ", column "
            << placed.column;
        lastRow = placed.row;
        lastColumn = placed.column;
        ASSERT_LT(placed.row, sheet.rowCount);
        ASSERT_LT(placed.column, sheet.columnCount);
        const auto &found = sheet.at(placed.row, placed.column);
        EXPECT_TRUE(found.kind == placed.cell.kind && found.text == placed.cell.text)
            << "at() misses the cell at row " << placed.row << ", column " << placed.column;
        EXPECT_TRUE(isUtf8(placed.cell.text))
            << "row " << placed.row << ", column " << placed.column;
        for (char32_t separator : {U'.', U','}) {
            const std::string text = cellText(placed.cell, separator);
            EXPECT_TRUE(isUtf8(text)) << "row " << placed.row << ", column " << placed.column;
        }
    }
    EXPECT_TRUE(sheet.at(sheet.rowCount, 0).text.empty());
    EXPECT_TRUE(sheet.at(0, sheet.columnCount).text.empty());
}

void checkFile(const Input &input)
{
    if (input.path.empty())
        GTEST_SKIP() << "no workbooks here";
    const auto bytes = readBytes(input.path);
    const auto result = readWorkbook(bytes);

    if (result.ok()) {
        EXPECT_TRUE(result.error.message.empty()) << result.error.message;
        expectConsistent(*result.sheet);
    } else {
        EXPECT_FALSE(result.error.message.empty()) << "a failed read must say why";
    }
    if (!isCompoundFile(bytes)) {
        EXPECT_EQ(result.error.message, kInvalidFile);
        EXPECT_EQ(result.error.kind, tarvel::sections::ReadError::Kind::NotAWorkbook);
    } else if (input.outcome == Outcome::Loads) {
        EXPECT_TRUE(result.ok()) << result.error.message;
    } else if (input.outcome == Outcome::Invalid) {
        EXPECT_EQ(result.error.message, kInvalidFile);
    }

    // Read from disk, the file gives its bytes up and the stream is made inside them where it
    // can be; that must give the very bytes, or the very message, of the copy.
    const auto copied = tarvel::sections::workbookStream(bytes);
    const auto taken = tarvel::sections::takeWorkbookStream(bytes);
    ASSERT_EQ(taken.ok(), copied.ok());
    if (copied.ok())
        EXPECT_TRUE(taken.value() == copied.value()) << "the stream made in place differs";
    else
        EXPECT_EQ(taken.error().message, copied.error().message);
}

std::string nameOf(const testing::TestParamInfo<Input> &param)
{
    return param.param.name;
}

class Corpus : public testing::TestWithParam<Input>
{
};

TEST_P(Corpus, LoadsOrSaysWhy)
{
    checkFile(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Workbooks, Corpus,
                         testing::ValuesIn(inputsIn(fs::path(TARVEL_CORPUS_DIR), "corpus_absent")),
                         nameOf);

// Inputs that once crashed or hung the reader under the fuzzer, kept so that they never do again.
class FuzzRegressions : public testing::TestWithParam<Input>
{
};

TEST_P(FuzzRegressions, LoadsOrSaysWhy)
{
    checkFile(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Inputs, FuzzRegressions,
                         testing::ValuesIn(inputsIn(fs::path(TARVEL_REGRESSIONS_DIR), "none_yet")),
                         nameOf);

} // namespace
