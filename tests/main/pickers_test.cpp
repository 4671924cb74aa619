// The section pickers with the real catalogue: picks by mouse, keyboard and wheel copy the
// current row's Jx or Jy and designation; family jumps bring the family's first section to the
// top; a short or missing workbook is reported once and leaves the pickers working.

#include "dialog_watcher.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "main/main_window.h"
#include "main/section_grid.h"
#include "platform/radio_group.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using tarvel::test::chooseItem;
using tarvel::test::openMainWindow;
using tarvel::test::withSeparator;
using tarvel::test::WorkingFolder;
using tarvel::ui::SectionGrid;
using tarvel::ui::TForm1;

namespace {

// Centre of a cell in viewport coordinates; cellIndex takes the column first, then the row.
QPoint cellCentre(SectionGrid *grid, int col, int row)
{
    return grid->visualRect(grid->cellIndex(col, row)).center();
}

// A click that can never join the one before into a double click, as a user's second pick of
// the same row after changing the Jx/Jy choice would not.
void clickCell(SectionGrid *grid, int col, int row)
{
    // The last argument is a delay before the click, longer than the double-click interval by 50
    // ms.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, col, row),
                      QApplication::doubleClickInterval() + 50);
}

void wheelOneNotchDown(SectionGrid *grid)
{
    // Aimed at column 1 of the current row so that the wheel event lands on the grid's cells.
    const QPoint at = cellCentre(grid, 1, grid->GetRowEx());
    // An angle delta of -120 is one standard notch towards the user, that is scrolling down; there
    // is no pixel delta and no scroll phase, as from a plain mouse wheel.
    QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the viewport, the widget of a scroll area that receives wheel events.
    QApplication::sendEvent(grid->viewport(), &wheel);
}

} // namespace

