#pragma once

// How a checked frame is written: labelled Bulgarian lines for a person, one JSON object for a
// script, and the numbers of both and of the CSV columns. JSON numbers always have a point; the
// other numbers use the decimal separator in use, as the window does.

#include "command/frame_check.h"
#include "command/frame_input.h"

#include <string>
#include <string_view>

namespace tarvel::command {

// The verdict as JSON and the CSV write it: safe, unconservative or not-decidable.
std::string_view verdictWord(stability::Verdict verdict);

// The shortest digits that read back as the same double, with a point ("2.5", "1e-05"), and a
// zero without a sign; "null" for anything not finite, which a result never holds.
std::string shortestNumber(double value);

// The same with the decimal separator in place of the point.
std::string localNumber(double value, char16_t decimalSeparator);

// A JSON string: quoted, with quotes, backslashes and control characters escaped, and bytes
// that are no UTF-8 replaced, so that the output is always valid JSON in UTF-8.
std::string jsonString(std::string_view text);

// One line, ending in a line feed: the fields n, mu, mu_text, mu_exact, difference, base,
// far_end, beams as ever, then the model's frame, storey, spans, c_top, c_bottom, p, formula,
// warning, verdict, l_ef and l_ef_exact, and error when the exact value is missing.
std::string jsonReport(const FrameInput &frame, const FrameResult &result);

// A few labelled lines, ending in a line feed. Not for a failed frame. The lines of the
// window's frame come first in their old places; the effective lengths, the frame, the
// formula with p, the restraints and any warning follow.
std::string plainReport(const FrameInput &frame, const FrameResult &result,
                        char16_t decimalSeparator);

} // namespace tarvel::command
