// The section grid on the screen: which input fires the click notification, what the grid
// paints, and how it scrolls. Runs on the offscreen platform.

#include "main/section_grid.h"

#include "catalogue_sheet.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

using tarvel::ui::SectionGrid;

namespace {

using tarvel::test::CatalogueRows;
using tarvel::test::catalogueSheet;

} // namespace

// Each test gets a fresh grid, loaded with the catalogue sheet and shown, and a spy on clicked.
// init creates both and cleanup destroys both.
class SectionGridTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pressOnARowPicksItOnRelease();
    void pressOnTheCurrentCellFiresAgain();
    void doubleClickFiresOnce();
    void dragSelectsARangeAndFiresOnce();
    void pressOnTheFixedColumnDoesNothing();
    void keyboardMovesFireOncePerMove();
    void wheelNotchMovesOneRowInAFocusedGrid();
    void focusScrollBarsAndLoadFireNothing();
    void gotoCellScrollsTheLastRowIntoViewAndFiresTwice();
    void currentRowIsSkyBlueAndCurrentCellHighlighted();
    void fixedColumnStaysWhenScrollingSideways();
    void aColumnWiderThanTheGridShowsItsLeftEdge();
    void belowTheEmptyRowsTheGridIsEmptyToo();
    void cellsAreReadableByScreenReaders();
    void sizesComeFromTheModel();

private:
    QPoint cellPoint(int col, int row) const;
    void sendWheel(int angle);

    std::unique_ptr<SectionGrid> m_grid;
    std::unique_ptr<QSignalSpy> m_clicks;
};

// Tahoma is registered from Wine's fonts when present, so text and pixel positions are stable;
// missing files are skipped.
void SectionGridTest::initTestCase()
{
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

void SectionGridTest::init()
{
    m_grid = std::make_unique<SectionGrid>();
    m_grid->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The font is set before the load, and this size gives a viewport that shows only part of the
    // catalogue, which the scrolling tests need.
    m_grid->resize(241, 268);
    m_grid->load(catalogueSheet(), U'.');
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    // The spy is created after load and show, so nothing done during setup is counted.
    m_clicks = std::make_unique<QSignalSpy>(m_grid.get(), &SectionGrid::clicked);
}

void SectionGridTest::cleanup()
{
    // The spy is destroyed first, since it watches the grid.
    m_clicks.reset();
    m_grid.reset();
}

// cellIndex maps a sheet column and row to the view's index. Sheet column 0 is the fixed column
// drawn by the vertical header, so view columns run one below sheet columns.
QPoint SectionGridTest::cellPoint(int col, int row) const
{
    return m_grid->visualRect(m_grid->cellIndex(col, row)).center();
}

// The wheel event is aimed at the current row's first scrolling cell and sent straight to the
// viewport. An angle of 120 is one standard notch, and a negative angle moves down.
void SectionGridTest::sendWheel(int angle)
{
    const QPointF at = cellPoint(1, m_grid->GetRowEx());
    QWheelEvent wheel(at, m_grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid->viewport(), &wheel);
}

void SectionGridTest::pressOnARowPicksItOnRelease()
{
    // The press moves the current row at once, but clicked waits for the release, which also sets
    // the current column.
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(2, 5));
    QCOMPARE(m_clicks->count(), 0);
    QCOMPARE(m_grid->GetRowEx(), 5);

    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(2, 5));
    QCOMPARE(m_clicks->count(), 1);
    QCOMPARE(m_grid->gridModel().currentCol(), 2);
}

void SectionGridTest::pressOnTheCurrentCellFiresAgain()
{
    // A click on the cell that is already current still fires, so every pick notifies.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(1, 0));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(1, 0));
    QCOMPARE(m_clicks->count(), 2);
    QCOMPARE(m_grid->GetRowEx(), 0);

    // A right click is no pick.
    QTest::mouseClick(m_grid->viewport(), Qt::RightButton, {}, cellPoint(1, 3));
    QCOMPARE(m_clicks->count(), 2);
    QCOMPARE(m_grid->GetRowEx(), 0);
}

void SectionGridTest::doubleClickFiresOnce()
{
    // What the platform delivers for a double click: press, release, double click, release.
    const QPoint at = cellPoint(1, 4);
    // The sequence is built by hand in the platform's order; the double-click event must not add a
    // second notification.
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, m_grid->viewport()->mapToGlobal(at),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_grid->viewport(), &second);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(m_clicks->count(), 1);
    QCOMPARE(m_grid->GetRowEx(), 4);
}

