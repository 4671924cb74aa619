#pragma once

// The head of the calculation sheet: the project, the element and the engineer. The user types
// them in the check window; they are kept in the user's settings, so that the next sheet, in
// this run or the next, starts with them.

#include <QString>

namespace tarvel::check {

struct SheetHead
{
    QString project;
    QString element;
    QString engineer;
};

// What was stored last; empty texts when nothing was.
SheetHead loadSheetHead();
void storeSheetHead(const SheetHead &head);

} // namespace tarvel::check
