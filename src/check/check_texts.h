#pragma once

// The Bulgarian texts of the press as the stability check tells it: numbers in the regional
// format, the scheme, the far-end conditions, the members and the standard's calculation of
// the press. A text made from a press record writes its numbers with the press's separator; the
// other functions take the separator from their caller. The texts of the frame check are in
// frame_texts.h.

#include "check/press_record.h"

#include <QChar>
#include <QString>

namespace tarvel::check {

// The text with every point written as the separator (for formulas with decimals).
QString withSeparator(QString text, QChar separator);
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

} // namespace tarvel::check
