#pragma once

// The frame's calculation sheet: A4, landscape where the frame is wide, drawn as vectors with
// QPdfWriter. The head as the check window's sheet (program, date, project, element, engineer,
// title), the drawing with the mode, the inputs, λ_cr and the mode, the table of the columns, the
// model's assumptions and the comparison with the code. A long table runs on to further pages.

#include "framewindow/frame_results.h"
#include "platform/sheet_head.h"

#include <QDateTime>
#include <QString>

class QIODevice;

namespace tarvel::framewindow {

struct FrameSheet
{
    FrameResults results;
    QString program; // name and version
    QString fileName; // the frame file's name, empty when unsaved
    QDateTime date;
    platform::SheetHead head; // the project, the element and the engineer
    QChar separator = u'.';
};

// Landscape when the frame is wider than tall by a fifth or more.
bool sheetIsLandscape(const FrameSheet &sheet);

// Draws the sheet into the device, which must be open for writing.
void writeFrameSheet(QIODevice &device, const FrameSheet &sheet);

// Writes the sheet to the file, replacing it only when the whole sheet was written. An empty
// text means success; else the reason.
QString saveFrameSheet(const QString &path, const FrameSheet &sheet);

} // namespace tarvel::framewindow
