#include "check/press_record.h"

#include "calculation/number_text.h"

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

double valueOf(const std::u16string &text, char16_t separator)
{
    const calculation::NumberReading reading = calculation::readNumber(text, separator);
    return reading.status == calculation::NumberReading::Status::Number ? reading.value : 0.0;
}

QString pickedSection(const QString &labelText)
{
    const QString trimmed = labelText.trimmed();
    return trimmed == u"Сечение"_s ? QString() : trimmed;
}

} // namespace

std::vector<MemberValues> PressRecord::activeMembers() const
{
    if (twoBeams)
        return {members[0], members[1], members[2]};
    return {members[0], members[2]};
}

ExactCheck exactCheck(const PressRecord &record, stability::FarEnd farEnd)
{
    ExactCheck check;
    check.farEnd = farEnd;
    const stability::Comparison comparison
        = stability::compareWithExact(record.base, farEnd, record.n, record.standardMu);
    if (!comparison.exact.defined)
        return check;
    check.defined = true;
    check.mu = comparison.exact.mu;
    check.shortfallPercent = -comparison.difference * 100.0;
    check.unconservative = comparison.unconservative;
    return check;
}

PressRecord recordPress(calculation::FrameCase frameCase, calculation::BaseCondition base,
                        const calculation::FieldTexts &texts, const calculation::Outcome &outcome,
                        const std::array<QString, 3> &sections, char16_t decimalSeparator)
{
    PressRecord record;
    record.base = base == calculation::BaseCondition::Fixed ? stability::Base::Fixed
                                                            : stability::Base::Hinged;
    record.twoBeams = frameCase == calculation::FrameCase::TwoBeams;
    record.members = {
        MemberValues {MemberRole::Column, pickedSection(sections[0]),
                      valueOf(texts.lc, decimalSeparator), valueOf(texts.jc, decimalSeparator)},
        MemberValues {MemberRole::LeftBeam, pickedSection(sections[1]),
                      valueOf(texts.lr1, decimalSeparator), valueOf(texts.j1, decimalSeparator)},
        MemberValues {MemberRole::RightBeam, pickedSection(sections[2]),
                      valueOf(texts.lr2, decimalSeparator), valueOf(texts.j2, decimalSeparator)},
    };
    record.n = outcome.n;
    record.standardMu = outcome.unroundedMu;
    record.shownMu = outcome.mu;
    record.shownMuText = QString::fromStdU16String(outcome.text);
    return record;
}

} // namespace tarvel::check
