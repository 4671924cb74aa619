#pragma once

// Second moments of area of cold-formed square and rectangular hollow sections, worked out from
// their geometry: the wall is the outer rounded rectangle minus the inner one, and every corner of
// both is a quarter circle. Lengths in mm, second moments in mm^4.

namespace tarvel::catalogue {

// The outer corner radius of a cold-formed hollow section with the given wall thickness: 2t up to
// 6 mm, 2.5t up to 10 mm, 3t above. The inner radius is the outer one less the wall.
double coldFormedOuterRadius(double wall);

// A solid rectangle of the given width and depth with all four corners rounded to `radius`,
// about its centroidal axis parallel to the width.
double roundedRectangleSecondMoment(double width, double depth, double radius);

// A rounded-corner tube of the given outside width and depth, wall thickness and outer corner
// radius, about its centroidal axis parallel to the width.
double roundedTubeSecondMoment(double width, double depth, double wall, double outerRadius);

} // namespace tarvel::catalogue
