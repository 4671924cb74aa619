#pragma once

// How tarvel-frame writes a solved frame: a few Bulgarian lines and a table of the columns for
// a person, one JSON object for a script. JSON numbers always have a point; the other numbers
// use the decimal separator in use, as the window does. Asked for with a steel, each column's
// buckling resistance follows, with the code's μ and with the exact one.

#include "resistance/column_resistance.h"
#include "stability/frame_solve.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel::frame_command {

// The resistance as asked for on the command line; the same for every column.
struct ResistanceRequest
{
    resistance::SteelGrade steel = resistance::SteelGrade::S235;
    double gammaM0 = 1, gammaM1 = 1;
};

// One column's resistance: none for a J given as a number, whose section is not known.
struct ColumnResistanceLine
{
    std::optional<std::string> section; // nothing: the column's J was given as a number
    resistance::ResistanceResult code; // with the code's μ
    std::optional<resistance::ResistanceResult> exact; // with the exact μ, when that is defined
};

// One column of the frame as both reports show it.
struct ColumnLine
{
    std::size_t storey = 0, line = 0; // from 0
    double n = 0; // kN
    stability::FrameColumnResult exact;
    std::optional<double> muCode; // the code's μ, when its formulas give one
    bool codeOutOfRange = false; // the formula was used outside the range it is given for
    std::optional<ColumnResistanceLine> resistance; // with a steel only
};

struct FrameReport
{
    double loadFactor = 0;
    bool sway = false;
    std::vector<ColumnLine> columns; // storey by storey from the ground, lines from the left
    std::optional<ResistanceRequest> resistance; // asked for with a steel
};

// The difference (code − exact) / exact, when both are known.
std::optional<double> codeDifference(const ColumnLine &column);

std::string plainFrameReport(const FrameReport &report, char16_t decimalSeparator);
std::string jsonFrameReport(const FrameReport &report);

} // namespace tarvel::frame_command
