#pragma once

// The frame drawn to scale with its buckling mode: members as lines, bases by their symbols,
// section names at the members, the mode over it as the deflected shape of every member, and the
// columns whose code μ is unconservative marked in red with a legend. The same painting serves
// the window, the sheet and the benchmark; the mode's geometry is a pure function a test can
// check without painting.

#include "framewindow/frame_results.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tarvel::framewindow {

// One member's deflected shape, in the frame's own coordinates: cm, x to the right from the
// left column line, y up from the bases.
struct MemberShape
{
    bool column = false;
    int storey = 0;
    int index = 0; // the column line or the bay
    std::vector<QPointF> points; // from the foot up, or from the left
};

// Every member's shape in the mode, scaled so that the largest displacement of any point is
// `amplitude` cm. Each member is the cubic that takes its ends' displacements and rotations
// (clockwise positive, as the solve gives them); storeys sway by their drift angle × height.
std::vector<MemberShape> modeShapes(const stability::FrameModel &model,
                                    const stability::FrameSolution &solution, double amplitude,
                                    int samples = 16);

struct DrawingStyle
{
    double fontPixels = 11; // section names and legend
    bool outOfDate = false; // the inputs changed and no longer give this result
    QChar separator = u'.'; // the decimal separator of the numbers drawn
};

// Paints the frame and its mode into the area.
void paintFrame(QPainter &painter, const QRectF &area, const FrameResults &results,
                const DrawingStyle &style);

// How wide the frame is against its height, for choosing the sheet's orientation.
double frameAspect(const stability::FrameModel &model);

} // namespace tarvel::framewindow
