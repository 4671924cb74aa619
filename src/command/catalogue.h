#pragma once

// The section catalogue as the command looks sections up in it: the first worksheet of the
// workbook, read once with the program's own reader, each row's designation (column 0) with the
// texts of its Jx (column 1) and Jy (column 2) exactly as the window's grid shows those cells
// under the decimal separator in use. A section picked by name thus hands the calculation the
// very text a pick in the window copies into the J field.

#include "command/frame_input.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel::sections {
struct Sheet;
}

namespace tarvel::command {

class Catalogue
{
public:
    Catalogue(const sections::Sheet &sheet, char32_t decimalSeparator);

    // The J text of the section on the axis, or nothing when no row holds the designation.
    // Designations match exactly once spaces are trimmed and runs of them collapsed; where two
    // rows hold one designation, the upper one counts.
    std::optional<std::string> jText(std::string_view designation, Axis axis) const;

    bool empty() const { return m_rows.empty(); }

    // Up to `count` designations that look like the given one, the likeliest first.
    std::vector<std::string> nearest(std::string_view designation, std::size_t count) const;

private:
    struct Row
    {
        std::string designation; // as shown, untrimmed
        std::string jx, jy;
    };
    std::vector<Row> m_rows;
    std::unordered_map<std::string, std::size_t> m_index; // normalised designation -> row
};

// The designation with spaces and tabs trimmed off its ends and every run of them inside made
// one space.
std::string normaliseDesignation(std::string_view designation);

// Which workbook is the catalogue, and the catalogue once it has been read. Nothing is read
// until a section is first looked up, and a batch reads it at most once, a failure included.
class CatalogueSource
{
public:
    // given: the --catalogue file; otherwise database.xls in the current folder, and otherwise
    // the installed one.
    CatalogueSource(std::optional<std::string> given, std::filesystem::path installed,
                    char16_t decimalSeparator);
    ~CatalogueSource();

    // The catalogue, or nothing with the message why it cannot be had.
    const Catalogue *get(std::string &error);

    // The file that was read, for messages.
    const std::string &fileName() const { return m_fileName; }

private:
    std::optional<std::string> m_given;
    std::filesystem::path m_installed;
    char16_t m_decimalSeparator;
    bool m_loaded = false;
    std::unique_ptr<Catalogue> m_catalogue;
    std::string m_error;
    std::string m_fileName;
};

} // namespace tarvel::command
