/*
 * Checks one frame and returns a FrameResult whose status is Done, ExactUndefined or Failed. The J
 * text of every member that has one is settled first, typed or looked up in the catalogue, so a
 * look-up failure is reported before any number is read. The window's frame then goes through the
 * window's own effective-length calculation, which supplies n, μ and μ's text; any other frame
 * takes them from the model's standard value. Every frame's members are read into numbers for
 * stability::checkColumn. Every return that is not Failed also calls withResistance.
 */
#include "command/frame_check.h"

#include "calculation/display_format.h"
#include "calculation/effective_length.h"
#include "calculation/number_text.h"
#include "calculation/rounding.h"
#include "command/text_encoding.h"

namespace tarvel::command {

namespace {

// How many nearest designations an unknown-section message names when suggestions are asked for.
constexpr std::size_t kSuggestions = 3;

// The message for a designation that the catalogue does not hold, with the nearest ones.
std::string unknownSection(std::string_view designation, const std::string &fileName,
                           const std::vector<std::string> &nearest)
{
    // With nearest {"HEB 200", "HEB 220"} the loop appends " (nearest: HEB 200, HEB 220)"; with an
    // empty list no parenthesis is written at all.
    std::string message
        = "Section '" + std::string(designation) + "' is not in the catalogue " + fileName;
    for (std::size_t k = 0; k < nearest.size(); ++k)
        message += (k == 0 ? " (nearest: " : ", ") + nearest[k];
    if (!nearest.empty())
        message += ")";
    return message;
}

// The J text of a member: as given, or the catalogue's cell. False with the message when the
// catalogue cannot give it.
bool jTextOf(const MemberInput &member, CatalogueSource &source, bool suggest, std::u16string &text,
             std::string &error)
{
    // A typed member takes its J as given, and an absent J becomes empty text. memberOf later
    // turns that empty text into the window's message asking for a section.
    if (!member.usesCatalogue()) {
        text = toUtf16(member.j.value_or(std::string()));
        return true;
    }
    // The catalogue is asked for only when a member names a section, so a frame of typed J never
    // needs one. When it cannot be had, get leaves its reason in error.
    const Catalogue *catalogue = source.get(error);
    if (!catalogue)
        return false;
    const std::optional<std::string> found = catalogue->jText(*member.section, member.axis);
    // Without suggest an empty list is passed, so the nearest search is not run and the message
    // has no parenthesis.
    if (!found) {
        error = unknownSection(*member.section, source.fileName(),
                               suggest ? catalogue->nearest(*member.section, kSuggestions)
                                       : std::vector<std::string>());
        return false;
    }
    text = toUtf16(*found);
    return true;
}

// Only status and message are set; every other field keeps its default.
FrameResult failed(std::string message)
{
    FrameResult result;
    result.status = FrameResult::Status::Failed;
    result.message = std::move(message);
    return result;
}

// A number as the window reads a field, with the window's message when it is none.
bool numberOf(const std::u16string &text, char16_t decimalSeparator, double &value,
              std::string &error)
{
    // Only these two statuses are failures, each with the window's own wording; every other status
    // is taken as a number.
    const calculation::NumberReading reading = calculation::readNumber(text, decimalSeparator);
    if (reading.status == calculation::NumberReading::Status::NotANumber) {
        error = "'" + toUtf8(text) + "' is not a valid floating point value";
        return false;
    }
    if (reading.status == calculation::NumberReading::Status::Overflow) {
        error = "Floating point overflow";
        return false;
    }
    value = reading.value;
    return true;
}

// The members' texts, looked up where they name a section.
struct Texts
{
    // Only members that may name a section have a text here: the left and lower beams stay empty
    // when absent. The columns above and below are always read from their typed J.
    std::u16string jc, j1, j2, lowerJ1, lowerJ2;
};

// A member read into numbers; a J left empty asks for a section, as the window does.
bool memberOf(const std::u16string &jText, const std::string &length, char16_t decimalSeparator,
              stability::Member &member, std::string &error)
{
    // Emptiness is checked before parsing, so an empty J gives the section message rather than the
    // not-a-number one. J is read before the length, so when both are bad the J's message is the
    // one kept.
    if (jText.empty()) {
        error = "Изберете сечение!";
        return false;
    }
    return numberOf(jText, decimalSeparator, member.j, error)
        && numberOf(toUtf16(length), decimalSeparator, member.length, error);
}

// The resistance, when the frame asks for it, with the standard's μ before rounding (as L_ef
// takes it) and the exact μ when there is one.
void withResistance(const FrameInput &frame, FrameResult &result, std::optional<double> exactMu,
                    char16_t decimalSeparator)
{
    // Without a steel the resistance stays empty. The names chosen by fromCsv decide whether
    // messages name CSV columns or command-line options, and result.mu is the standard's μ before
    // rounding.
    if (!frame.resistance)
        return;
    result.resistance
        = checkResistance(*frame.resistance, frame.resistance->fromCsv ? kCsvNames : kOptionNames,
                          frame.column, result.mu, exactMu, decimalSeparator);
}

} // namespace

FrameResult checkFrame(const FrameInput &frame, CatalogueSource &catalogue,
                       char16_t decimalSeparator, bool suggest)
{
    // The look-ups below stop at the first failure, and its message is the result. An absent left
    // or lower beam is skipped, not looked up.
    Texts texts;
    std::string error;
    // The members in the window's order of the fields: column, left beam, right beam; then
    // those at the foot.
    if (!jTextOf(frame.column, catalogue, suggest, texts.jc, error))
        return failed(std::move(error));
    if (frame.left && !jTextOf(*frame.left, catalogue, suggest, texts.j1, error))
        return failed(std::move(error));
    if (!jTextOf(frame.right, catalogue, suggest, texts.j2, error))
        return failed(std::move(error));
    if (frame.lowerLeft && !jTextOf(*frame.lowerLeft, catalogue, suggest, texts.lowerJ1, error))
        return failed(std::move(error));
    if (frame.lowerRight && !jTextOf(*frame.lowerRight, catalogue, suggest, texts.lowerJ2, error))
        return failed(std::move(error));

    FrameResult result;
    // 2 with a left beam, else 1.
    result.beams = frame.topBeams();
    // For the window's frame, a failure of the window's calculation is returned word for word, and
    // the model is never reached.
    const bool window = frame.isWindowFrame();
    if (window) {
        const calculation::FieldTexts fields {
            .lc = toUtf16(frame.column.length),
            .lr1 = frame.left ? toUtf16(frame.left->length) : std::u16string(),
            .lr2 = toUtf16(frame.right.length),
            .j1 = texts.j1,
            .j2 = texts.j2,
            .jc = texts.jc,
        };
        // An elastic base never reaches here, because isWindowFrame excludes it, so this two-way
        // choice covers every window base.
        const auto base = frame.base == stability::Support::Hinged
            ? calculation::BaseCondition::Hinged
            : calculation::BaseCondition::Fixed;
        const calculation::Outcome outcome = calculation::CalculateEffectiveLength(
            frame.left ? calculation::FrameCase::TwoBeams : calculation::FrameCase::OneBeam, base,
            fields, decimalSeparator);
        if (outcome.kind != calculation::Outcome::Kind::Result)
            return failed(toUtf8(outcome.text));
        result.n = outcome.n;
        // μ is kept before rounding for L_ef and the resistance, while muText carries the window's
        // rounded display.
        result.mu = outcome.unroundedMu;
        result.muText = toUtf8(outcome.text);
    }

    // The model's input, every number read as the window reads it.
    stability::ColumnCheckInput input {.mode = frame.mode,
                                       .farEnd = frame.farEnd,
                                       .column = {},
                                       .top = {},
                                       .foot = stability::BaseSupport {},
                                       .storey = frame.storey,
                                       .spans = frame.spans};
    // Appends the read member to into. On failure the message is left in the shared error for the
    // final check.
    const auto readMember = [&](const std::u16string &jText, const MemberInput &member,
                                std::vector<stability::Member> &into) {
        stability::Member read {};
        if (!memberOf(jText, member.length, decimalSeparator, read, error))
            return false;
        into.push_back(read);
        return true;
    };
    // A column above or below is optional, and only its typed J is read, with no catalogue
    // look-up. It goes through a one-element vector so that readMember's rules and messages apply
    // to it too.
    const auto readColumn
        = [&](const std::optional<MemberInput> &member, std::optional<stability::Member> &into) {
              if (!member)
                  return true;
              std::vector<stability::Member> one;
              if (!readMember(toUtf16(member->j.value_or(std::string())), *member, one))
                  return false;
              into = one.front();
              return true;
          };
    // The && chain stops at the first member that fails: column, left beam, right beam, then the
    // column above. When it succeeds, column holds exactly one member.
    std::vector<stability::Member> column;
    bool read = readMember(texts.jc, frame.column, column)
        && (!frame.left || readMember(texts.j1, *frame.left, input.top.beams))
        && readMember(texts.j2, frame.right, input.top.beams)
        && readColumn(frame.above, input.top.otherColumn);
    // footIsJoint means at least one lower beam is present, so foot.beams cannot end up empty
    // after a full read.
    if (read && frame.footIsJoint()) {
        stability::Joint foot;
        read = (!frame.lowerLeft || readMember(texts.lowerJ1, *frame.lowerLeft, foot.beams))
            && (!frame.lowerRight || readMember(texts.lowerJ2, *frame.lowerRight, foot.beams))
            && readColumn(frame.below, foot.otherColumn);
        input.foot = std::move(foot);
    } else if (read) {
        // The stiffness is read only for an elastic base; hinged and fixed keep 0, and that 0 is
        // also what result.baseStiffness reports.
        stability::BaseSupport base {.support = frame.base, .stiffness = 0};
        if (frame.base == stability::Support::Elastic)
            read = numberOf(toUtf16(frame.baseStiffness), decimalSeparator, base.stiffness, error);
        result.baseStiffness = base.stiffness;
        input.foot = base;
    }
    if (!read) {
        // The window's frame read every number already: this is a member of another frame.
        return failed(std::move(error));
    }
    // front() is reached only after read is true, which means readMember pushed the column.
    input.column = column.front();
    result.check = stability::checkColumn(input);
    const stability::ColumnCheck &check = result.check;

    // A model error on the window's frame is not a failure: the window's n and μ stay, the status
    // is ExactUndefined with the model's error as its reason, and the resistance uses the
    // standard's μ only.
    if (window && !check.error.empty()) {
        result.status = FrameResult::Status::ExactUndefined;
        result.message = check.error;
        withResistance(frame, result, std::nullopt, decimalSeparator);
        return result;
    }
    // For any other frame a model error leaves nothing computed.
    if (!check.error.empty())
        return failed(check.error);
    // When the standard's formula gives no value, the frame fails with the model's reason.
    if (!check.code.defined)
        return failed(check.code.reason);
    // Outside the window's frame the numbers come from the model. μ is rounded to hundredths
    // before formatting, so 0.8974 is shown from 0.90, while result.mu keeps 0.8974.
    if (!window) {
        result.n = check.code.n;
        result.mu = check.code.mu;
        const long double rounded = calculation::roundToHundredths(check.code.mu);
        result.muText
            = toUtf8(calculation::formatForDisplay(static_cast<double>(rounded), decimalSeparator));
    }
    // The standard's value stands; the exact one has none, so the resistance is computed with the
    // standard's μ alone.
    if (!check.exact.defined) {
        result.status = FrameResult::Status::ExactUndefined;
        result.message = check.exact.reason;
        withResistance(frame, result, std::nullopt, decimalSeparator);
        return result;
    }
    result.status = FrameResult::Status::Done;
    // Only here does the resistance receive the exact μ, beside the standard's.
    withResistance(frame, result, check.exact.mu, decimalSeparator);
    return result;
}

} // namespace tarvel::command
