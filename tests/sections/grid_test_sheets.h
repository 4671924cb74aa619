#pragma once

// Sheets built by hand for the grid tests, and a recorder of click notifications.

#include "sections/grid_model.h"
#include "sections/sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvel::sections::test {

// A sheet of `rows` × `cols` text cells reading "c<column>r<row>", with the given default
// sizes and no per-row or per-column sizes.
Sheet textSheet(int rows, int cols, int defaultRowHeight = 22, int defaultColumnWidth = 64);

// Records, for each OnClick firing, the current cell that the handler saw.
struct ClickLog
{
    std::vector<std::pair<int, int>> seen; // (column, row)

    void attach(GridModel &grid)
    {
        grid.OnClick = [this, &grid] { seen.emplace_back(grid.currentCol(), grid.GetRowEx()); };
    }
    int count() const { return static_cast<int>(seen.size()); }
};

// Names each case of a parameterised test after the `name` field of its row.
struct CaseName
{
    template<class Case> std::string operator()(const ::testing::TestParamInfo<Case> &row) const
    {
        return row.param.name;
    }
};

} // namespace tarvel::sections::test
