#pragma once

// The Bulgarian texts of the column's buckling resistance, as the check window, the sheet and
// the clipboard text say them: the section, steel and class in a line, N_b,Rd and the
// utilisation with each μ, the difference, and the whole calculation with every formula and its
// numbers. Each reads the resistance library's results and writes them; none works a figure out
// again. Numbers are written with the press's decimal separator.

#include "check/resistance_check.h"

#include <QString>
#include <QStringList>

namespace tarvel::check {

// "HEB 200, S235: f_y = 235 N/mm², клас 1"; class 4 adds its effective area, stated as such.
QString resistanceSectionText(const ResistanceCheck &check, QChar separator);
// "389,6 kN, изкълчване около y–y (в равнината)".
QString bucklingResistanceText(const resistance::ResistanceResult &result, QChar separator);
// "N_Ed/N_b,Rd = 0,770 — носи", or that no N_Ed was given.
QString utilisationText(const resistance::ResistanceResult &result, QChar separator);
// "с μ по БДС N_b,Rd е с 38,6 % по-голяма"; empty without values.
QString resistanceDifferenceText(const ResistanceCheck &check, QChar separator);

// The section's title and the calculation in lines, for the sheet and the clipboard; empty when
// the check has no numbers.
QString resistanceTitle();
QStringList resistanceLines(const ResistanceCheck &check, QChar separator);

} // namespace tarvel::check
