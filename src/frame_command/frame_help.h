/*
 * Holds the text that tarvel-frame prints for --help, as one raw string constant. It covers usage,
 * the options, the layout of FRAME.json and the exit statuses.
 */
#pragma once

// The text of tarvel-frame --help.

#include <string_view>

namespace tarvel::frame_command {

// The raw string starts directly with "Usage:" and ends with a line feed before the closing
// delimiter, so nothing needs escaping, but the text must never contain the sequence )". The
// option names --steel, --gamma-m0 and --gamma-m1 are the same ones kOptionNames uses in messages,
// so renaming one means changing both. The JSON keys and CSV-like field names listed here, such as
// N_cr, mu_code, resistance_exact and resistance_error, describe output written elsewhere. The
// exit statuses 0, 1 and 2 must stay in step with the codes the command returns.
inline constexpr std::string_view kFrameHelpText = R"(Usage:
  tarvel-frame FRAME.json [--json] [--catalogue FILE]
               [--steel S235|S275|S355 [--gamma-m0 X] [--gamma-m1 X]]
  tarvel-frame --window [FRAME.json]
  tarvel-frame --help | --version

The exact elastic buckling of a whole plane frame of storeys and bays with rigid joints: the
critical load factor on all the given column loads, whether the frame buckles with or without
sway, and every column's critical force and effective-length factor mu from it, beside the
code's mu for the same column and the difference.

  --json        one JSON object: load_factor, mode ("sway" or "non-sway"), and columns, each
                with storey and line (from 1), N, N_cr, mu, mu_code and difference (null where
                not defined); numbers with a point
  --catalogue   the catalogue workbook for members given by section; else database.xls in the
                current folder, else the one installed with the program
  --steel       adds each column's buckling resistance by EN 1993-1-1 6.3.1 with both mu: for
                every column given by section, N_b,Rd in the frame's plane over mu*h and out of
                it over the storey's height h, the class, and N/N_Rd under the column's N;
                columns given by J have none, as their section is not known. --json adds to
                each column resistance (with the code's mu), resistance_exact (with the exact
                one) and resistance_error, the objects as tarvel-mu writes them
  --gamma-m0, --gamma-m1
                the partial factors, 1.00 unless given (only with --steel)
  --window      opens the frame window instead, with the file when one is given: the frame
                as data, its drawing with the buckling mode, every column's mu, solved at
                every edit; it must be the first argument

FRAME.json, one object (lengths in cm, J in cm4, N in kN, S in kN*m/rad):
  { "bays": [600, 800],
    "base": "fixed",
    "storeys": [
      { "height": 450, "braced": false,
        "columns": [ {"J": 5696, "N": 350}, {"section": "HEB 200", "axis": "x", "N": 700},
                     {"J": 5696, "N": 350} ],
        "beams":   [ {"J": 8356}, {"section": "IPE 300"} ] } ] }
  bays      the bay widths from the left; [] for a single column line
  base      "fixed", "hinged", {"stiffness": S}, or an array of these, one per column line
  storeys   from the ground up, at most 100 (and at most 100 bays); braced (default false)
            holds the storey's top against sideways movement relative to its foot
  columns   one per column line (bays + 1), each with J or section (axis x or y, default x)
            and its compression N >= 0; beams one per bay, with J or section
Unknown keys are errors. Messages name the place, e.g. storeys[1].columns[2].J (indices from 0).

Exit status:
  0  computed
  1  the frame could not be read or solved: bad JSON, a missing or wrong key, an unknown
     section, no load, a mechanism; the message goes to standard error
  2  a usage error (also an unknown steel, or a partial factor that is no positive number)
)";

} // namespace tarvel::frame_command
