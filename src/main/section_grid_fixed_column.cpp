#include "main/section_grid_fixed_column.h"

#include "main/section_grid_cell_painter.h"

#include <QPainter>

namespace tarvel::ui {

SectionGridFixedColumn::SectionGridFixedColumn(QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setFocusPolicy(Qt::NoFocus);
}

void SectionGridFixedColumn::setGridColour(const QColor &colour)
{
    m_gridColour = colour;
    viewport()->update();
}

QSize SectionGridFixedColumn::sectionSizeFromContents(int) const
{
    return {width(), defaultSectionSize()};
}

void SectionGridFixedColumn::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // Below the last row the grid is empty, on the ground of the scrolling cells beside it; the
    // header would carry its face on down.
    const int last = count() - 1;
    const int end = last < 0 ? 0 : sectionViewportPosition(last) + sectionSize(last);
    if (end >= viewport()->height())
        return;
    QPainter painter(viewport());
    painter.fillRect(QRect(0, end, viewport()->width(), viewport()->height() - end),
                     palette().color(QPalette::Active, QPalette::Base));
}

void SectionGridFixedColumn::paintSection(QPainter *painter, const QRect &rect,
                                          int logicalIndex) const
{
    // The fixed-cell style: button face, with the grid's lines on the right and bottom edges,
    // like the lines between the scrolling cells.
    painter->save();
    const QRectF ground = paintCellGround(
        painter, rect, palette().color(QPalette::Active, QPalette::Button), m_gridColour);
    painter->setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter->setFont(font());
    drawCellText(painter, ground,
                 model() ? model()->headerData(logicalIndex, Qt::Vertical).toString() : QString());
    painter->restore();
}

} // namespace tarvel::ui
