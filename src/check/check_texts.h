#pragma once

// The Bulgarian texts of the stability check: numbers in the regional format, the scheme, the
// far-end conditions, the comparison with the exact solution and the plain-text calculation
// that goes onto the clipboard. A text made from a press record writes its numbers with the
// press's separator; the other functions take the separator from their caller.

#include "check/press_record.h"

#include <QChar>
#include <QString>

namespace tarvel::check {

// μ as the result box shows it: rounded to hundredths, without trailing zeros (3,18; 2,1; 2).
QString hundredthsText(double value, QChar separator);
// A number with at most this many decimals, trailing zeros dropped.
QString decimalsText(double value, int decimals, QChar separator);
// A number to this many significant digits, trailing zeros dropped (n = 0,6239).
QString significantText(double value, int digits, QChar separator);
// A value as typed into a field: up to 15 significant digits.
QString fieldValueText(double value, QChar separator);

// "става в основата, два ригела", "запъване в основата, един ригел (левият е изключен)".
QString schemeText(const PressRecord &record);
// The window's choice texts: "подвижна опора (както е начертано)" …
QString farEndChoiceText(stability::FarEnd farEnd);
// The condition in a phrase: "ригели на подвижни опори", "ригел, запънат в далечния край" …
QString farEndPhrase(stability::FarEnd farEnd, bool twoBeams);
QString memberName(MemberRole role);
// The member's section for the inputs table: its designation, or "въведено ръчно".
QString sectionText(const MemberValues &member);

// The standard's formula in symbols, for the base: "μ = 2·√(1 + 0,38/n)".
QString standardFormula(stability::Base base, QChar separator);
// n in symbols and with the numbers put in, then its value: "n = (J1/Lr1 + …) = … = 0,6239".
QString stiffnessRatioLine(const PressRecord &record);
// μ in symbols, with n put in, unrounded and as shown: "μ = 2·√(1 + 0,38/n) = … = 2,5383 ≈ 2,54".
QString standardMuLine(const PressRecord &record);

// The effective length L_ef = μ·Lc of the column for a μ, in cm to a tenth: "1263,5 cm".
QString effectiveLengthText(const PressRecord &record, double mu);
// "L_ef = μ·Lc = 2,1058·600 = 1263,5 cm", with the standard's μ before rounding.
QString standardLengthLine(const PressRecord &record);
// "Точно L_ef = μ·Lc = 2,1893·600 = 1313,6 cm"; empty when there is no exact value.
QString exactLengthLine(const PressRecord &record, const ExactCheck &check);

// "стойността по БДС е с 16,5 % по-малка"; empty when there is no exact value.
QString differenceText(const ExactCheck &check, QChar separator);
// Why there is no exact value: "не съществува при n ≤ 0".
QString undefinedText(const PressRecord &record);
// "μ = 3,18; стойността по БДС е с 16,5 % по-малка — на страната на несигурността", or why there
// is no exact value.
QString comparisonText(const PressRecord &record, const ExactCheck &check);
// The one-line verdict: whether the standard's value is on the safe side for this frame.
QString verdictText(const ExactCheck &check);
// How the exact value was found, in two sentences.
QString assumptionsText(const PressRecord &record, stability::FarEnd farEnd);

// The tooltip of the result box: the exact check for the frame as drawn (far ends on rollers).
QString resultToolTip(const PressRecord &record);

// The whole calculation as plain text, for pasting into a report; columns separated by tabs.
QString calculationText(const PressRecord &record, stability::FarEnd farEnd);

} // namespace tarvel::check
