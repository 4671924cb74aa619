/*
 * Draws the μ–n chart of a frame check. The constructor samples both curves once, checks the frame
 * itself for the marks at the present n (only when that n lies between MinN and MaxN), picks the
 * legend's text for the standard's formula, and fixes the μ axis from the marks. paint and
 * description read only what the constructor stored. paint first sizes the plot from the font's
 * metrics, then draws in layers: grid, axes and labels, the curves clipped to the plot, the guide
 * line with its marks, and last the legend.
 */
#include "check/mu_chart.h"

#include "check/check_texts.h"
#include "check/frame_texts.h"
#include "check/mu_curves.h"
#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

const QColor StandardColour(28, 78, 160);
const QColor ExactColour(192, 40, 28);
const QColor MajorGrid(200, 204, 210);
const QColor MinorGrid(232, 234, 238);
const QColor AxisColour(60, 60, 60);
const QColor GuideColour(120, 120, 120);

struct MuAxis
{
    double min;
    double max;
    double step;
};

// The μ axis starts at the least μ the frame can have: 2 on a hinged foot in a sway frame, 1 on
// a fixed or elastic one, ½ in a braced frame. Where μ grows without bound as n falls, the axis
// takes the first of a few round tops that holds the marks.
MuAxis muAxis(const stability::ColumnCheckInput &frame, double highestMark)
{
    // A braced frame's axis is fixed at ½ to 1, whatever the marks; marks above its top are
    // dropped in paint.
    if (frame.mode == stability::Mode::Braced)
        return {0.5, 1.0, 0.1};
    // A foot that is not a BaseSupport is treated as elastic.
    const auto *base = std::get_if<stability::BaseSupport>(&frame.foot);
    const stability::Support support = base ? base->support : stability::Support::Elastic;
    if (support == stability::Support::Fixed)
        return {1.0, 2.0, 0.1};
    static constexpr std::array<MuAxis, 5> hingedTops {
        {{2, 6, 0.5}, {2, 8, 1}, {2, 10, 1}, {2, 14, 2}, {2, 20, 2}}};
    static constexpr std::array<MuAxis, 7> elasticTops {
        {{1, 2, 0.1}, {1, 3, 0.2}, {1, 4, 0.5}, {1, 6, 0.5}, {1, 8, 1}, {1, 11, 1}, {1, 21, 2}}};
    // Takes the first top that clears the highest mark by 4 %. For an elastic foot with a mark at
    // 3.8: 3.8·1.04 = 3.95 ≤ 4, so the axis is 1 to 4 in steps of 0.5. With no marks (highest 0)
    // it takes the lowest top. Above every top it keeps the last, and the marks above it are
    // dropped.
    const auto pick = [highestMark](const auto &tops) {
        for (const MuAxis &axis : tops) {
            if (!(highestMark * 1.04 > axis.max))
                return axis;
        }
        return tops.back();
    };
    return support == stability::Support::Hinged ? pick(hingedTops) : pick(elasticTops);
}

QPen linePen(const QColor &colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    // Flat caps end a tick exactly at its end point rather than half a width past it.
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(false);
    return pen;
}

// Maps n and μ into the plot's rectangle.
class Mapping
{
public:
    Mapping(const QRectF &plot, const MuAxis &axis)
        : m_plot(plot)
        , m_axis(axis)
    { }

    // Logarithmic: the share is log(n/MinN) over log(MaxN/MinN). MinN maps to the left edge, MaxN
    // to the right edge, and their geometric mean to the middle.
    double x(double n) const
    {
        const double share
            = std::log10(n / MuChart::MinN) / std::log10(MuChart::MaxN / MuChart::MinN);
        return m_plot.left() + share * m_plot.width();
    }
    double y(double mu) const
    {
        // Linear, measured upwards from the bottom edge: on an axis of 1 to 4, μ = 2.5 sits at
        // half the height.
        return m_plot.bottom() - (mu - m_axis.min) / (m_axis.max - m_axis.min) * m_plot.height();
    }
    QPointF point(double n, double mu) const { return {x(n), y(mu)}; }

private:
    QRectF m_plot;
    MuAxis m_axis;
};

