#pragma once

// How the column's resistance is written: the JSON objects `resistance` (with the standard's μ)
// and `resistance_exact` (with the exact μ), the CSV columns, and the labelled Bulgarian lines.
// Units: kN, cm, cm², N/mm². JSON numbers have a point; the others use the decimal separator in
// use.

#include "command/resistance_check.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::command {

// {"steel", "f_y", "class", "A", "A_eff", "curve_y", "curve_z", "chi_y", "chi_z", "N_b_Rd_y",
//  "N_b_Rd_z", "N_b_Rd", "utilisation"}; A_eff is null unless the section is class 4,
// utilisation null without N_Ed. "null" for a result without a value.
std::string jsonResistance(const resistance::ResistanceResult &result);

// The columns a batch adds when it has a steel column: the fields of jsonResistance for the
// standard's μ, those that depend on μ again for the exact one (suffix _exact), the difference
// of N_b,Rd, and the error of the resistance.
inline constexpr std::array<std::string_view, 20> kResistanceColumns {"f_y",
                                                                      "class",
                                                                      "A",
                                                                      "A_eff",
                                                                      "curve_y",
                                                                      "curve_z",
                                                                      "chi_y",
                                                                      "chi_z",
                                                                      "N_b_Rd_y",
                                                                      "N_b_Rd_z",
                                                                      "N_b_Rd",
                                                                      "utilisation",
                                                                      "chi_y_exact",
                                                                      "chi_z_exact",
                                                                      "N_b_Rd_y_exact",
                                                                      "N_b_Rd_z_exact",
                                                                      "N_b_Rd_exact",
                                                                      "utilisation_exact",
                                                                      "resistance_difference",
                                                                      "resistance_error"};

// The fields under kResistanceColumns, empty where there is no value.
std::vector<std::string> csvResistance(const ResistanceCheck &check, char16_t decimalSeparator);

// The lines after the μ lines. muText: μ as the window shows it; the exact μ is printed by the
// μ lines already and is named here by its value.
std::string plainResistance(const ResistanceCheck &check, const std::string &muText,
                            char16_t decimalSeparator);

} // namespace tarvel::command
