#pragma once

// The μ–n chart: the standard's curve and the exact curve of a frame (its mode, its beams' far
// end, its column and foot), n on a logarithmic axis from 0.01 to 100, with the present n marked
// on both. Every point is the stability library's check of the frame with beams of that n, so
// the curves and the marks are the same numbers as the window's. It paints onto any QPainter,
// so the check window and the calculation sheet draw the same chart; sizes are in the painter's
// logical units, pixels at 96 dpi.

#include "check/frame_check.h"
#include "check/mu_curves.h"
#include "stability/column_check.h"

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
    // The frame of the present check; its top beams are replaced by beams of each n sampled.
    stability::ColumnCheckInput frame;
    // The frame in words ("ригели на подвижни опори"), and the legend's two parts of it: the
    // beams' far end, which names the exact curve, and the mode and base, on a line of their
    // own (none for the frame as drawn).
    QString framePhrase;
    QString farEndPhrase;
    QString conditions;
    std::optional<double> n; // the present n, marked when it lies on the axis
    QChar separator = u'.';
};

// The chart of a press's frame check.
ChartInput chartInput(const PressRecord &record, const FrameCheck &check);

class MuChart
{
public:
    static constexpr double MinN = ChartMinN;
    static constexpr double MaxN = ChartMaxN;

    explicit MuChart(const ChartInput &input);

    // Draws the whole chart, titles and legend included, inside the area. The font's pixel size
    // sets the size of every text; lines keep their widths whatever the painter's scale.
    void paint(QPainter &painter, const QRectF &area, const QFont &font) const;

    // The range of the μ axis: from the base's least μ to a round value above the marks.
    double muMin() const { return m_muMin; }
    double muMax() const { return m_muMax; }
    double muStep() const { return m_muStep; }
    // Where the marks sit: the check of the frame itself; NaN when n is off the axis or the
    // value is not defined.
    double standardAtN() const { return m_standardAtN; }
    double exactAtN() const { return m_exactAtN; }

    // What the chart shows, in words for a screen reader: its two curves and their μ at the
    // present n, or that n lies off the chart.
    QString description() const;

private:
    bool onAxis() const;

    ChartInput m_input;
    Curve m_standard;
    Curve m_exact;
    QString m_formula; // the standard's curve in the legend
    double m_muMin = 0;
    double m_muMax = 0;
    double m_muStep = 0;
    double m_standardAtN = 0;
    double m_exactAtN = 0;
};

} // namespace tarvel::check