QPainterPath curvePath(const Curve &curve, const Mapping &map)
{
    QPainterPath path;
    bool drawing = false;
    // A non-finite μ ends the current stroke, and the next finite point starts a new subpath with
    // moveTo. An undefined stretch, or the NaN the standard curve puts where its formula changes,
    // therefore leaves a gap rather than a joining line.
    for (std::size_t i = 0; i < curve.n.size(); ++i) {
        const double mu = curve.mu[i];
        if (!std::isfinite(mu)) {
            drawing = false;
            continue;
        }
        const QPointF point = map.point(curve.n[i], mu);
        if (drawing)
            path.lineTo(point);
        else
            path.moveTo(point);
        drawing = true;
    }
    return path;
}

// A line along a pixel edge: at the painter's scale 1 a one-unit line at a whole coordinate
// lights exactly one row of pixels.
double snap(double v)
{
    return std::round(v);
}

// The decades are written to two decimals, the same form the description uses for the axis's ends.
QString decadeLabel(double n, QChar separator)
{
    return decimalsText(n, 2, separator);
}

} // namespace

ChartInput chartInput(const PressRecord &record, const FrameCheck &check)
{
    return {.frame = check.input,
            .framePhrase = framePhrase(record, check),
            .farEndPhrase = farEndPhrase(check.choice.farEnd, record.twoBeams),
            .conditions = frameConditions(record, check),
            .n = record.n,
            .separator = record.separator};
}

MuChart::MuChart(const ChartInput &input)
    : m_input(input)
    , m_standard(standardCurve(input.frame))
    , m_exact(exactCurve(input.frame))
{
    // NaN means no mark; they stay so unless n lies on the axis and the value is defined.
    m_standardAtN = NaN;
    m_exactAtN = NaN;
    // Starts at 0, so with no finite mark muAxis picks the lowest top.
    double highest = 0;
    const stability::ColumnCheck present = stability::checkColumn(input.frame);
    if (onAxis()) {
        m_standardAtN = present.code.defined ? present.code.mu : NaN;
        m_exactAtN = present.exact.defined ? present.exact.mu : NaN;
        for (const double mark : {m_standardAtN, m_exactAtN}) {
            if (std::isfinite(mark))
                highest = std::max(highest, mark);
        }
    }
    // The legend names the standard's formula by the present check's, else by the curve's.
    stability::CodeMu code = present.code;
    if (!code.defined)
        code = stability::checkColumn(frameAtN(input.frame, 1.0)).code;
    if (!code.defined)
        m_formula = u"БДС"_s;
    else if (code.formula.rfind("sway-single", 0) == 0)
        m_formula = u"БДС: "_s + formulaSymbols(code, input.separator);
    else if (input.frame.mode == stability::Mode::Braced)
        m_formula = u"БДС: μ(p, n) за непреместваеми възли"_s;
    else
        m_formula = u"БДС: μ(p, n) за многоетажна рамка"_s;
    const MuAxis axis = muAxis(input.frame, highest);
    m_muMin = axis.min;
    m_muMax = axis.max;
    m_muStep = axis.step;
}

bool MuChart::onAxis() const
{
    // False when there is no present n.
    return m_input.n && *m_input.n >= MinN && *m_input.n <= MaxN;
}

QString MuChart::description() const
{
    const QChar sep = m_input.separator;
    const QString shows = u"μ по БДС и точното μ (%1) в зависимост от n, от %2 до %3."_s.arg(
        m_input.framePhrase, decimalsText(MinN, 2, sep), decimalsText(MaxN, 2, sep));
    if (!m_input.n)
        return shows;
    // n is written to four significant figures here, to three on the chart itself.
    const QString n = significantText(*m_input.n, 4, sep);
    if (!onAxis())
        return shows + u" n = %1 е извън графиката."_s.arg(n);
    const QString standard = std::isfinite(m_standardAtN)
        ? u"μ по БДС = %1"_s.arg(hundredthsText(m_standardAtN, sep))
        : u"μ по БДС не е определено"_s;
    const QString exact = std::isfinite(m_exactAtN)
        ? u"точно μ = %1"_s.arg(hundredthsText(m_exactAtN, sep))
        : u"точното μ не е определено"_s;
    return shows + u" При n = %1: %2, %3."_s.arg(n, standard, exact);
}

