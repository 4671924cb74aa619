#include "framewindow/frame_drawing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::framewindow {

namespace {

const QColor MemberColour(70, 70, 70);
const QColor ModeColour(25, 90, 200);
const QColor UnsafeColour(200, 30, 30);
const QColor StaleColour(150, 150, 150);
const QColor NoteColour(170, 90, 0);

// The positions of the column lines (x) and of the levels (y), in cm.
struct Grid
{
    std::vector<double> x, y;
};

Grid grid(const stability::FrameModel &model)
{
    Grid g;
    g.x.push_back(0);
    for (const double width : model.bays)
        g.x.push_back(g.x.back() + width);
    g.y.push_back(0);
    for (const stability::FrameStorey &storey : model.storeys)
        g.y.push_back(g.y.back() + storey.height);
    return g;
}

// The cubic with end values and end slopes (per unit length) at ξ over a member of length L.
double hermite(double xi, double length, double v0, double slope0, double v1, double slope1)
{
    const double xi2 = xi * xi, xi3 = xi2 * xi;
    return (1 - 3 * xi2 + 2 * xi3) * v0 + length * (xi - 2 * xi2 + xi3) * slope0
        + (3 * xi2 - 2 * xi3) * v1 + length * (xi3 - xi2) * slope1;
}

double rotation(const stability::FrameSolution &solution, std::size_t level, std::size_t line)
{
    return level < solution.rotations.size() && line < solution.rotations[level].size()
        ? solution.rotations[level][line]
        : 0;
}

} // namespace

std::vector<MemberShape> modeShapes(const stability::FrameModel &model,
                                    const stability::FrameSolution &solution, double amplitude,
                                    int samples)
{
    const Grid g = grid(model);
    // The sideways movement of every level.
    std::vector<double> sway(g.y.size(), 0);
    for (std::size_t s = 0; s < model.storeys.size(); ++s)
        sway[s + 1] = sway[s]
            + (s < solution.sways.size() ? solution.sways[s] : 0) * model.storeys[s].height;

    std::vector<MemberShape> shapes;
    // Displacements first, in the mode's own scale; the points are placed once it is known.
    std::vector<std::vector<QPointF>> moves;
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const double height = model.storeys[s].height;
        for (std::size_t l = 0; l < model.lines(); ++l) {
            // A clockwise rotation tilts a column's upward tangent to the right: du/dy = θ.
            MemberShape shape {.column = true, .storey = int(s), .index = int(l), .points = {}};
            std::vector<QPointF> move;
            for (int k = 0; k <= samples; ++k) {
                const double xi = double(k) / samples;
                move.emplace_back(hermite(xi, height, sway[s], rotation(solution, s, l),
                                          sway[s + 1], rotation(solution, s + 1, l)),
                                  0);
                shape.points.emplace_back(g.x[l], g.y[s] + xi * height);
            }
            shapes.push_back(std::move(shape));
            moves.push_back(std::move(move));
        }
        for (std::size_t b = 0; b < model.bays.size(); ++b) {
            // A clockwise rotation tilts a beam's rightward tangent down: dv/dx = −θ.
            MemberShape shape {.column = false, .storey = int(s), .index = int(b), .points = {}};
            std::vector<QPointF> move;
            const double width = model.bays[b];
            for (int k = 0; k <= samples; ++k) {
                const double xi = double(k) / samples;
                move.emplace_back(sway[s + 1],
                                  hermite(xi, width, 0, -rotation(solution, s + 1, b), 0,
                                          -rotation(solution, s + 1, b + 1)));
                shape.points.emplace_back(g.x[b] + xi * width, g.y[s + 1]);
            }
            shapes.push_back(std::move(shape));
            moves.push_back(std::move(move));
        }
    }
    double largest = 0;
    for (const auto &move : moves)
        for (const QPointF &d : move)
            largest = std::max(largest, std::hypot(d.x(), d.y()));
    const double factor = largest > 0 ? amplitude / largest : 0;
    for (std::size_t m = 0; m < shapes.size(); ++m)
        for (std::size_t k = 0; k < shapes[m].points.size(); ++k)
            shapes[m].points[k] += moves[m][k] * factor;
    return shapes;
}

double frameAspect(const stability::FrameModel &model)
{
    const Grid g = grid(model);
    const double height = g.y.back();
    return height > 0 ? std::max(g.x.back(), 1.0) / height : 1;
}

