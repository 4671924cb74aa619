/*
 * Wraps a MuChart in a fixed-size widget that repaints it on white whenever new input arrives.
 */
#include "check/chart_view.h"

#include "platform/fonts.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

ChartView::ChartView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"ChartView"_s);
    setAccessibleName(u"Графика на μ в зависимост от n"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

void ChartView::setInput(const ChartInput &input)
{
    // Rebuilds the chart from the input and hands its description to screen readers.
    m_chart.emplace(input);
    setAccessibleDescription(m_chart->description());
    update();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The widget is marked opaque, so the whole rect is filled first; before setInput only this
    // white shows.
    painter.fillRect(rect(), Qt::white);
    if (m_chart)
        m_chart->paint(painter, QRectF(rect()).adjusted(6, 4, -8, -4), platform::tahoma(11));
}

} // namespace tarvel::check
