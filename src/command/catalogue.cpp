/*
 * Builds the section catalogue from a worksheet, looks sections up by normalised designation, and
 * suggests near misses by edit distance that ignores the case of ASCII letters. CatalogueSource
 * picks the workbook: the given name, then database.xls in the current folder, then the installed
 * path. It reads that workbook on the first call to get and keeps either the catalogue or the
 * error for every later call. Catalogue keeps its rows in sheet order beside an index from
 * normalised designation to row position, so the first row holding a designation is the one found.
 */
#include "command/catalogue.h"

#include "sections/sheet.h"
#include "sections/workbook_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <fstream>
#include <system_error>

namespace tarvel::command {

namespace {

constexpr int kDesignationColumn = 0;
constexpr int kJxColumn = 1;
constexpr int kJyColumn = 2;

// Suggestions are sought only for designations of a sensible length, so that a nonsense
// argument costs no more than a real one.
constexpr std::size_t kLongestSuggestable = 64;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Edit distance, ignoring the case of ASCII letters.
std::size_t distance(std::string_view a, std::string_view b)
{
    // Only one row of the dynamic-programming table is kept; after pass i, row[j] is the distance
    // between the first i characters of a and the first j of b. For example, "ipe" against "IPE
    // 100" gives 4, since case is ignored and four characters are inserted.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal carries the previous pass's value at j-1, which row[j-1] has already
        // overwritten by the time row[j] is computed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const std::size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A catalogue from a pipe or a device (a shell's <(...), say) has no size to trust and may have
// no end (/dev/zero): it is read here up to a size that no catalogue comes near, then handed to
// the reader in memory. Files and folders go to the reader, which names their problems itself.
constexpr std::size_t kLargestStreamedCatalogue = std::size_t {64} << 20;

sections::ReadResult readCatalogue(const std::string &fileName)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fileName, error);
    // A failed status lookup, a regular file or a folder goes to readWorkbookFile, which reports
    // the problem in its own words; only other kinds of path are read here.
    if (error || std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status))
        return sections::readWorkbookFile(fileName);
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return sections::readWorkbookFile(fileName);
    std::vector<std::uint8_t> bytes;
    std::vector<char> chunk(64 * 1024);
    try {
        // The size check runs before each read, so a source with no end stops at most one chunk
        // past the cap, and the check after the loop tells a finished read from a cut-off one.
        while (bytes.size() <= kLargestStreamedCatalogue
               && in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())).gcount() > 0)
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + in.gcount());
    } catch (const std::exception &e) {
        // An exception from the read or from growing the buffer becomes a CannotOpen error that
        // carries its message.
        return {std::nullopt,
                {sections::ReadError::Kind::CannotOpen,
                 "Cannot read file \"" + fileName + "\". " + e.what()}};
    }
    if (bytes.size() > kLargestStreamedCatalogue)
        return {std::nullopt,
                {sections::ReadError::Kind::CannotOpen,
                 "Cannot read file \"" + fileName + "\". It goes on past "
                     + std::to_string(kLargestStreamedCatalogue >> 20)
                     + " MB, more than any catalogue holds"}};
    return sections::readWorkbook(bytes);
}

} // namespace

