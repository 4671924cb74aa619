#pragma once

// The column's buckling resistance as the check window, the sheet and the clipboard text tell
// it: the press's column, when it is a catalogue section with the catalogue's J, under the steel,
// N_Ed, out-of-plane length and partial factors the user typed into the window, given to the
// resistance library twice, with the standard's μ and with the exact μ of the frame check the
// window shows. Nothing here works out a resistance; it only reads the inputs and says which
// column the library is asked about, or why none.

#include "check/frame_check.h"
#include "check/press_record.h"
#include "resistance/column_resistance.h"

#include <QString>

namespace tarvel::check {

// The window's inputs, as typed; read with the press's decimal separator. An empty N_Ed means
// none; an empty out-of-plane length means Lc.
struct ResistanceChoice
{
    resistance::SteelGrade steel = resistance::SteelGrade::S235;
    QString axialForceText;
    QString outOfPlaneLengthText;
    QString gammaM0Text = QStringLiteral("1");
    QString gammaM1Text = QStringLiteral("1");
};

// The input whose text the check could not take, for the window to mark it.
enum class ResistanceField { None, AxialForce, OutOfPlaneLength, GammaM0, GammaM1 };

struct ResistanceCheck
{
    // Set when there are no numbers: a typed J, a section without built-in geometry, an entry
    // that is no number or out of range, or a μ that is not defined.
    QString reason;
    ResistanceField badField = ResistanceField::None;
    // Both filled when reason is empty: with the standard's μ and with the exact μ.
    resistance::ResistanceResult code, exact;
    double difference = 0; // N_b,Rd (standard's μ − exact μ) / exact μ

    bool ok() const { return reason.isEmpty(); }
};

// The in-plane axis of the column: y–y when its J is the section's Jy, z–z when it is its Jz
// (the press records only the designation whose catalogue J the field held, not the axis).
// None when the J is neither, as with a user's catalogue whose values differ.
std::optional<resistance::Axis> inPlaneAxis(const resistance::SectionGeometry &section, double j);

ResistanceCheck checkResistance(const PressRecord &record, const FrameCheck &frame,
                                const ResistanceChoice &choice);

} // namespace tarvel::check