void MuChart::paint(QPainter &painter, const QRectF &area, const QFont &font) const
{
    painter.save();
    const QChar sep = m_input.separator;
    const MuAxis axis {m_muMin, m_muMax, m_muStep};
    // Steps of 0.1 and 0.5 need one decimal; whole steps need none.
    const int muDecimals = m_muStep < 1 ? 1 : 0;

    QFont small = font;
    const QFont bold = platform::boldFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const double gap = std::round(line * 0.4);

    // Room for the tick labels and the titles around the plot.
    double muLabelWidth = 0;
    // The 1e-9 tolerance keeps the top value despite the sum drifting: adding 0.1 ten times to 1
    // falls just short of 2.
    for (double mu = axis.min; mu <= axis.max + 1e-9; mu += axis.step)
        muLabelWidth
            = std::max(muLabelWidth, metrics.horizontalAdvance(decimalsText(mu, muDecimals, sep)));
    // The left margin holds the widest μ label, a gap on each side of it, and the 4-unit tick.
    const double left = area.left() + snap(muLabelWidth + 2 * gap + 4);
    const double top = area.top() + snap(line * 1.5);
    // Half the width of "100" leaves room for the last decade label, which is centred on the
    // plot's right edge.
    const double right = area.right() - snap(metrics.horizontalAdvance(u"100"_s) / 2 + gap);
    // The bottom margin holds two lines, the decade labels and the n title, plus the 4-unit tick.
    const double bottom = area.bottom() - snap(2 * line + 2 * gap + 4);
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    const Mapping map(plot, axis);

    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Grid: light lines at 2…9 within each decade, stronger ones at the decades and μ steps.
    const double minDecade = std::log10(MinN);
    const double maxDecade = std::log10(MaxN);
    painter.setPen(linePen(MinorGrid, 1));
    // The bound maxDecade − 0.5 tolerates rounding in the logs and leaves out the last decade,
    // whose 2…9 would lie beyond MaxN.
    for (double decade = minDecade; decade < maxDecade - 0.5; decade += 1) {
        for (int k = 2; k <= 9; ++k) {
            const double x = snap(map.x(k * std::pow(10.0, decade)));
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }
    // The minor μ lines fall halfway between the steps.
    for (double mu = axis.min + axis.step / 2; mu < axis.max; mu += axis.step) {
        const double y = snap(map.y(mu));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(linePen(MajorGrid, 1));
    // Only the inner decades and μ steps get major lines; the edges are drawn by the frame around
    // the plot.
    for (double decade = minDecade + 1; decade < maxDecade - 0.5; decade += 1) {
        const double x = snap(map.x(std::pow(10.0, decade)));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (double mu = axis.min + axis.step; mu < axis.max - 1e-9; mu += axis.step) {
        const double y = snap(map.y(mu));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    // Axes: the frame, ticks outwards and their labels.
    painter.setPen(linePen(AxisColour, 1));
    painter.drawRect(plot);
    painter.setFont(small);
    painter.setPen(Qt::black);
    // The +0.5 bound includes the last decade, so both ends of the axis get a tick and a label.
    for (double decade = minDecade; decade <= maxDecade + 0.5; decade += 1) {
        const double n = std::pow(10.0, decade);
        const double x = snap(map.x(n));
        painter.setPen(linePen(AxisColour, 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        if (decade < maxDecade - 0.5) {
            for (int k = 2; k <= 9; ++k) {
                const double xk = snap(map.x(k * n));
                painter.drawLine(QPointF(xk, plot.bottom()), QPointF(xk, plot.bottom() + 2));
            }
        }
        const QString label = decadeLabel(n, sep);
        const double width = metrics.horizontalAdvance(label);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - width / 2 - 2, plot.bottom() + 4 + gap / 2, width + 4, line),
                         Qt::AlignCenter, label);
    }
    for (double mu = axis.min; mu <= axis.max + 1e-9; mu += axis.step) {
        const double y = snap(map.y(mu));
        painter.setPen(linePen(AxisColour, 1));
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.setPen(Qt::black);
        // The labels are right-aligned to end a gap before the tick.
        painter.drawText(
            QRectF(area.left(), y - line / 2, plot.left() - 4 - gap - area.left(), line),
            Qt::AlignRight | Qt::AlignVCenter, decimalsText(mu, muDecimals, sep));
    }
    // Axis titles: μ above its axis, n under the decade labels.
    painter.setFont(bold);
    painter.drawText(QRectF(area.left(), area.top(), plot.left() - area.left() + gap, line * 1.2),
                     Qt::AlignRight | Qt::AlignTop, u"μ"_s);
    painter.setFont(small);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + gap + line, plot.width(), line + gap),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     u"n = Σ(J/L) на ригелите : (Jc/Lc),  логаритмична скала"_s);

    // The curves, clipped to the plot.
    painter.save();
    // Inset by half a unit so that the curves do not paint over the plot's frame.
    painter.setClipRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QPen standardPen = linePen(StandardColour, 1.6);
    // The dash pattern counts in pen widths: 6 widths on, 3 off.
    standardPen.setDashPattern({6, 3});
    painter.setPen(standardPen);
    painter.drawPath(curvePath(m_standard, map));
    painter.setPen(linePen(ExactColour, 1.8));
    painter.drawPath(curvePath(m_exact, map));
    painter.restore();

    // The present n: a guide line and both values.
    const bool marked = onAxis() && (std::isfinite(m_standardAtN) || std::isfinite(m_exactAtN));
    if (marked) {
        const double n = *m_input.n;
        const double x = map.x(n);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(linePen(GuideColour, 1, Qt::DashLine));
        // Screen y grows downwards, so the least y is the highest mark. The guide line runs from
        // the bottom up to it, kept inside the plot.
        double highestY = plot.bottom();
        for (const double mark : {m_standardAtN, m_exactAtN}) {
            if (std::isfinite(mark))
                highestY = std::min(highestY, map.y(mark));
        }
        highestY = std::max(highestY, plot.top());
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, highestY));

        // The values beside their marks on the side with room, the n at the guide line's foot
        // on the other side, so that no text hides another or a mark.
        struct Mark
        {
            double mu;
            QColor colour;
            QString text;
            double top = 0; // of its label
        };
        std::vector<Mark> marks;
        for (const auto &[mu, colour] :
             {std::pair {m_standardAtN, StandardColour}, std::pair {m_exactAtN, ExactColour}}) {
            // Marks above the axis's top are left out; below the bottom cannot occur, since the
            // axis starts at the least μ.
            if (std::isfinite(mu) && mu <= axis.max)
                marks.push_back({mu, colour, u"μ = "_s + hundredthsText(mu, sep)});
        }
        const QFontMetricsF boldMetrics(bold);
        double labelWidth = 0;
        for (const Mark &mark : marks)
            labelWidth = std::max(labelWidth, boldMetrics.horizontalAdvance(mark.text) + 4);
        // The labels go right of the guide line when the widest one fits before the plot's right
        // edge.
        const bool labelsOnRight = x + 7 + labelWidth < plot.right() - 2;

        painter.setFont(small);
        const QString nText = u"n = "_s + significantText(n, 3, sep);
        const double nWidth = metrics.horizontalAdvance(nText) + 4;
        const bool nFitsLeft = x - gap / 2 - nWidth > plot.left() + 2;
        // When the labels are on the right, n goes left if it fits there. When they are on the
        // left, n always goes right.
        const bool nOnRight = labelsOnRight ? !nFitsLeft : true;
        const QRectF nBox(nOnRight ? x + gap / 2 : x - gap / 2 - nWidth, plot.bottom() - line - 3,
                          nWidth, line);
        painter.fillRect(nBox, QColor(255, 255, 255, 220));
        painter.setPen(GuideColour.darker(140));
        painter.drawText(nBox, Qt::AlignCenter, nText);

        // Each label centred on its mark, then pushed apart, top to bottom, and kept inside
        // the plot, above the n where it shares its side.
        std::sort(marks.begin(), marks.end(),
                  [](const Mark &a, const Mark &b) { return a.mu > b.mu; });
        // Labels must end above the n box when they share its side, else above the plot's bottom.
        const double lowest
            = (nOnRight == labelsOnRight ? nBox.top() - 1 : plot.bottom() - 1) - line;
        // Sorted by falling μ, so the labels run top to bottom. Each starts centred on its mark
        // and sits at least a line plus 1 below the one above. With a line of 16 and marks at y
        // 100 and 108, the tops 92 and 100 become 92 and 109.
        for (std::size_t i = 0; i < marks.size(); ++i) {
            marks[i].top = map.y(marks[i].mu) - line / 2;
            if (i > 0)
                marks[i].top = std::max(marks[i].top, marks[i - 1].top + line + 1);
        }
        // If the lowest label passes its limit, all of them move up together by the overshoot,
        // keeping their spacing.
        if (!marks.empty() && marks.back().top > lowest) {
            const double lift = marks.back().top - lowest;
            for (Mark &mark : marks)
                mark.top -= lift;
        }
        painter.setFont(bold);
        for (Mark &mark : marks) {
            // The clamp to the plot's top is the last step, so it overrides the lift.
            mark.top = std::max(mark.top, plot.top() + 1);
            const QPointF point = map.point(n, mark.mu);
            const QRectF box(labelsOnRight ? x + 7 : x - 7 - labelWidth, mark.top, labelWidth,
                             line);
            // A short leader where the label had to move off its mark's height.
            if (std::abs(box.center().y() - point.y()) > line / 2) {
                painter.setPen(linePen(mark.colour, 1));
                painter.drawLine(
                    point, QPointF(labelsOnRight ? box.left() : box.right(), box.center().y()));
            }
            painter.fillRect(box, QColor(255, 255, 255, 220));
            painter.setPen(mark.colour.darker(115));
            // One line whatever the face: a bold drawn by thickening a regular face lays out a
            // pixel wider than its advances, and a wrapped label would lose its value.
            QTextOption option((labelsOnRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            option.setWrapMode(QTextOption::NoWrap);
            painter.drawText(box, u" "_s + mark.text + u" "_s, option);
        }
        // The dots are drawn after every label, so no label's white fill covers a dot.
        for (const Mark &mark : marks) {
            painter.setPen(linePen(Qt::white, 1.2));
            painter.setBrush(mark.colour);
            painter.drawEllipse(map.point(n, mark.mu), 3.6, 3.6);
        }
        painter.restore();
    }

    // Legend, in the plot's upper right corner, which both curves leave free.
    painter.setFont(small);
    struct Entry
    {
        QString text;
        QPen pen;
        bool marker;
    };
    std::vector<Entry> entries {
        {m_formula, standardPen, false},
        {u"Точно решение: "_s + m_input.farEndPhrase, linePen(ExactColour, 1.8), false},
    };
    // The mode and base get a row without a line sample.
    if (!m_input.conditions.isEmpty())
        entries.push_back({m_input.conditions, Qt::NoPen, false});
    // Either a note that n is off the chart or a dot sample for the marks, never both.
    if (m_input.n && !onAxis())
        entries.push_back({u"n = %1 е извън графиката"_s.arg(significantText(*m_input.n, 3, sep)),
                           Qt::NoPen, false});
    else if (marked)
        entries.push_back({u"стойности при n от изчислението"_s, linePen(GuideColour, 1), true});
    const double sample = 26;
    double textWidth = 0;
    for (const Entry &entry : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
    // Hinted faces may draw a little wider than they measure: a few units to spare.
    const double legendWidth = gap + sample + gap + textWidth + 2 * gap;
    // The height is a gap at the top, one line per entry and half a gap below.
    const double legendHeight = gap + static_cast<double>(entries.size()) * line + gap / 2;
    // The legend sits a gap inside the plot's upper right corner; its edges are snapped and
    // antialiasing is switched off, so its border lies on whole pixels.
    const QRectF legend(snap(plot.right() - legendWidth - gap), snap(plot.top() + gap),
                        snap(legendWidth), snap(legendHeight));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(linePen(MajorGrid, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(legend);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        // Row i is centred half a line into its slot, below half a gap of top padding.
        const double y = legend.top() + gap / 2 + (static_cast<double>(i) + 0.5) * line;
        const double x = legend.left() + gap;
        if (entry.marker) {
            painter.setPen(linePen(Qt::white, 1.2));
            painter.setBrush(Qt::darkGray);
            painter.drawEllipse(QPointF(x + sample / 2, y), 3.6, 3.6);
        } else if (entry.pen.style() != Qt::NoPen) {
            painter.setPen(entry.pen);
            painter.drawLine(QPointF(x, y), QPointF(x + sample, y));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + sample + gap, y - line / 2, textWidth + 2, line),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
    painter.restore();
}

} // namespace tarvel::check
