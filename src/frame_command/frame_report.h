#pragma once

// How tarvel-frame writes a solved frame: a few Bulgarian lines and a table of the columns for
// a person, one JSON object for a script. JSON numbers always have a point; the other numbers
// use the decimal separator in use, as the window does.

#include "stability/frame_solve.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel::frame_command {

// One column of the frame as both reports show it.
struct ColumnLine
{
    std::size_t storey = 0, line = 0; // from 0
    double n = 0; // kN
    stability::FrameColumnResult exact;
    std::optional<double> muCode; // the code's μ, when its formulas give one
    bool codeOutOfRange = false; // the formula was used outside the range it is given for
};

struct FrameReport
{
    double loadFactor = 0;
    bool sway = false;
    std::vector<ColumnLine> columns; // storey by storey from the ground, lines from the left
};

// The difference (code − exact) / exact, when both are known.
std::optional<double> codeDifference(const ColumnLine &column);

std::string plainFrameReport(const FrameReport &report, char16_t decimalSeparator);
std::string jsonFrameReport(const FrameReport &report);

} // namespace tarvel::frame_command
