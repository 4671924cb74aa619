#include "main/section_grid_cell_painter.h"

#include <QPainter>
#include <QtMath>

namespace tarvel::ui {

namespace {

// The gap between a text and the cell's left and bottom edges.
constexpr int TextMarginLeft = 2;
constexpr int TextMarginBottom = 2;

// A grid line is one pixel at 100 %; at other scales, a whole number of device pixels, the same
// for every line, so none comes out doubled.
int lineWidth(qreal scale)
{
    return qMax(1, qFloor(scale + 1e-6));
}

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
    const QRectF ground = paintCellGround(painter, option.rect, background, m_gridColour);
    painter->setPen(foreground);
    painter->setFont(option.font);
    drawCellText(painter, ground, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QRectF paintCellGround(QPainter *painter, const QRect &cell, const QColor &ground,
                       const QColor &lines)
{
    // Where the cell's edges fall on the device, rounded to whole pixels. Two cells that share
    // an edge round it alike, so neither a gap nor an overlap opens between them.
    const QTransform toDevice = painter->deviceTransform();
    if (!toDevice.isInvertible() || toDevice.type() > QTransform::TxScale) {
        painter->fillRect(cell.adjusted(0, 0, -1, -1), ground);
        painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), lines);
        painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width() - 1, 1), lines);
        return QRectF(cell.adjusted(0, 0, -1, -1));
    }
    const QRectF edges = toDevice.mapRect(QRectF(cell));
    const int left = qRound(edges.left());
    const int top = qRound(edges.top());
    const int right = qRound(edges.right());
    const int bottom = qRound(edges.bottom());
    const int lineX = lineWidth(toDevice.m11());
    const int lineY = lineWidth(toDevice.m22());
    const QRect inside(left, top, right - left - lineX, bottom - top - lineY);

    painter->save();
    // From here on, one unit is one device pixel.
    painter->setWorldTransform(toDevice.inverted() * painter->worldTransform());
    painter->fillRect(inside, ground);
    painter->fillRect(QRect(right - lineX, top, lineX, bottom - top), lines);
    painter->fillRect(QRect(left, bottom - lineY, right - left - lineX, lineY), lines);
    painter->restore();
    return toDevice.inverted().mapRect(QRectF(inside));
}

void drawCellText(QPainter *painter, const QRectF &ground, const QString &text)
{
    if (text.isEmpty())
        return;
    painter->save();
    painter->setClipRect(ground, Qt::IntersectClip);
    painter->drawText(ground.adjusted(TextMarginLeft, 0, 0, -TextMarginBottom),
                      Qt::AlignLeft | Qt::AlignBottom, text);
    painter->restore();
}

} // namespace tarvel::ui
