#pragma once

// The Bulgarian texts of a frame check, as the check window, the sheet, the clipboard text and
// the result box's tooltip say them: the frame that was checked, the standard's formula with
// its name and ratios, both μ and both effective lengths, the difference and the verdict. Each
// reads the model's result and writes it; none works a number or a verdict out again. Numbers
// are written with the press's decimal separator.

#include "check/frame_check.h"
#include "check/press_record.h"
#include "check/resistance_check.h"

#include <QString>

#include <optional>

namespace tarvel::check {

// The window's choice texts.
QString modeChoiceText(stability::Mode mode);
// "става (както при изчислението)", "запъване (както при изчислението)".
QString pressedBaseChoiceText(stability::Base base);

// The frame in a phrase. The frame as drawn is named by its beams' far end alone ("ригели на
// подвижни опори"); any other adds its mode and base ("рамка с непреместваеми възли,
// еластична основа S = 500 kN·m/rad, ригели на подвижни опори").
QString framePhrase(const PressRecord &record, const FrameCheck &check);
// The mode and base of that phrase alone; empty for the frame as drawn.
QString frameConditions(const PressRecord &record, const FrameCheck &check);

// The standard's formula: its name ("едноетажна рамка с преместваеми възли"), in symbols, and
// the ratios it took ("p = c_b/6 = 0,84; n = 3,5").
QString formulaName(const stability::CodeMu &code, QChar separator);
QString formulaSymbols(const stability::CodeMu &code, QChar separator);
QString ratiosText(const FrameCheck &check, QChar separator);
// Where the formula is used outside its stated range; empty when it is not.
QString formulaWarning(const FrameCheck &check, QChar separator);

// Each μ rounded to hundredths, or why it is not defined.
QString codeMuText(const FrameCheck &check, QChar separator);
QString exactMuText(const FrameCheck &check, QChar separator);
// L_ef in cm to a tenth ("1263,5 cm"), or "не е определена".
QString lengthText(std::optional<double> length, QChar separator);
// "L_ef = μ·Lc = 2,1058·600 = 1263,5 cm" and "Точно L_ef = …"; empty when that μ is undefined.
QString codeLengthLine(const PressRecord &record, const FrameCheck &check);
QString exactLengthLine(const PressRecord &record, const FrameCheck &check);

// "стойността по БДС е с 3,8 % по-малка"; empty when there is no difference.
QString differenceText(const FrameCheck &check, QChar separator);
// "μ = 2,19; стойността по БДС е с 3,8 % по-малка — на страната на несигурността", or why
// there is no exact value.
QString comparisonText(const PressRecord &record, const FrameCheck &check);
// The one-line verdict.
QString verdictText(const FrameCheck &check);
// How the exact value was found.
QString assumptionsText(const PressRecord &record, const FrameCheck &check);

// The tooltip of the result box: the check of the frame as drawn.
QString resultToolTip(const PressRecord &record);

// The whole calculation as plain text, for pasting into a report; columns separated by tabs.
// With the resistance's inputs, the column's resistance follows when it has numbers.
QString calculationText(const PressRecord &record, const FrameChoice &choice,
                        const std::optional<ResistanceChoice> &resistance = std::nullopt);

} // namespace tarvel::check
