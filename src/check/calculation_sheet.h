#pragma once

// The calculation sheet: one A4 page, drawn as vectors with QPdfWriter, for a calculation
// report. The program and date, the head (project, element, engineer), the title, the scheme's
// picture, the inputs, the standard's formula in symbols and with the numbers put in, n, μ and
// the effective length, the check of the chosen frame (the standard's μ for it where it is not
// the scheme's frame, the exact μ with its assumptions, both effective lengths and the verdict),
// and the μ–n chart of that frame. The column's buckling resistance, when it has numbers, on a
// second page with every formula and its numbers.
// Every number is written with the press's decimal separator.

#include "check/frame_check.h"
#include "check/press_record.h"
#include "check/resistance_check.h"
#include "platform/sheet_head.h"

#include <QDateTime>
#include <QString>

class QIODevice;

namespace tarvel::check {

struct SheetContent
{
    PressRecord record;
    FrameChoice choice; // the frame checked against the exact solution
    QString program; // name and version, as the main window's caption gives them
    QDateTime date;
    platform::SheetHead head;
    std::optional<ResistanceChoice> resistance; // the resistance's inputs, when asked for
};

// Draws the page into the device, which must be open for writing.
void writeSheet(QIODevice &device, const SheetContent &content);

// Writes the sheet to the file, replacing it only when the whole page was written. An empty
// text means success; else the reason, from the file system, for the error box.
QString saveSheet(const QString &path, const SheetContent &content);

// The name the file dialog proposes: mu-YYYYMMDD-HHMM.pdf.
QString proposedSheetName(const QDateTime &date);

} // namespace tarvel::check