void SectionGridTest::dragSelectsARangeAndFiresOnce()
{
    // A drag from (1,3) to (2,6) leaves the current cell where the press was and selects a 2 by 4
    // block, eight cells, firing only once on release.
    QTest::mousePress(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(1, 3));
    QMouseEvent drag(QEvent::MouseMove, cellPoint(2, 6),
                     m_grid->viewport()->mapToGlobal(cellPoint(2, 6)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_grid->viewport(), &drag);
    QTest::mouseRelease(m_grid->viewport(), Qt::LeftButton, {}, cellPoint(2, 6));

    QCOMPARE(m_clicks->count(), 1);
    QCOMPARE(m_grid->GetRowEx(), 3);
    QCOMPARE(m_grid->gridModel().currentCol(), 1);
    QCOMPARE(m_grid->gridModel().selection(), (tarvel::sections::GridRange {1, 3, 2, 6}));
    QCOMPARE(m_grid->selectionModel()->selectedIndexes().size(), 8);
}

void SectionGridTest::pressOnTheFixedColumnDoesNothing()
{
    // The click goes to the middle of row 5 in the vertical header, which is the fixed column.
    QHeaderView *fixed = m_grid->verticalHeader();
    const QPoint at(fixed->width() / 2,
                    fixed->sectionViewportPosition(5) + fixed->sectionSize(5) / 2);
    QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(m_clicks->count(), 0);
    QCOMPARE(m_grid->GetRowEx(), 0);
    QCOMPARE(m_grid->gridModel().currentCol(), 1);
}

void SectionGridTest::keyboardMovesFireOncePerMove()
{
    QTest::keyClick(m_grid.get(), Qt::Key_Up); // at the first row: no move
    QTest::keyClick(m_grid.get(), Qt::Key_Left); // the fixed column is never current
    QCOMPARE(m_clicks->count(), 0);

    QTest::keyClick(m_grid.get(), Qt::Key_Down);
    QCOMPARE(m_clicks->count(), 1);
    QCOMPARE(m_grid->GetRowEx(), 1);

    // Ctrl+End jumps to the last row and scrolls so that the scroll bar value equals the model's
    // top row.
    QTest::keyClick(m_grid.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m_clicks->count(), 2);
    QCOMPARE(m_grid->GetRowEx(), CatalogueRows - 1);
    QCOMPARE(m_grid->verticalScrollBar()->value(), m_grid->gridModel().topRow());

    // Keys the grid does not navigate with stay with the window.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_grid.get(), &enter);
    // An unaccepted key event is passed on to the parent window.
    QVERIFY(!enter.isAccepted());
    QCOMPARE(m_clicks->count(), 2);
}

void SectionGridTest::wheelNotchMovesOneRowInAFocusedGrid()
{
    // The window must be active for the grid's focus to count on the offscreen platform.
    m_grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));
    m_grid->clearFocus();
    sendWheel(-120); // a grid without the focus ignores the wheel
    QCOMPARE(m_clicks->count(), 0);

    m_grid->setFocus();
    QVERIFY(m_grid->hasFocus());

    sendWheel(-120);
    QCOMPARE(m_clicks->count(), 1);
    QCOMPARE(m_grid->GetRowEx(), 1);
    sendWheel(120);
    QCOMPARE(m_clicks->count(), 2);
    QCOMPARE(m_grid->GetRowEx(), 0);
    sendWheel(120); // at the first row
    QCOMPARE(m_clicks->count(), 2);
    sendWheel(-60); // half a notch moves nothing until the other half comes
    QCOMPARE(m_clicks->count(), 2);
    sendWheel(-60);
    QCOMPARE(m_clicks->count(), 3);

    // GotoCell returns an empty string on success and an error text otherwise.
    QVERIFY(m_grid->GotoCell(1, CatalogueRows - 1).isEmpty());
    m_clicks->clear();
    sendWheel(-120); // at the last row
    QCOMPARE(m_clicks->count(), 0);
    QCOMPARE(m_grid->GetRowEx(), CatalogueRows - 1);
}

void SectionGridTest::focusScrollBarsAndLoadFireNothing()
{
    m_grid->activateWindow();
    m_grid->setFocus(Qt::TabFocusReason);
    QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));

    // Moving the scroll bar changes only the top row, never the current row.
    m_grid->verticalScrollBar()->setValue(100);
    QCOMPARE(m_grid->gridModel().topRow(), 100);
    QCOMPARE(m_grid->GetRowEx(), 0);

    // A reload with a comma separator fires nothing, and numbers are then shown with the comma, as
    // in 2001,5.
    m_grid->load(catalogueSheet(), U',');
    QCOMPARE(m_clicks->count(), 0);
    QCOMPARE(m_grid->GetRowEx(), 0);
    QCOMPARE(m_grid->GetCellEx(1, 2), QStringLiteral("2001,5"));
}

