#pragma once

// Paints the scrolling cells of a section grid: the selection highlight on the current cell
// and the dragged range, sky blue on the rest of the current row, the text at the cell's
// bottom left. The grid lines are the view's.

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

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    const sections::GridModel &m_grid;
};

// Draws a cell's text as the grid shows every text: left-aligned, at the bottom, clipped.
void drawCellText(QPainter *painter, const QRect &cell, const QString &text);

} // namespace tarvel::ui
