#pragma once

// The μ–n chart: the standard's curve for a base and the exact curve for a far-end condition of
// the beams, n on a logarithmic axis from 0.01 to 100, with the present n marked on both. It
// paints onto any QPainter, so the check window and the calculation sheet draw the same chart;
// sizes are in the painter's logical units, pixels at 96 dpi.

#include "stability/exact_mu.h"

#include <QChar>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace tarvel::check {

struct ChartInput
{
    stability::Base base = stability::Base::Hinged;
    stability::FarEnd farEnd = stability::FarEnd::Roller;
    bool twoBeams = true;
    std::optional<double> n; // the present n, marked when it lies on the axis
    QChar separator = u'.';
};

// μ at sample points of n, evenly spaced on the logarithmic axis; NaN where undefined.
struct Curve
{
    std::vector<double> n;
    std::vector<double> mu;
};
Curve standardCurve(stability::Base base);
Curve exactCurve(stability::Base base, stability::FarEnd farEnd);

class MuChart
{
public:
    static constexpr double MinN = 0.01;
    static constexpr double MaxN = 100;

    explicit MuChart(const ChartInput &input);

    // Draws the whole chart, titles and legend included, inside the area. The font's pixel size
    // sets the size of every text; lines keep their widths whatever the painter's scale.
    void paint(QPainter &painter, const QRectF &area, const QFont &font) const;

    // The range of the μ axis: from the base's least μ to a round value above the marks.
    double muMin() const { return m_muMin; }
    double muMax() const { return m_muMax; }
    double muStep() const { return m_muStep; }
    // Where the marks sit, NaN when there is none.
    double standardAtN() const { return m_standardAtN; }
    double exactAtN() const { return m_exactAtN; }

    // What the chart shows, in words for a screen reader: its two curves and their μ at the
    // present n, or that n lies off the chart.
    QString description() const;

private:
    ChartInput m_input;
    Curve m_standard;
    Curve m_exact;
    double m_muMin = 0;
    double m_muMax = 0;
    double m_muStep = 0;
    double m_standardAtN = 0;
    double m_exactAtN = 0;
};

} // namespace tarvel::check
