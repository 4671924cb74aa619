// The section pickers: a pick copies the current row's Jx or Jy and designation into the
// member's J field and section label; a family jump moves the grid to the family's first
// section (by way of the table's last row), which picks it.

#include "main/main_window.h"

#include "main/section_grid.h"
#include "platform/exceptions.h"
#include "platform/radio_group.h"
#include "sections/section_families.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tarvel::ui {

namespace {

constexpr int LastTableRow = sections::kLastSectionRow;

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize(); // grows to the right from its fixed left edge
}

void pick(SectionGrid *grid, const platform::RadioGroup *axis, QLineEdit *field, QLabel *label)
{
    // The index is read again before the second test, as a pick never changes it.
    if (axis->itemIndex() == 0) {
        field->setText(grid->GetCellEx(1, grid->GetRowEx()));
        setCaption(label, grid->GetCellEx(0, grid->GetRowEx()));
    }
    if (axis->itemIndex() == 1) {
        field->setText(grid->GetCellEx(2, grid->GetRowEx()));
        setCaption(label, grid->GetCellEx(0, grid->GetRowEx()));
    }
}

void gotoCell(SectionGrid *grid, int column, int row)
{
    if (const QString error = grid->GotoCell(column, row); !error.isEmpty())
        throw platform::Exception(error);
}

void jump(SectionGrid *grid, const platform::RadioGroup *families)
{
    for (std::size_t k = 0; k < sections::kSectionFamilies.size(); ++k) {
        if (families->itemIndex() == static_cast<int>(k)) {
            gotoCell(grid, 0, LastTableRow);
            gotoCell(grid, 0, sections::kSectionFamilies[k].firstRow);
        }
    }
}

} // namespace

void TForm1::StringGrid1Click()
{
    pick(StringGrid1, RadioGroup4, Jc_Edit, Label5);
}

void TForm1::StringGrid2Click()
{
    pick(StringGrid2, RadioGroup3, J1_Edit, Label3);
}

void TForm1::StringGrid3Click()
{
    pick(StringGrid3, RadioGroup5, J2_Edit, Label4);
}

void TForm1::RadioGroup8Click()
{
    jump(StringGrid1, RadioGroup8);
}

void TForm1::RadioGroup6Click()
{
    jump(StringGrid2, RadioGroup6);
}

void TForm1::RadioGroup7Click()
{
    jump(StringGrid3, RadioGroup7);
}

} // namespace tarvel::ui