void paintFrame(QPainter &painter, const QRectF &area, const FrameResults &results,
                const DrawingStyle &style)
{
    const stability::FrameModel &model = results.frame.model;
    if (model.storeys.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(int(std::lround(style.fontPixels)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    // Room for the note above, the legend below, the labels and the base symbols around.
    const bool anyUnsafe = std::ranges::any_of(results.columns, &ColumnRow::unconservative);
    const double top = area.top() + line * (style.outOfDate ? 2.2 : 1.0);
    const double bottom = area.bottom() - line * (anyUnsafe ? 3.4 : 2.2) - 14;
    const double side = line * 1.8;
    const QRectF room(area.left() + side, top + line * 1.2, area.width() - 2 * side,
                      bottom - top - line * 1.2);
    const Grid g = grid(model);
    const double width = std::max(g.x.back(), 1.0), height = g.y.back();
    // The mode's largest movement: a twelfth of the frame's larger side, with room kept for it
    // on either side and above.
    const double amplitude = std::max(width, height) / 12;
    const double scale
        = std::min(room.width() / (width + 2 * amplitude), room.height() / (height + amplitude));
    if (!(scale > 0)) {
        painter.restore();
        return;
    }
    const double left = room.left() + (room.width() - g.x.back() * scale) / 2;
    // Centred both ways: a narrow view leaves room above and below the frame, not all above it.
    const double base = room.bottom() - (room.height() - (height + amplitude) * scale) / 2;
    const auto at = [&](double x, double y) { return QPointF(left + x * scale, base - y * scale); };

    if (style.outOfDate) {
        painter.setPen(NoteColour);
        painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 2),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         u"Остарял резултат: входните данни са променени и не могат да се "
                         "изчислят"_s);
    }

    // Members, unconservative columns in red.
    const auto unsafe = [&](std::size_t s, std::size_t l) {
        const std::size_t k = s * model.lines() + l;
        return k < results.columns.size() && results.columns[k].unconservative;
    };
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const bool red = unsafe(s, l) && !style.outOfDate;
            painter.setPen(QPen(red ? UnsafeColour : MemberColour, red ? 3.5 : 2.2));
            painter.drawLine(at(g.x[l], g.y[s]), at(g.x[l], g.y[s + 1]));
        }
        painter.setPen(QPen(MemberColour, 2.2));
        for (std::size_t b = 0; b < model.bays.size(); ++b)
            painter.drawLine(at(g.x[b], g.y[s + 1]), at(g.x[b + 1], g.y[s + 1]));
    }

    // Bases: a triangle turns, a hatched bar holds; an elastic base is a turning joint tied to
    // the ground by a spiral spring.
    const double symbol = std::clamp(line * 0.9, 8.0, 24.0);
    for (std::size_t l = 0; l < model.lines(); ++l) {
        const QPointF foot = at(g.x[l], 0);
        const auto kind
            = l < model.bases.size() ? model.bases[l].kind : stability::FrameBase::Kind::Fixed;
        painter.setPen(QPen(MemberColour, 1.4));
        painter.setBrush(Qt::NoBrush);
        const double ground = foot.y()
            + (kind == stability::FrameBase::Kind::Fixed        ? 0
                   : kind == stability::FrameBase::Kind::Hinged ? symbol
                                                                : symbol * 1.2);
        if (kind == stability::FrameBase::Kind::Hinged) {
            QPolygonF triangle;
            triangle << foot << foot + QPointF(-symbol * 0.6, symbol)
                     << foot + QPointF(symbol * 0.6, symbol);
            painter.drawPolygon(triangle);
        } else if (kind == stability::FrameBase::Kind::Elastic) {
            // A turn and a half outward from the joint, ending straight below it, on the ground.
            const double outer = symbol * 0.9;
            QPolygonF spiral;
            for (int k = 0; k <= 48; ++k) {
                const double t = k / 48.0, angle = M_PI / 2 - (1 - t) * 3 * M_PI;
                const double r = outer * (0.25 + 0.75 * t);
                spiral << foot + QPointF(r * std::cos(angle), r * std::sin(angle));
            }
            spiral << QPointF(foot.x(), ground);
            painter.drawPolyline(spiral);
            painter.setBrush(Qt::white);
            painter.drawEllipse(foot, symbol * 0.17, symbol * 0.17);
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawLine(QPointF(foot.x() - symbol, ground), QPointF(foot.x() + symbol, ground));
        for (int k = 0; k < 5; ++k) {
            const double x = foot.x() - symbol + k * symbol / 2;
            painter.drawLine(QPointF(x, ground), QPointF(x - symbol / 3, ground + symbol / 2.5));
        }
    }

    // Section names: beams above their middle, columns along their left side, each cut short
    // with an ellipsis where its member is too short for it, rather than running into the next.
    // A frame repeats a few names over members of a few lengths: each is fitted once.
    QHash<QString, QString> fitted;
    const auto name = [&](const framefile::MemberSource *source, double j, double length) {
        const QString text = source && source->section ? QString::fromStdString(*source->section)
                                                       : u"J="_s + numberText(j, style.separator);
        const int space = int(length) - 4;
        const QString key = text + u'|' + QString::number(space);
        auto found = fitted.constFind(key);
        if (found == fitted.constEnd()) {
            QString shown = metrics.horizontalAdvance(text) <= space
                ? text
                : metrics.elidedText(text, Qt::ElideRight, space);
            if (shown.size() < 2)
                shown.clear(); // a lone ellipsis says nothing
            found = fitted.insert(key, shown);
        }
        return *found;
    };
    painter.setPen(MemberColour);
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const auto &storey = model.storeys[s];
        for (std::size_t b = 0; b < model.bays.size(); ++b) {
            const framefile::MemberSource *source
                = s < results.frame.beams.size() && b < results.frame.beams[s].size()
                ? &results.frame.beams[s][b]
                : nullptr;
            const QPointF a = at(g.x[b], g.y[s + 1]), c = at(g.x[b + 1], g.y[s + 1]);
            painter.drawText(QRectF(a.x(), a.y() - line - 2, c.x() - a.x(), line),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             name(source, storey.beams[b].j, c.x() - a.x()));
        }
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const framefile::MemberSource *source
                = s < results.frame.columns.size() && l < results.frame.columns[s].size()
                ? &results.frame.columns[s][l]
                : nullptr;
            const QPointF foot = at(g.x[l], g.y[s]), head = at(g.x[l], g.y[s + 1]);
            painter.save();
            painter.translate(foot.x() - 3, foot.y());
            painter.rotate(-90);
            painter.drawText(QRectF(0, -line, foot.y() - head.y(), line),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             name(source, storey.columns[l].j, foot.y() - head.y()));
            painter.restore();
        }
    }

    // The mode over the frame.
    // Flat ends and bevelled joins: round ones cost an arc at each of the thousands of vertices.
    painter.setPen(QPen(style.outOfDate ? StaleColour : ModeColour, 1.8, Qt::SolidLine, Qt::FlatCap,
                        Qt::BevelJoin));
    // A point every 10 pixels or so of the shortest member: a cubic needs no more to look smooth,
    // and every vertex of a thick stroke costs its join.
    double shortest = height;
    for (const double w : model.bays)
        shortest = std::min(shortest, w);
    for (const stability::FrameStorey &storey : model.storeys)
        shortest = std::min(shortest, storey.height);
    const int samples = std::clamp(int(shortest * scale / 10), 4, 16);
    for (const MemberShape &shape : modeShapes(model, results.solution, amplitude, samples)) {
        QPolygonF polyline;
        for (const QPointF &p : shape.points)
            polyline << at(p.x(), p.y());
        painter.drawPolyline(polyline);
    }

    // Legend.
    double y = area.bottom() - line * (anyUnsafe ? 2.2 : 1.1);
    const auto key = [&](const QColor &colour, double penWidth, const QString &text) {
        painter.setPen(QPen(colour, penWidth));
        painter.drawLine(QPointF(area.left() + 6, y + line / 2),
                         QPointF(area.left() + 34, y + line / 2));
        painter.setPen(MemberColour);
        painter.drawText(QRectF(area.left() + 42, y, area.width() - 48, line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line * 1.1;
    };
    key(style.outOfDate ? StaleColour : ModeColour, 1.8,
        u"форма на загубата на устойчивост, λcr = "_s
            + fixedText(results.solution.loadFactor, 3, style.separator));
    if (anyUnsafe)
        key(UnsafeColour, 3.5, u"колона, за която μ по нормата е с повече от 2 % под точното"_s);
    painter.restore();
}

} // namespace tarvel::framewindow
