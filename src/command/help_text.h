/*
 * The usage text that tarvel-mu --help prints, kept as one constexpr string_view. It is inline, so
 * every file that includes it shares one object.
 */
#pragma once

// The text of tarvel-mu --help.

#include <string_view>

namespace tarvel::command {

// The raw literal begins right after R"( and ends at the first )" it meets, so the text starts
// with "Usage:" with no blank line and ends with a newline. Adding a closing parenthesis directly
// before a quote would end the literal early and needs a delimiter such as R"x(…)x". The worked
// figures in the example are stated as text and are not computed here.
inline constexpr std::string_view kHelpText = R"(Usage:
  tarvel-mu [--frame sway|braced] [--far-end roller|continuous|fixed]
            (--jc J | --column SECTION [--column-axis x|y]) --lc L
            (--j2 J | --right-beam SECTION [--right-beam-axis x|y]) --lr2 L
            [(--j1 J | --left-beam SECTION [--left-beam-axis x|y]) --lr1 L]
            [--above-jc J --above-lc L]
            [--base hinged|fixed|elastic [--base-stiffness S]
             | beams at the foot: --lower-... [--below-jc J --below-lc L]]
            [--storey single|top|intermediate|bottom] [--spans K]
            [--steel S235|S275|S355 [--axial-force N] [--out-of-plane-length L]
             [--gamma-m0 G] [--gamma-m1 G]]
            [--catalogue FILE] [--decimal-separator C] [--json]
  tarvel-mu --csv FILE|- [--catalogue FILE] [--decimal-separator C]
  tarvel-mu --help | --version

The effective-length factor mu of a frame column by the standard's formula and beside it the
exact elastic mu of the column between the rotational restraints of its ends. A single-storey
frame that sways, on a hinged or fixed base, is computed exactly as the window computes it.

  --frame          sway (default): the storey may sway; braced: it is held against sway
  --base           the column's foot: hinged (default), fixed, or elastic with
  --base-stiffness S  the base's rotational stiffness in kN.m/rad: c_b = 100*S*Lc/(21000*Jc)
  --far-end        every beam's far end: roller (default; as the window's schemes draw them),
                   continuous (alpha 6 in a sway frame, double curvature; 2 when braced,
                   single curvature) or fixed (alpha 4); roller is alpha 3
  --lc, --jc       the column's length (cm) and second moment of area (cm4)
  --lr2, --j2      the right beam's span and second moment of area at the top
  --lr1, --j1      the left beam's; leave the left beam out for the one-beam case
  --column, --right-beam, --left-beam SECTION
                   take J from the catalogue, e.g. "HEB 200"; the axis options choose Jx (x,
                   the default) or Jy (y)
  --lower-j1 J | --lower-left-beam SECTION [--lower-left-beam-axis x|y]   --lower-lr1 L
  --lower-j2 J | --lower-right-beam SECTION [--lower-right-beam-axis x|y] --lower-lr2 L
                   beams at the column's foot, which is then a joint, not a base: --base does
                   not go with them
  --above-jc J --above-lc L   a column above, sharing the top joint's restraint
  --below-jc J --below-lc L   a column below, sharing the foot joint's (with beams at the foot)
  --storey         for the standard's p and n: single (default), top, intermediate (these two
                   stand on beams at the foot) or bottom (on a base)
  --spans K        the frame's number of spans for the standard's p and n (default 1); a
                   column with one beam at its top is an edge column and counts as in one span;
                   an inner column of several spans takes n = k(n1 + n2)/(k + 1), in a
                   single storey too
  --steel          asks for the column's buckling resistance by EN 1993-1-1 6.3.1 with both mu:
                   the steel grade, f_y by the thickest part (235, 275, 355 N/mm2 up to
                   40 mm; 215, 255, 335 to 80 mm). The column must be a catalogue section
                   (--column): a typed J has no geometry. About the axis the frame bends it
                   (y-y for --column-axis x, z-z for y) over mu*Lc, about the other over the
                   out-of-plane length
  --axial-force N  the design force N_Ed in kN (compression): adds the utilisation N_Ed over
                   the lowest resistance that applies; buckling about an axis is ignored where
                   lambda <= 0.2 or N_Ed/N_cr <= 0.04 (6.3.1.2(4)), N_c,Rd then applies
  --out-of-plane-length L
                   the buckling length out of the frame's plane in cm (default Lc)
  --gamma-m0, --gamma-m1
                   the partial factors (default 1.00 each, as recommended), always printed
  --catalogue      the catalogue workbook; else database.xls in the current folder, else the
                   one installed with the program
  --decimal-separator C
                   the decimal separator of the numbers read and written; else the one of the
                   regional settings
  --json           one JSON object, numbers with a point: n, mu (the standard's, before
                   rounding), mu_text, mu_exact, difference ((mu - mu_exact) / mu_exact), base
                   (hinged, fixed, elastic, or joint), far_end, beams (at the top), frame,
                   storey, spans (as used), c_top, c_bottom (null for a clamp), p (null where
                   the formula has none, or for a fixed foot, p = infinity), formula, warning
                   (null, or why the value lies outside the formula's range), verdict (safe,
                   unconservative: the standard's mu more than 2 % below the exact one, or
                   not-decidable), l_ef and l_ef_exact (mu * Lc in cm, before rounding);
                   error when the exact value is missing. With --steel also resistance (with
                   the standard's mu) and resistance_exact (with the exact one, null when it
                   is missing): steel, f_y (N/mm2), class (1 to 4), A and A_eff (cm2; A_eff
                   for class 4 only, by EN 1993-1-5 4.4 for uniform compression, else null),
                   curve_y, curve_z, chi_y, chi_z, N_b_Rd_y, N_b_Rd_z, N_b_Rd (kN, the lower
                   of the two axes), utilisation (null without --axial-force); then
                   resistance_difference (N_b_Rd with the standard's mu over that with the
                   exact one, less 1), and resistance_error when the resistance was not had
  --csv FILE|-     a batch, one frame a row, from FILE or standard input to standard output