void SectionGridTest::gotoCellScrollsTheLastRowIntoViewAndFiresTwice()
{
    QList<int> rowsSeen;
    // The lambda records the row at each notification, so the test sees that both notifications
    // come after the row has moved.
    connect(m_grid.get(), &SectionGrid::clicked, this,
            [&] { rowsSeen.append(m_grid->GetRowEx()); });

    // Sheet column 0 is the fixed column, and a jump to it still succeeds.
    QCOMPARE(m_grid->GotoCell(0, 378), QString());

    QCOMPARE(rowsSeen, (QList<int> {378, 378}));
    // Row 378 is shown whole at the bottom, and the grid scrolled no further than that needs:
    // the row above the model's first row is not shown whole.
    const int top = m_grid->gridModel().topRow();
    QCOMPARE(m_grid->verticalScrollBar()->value(), top);
    QVERIFY(m_grid->visualRect(m_grid->cellIndex(1, 378)).bottom() < m_grid->viewport()->height());
    QVERIFY(m_grid->visualRect(m_grid->cellIndex(1, top)).top() >= 0);
    QVERIFY(m_grid->visualRect(m_grid->cellIndex(1, top - 1)).top() < 0);
    QCOMPARE(m_grid->gridModel().lastFullRow(), 378);

    // A family start above the rows shown becomes the first row shown.
    QCOMPARE(m_grid->GotoCell(0, 48), QString());
    QCOMPARE(m_grid->rowAt(1), 48);
    // Row 400 is outside the catalogue: the call returns the error text and the current row stays
    // at 48.
    QCOMPARE(m_grid->GotoCell(0, 400), QStringLiteral("Grid index out of range"));
    QCOMPARE(m_grid->GetRowEx(), 48);
}

