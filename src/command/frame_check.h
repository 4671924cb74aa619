#pragma once

// One frame checked through the frame-check model of the stability library. The window's own
// frame (a single storey that sways, on a hinged or a fixed base) goes first through the
// window's calculation as typed, so that its n, μ, rounding and messages are the window's own;
// every frame then goes to the model, which gives the restraints, the standard's formula and p,
// the exact μ, the difference, the verdict and the effective lengths. Nothing here re-derives
// a number or a verdict. Asked for, the column's buckling resistance follows with both μ.

#include "command/catalogue.h"
#include "command/frame_input.h"
#include "command/resistance_check.h"
#include "stability/column_check.h"

#include <string>

namespace tarvel::command {

struct FrameResult
{
    enum class Status {
        Done, // both values computed
        ExactUndefined, // the standard's value computed; the exact one is not defined
        Failed, // nothing computed: message holds the window's message, the look-up's or the
                // model's
    };
    Status status = Status::Failed;
    std::string message; // Failed: why; ExactUndefined: the reason the exact value has none

    // Done and ExactUndefined: the standard's n and μ before rounding, and μ as the window
    // shows it (rounded to hundredths, the separator in use).
    double n = 0;
    double mu = 0;
    std::string muText;
    int beams = 1; // at the top

    // The model's check; its error is set when the model refused a frame whose standard's
    // value the window's calculation still gave (a beam of negative J, say).
    stability::ColumnCheck check;
    double baseStiffness = 0; // S in kN·m/rad as read, with an elastic base

    // Done and ExactUndefined, when the frame asks for it: the column's buckling resistance
    // with the standard's μ and, when defined, with the exact one.
    std::optional<ResistanceCheck> resistance;
};

// suggest: name the nearest designations when one is unknown. A batch does without, so that a
// million rows of unknown sections cost no more than a million of known ones.
FrameResult checkFrame(const FrameInput &frame, CatalogueSource &catalogue,
                       char16_t decimalSeparator, bool suggest);

} // namespace tarvel::command
