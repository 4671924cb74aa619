// Start-up load: the section workbook is read into each of the three grids, column first. The
// first failure ends the load; the grids after it keep their empty rows.

#include "main/main_window.h"

#include "main/section_grid.h"
#include "platform/exceptions.h"
#include "platform/regional_settings.h"
#include "sections/workbook_reader.h"

namespace tarvel::ui {

namespace {

void XLSImport(SectionGrid *grid, const char *fileName)
{
    sections::ReadResult result = sections::readWorkbookFile(fileName);
    if (!result.ok())
        throw platform::Exception(QString::fromStdString(result.error.message));
    grid->load(*result.sheet, platform::regionalDecimalSeparator().unicode());
}

} // namespace

void TForm1::FormCreate()
{
    XLSImport(StringGrid1, "database.xls");
    XLSImport(StringGrid2, "database.xls");
    XLSImport(StringGrid3, "database.xls");
}

} // namespace tarvel::ui
