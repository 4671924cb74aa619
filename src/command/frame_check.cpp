#include "command/frame_check.h"

#include "calculation/effective_length.h"
#include "command/text_encoding.h"

namespace tarvel::command {

namespace {

constexpr std::size_t kSuggestions = 3;

// The message for a designation that the catalogue does not hold, with the nearest ones.
std::string unknownSection(std::string_view designation, const std::string &fileName,
                           const std::vector<std::string> &nearest)
{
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
    if (!member.usesCatalogue()) {
        text = toUtf16(member.j.value_or(std::string()));
        return true;
    }
    const Catalogue *catalogue = source.get(error);
    if (!catalogue)
        return false;
    const std::optional<std::string> found = catalogue->jText(*member.section, member.axis);
    if (!found) {
        error = unknownSection(*member.section, source.fileName(),
                               suggest ? catalogue->nearest(*member.section, kSuggestions)
                                       : std::vector<std::string>());
        return false;
    }
    text = toUtf16(*found);
    return true;
}

FrameResult failed(std::string message)
{
    FrameResult result;
    result.status = FrameResult::Status::Failed;
    result.message = std::move(message);
    return result;
}

} // namespace

FrameResult checkFrame(const FrameInput &frame, CatalogueSource &catalogue,
                       char16_t decimalSeparator, bool suggest)
{
    calculation::FieldTexts texts;
    std::string error;
    // The members in the window's order of the fields: column, left beam, right beam.
    if (!jTextOf(frame.column, catalogue, suggest, texts.jc, error))
        return failed(std::move(error));
    if (frame.left && !jTextOf(*frame.left, catalogue, suggest, texts.j1, error))
        return failed(std::move(error));
    if (!jTextOf(frame.right, catalogue, suggest, texts.j2, error))
        return failed(std::move(error));
    texts.lc = toUtf16(frame.column.length);
    texts.lr2 = toUtf16(frame.right.length);
    if (frame.left)
        texts.lr1 = toUtf16(frame.left->length);

    const auto base = frame.base == stability::Base::Hinged ? calculation::BaseCondition::Hinged
                                                            : calculation::BaseCondition::Fixed;
    const calculation::Outcome outcome = calculation::CalculateEffectiveLength(
        frame.left ? calculation::FrameCase::TwoBeams : calculation::FrameCase::OneBeam, base,
        texts, decimalSeparator);
    if (outcome.kind != calculation::Outcome::Kind::Result)
        return failed(toUtf8(outcome.text));

    FrameResult result;
    result.n = outcome.n;
    result.mu = outcome.unroundedMu;
    result.muText = toUtf8(outcome.text);
    result.beams = frame.left ? 2 : 1;

    const stability::Comparison comparison
        = stability::compareWithExact(frame.base, frame.farEnd, outcome.n, outcome.unroundedMu);
    if (!comparison.exact.defined) {
        result.status = FrameResult::Status::ExactUndefined;
        result.message = comparison.exact.reason;
        return result;
    }
    result.status = FrameResult::Status::Done;
    result.muExact = comparison.exact.mu;
    result.difference = comparison.difference;
    result.unconservative = comparison.unconservative;
    return result;
}

} // namespace tarvel::command
