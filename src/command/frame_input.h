#pragma once

// One frame as the command is asked to check it, from the command line or from a CSV row: the
// frame's mode, the column's foot (a base, or beams at the foot), the beams' far end, the
// storey and spans for the standard's p and n, and for each member its length and either its J
// text or a section of the catalogue, and, when a steel is given, what the column's buckling
// resistance needs. Texts are kept exactly as given, since the numbers are judged the way the
// window judges its fields.

#include "stability/column_check.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel::command {

enum class Axis { X, Y };

struct MemberInput
{
    std::string length; // as given
    std::optional<std::string> j; // the J text, when given as a number
    std::optional<std::string> section; // the designation, when taken from the catalogue
    Axis axis = Axis::X; // which J of the section: Jx (x) or Jy (y)

    bool usesCatalogue() const { return section.has_value(); }
};

// The column's buckling resistance, asked for beside μ: the steel and the optional inputs as
// texts, judged with the decimal separator in use as the frame's numbers are.
struct ResistanceInput
{
    std::string steel; // S235, S275 or S355
    std::optional<std::string> axialForce = {}; // N_Ed, kN
    std::optional<std::string> outOfPlaneLength = {}; // cm; Lc when not given
    std::optional<std::string> gammaM0 = {}; // 1.00 when not given
    std::optional<std::string> gammaM1 = {};
    bool fromCsv = false; // messages name the CSV columns rather than the options
};

struct FrameInput
{
    stability::Mode mode = stability::Mode::Sway;
    stability::Support base = stability::Support::Hinged; // when the foot has no beams
    std::string baseStiffness; // S in kN·m/rad as given, with Support::Elastic
    stability::FarEnd farEnd = stability::FarEnd::Roller;
    MemberInput column;
    MemberInput right;
    std::optional<MemberInput> left; // none: the one-beam case
    std::optional<MemberInput> lowerLeft, lowerRight; // beams at the foot: the foot is a joint
    std::optional<MemberInput> above, below; // columns sharing the top and the foot joint
    stability::Storey storey = stability::Storey::Single;
    int spans = 1;
    std::optional<ResistanceInput> resistance; // asked by a steel grade

    bool footIsJoint() const { return lowerLeft || lowerRight; }
    int topBeams() const { return left ? 2 : 1; }

    // The frame of the main window and its press: a single storey that sways, on a hinged or a
    // fixed base, with no other column at the top. Its standard's μ, n and messages are the
    // window's own, from its calculation.
    bool isWindowFrame() const
    {
        return mode == stability::Mode::Sway && storey == stability::Storey::Single
            && base != stability::Support::Elastic && !footIsJoint() && !above;
    }

    bool usesCatalogue() const
    {
        const auto uses
            = [](const std::optional<MemberInput> &m) { return m && m->usesCatalogue(); };
        return column.usesCatalogue() || right.usesCatalogue() || uses(left) || uses(lowerLeft)
            || uses(lowerRight);
    }
};

// The words of the command line and of the CSV columns; ASCII letters in any case. Nothing is
// returned for any other word.
std::optional<stability::Support> parseBase(std::string_view word);
std::optional<stability::FarEnd> parseFarEnd(std::string_view word);
std::optional<Axis> parseAxis(std::string_view word);
std::optional<stability::Mode> parseMode(std::string_view word);
std::optional<stability::Storey> parseStorey(std::string_view word);
// A whole number of spans from 1 to 1000, in plain digits.
std::optional<int> parseSpans(std::string_view word);

// How messages name an option: "--lower-lr1" on the command line, "lower_lr1" in a CSV header.
enum class Naming { CommandLine, Csv };
// key is the CSV form.
std::string optionName(std::string_view key, Naming naming);

// Which of the options that describe the foot were given at all (a CSV field: not blank).
struct FootOptionsGiven
{
    bool base = false;
    bool stiffness = false;
    bool below = false;
};

// The rules between options that are each fine alone: beams at the foot make it a joint, so no
// base goes with them, and a column below needs them; an elastic base and its stiffness go
// together; an upper or intermediate storey stands on beams, a single or bottom one on a base.
// The reason in Bulgarian, naming the options as given, or nothing.
std::optional<std::string> combinationError(const FrameInput &frame, const FootOptionsGiven &given,
                                            Naming naming);

// The same words back, in lower case, as JSON and the messages write them.
std::string_view baseWord(stability::Support base);
std::string_view farEndWord(stability::FarEnd farEnd);
std::string_view modeWord(stability::Mode mode);
std::string_view storeyWord(stability::Storey storey);

} // namespace tarvel::command
