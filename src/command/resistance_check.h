#pragma once

// The column's buckling resistance as tarvel-mu is asked for it, beside μ: the options (or CSV
// fields) as texts (ResistanceInput), read with the decimal separator in use as the frame's
// numbers are, and the resistance with the standard's μ and with the exact one. The column must be
// a catalogue section, since the resistance needs its geometry; the frame's own column length is
// Lc.

#include "command/frame_input.h"
#include "resistance/column_resistance.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::command {

// How the inputs are named in messages: the options on the command line, the columns of a CSV.
struct ResistanceNames
{
    std::string_view steel, axialForce, outOfPlaneLength, gammaM0, gammaM1, column;
};
inline constexpr ResistanceNames kOptionNames {
    "--steel", "--axial-force", "--out-of-plane-length", "--gamma-m0", "--gamma-m1", "--column"};
inline constexpr ResistanceNames kCsvNames {"steel",    "axial_force", "out_of_plane_length",
                                            "gamma_m0", "gamma_m1",    "column"};

struct ResistanceCheck
{
    std::string error; // set: nothing computed, and why (an input the check cannot take)
    resistance::ResistanceResult code; // with the standard's μ
    std::optional<resistance::ResistanceResult> exact; // with the exact μ, when that is defined
    double difference = 0; // N_b,Rd (standard's μ − exact μ) / exact μ, when both have values

    // Everything asked for was computed: no error, and a value for each μ there is.
    bool complete() const { return error.empty() && code.ok() && (!exact || exact->ok()); }
    // The first reason why not, for the error message or column.
    std::string reason() const;
};

// The refusal of a column given by its J alone, whose section the resistance cannot know.
std::string typedColumnError(const ResistanceNames &names);

// codeMu: the standard's μ before rounding; exactMu: the exact one, when defined.
ResistanceCheck checkResistance(const ResistanceInput &input, const ResistanceNames &names,
                                const MemberInput &column, double codeMu,
                                std::optional<double> exactMu, char16_t decimalSeparator);

} // namespace tarvel::command