// Each test builds its own WorkingFolder and window as locals, so both go when the test returns;
// watcher() comes from WatchedWindowTest.
class PickersTest : public tarvel::test::WatchedWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // The real catalogue holds 379 rows of designation, Jx and Jy; loading it picks no row, so
    // Jc_Edit stays empty and the label keeps its placeholder.
    void startUpLoadsTheCatalogueAndPicksNothing()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        for (SectionGrid *grid : {form->StringGrid1, form->StringGrid2, form->StringGrid3}) {
            QCOMPARE(grid->gridModel().RowCount(), 379);
            QCOMPARE(grid->gridModel().ColCount(), 3);
            QCOMPARE(grid->GetRowEx(), 0);
            // The last row, 378, is the same in all three grids, so each grid received the whole
            // table.
            QCOMPARE(grid->GetCellEx(0, 378), u"RHS 400x300x16"_s);
        }
        // Row 0's Jx is shown with the regional separator.
        QCOMPARE(form->StringGrid1->GetCellEx(1, 0), withSeparator(u"349.2"_s));
        QVERIFY(form->Jc_Edit->text().isEmpty());
        QCOMPARE(form->Label5->text(), u"Сечение"_s);
    }

    // Row 5 of StringGrid1 is HEA 200 with Jx 3692 and Jy 1336; changing the axis choice leaves
    // Jc_Edit alone, and only the next pick reads the other column.
    void aClickPicksTheRowsJxAndTheJySwitchWaitsForTheNextPick()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        clickCell(form->StringGrid1, 1, 5);
        QCOMPARE(form->Jc_Edit->text(), u"3692"_s);
        QCOMPARE(form->Label5->text(), u"HEA 200"_s);

        chooseItem(form->RadioGroup4, 1);
        QCOMPARE(form->RadioGroup4->itemIndex(), 1);
        QCOMPARE(form->Jc_Edit->text(), u"3692"_s);
        clickCell(form->StringGrid1, 1, 5);
        QCOMPARE(form->Jc_Edit->text(), u"1336"_s);

        chooseItem(form->RadioGroup4, 0);
        // The clicked column does not matter: a click in the Jy column while Jx is chosen still
        // copies Jx, 349.2 for HEA 100.
        clickCell(form->StringGrid1, 2, 0); // the Jy cell, while the choice is Jx
        QCOMPARE(form->Jc_Edit->text(), withSeparator(u"349.2"_s));
        QCOMPARE(form->Label5->text(), u"HEA 100"_s);
    }

    // Down moves StringGrid3 from row 5 to row 6 (HEA 220, Jx 5410), and one wheel notch moves on
    // to row 7 (Jx 7763); each move is a pick that fills J2_Edit.
    void theDownArrowAndOneWheelNotchPick()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        clickCell(form->StringGrid3, 1, 5);
        QTest::keyClick(form->StringGrid3, Qt::Key_Down);
        QCOMPARE(form->StringGrid3->GetRowEx(), 6);
        QCOMPARE(form->J2_Edit->text(), u"5410"_s);
        QCOMPARE(form->Label4->text(), u"HEA 220"_s);
        wheelOneNotchDown(form->StringGrid3);
        QCOMPARE(form->StringGrid3->GetRowEx(), 7);
        QCOMPARE(form->J2_Edit->text(), u"7763"_s);
    }

    // A click on the vertical header neither moves the current row nor picks anything.
    void aPressOnADesignationDoesNothing()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        SectionGrid *grid = form->StringGrid1;
        QHeaderView *designations = grid->verticalHeader();
        // The vertical middle of header section 3, in viewport coordinates; x = 10 lies inside the
        // header.
        const int y = designations->sectionViewportPosition(3) + designations->sectionSize(3) / 2;
        QTest::mouseClick(designations->viewport(), Qt::LeftButton, {}, QPoint(10, y));
        QCOMPARE(grid->GetRowEx(), 0);
        QVERIFY(form->Jc_Edit->text().isEmpty());
        QCOMPARE(form->Label5->text(), u"Сечение"_s);
    }

    // RadioGroup6 jumps StringGrid2 to a family: IPE starts at row 48, RHS at 215 and HEA at 0,
    // and each jump selects that row, scrolls it to the top and picks it into J1_Edit.
    void aFamilyJumpBringsItsFirstSectionToTheTop()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        chooseItem(form->RadioGroup6, 2); // IPE
        SectionGrid *grid = form->StringGrid2;
        QCOMPARE(grid->GetRowEx(), 48);
        QCOMPARE(grid->gridModel().topRow(), 48);
        QCOMPARE(form->J1_Edit->text(), withSeparator(u"80.14"_s));
        QCOMPARE(form->Label3->text(), u"IPE 80"_s);
        // The other pickers are left alone.
        QCOMPARE(form->StringGrid1->GetRowEx(), 0);
        QCOMPARE(form->StringGrid3->GetRowEx(), 0);
        QVERIFY(form->Jc_Edit->text().isEmpty() && form->J2_Edit->text().isEmpty());
        QCOMPARE(form->Label4->text(), u"Сечение"_s);

        // The same family again fires nothing: a typed value stays.
        form->J1_Edit->setText(u"typed"_s);
        chooseItem(form->RadioGroup6, 2);
        QCOMPARE(form->J1_Edit->text(), u"typed"_s);

        chooseItem(form->RadioGroup6, 4); // RHS
        QCOMPARE(grid->GetRowEx(), 215);
        // Back to HEA returns the grid to row 0 at the top and picks HEA 100 again.
        chooseItem(form->RadioGroup6, 0); // HEA
        QCOMPARE(grid->GetRowEx(), 0);
        QCOMPARE(grid->gridModel().topRow(), 0);
        QCOMPARE(form->Label3->text(), u"HEA 100"_s);
    }

    // toggleAsAssistiveTechnology works a radio button as a screen reader would and reports
    // whether that was possible; the choices must then act exactly as mouse picks do.
    void aScreenReaderChoosesFamiliesAndAxesLikeTheMouse()
    {
        using tarvel::test::toggleAsAssistiveTechnology;
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        // Jy is chosen for StringGrid2 first, so the IPE jump then copies column 2.
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup3->buttons().at(1))); // Jy
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup6->buttons().at(2))); // IPE
        QCOMPARE(form->StringGrid2->GetRowEx(), 48);
        QCOMPARE(form->J1_Edit->text(), form->StringGrid2->GetCellEx(2, 48));
        QCOMPARE(form->Label3->text(), u"IPE 80"_s);

        // HEB starts at row 24 of StringGrid1; with Jx still chosen there, Jc_Edit takes column 1.
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup8->buttons().at(1))); // HEB
        QCOMPARE(form->StringGrid1->GetRowEx(), 24);
        QCOMPARE(form->Jc_Edit->text(), form->StringGrid1->GetCellEx(1, 24));
        // Item 1 of RadioGroup5 switches StringGrid3 to Jy, so the RHS jump that follows fills
        // J2_Edit from column 2.
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup5->buttons().at(1)));
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup7->buttons().at(4))); // RHS
        QCOMPARE(form->StringGrid3->GetRowEx(), 215);
        QCOMPARE(form->J2_Edit->text(), form->StringGrid3->GetCellEx(2, 215));
        QVERIFY(toggleAsAssistiveTechnology(form->RadioGroup4->buttons().at(1)));
        QCOMPARE(form->RadioGroup4->itemIndex(), 1);

        // The storey choice is disabled: it offers no action and stays as it is.
        QVERIFY(!toggleAsAssistiveTechnology(form->RadioGroup1->buttons().at(1)));
        QCOMPARE(form->RadioGroup1->itemIndex(), 0);
    }

    // With a 300-row copy of the catalogue, a family jump raises one "Grid index out of range."
    // box, keeps the new radio choice, and neither moves a row nor copies anything.
    void aShortCatalogueRefusesEveryJumpAndChangesNothing()
    {
        WorkingFolder folder;
        // The fixture is copied under the name database.xls, the file the window loads.
        QVERIFY(QFile::copy(QStringLiteral(TARVEL_TEST_FIXTURES) + u"/section_table_300.xls"_s,
                            folder.filePath(u"database.xls"_s)));
        auto form = openMainWindow();
        QCOMPARE(form->StringGrid1->gridModel().RowCount(), 300);
        watcher().answerNext(u"OK"_s);
        chooseItem(form->RadioGroup8, 1);
        QCOMPARE(watcher().seen().size(), 1);
        QCOMPARE(watcher().seen().front().text, u"Grid index out of range."_s);
        QCOMPARE(form->RadioGroup8->itemIndex(), 1);
        QCOMPARE(form->StringGrid1->GetRowEx(), 0);
        QVERIFY(form->Jc_Edit->text().isEmpty());
        QCOMPARE(form->Label5->text(), u"Сечение"_s);
        // Picks by mouse still work.
        clickCell(form->StringGrid1, 1, 2);
        // Row 2 is HEA 140 in the short copy too.
        QCOMPARE(form->Label5->text(), u"HEA 140"_s);
    }

    // With no database.xls, the window reports the failed open once, then shows three empty 10 × 3
    // grids and stays open.
    void aMissingCatalogueIsReportedOnce()
    {
        WorkingFolder folder;
        // The answer is queued before the window opens, because the error box comes up while it
        // loads.
        watcher().answerNext(u"OK"_s);
        auto form = openMainWindow();
        QCOMPARE(watcher().seen().size(), 1);
        const QString text = watcher().seen().front().text;
        // Only the start of the message is checked, up to the quoted path.
        QVERIFY2(
            text.startsWith(u"Cannot open file \"%1\""_s.arg(folder.filePath(u"database.xls"_s))),
            qPrintable(text));
        for (SectionGrid *grid : {form->StringGrid1, form->StringGrid2, form->StringGrid3}) {
            QCOMPARE(grid->gridModel().RowCount(), 10);
            QCOMPARE(grid->gridModel().ColCount(), 3);
            QVERIFY(grid->GetCellEx(0, 0).isEmpty());
        }
        for (QLabel *label : {form->Label3, form->Label4, form->Label5})
            QCOMPARE(label->text(), u"Сечение"_s);
        QVERIFY(form->isVisible());
    }

    void theWholeRoadFromThreePicksToMu()
    {
        WorkingFolder folder({u"database.xls"_s});
        auto form = openMainWindow();
        clickCell(form->StringGrid1, 1, 5); // HEA 200: Jx 3692
        clickCell(form->StringGrid2, 1, 4); // HEA 180: Jx 2510
        // Row 4 of the third grid is HEA 180 as well, so J2 gets the same 2510.
        clickCell(form->StringGrid3, 1, 4);
        QCOMPARE(form->Jc_Edit->text(), u"3692"_s);
        QCOMPARE(form->J1_Edit->text(), u"2510"_s);
        QCOMPARE(form->J2_Edit->text(), u"2510"_s);
        QTest::mouseClick(form->OkBtn, Qt::LeftButton);
        // n = (2510/300 + 2510/400) · 600/3692 = 2.3794…; μ = 2·√(1 + 0.38/n) = 2.1537…
        QCOMPARE(form->Result_Edit->text(), withSeparator(u"2.15"_s));
    }
};

// Creates the application object and runs every private slot of the class in declaration order.
QTEST_MAIN(PickersTest)
#include "pickers_test.moc"
