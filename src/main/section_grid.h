#pragma once

// A section grid on the screen: shows a GridModel as a table whose first column, the
// designations, is fixed, and turns the user's mouse, keyboard and wheel input into moves of
// the model's current cell. The model decides what fires the click notification; this widget
// re-emits every firing as clicked(), synchronously, also from inside GotoCell.
//
// Scrolling goes both ways: the model's first row and column drive the scroll bars, and the
// scroll bars, which move no current cell and fire nothing, drive the model.

#include "sections/grid_model.h"
#include "sections/sheet.h"

#include <QString>
#include <QTableView>

namespace tarvel::ui {

class SectionGridTable;
class SectionGridFixedColumn;

class SectionGrid : public QTableView
{
    Q_OBJECT

public:
    explicit SectionGrid(QWidget *parent = nullptr);
    ~SectionGrid() override;

    sections::GridModel &gridModel() { return m_grid; }
    const sections::GridModel &gridModel() const { return m_grid; }

    // Shows the sheet's texts, written with the decimal separator, and its sizes. Fires nothing.
    void load(const sections::Sheet &sheet, char32_t decimalSeparator);

    // The view's index of a scrolling cell, (column, row) as in the model; invalid for the fixed
    // column, whose cells are the row headers.
    QModelIndex cellIndex(int col, int row) const;

    int GetRowEx() const { return m_grid.GetRowEx(); }
    QString GetCellEx(int col, int row) const;
    // Returns the error's message, or an empty text when the move succeeded.
    QString GotoCell(int col, int row);

Q_SIGNALS:
    // The grid's click notification. It hides QAbstractItemView's clicked(QModelIndex), which
    // this grid never emits: presses reach the model instead.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void onGridChanged(unsigned changes);
    void applySizes();
    void showCursor();
    void showScrollPosition();
    void onScrollBarMoved();
    void showFirstColumnFromItsLeftEdge();
    void useFixedFont();

    sections::GridModel m_grid;
    SectionGridTable *m_table = nullptr;
    SectionGridFixedColumn *m_fixedColumn = nullptr;
    bool m_pushingScroll = false; // the scroll bars are being set from the model
    int m_wheelDelta = 0; // a part of a wheel notch, from fine-grained wheels
};

} // namespace tarvel::ui
