#pragma once

// One frame checked: the standard's μ exactly as the window's calculation gives it, and beside
// it the exact elastic μ for the beams' real far ends. The texts go through the window's
// calculation as typed (or as the catalogue's grid shows them), so every number, rounding and
// message is the window's own.

#include "command/catalogue.h"
#include "command/frame_input.h"

#include <string>

namespace tarvel::command {

struct FrameResult
{
    enum class Status {
        Done, // both values computed
        ExactUndefined, // the standard's value computed; the exact one is not defined for this n
        Failed, // nothing computed: message holds the window's message or the look-up's
    };
    Status status = Status::Failed;
    std::string message; // Failed: why; ExactUndefined: the reason the exact value has none

    // Done and ExactUndefined:
    double n = 0; // the standard's stiffness ratio
    double mu = 0; // the standard's μ before rounding
    std::string muText; // μ as the window shows it
    int beams = 1;
    // Done only:
    double muExact = 0;
    double difference = 0; // (mu − muExact) / muExact
    bool unconservative = false; // mu lies more than 2 % below muExact
};

// suggest: name the nearest designations when one is unknown. A batch does without, so that a
// million rows of unknown sections cost no more than a million of known ones.
FrameResult checkFrame(const FrameInput &frame, CatalogueSource &catalogue,
                       char16_t decimalSeparator, bool suggest);

} // namespace tarvel::command
