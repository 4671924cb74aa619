#pragma once

// A sheet shaped like the section catalogue, built by hand for the grid widget's tests.

#include "sections/sheet.h"

namespace tarvel::test {

constexpr int CatalogueRows = 379;

// A designation and two numbers per row, and `extraColumns` more numbers; 22 × 64 px cells.
sections::Sheet catalogueSheet(int rows = CatalogueRows, int extraColumns = 0);

} // namespace tarvel::test
