#pragma once

// Paints the scrolling cells of a section grid: the selection highlight on the current cell
// and the dragged range, sky blue on the rest of the current row, the text at the cell's
// bottom left, and the grid lines on each cell's right and bottom edges.

#include "sections/grid_model.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace tarvel::ui {

class SectionGridCellPainter : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The current row's colour outside the current cell.
    static constexpr QColor ActiveRowColour {166, 202, 240};

    SectionGridCellPainter(const sections::GridModel &grid, QObject *parent = nullptr);

    void setGridColour(const QColor &colour) { m_gridColour = colour; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const sections::GridModel &m_grid;
    QColor m_gridColour {Qt::lightGray};
};

// Paints a cell's ground with the grid lines on its right and bottom edges, in whole device
// pixels: at a fractional display scale every line is equally wide and each cell ends where the
// next begins. Returns the ground's rectangle, inside the lines, for the text.
QRectF paintCellGround(QPainter *painter, const QRect &cell, const QColor &ground,
                       const QColor &lines);

// Draws a cell's text as the grid shows every text: left-aligned, at the bottom, clipped.
void drawCellText(QPainter *painter, const QRectF &ground, const QString &text);

} // namespace tarvel::ui
