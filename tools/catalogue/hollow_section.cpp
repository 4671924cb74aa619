#include "catalogue/hollow_section.h"

#include <numbers>

namespace tarvel::catalogue {

double coldFormedOuterRadius(double wall)
{
    if (wall <= 6.0)
        return 2.0 * wall;
    if (wall <= 10.0)
        return 2.5 * wall;
    return 3.0 * wall;
}

double roundedRectangleSecondMoment(double width, double depth, double radius)
{
    // Split the shape into pieces that do not overlap: a full-width band between the corner
    // centres, two short bands above and below it, and the four quarter circles.
    constexpr double pi = std::numbers::pi;
    const double r = radius;
    const double d = depth / 2.0 - r; // distance of the corner centres from the axis
    const double band = width * (2.0 * d) * (2.0 * d) * (2.0 * d) / 12.0;

    const double capWidth = width - 2.0 * r;
    const double capOffset = d + r / 2.0;
    const double caps = 2.0 * (capWidth * r * r * r / 12.0 + capWidth * r * capOffset * capOffset);

    // One quarter circle about an axis through its centre is pi r^4 / 16; its first moment about
    // that axis is r^3 / 3, which the parallel shift by d turns into the cross term.
    const double quarter
        = pi * r * r * r * r / 16.0 + 2.0 * d * r * r * r / 3.0 + pi * r * r / 4.0 * d * d;
    return band + caps + 4.0 * quarter;
}

double roundedTubeSecondMoment(double width, double depth, double wall, double outerRadius)
{
    return roundedRectangleSecondMoment(width, depth, outerRadius)
        - roundedRectangleSecondMoment(width - 2.0 * wall, depth - 2.0 * wall, outerRadius - wall);
}

} // namespace tarvel::catalogue
