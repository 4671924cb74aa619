#pragma once

// The code's μ of every column of a whole frame (frame_model.h), beside the exact one of the
// whole-frame solve: the column's storey as the code's table names it (single, bottom,
// intermediate, top), its beams as the ratios (J_b/L_b)/(J_c/L_c) at its top (n1 + n2) and at
// its foot (p1 + p2), the frame's spans as k, and its base as the foot of a bottom column. A
// braced storey takes the code's non-sway formula. The formulas and the table that turns the
// sums into p and n are code_formula.h's.

#include "stability/code_formula.h"
#include "stability/frame_model.h"

namespace tarvel::stability {

// The code's input for the column of the storey on the line; the model must be valid
// (validateFrame).
CodeInput frameCodeInput(const FrameModel &model, std::size_t storey, std::size_t line);

inline CodeMu frameCodeMu(const FrameModel &model, std::size_t storey, std::size_t line)
{
    return codeMu(frameCodeInput(model, storey, line));
}

} // namespace tarvel::stability
