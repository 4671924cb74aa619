#pragma once

// The text of tarvel-mu --help.

#include <string_view>

namespace tarvel::command {

inline constexpr std::string_view kHelpText = R"(Usage:
  tarvel-mu [--base hinged|fixed] [--far-end roller|continuous|fixed]
            (--jc J | --column SECTION [--column-axis x|y]) --lc L
            (--j2 J | --right-beam SECTION [--right-beam-axis x|y]) --lr2 L
            [(--j1 J | --left-beam SECTION [--left-beam-axis x|y]) --lr1 L]
            [--catalogue FILE] [--decimal-separator C] [--json]
  tarvel-mu --csv FILE|- [--catalogue FILE] [--decimal-separator C]
  tarvel-mu --help | --version

The effective-length factor mu of a frame column by the standard's formula, exactly as the
window computes it, and beside it the exact elastic mu for the beams' far ends.

  --base           the column's foot: hinged (default) or fixed
  --far-end        the beams' far ends: roller (default; as the window's schemes draw them),
                   continuous (double curvature, as in a symmetric portal) or fixed
  --lc, --jc       the column's length (cm) and second moment of area (cm4)
  --lr2, --j2      the right beam's span and second moment of area
  --lr1, --j1      the left beam's; leave the left beam out for the one-beam case
  --column, --right-beam, --left-beam SECTION
                   take J from the catalogue, e.g. "HEB 200"; the axis options choose Jx (x,
                   the default) or Jy (y)
  --catalogue      the catalogue workbook; else database.xls in the current folder, else the
                   one installed with the program
  --decimal-separator C
                   the decimal separator of the numbers read and written; else the one of the
                   regional settings
  --json           one JSON object: n, mu (before rounding), mu_text, mu_exact, difference
                   ((mu - mu_exact) / mu_exact), base, far_end, beams; numbers with a point
  --csv FILE|-     a batch, one frame a row, from FILE or standard input to standard output

Numbers are read and messages given word for word as in the window. An option's value is the
next argument whatever it looks like (--j2 -1000), or follows '=' (--j2=-1000).

CSV: a header row names the columns base, far_end, lc, jc, column, column_axis, lr1, j1,
left_beam, left_beam_axis, lr2, j2, right_beam, right_beam_axis, in any order; any may be left
out or empty and defaults apply. The left beam takes part when lr1, j1 or left_beam holds
something. Other columns are carried through. The output is the same rows with n, mu, mu_text,
mu_exact, difference and error added, numbers with the decimal separator in use. Fields are
separated by commas, or by semicolons when the header uses them; with commas, a number with a
decimal comma must be quoted ("600,5"). Quotes, line breaks in quotes, a UTF-8 byte-order mark
and CR LF line ends are read as spreadsheets write them.

Exit status:
  0  everything was computed
  1  a frame, or any row of a batch, had an error: the message goes to standard error, or to
     the row's error column. This includes a frame whose n is not positive: the standard's mu
     is given, but the exact value is not defined there, and the check could not be made.
     Also a CSV that cannot be read to its end, or output that cannot be written.
  2  a usage error: unknown option, a needed member missing
)";

} // namespace tarvel::command