The end restraints: c = sum of alpha * Jb/Lb over the beams of the joint, divided by the sum of
Jc/Lc over the columns meeting there. The standard's formula, by its id:
  sway-single-hinged   2 * sqrt(1 + 0.38/n)              single storey, n = the beams' J/L
  sway-single-fixed    sqrt((n + 0.56)/(n + 0.14))        over the column's Jc/Lc, summed
  sway-multi-n-le-0.2  (p + 0.68)*sqrt(n + 0.22) / sqrt(0.68*p*(p + 0.9)*(n + 0.08) + 0.1*n)
  sway-multi-n-gt-0.2  (p + 0.63)*sqrt(n + 0.28) / sqrt(p*n*(p + 0.9) + 0.1*n)
  braced               sqrt((1 + 0.46*(p + n) + 0.18*p*n) / (1 + 0.93*(p + n) + 0.71*p*n))
with p from the beams at the foot and n from those at the top by storey and spans; a hinged
foot is p = 0, a fixed one p = infinity. An elastic base enters as p = c_b/6 (sway) or c_b/2
(braced), and "-elastic-base" is added to the id; a single-storey sway column on one takes the
multi-storey formula. Outside the stated range (n >= 0.03, 0.03 <= p <= 50, and no mu below 2
on a hinged sway foot) the value is given with a warning.

Numbers are read and messages given word for word as in the window. An option's value is the
next argument whatever it looks like (--j2 -1000), or follows '=' (--j2=-1000).

Example: a braced frame (beams in single curvature) on a pinned foot:
  tarvel-mu --frame braced --far-end continuous --column "HEB 200" --lc 600 \
            --right-beam "IPE 300" --lr2 1200
gives n = 0.733497, mu = 0.89 by the standard, exact 0.897655 (c_top = 2n = 1.46699).

CSV: a header row names the columns base, far_end, lc, jc, column, column_axis, lr1, j1,
left_beam, left_beam_axis, lr2, j2, right_beam, right_beam_axis, and the model's frame,
base_stiffness, storey, spans, lower_j1, lower_left_beam, lower_left_beam_axis, lower_lr1,
lower_j2, lower_right_beam, lower_right_beam_axis, lower_lr2, above_jc, above_lc, below_jc,
below_lc, and the resistance's steel, axial_force, out_of_plane_length, gamma_m0, gamma_m1, in
any order; any may be left out or empty and defaults apply. A beam takes part when
its length, J or section holds something. A frame column holding neither sway nor braced is the
row's label (files that name their frames there keep working), and the frame sways. Other
columns are carried through. The output is the same rows with n, mu, mu_text, mu_exact,
difference and error added, and after them c_top, c_bottom, p (inf for a clamp), formula,
warning, verdict, l_ef and l_ef_exact; numbers with the decimal separator in use. A header with
a steel column adds the resistance's: f_y, class, A, A_eff, curve_y, curve_z, chi_y, chi_z,
N_b_Rd_y, N_b_Rd_z, N_b_Rd, utilisation, the same that depend on mu again with _exact,
resistance_difference and resistance_error; a row with an empty steel leaves them empty. Fields are
separated by commas, or by semicolons when the header uses them; with commas, a number with a
decimal comma must be quoted ("600,5"). Quotes, line breaks in quotes, a UTF-8 byte-order mark
and CR LF line ends are read as spreadsheets write them.

Exit status:
  0  everything was computed
  1  a frame, or any row of a batch, had an error: the message goes to standard error, or to
     the row's error column. This includes a frame whose numbers the model refuses (a negative
     stiffness, a J that is not positive): for the window's frame the standard's mu is still
     given, but the exact value is not defined, and the check could not be made. Also a
     resistance asked for and not had (a section without built-in geometry, a number that is
     none): mu is written all the same. Also a CSV that cannot be read to its end, or output
     that cannot be written.
  2  a usage error: unknown option, a needed member or length missing, options that do not go
     together (--base with beams at the foot, --base elastic without --base-stiffness, a top
     or intermediate storey without beams at the foot, --steel with a typed J or an unknown
     grade, a resistance option without --steel)
)";

} // namespace tarvel::command
