#pragma once

// The fixed column of a section grid, the designations, drawn as the view's row headers: it
// stays in place when the cells scroll sideways, scrolls up and down with them, and takes no
// clicks, so a press on it neither moves the current cell nor selects a row.

#include <QColor>
#include <QHeaderView>

namespace tarvel::ui {

class SectionGridFixedColumn : public QHeaderView
{
    Q_OBJECT

public:
    explicit SectionGridFixedColumn(QWidget *parent = nullptr);

    // The colour of the lines between the cells, the same as the scrolling cells'.
    void setGridColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    // Sizes come from the workbook, never from the texts: measuring every designation's text
    // for a size hint nobody uses was most of a load's work.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QColor m_gridColour {Qt::lightGray};
};

} // namespace tarvel::ui
