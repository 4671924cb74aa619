#pragma once

// One solved frame as every part of the window shows it (the table, the drawing's marks, the
// words for a screen reader, the clipboard and the sheet): the solve's λ_cr and mode, and one
// row a column with the code's μ beside the exact one. Made once per solve; nobody re-derives a
// number from it.

#include "framefile/frame_file.h"
#include "stability/frame_solve.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvel::framewindow {

struct ColumnRow
{
    int storey = 0, line = 0; // from 0
    QString section; // the designation, or empty for a typed J
    double j = 0; // cm⁴
    double n = 0; // kN
    stability::FrameColumnResult exact;
    std::optional<double> muCode;
    bool codeOutOfRange = false; // the code's formula is used outside its range
    std::optional<double> difference; // (code − exact) / exact
    bool unconservative = false; // the code's μ more than 2 % below the exact one
};

struct FrameResults
{
    framefile::FrameFile frame;
    stability::FrameSolution solution;
    std::vector<ColumnRow> columns; // storey by storey from the ground, lines from the left

    // The column whose code μ falls furthest below the exact one, if any is unconservative.
    const ColumnRow *mostUnconservative() const;
};

FrameResults frameResults(framefile::FrameFile frame, stability::FrameSolution solution);

// A number with a fixed count of decimals and the given separator: "2,440".
QString fixedText(double value, int decimals, QChar separator);

// A number as the fields show it: up to 15 significant digits, no trailing zeros.
QString numberText(double value, QChar separator);

// "с преместване на етажите" or "без преместване на етажите".
QString modeText(bool sway);

// The drawing in words: λ_cr, the mode and the most unconservative column.
QString describeResults(const FrameResults &results, QChar separator);

// The table as tab-separated lines with a heading, for the clipboard.
QString resultsTableText(const FrameResults &results, QChar separator);

} // namespace tarvel::framewindow
