#include "main/section_grid_cell_painter.h"

#include <QPainter>

namespace tarvel::ui {

namespace {

// The gap between a text and the cell's left and bottom edges.
constexpr int TextMarginLeft = 2;
constexpr int TextMarginBottom = 2;

} // namespace

SectionGridCellPainter::SectionGridCellPainter(const sections::GridModel &grid, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_grid(grid)
{ }

void SectionGridCellPainter::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const int col = index.column() + sections::GridModel::FixedCols;
    const int row = index.row();
    // The highlight keeps its colour when the grid loses the focus, so that each grid shows
    // its pick at all times.
    const QPalette &palette = option.palette;
    QColor background = palette.color(QPalette::Active, QPalette::Base);
    QColor foreground = palette.color(QPalette::Active, QPalette::Text);
    if (m_grid.selection().contains(col, row)) {
        background = palette.color(QPalette::Active, QPalette::Highlight);
        foreground = palette.color(QPalette::Active, QPalette::HighlightedText);
    } else if (row == m_grid.GetRowEx()) {
        background = ActiveRowColour;
    }

    painter->save();
    painter->fillRect(option.rect, background);
    painter->setPen(foreground);
    painter->setFont(option.font);
    drawCellText(painter, option.rect, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void drawCellText(QPainter *painter, const QRect &cell, const QString &text)
{
    if (text.isEmpty())
        return;
    painter->save();
    painter->setClipRect(cell, Qt::IntersectClip);
    painter->drawText(cell.adjusted(TextMarginLeft, 0, 0, -TextMarginBottom),
                      Qt::AlignLeft | Qt::AlignBottom, text);
    painter->restore();
}

} // namespace tarvel::ui