// pendingSpace is set only once something has been written, so leading blanks vanish, and a
// trailing run is dropped because no character follows it. For example, "  IPE \t 100 " becomes
// "IPE 100". Letter case is kept.
std::string normaliseDesignation(std::string_view designation)
{
    std::string out;
    bool pendingSpace = false;
    for (const char c : designation) {
        if (isBlank(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

Catalogue::Catalogue(const sections::Sheet &sheet, char32_t decimalSeparator)
{
    for (int row = 0; row < sheet.rowCount; ++row) {
        std::string designation
            = sections::cellText(sheet.at(row, kDesignationColumn), decimalSeparator);
        std::string key = normaliseDesignation(designation);
        // Rows whose designation is blank are skipped, and a repeated key keeps the earlier row,
        // which is why jText answers with the upper one.
        if (key.empty() || m_index.contains(key))
            continue;
        // The index records the position the row is about to take in m_rows.
        m_index.emplace(std::move(key), m_rows.size());
        m_rows.push_back({std::move(designation),
                          sections::cellText(sheet.at(row, kJxColumn), decimalSeparator),
                          sections::cellText(sheet.at(row, kJyColumn), decimalSeparator)});
    }
}

std::optional<std::string> Catalogue::jText(std::string_view designation, Axis axis) const
{
    const auto found = m_index.find(normaliseDesignation(designation));
    if (found == m_index.end())
        return std::nullopt;
    const Row &row = m_rows[found->second];
    return axis == Axis::X ? row.jx : row.jy;
}

std::vector<std::string> Catalogue::nearest(std::string_view designation, std::size_t count) const
{
    const std::string wanted = normaliseDesignation(designation);
    if (wanted.empty() || wanted.size() > kLongestSuggestable)
        return {};
    // The allowed distance is a third of the wanted length, but at least 2. A 9-character
    // designation allows 3; a 4-character one allows 2.
    const std::size_t limit = std::max<std::size_t>(2, wanted.size() / 3);
    std::vector<std::pair<std::size_t, std::size_t>> candidates; // distance, row
    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        const std::string shown = normaliseDesignation(m_rows[k].designation);
        // A designation longer than the wanted one by more than the limit would need more than
        // limit insertions, so its distance is not computed.
        if (shown.size() > wanted.size() + limit)
            continue;
        if (const std::size_t d = distance(wanted, shown); d <= limit)
            candidates.emplace_back(d, k);
    }
    // The stable sort keeps rows at equal distance in sheet order.
    std::ranges::stable_sort(candidates, {}, &std::pair<std::size_t, std::size_t>::first);
    std::vector<std::string> out;
    for (std::size_t k = 0; k < candidates.size() && k < count; ++k)
        out.push_back(normaliseDesignation(m_rows[candidates[k].second].designation));
    return out;
}

CatalogueSource::CatalogueSource(std::optional<std::string> given, std::filesystem::path installed,
                                 char16_t decimalSeparator)
    : m_given(std::move(given))
    , m_installed(std::move(installed))
    , m_decimalSeparator(decimalSeparator)
{ }

CatalogueSource::~CatalogueSource() = default;

const Catalogue *CatalogueSource::get(std::string &error)
{
    if (!m_loaded) {
        // The flag is set before anything is tried, so a failure is also remembered and no later
        // call reads the file again.
        m_loaded = true;
        std::error_code ignored;
        // An empty --catalogue value is an error, not a fallback to database.xls.
        if (m_given && m_given->empty()) {
            m_error = "--catalogue was given an empty file name; name the catalogue workbook, or "
                      "leave the option out to use database.xls";
        } else if (m_given) {
            m_fileName = *m_given;
        } else if (std::filesystem::exists("database.xls", ignored)) {
            m_fileName = "database.xls";
        } else if (!m_installed.empty() && std::filesystem::exists(m_installed, ignored)) {
            m_fileName = m_installed.string();
        } else {
            m_error = "No catalogue: there is no database.xls in the current folder"
                + (m_installed.empty() ? std::string() : " nor " + m_installed.string())
                + "; name one with --catalogue FILE";
        }
        if (!m_fileName.empty()) {
            sections::ReadResult read = readCatalogue(m_fileName);
            if (read.ok())
                m_catalogue = std::make_unique<Catalogue>(*read.sheet, m_decimalSeparator);
            else
                m_error = std::move(read.error.message);
            // A workbook that reads but yields no row with a designation counts as a failure, so
            // get never hands out an empty catalogue.
            if (m_catalogue && m_catalogue->empty()) {
                m_catalogue.reset();
                m_error = "The catalogue " + m_fileName + " holds no sections";
            }
        }
    }
    // error is written only when there is no catalogue; on success the caller's string is left as
    // it was.
    if (!m_catalogue)
        error = m_error;
    return m_catalogue.get();
}

} // namespace tarvel::command
