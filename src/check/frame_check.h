#pragma once

// The frame check that the check window, its chart, the sheet, the clipboard text and the
// result box's tooltip all read: the press's column and beams, under the frame's mode, the
// beams' far end and the base that the user chose in the window, given to the stability
// library's one model of a column check. Nothing here works out a μ, a difference or a verdict;
// it only says which frame the model is asked about.

#include "check/press_record.h"
#include "stability/column_check.h"

#include <QString>

namespace tarvel::check {

// The base the check assumes: the one of the press (hinged or fixed), or an elastic one.
enum class BaseChoice { AsPressed, Elastic };

// What the check window lets the user change about the frame of a press. The first state is
// the frame as the scheme draws it: a sway frame, the base of the press, beams on rollers.
struct FrameChoice
{
    stability::Mode mode = stability::Mode::Sway;
    stability::FarEnd farEnd = stability::FarEnd::Roller;
    BaseChoice base = BaseChoice::AsPressed;
    // S in kN·m/rad as typed, with an elastic base; read with the press's decimal separator.
    QString stiffnessText;

    bool asDrawn() const
    {
        return mode == stability::Mode::Sway && farEnd == stability::FarEnd::Roller
            && base == BaseChoice::AsPressed;
    }
};

struct FrameCheck
{
    FrameChoice choice;
    stability::ColumnCheckInput input;
    // The model's result; its error says why the check could not be made (a stiffness that is
    // no number included), and then nothing else in it holds a value.
    stability::ColumnCheck result;
    double stiffness = 0; // S as read, with an elastic base

    bool elasticBase() const { return choice.base == BaseChoice::Elastic; }
};

// The press's frame under the choice, and the model's check of it.
FrameCheck checkFrame(const PressRecord &record, const FrameChoice &choice);

} // namespace tarvel::check
