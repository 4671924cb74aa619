#pragma once

// The section facts file: one steel section per row after a header row, with the columns
// family, designation, h_mm, b_mm, tw_mm, tf_mm, r_mm, t_mm, Iy_cm4, Iz_cm4, source. Columns are
// found by their header names, so their order may change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::catalogue {

struct SectionFact
{
    std::string family; // "HEA", "HEB", "IPE", "SHS", "RHS"
    std::string designation; // "HEA 100", "RHS 40x20x2"
    double depth = 0.0; // h_mm; for RHS the larger side
    double width = 0.0; // b_mm
    double cornerRadius = 0.0; // r_mm: root radius of I sections, outer radius of hollow ones
    std::optional<double> wall; // t_mm, hollow sections only
    std::string strongAxis; // Iy_cm4 as written in the file
    std::string weakAxis; // Iz_cm4 as written in the file
};

struct SectionFactsResult
{
    std::vector<SectionFact> facts;
    std::string error; // empty when the whole file was read

    bool ok() const { return error.empty(); }
};

// Errors name the line (counted from 1): a missing column in the header, a row with another
// number of fields than the header, or a dimension that is not a number.
SectionFactsResult parseSectionFacts(std::string_view text);

} // namespace tarvel::catalogue