void SectionGridTest::currentRowIsSkyBlueAndCurrentCellHighlighted()
{
    QVERIFY(m_grid->GotoCell(1, 2).isEmpty());
    const QImage image = m_grid->viewport()->grab().toImage();
    const auto pixelIn = [&](int col, int row) {
        const QRect cell = m_grid->visualRect(m_grid->cellIndex(col, row));
        // The pixel is taken two pixels in from the top-right corner of the cell.
        return image.pixelColor(cell.right() - 2, cell.top() + 2); // away from the text
    };

    // Other cells in the current row use this fixed colour, the current cell uses the palette's
    // highlight, and other rows use the base colour.
    QCOMPARE(pixelIn(2, 2), QColor(166, 202, 240));
    QCOMPARE(pixelIn(1, 2), m_grid->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(pixelIn(2, 3), m_grid->palette().color(QPalette::Active, QPalette::Base));
}

void SectionGridTest::fixedColumnStaysWhenScrollingSideways()
{
    m_grid->load(catalogueSheet(CatalogueRows, 4), U'.');
    QHeaderView *fixed = m_grid->verticalHeader();
    const QRect fixedBefore = fixed->geometry();
    QCOMPARE(fixed->width(), 64);
    QVERIFY(m_grid->horizontalScrollBar()->maximum() > 0);

    // Scroll value 2 gives a left column of 3, because sheet column 1 is the first scrolling
    // column.
    m_grid->horizontalScrollBar()->setValue(2);

    QCOMPARE(m_clicks->count(), 0);
    QCOMPARE(m_grid->gridModel().leftCol(), 3);
    QCOMPARE(fixed->geometry(), fixedBefore);
    QVERIFY(fixed->isVisible());
    QCOMPARE(m_grid->columnAt(1), 2); // the view's column 2 is table column 3
    const QImage image = m_grid->grab().toImage();
    const QPoint inFixed = fixed->geometry().topLeft() + QPoint(fixed->width() - 4, 3);
    // The fixed column is painted in the Button colour, sampled four pixels inside its right edge.
    QCOMPARE(image.pixelColor(inFixed),
             m_grid->palette().color(QPalette::Active, QPalette::Button));

    // A move of the current cell, which is in a scrolled-away column, brings it back into view.
    QVERIFY(m_grid->GotoCell(0, 5).isEmpty());
    // The current cell is still in sheet column 1, which is scrolled out of view, so moving only
    // the row scrolls back to 0.
    QCOMPARE(m_grid->horizontalScrollBar()->value(), 0);
}

void SectionGridTest::aColumnWiderThanTheGridShowsItsLeftEdge()
{
    // A fourth column three times as wide as the scrolling area, last in the grid.
    tarvel::sections::Sheet sheet = catalogueSheet(CatalogueRows, 1);
    sheet.columnWidths = {64, 64, 64, 3 * m_grid->viewport()->width()};
    m_grid->load(sheet, U'.');
    m_grid->setFocus();
    // Two presses of Right take the current column from 1 to 3.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(m_grid.get(), Qt::Key_Right);
    QCOMPARE(m_grid->gridModel().currentCol(), 3);
    QCOMPARE(m_grid->gridModel().leftCol(), 3);
    // Its left edge, where its text begins, stands at the left of the scrolling area.
    QCOMPARE(m_grid->visualRect(m_grid->cellIndex(3, 0)).left(), 0);
    // The offset equals the position of view section 2, which is sheet column 3, so the wide
    // column is shown from its left edge and not scrolled on to its right end.
    QCOMPARE(m_grid->horizontalHeader()->offset(), m_grid->horizontalHeader()->sectionPosition(2));

    // Back and forth by the scroll bar, it still shows from its left edge.
    m_grid->horizontalScrollBar()->setValue(0);
    m_grid->horizontalScrollBar()->setValue(m_grid->horizontalScrollBar()->maximum());
    QCOMPARE(m_grid->visualRect(m_grid->cellIndex(3, 0)).left(), 0);
}

void SectionGridTest::belowTheEmptyRowsTheGridIsEmptyToo()
{
    // As after a failed load: ten empty rows, and room below them.
    SectionGrid empty;
    empty.resize(241, 285);
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    const QImage image = empty.grab().toImage();
    QHeaderView *fixed = empty.verticalHeader();
    // The sample point is 10 pixels below the last header row, and the check confirms it still
    // falls inside the header's geometry.
    const int belowRows = fixed->geometry().top() + fixed->length() + 10;
    QVERIFY(belowRows < fixed->geometry().bottom());
    const QColor base = empty.palette().color(QPalette::Active, QPalette::Base);
    // Under the fixed column as under the other cells.
    QCOMPARE(image.pixelColor(fixed->geometry().left() + fixed->width() / 2, belowRows), base);
    QCOMPARE(image.pixelColor(empty.viewport()->geometry().left() + 20, belowRows), base);
    // The fixed cells themselves keep their face.
    QCOMPARE(image.pixelColor(fixed->geometry().left() + 4, fixed->geometry().top() + 4),
             empty.palette().color(QPalette::Active, QPalette::Button));
}

void SectionGridTest::cellsAreReadableByScreenReaders()
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_grid.get());
    QVERIFY(table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    // Accessible rows match the sheet's rows. Accessible column 0 is sheet column 1, and a row's
    // description is the text of its fixed column.
    QCOMPARE(cells->rowCount(), CatalogueRows);
    QAccessibleInterface *jx = cells->cellAt(5, 0);
    QVERIFY(jx);
    QCOMPARE(jx->text(QAccessible::Name), m_grid->GetCellEx(1, 5));
    QVERIFY(jx->rect().isValid());
    QCOMPARE(cells->rowDescription(5), QStringLiteral("HEA 200"));
}

void SectionGridTest::sizesComeFromTheModel()
{
    // Before any load: 10 rows of 22 px, three columns of 64 px, the first one fixed.
    SectionGrid empty;
    // There are two view columns because the first of the three columns is drawn by the vertical
    // header.
    QCOMPARE(empty.verticalHeader()->count(), 10);
    QCOMPARE(empty.horizontalHeader()->count(), 2);
    QCOMPARE(empty.rowHeight(9), 22);
    QCOMPARE(empty.columnWidth(1), 64);
    QCOMPARE(empty.verticalHeader()->width(), 64);

    // The first width, 120, becomes the header's width, the others become view columns 0 to 2, and
    // a width of zero is kept.
    tarvel::sections::Sheet sheet = catalogueSheet(4, 1);
    sheet.rowHeights = {30, 15, 22, 22};
    sheet.columnWidths = {120, 80, 40, 0};
    m_grid->load(sheet, U'.');
    QCOMPARE(m_grid->verticalHeader()->count(), 4);
    QCOMPARE(m_grid->rowHeight(0), 30);
    QCOMPARE(m_grid->rowHeight(1), 15);
    QCOMPARE(m_grid->verticalHeader()->width(), 120);
    QCOMPARE(m_grid->columnWidth(0), 80);
    QCOMPARE(m_grid->columnWidth(1), 40);
    QCOMPARE(m_grid->columnWidth(2), 0);
}

// QTEST_MAIN runs the slots in order, with init and cleanup around each test, and the moc include
// supplies the Q_OBJECT code.
QTEST_MAIN(SectionGridTest)
#include "section_grid_test.moc"
