/*
 * Builds the PressRecord from a press's field texts, outcome and section pickers. Each member's
 * length and J are read again from the texts with the press's separator. A member keeps its picked
 * designation only when its J text reads as the catalogue's. activeMembers then gives the column
 * with one or two beams, depending on the scheme.
 */
#include "check/press_record.h"

#include "calculation/number_text.h"

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// Any text that does not read as a number gives 0 rather than failing, and that 0 is stored as the
// member's length or J.
double valueOf(const std::u16string &text, char16_t separator)
{
    const calculation::NumberReading reading = calculation::readNumber(text, separator);
    return reading.status == calculation::NumberReading::Status::Number ? reading.value : 0.0;
}

// The J field's text names the section when it reads as the catalogue's value: a pick copies the
// catalogue's text, and "449,50" for "449,5" is the same J.
QString pickedSection(const SectionPick &pick, const std::u16string &jText, char16_t separator)
{
    // No designation, the label's placeholder text or no catalogue row all mean the J was not
    // picked, so the member's section stays empty.
    const QString designation = pick.designation.trimmed();
    if (designation.isEmpty() || designation == u"Сечение"_s || pick.catalogueJ.isEmpty())
        return {};
    const std::u16string catalogue = pick.catalogueJ.trimmed().toStdU16String();
    const calculation::NumberReading typed = calculation::readNumber(jText, separator);
    const calculation::NumberReading listed = calculation::readNumber(catalogue, separator);
    // Exact text equality is tried first, so a match does not depend on the reader accepting the
    // text; otherwise both texts must read as numbers with equal values.
    const bool same = catalogue == jText
        || (typed.status == calculation::NumberReading::Status::Number
            && listed.status == calculation::NumberReading::Status::Number
            && typed.value == listed.value);
    return same ? designation : QString();
}

} // namespace

std::vector<MemberValues> PressRecord::activeMembers() const
{
    // The left beam, members[1], goes in only in the two-beam scheme; otherwise the result has two
    // entries, the column and then the right beam.
    if (twoBeams)
        return {members[0], members[1], members[2]};
    return {members[0], members[2]};
}

PressRecord recordPress(calculation::FrameCase frameCase, calculation::BaseCondition base,
                        const calculation::FieldTexts &texts, const calculation::Outcome &outcome,
                        const std::array<SectionPick, 3> &picks, char16_t decimalSeparator)
{
    PressRecord record;
    // Any base condition other than Fixed is recorded as Hinged.
    record.base = base == calculation::BaseCondition::Fixed ? stability::Base::Fixed
                                                            : stability::Base::Hinged;
    record.twoBeams = frameCase == calculation::FrameCase::TwoBeams;
    record.members = {
        MemberValues {MemberRole::Column, pickedSection(picks[0], texts.jc, decimalSeparator),
                      valueOf(texts.lc, decimalSeparator), valueOf(texts.jc, decimalSeparator)},
        MemberValues {MemberRole::LeftBeam, pickedSection(picks[1], texts.j1, decimalSeparator),
                      valueOf(texts.lr1, decimalSeparator), valueOf(texts.j1, decimalSeparator)},
        MemberValues {MemberRole::RightBeam, pickedSection(picks[2], texts.j2, decimalSeparator),
                      valueOf(texts.lr2, decimalSeparator), valueOf(texts.j2, decimalSeparator)},
    };
    record.n = outcome.n;
    // The unrounded μ is kept next to the rounded one and its text, so texts built from the record
    // can give both the calculation's value and what the result box showed.
    record.standardMu = outcome.unroundedMu;
    record.shownMu = outcome.mu;
    record.shownMuText = QString::fromStdU16String(outcome.text);
    record.separator = QChar(decimalSeparator);
    return record;
}

} // namespace tarvel::check
