#pragma once

// The head of a calculation sheet: the project, the element and the engineer. The user types
// them in the check window or the frame window; both keep them in the same place in the user's
// settings, so that the next sheet of either window, in this run or the next, starts with them.
// Both sheets print them with paintSheetHead, so that the two heads read alike.

#include <QString>

class QPainter;
class QRectF;

namespace tarvel::platform {

struct SheetHead
{
    QString project;
    QString element;
    QString engineer;
};

// What was stored last; empty texts when nothing was.
SheetHead loadSheetHead();
void storeSheetHead(const SheetHead &head);

// The font family of both sheets: a face with a true bold and every letter and sign of the page;
// the windows' Tahoma where it is the only one. Debian's stand-in for Tahoma draws its bold as a
// spaced-out regular.
QString sheetFontFamily();

// Draws the head from the top of the area across its width, in the sheet's font family: the
// project on one line, the element and the engineer side by side on the next; each caption in
// bold and the value after it, cut with an ellipsis where it would not fit. Returns the height
// used.
double paintSheetHead(QPainter &painter, const QRectF &area, const SheetHead &head,
                      const QString &family);

} // namespace tarvel::platform
