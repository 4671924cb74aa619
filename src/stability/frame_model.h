#pragma once

// A regular plane frame as the whole-frame buckling solve takes it: storeys from the ground up,
// bays from the left, rigid joints, one column on every column line of every storey and one beam
// in every bay of every floor. Members are axially rigid, beams carry no axial force, columns
// carry the compression N (zero allowed; tension is outside the model). Units: cm, cm⁴, kN, and
// kN·m/rad for an elastic base; E = 210 000 N/mm² = 21 000 kN/cm².
//
// The model holds numbers only; where they come from (a file, a window) is the caller's matter.
// validateFrame says what is wrong with one, naming the member, so that a caller can point at
// the place in its own input.

#include <string>
#include <vector>

namespace tarvel::stability {

// E of steel in kN/cm².
inline constexpr double kSteelModulus = 21000;

struct FrameBase
{
    enum class Kind {
        Hinged, // turns freely
        Fixed, // clamped
        Elastic, // a rotational spring of the given stiffness
    };
    Kind kind = Kind::Fixed;
    double stiffness = 0; // kN·m/rad, Elastic only
};

struct FrameColumn
{
    double j = 0; // cm⁴
    double n = 0; // kN, compression, ≥ 0
};

struct FrameBeam
{
    double j = 0; // cm⁴
};

struct FrameStorey
{
    double height = 0; // cm
    bool braced = false; // its top cannot move sideways relative to its foot
    std::vector<FrameColumn> columns; // one per column line, left first
    std::vector<FrameBeam> beams; // one per bay at the storey's top, left first
};

struct FrameModel
{
    std::vector<double> bays; // widths in cm, left first; a frame of one column line has none
    std::vector<FrameBase> bases; // one per column line
    std::vector<FrameStorey> storeys; // bottom first

    std::size_t lines() const { return bays.size() + 1; }
};

// What is wrong with a model, and where. Indices count from 0; -1 where they do not apply.
struct FrameProblem
{
    enum class Kind {
        None,
        Empty, // no storeys
        Shape, // a storey's column or beam count, or the base count, does not match the bays
        Value, // a number out of its range: which says which one
        NoLoad, // every column's N is zero
        Mechanism, // the frame moves without load: no stiffness against some displacement
        OutOfRange, // the numbers are valid but too far apart for the arithmetic
    };
    enum class Item { None, Bay, Base, Height, ColumnJ, ColumnN, BeamJ };

    Kind kind = Kind::None;
    Item item = Item::None;
    int storey = -1;
    int index = -1; // the column line, the bay or the beam
    std::string message; // in Bulgarian, for the user

    explicit operator bool() const { return kind != Kind::None; }
};

// The first problem of the model that the solve would refuse it for, checking the numbers it
// holds (not yet the mechanism, which the solve finds).
FrameProblem validateFrame(const FrameModel &model);

} // namespace tarvel::stability
