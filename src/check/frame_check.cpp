/*
 * Builds the frame that the stability model checks for a press and the user's choice. The mode and
 * far end come from the choice, the column's J and length from the press, and every active member
 * other than the column becomes a beam at the top. The foot is the press's hinged or fixed base,
 * or an elastic one with the typed stiffness. When the stiffness is empty or is not a number, the
 * model is never called. The refused result then carries the reason in its error and in both μ
 * parts, so every text that reads the check shows the same message.
 */
#include "check/frame_check.h"

#include "calculation/number_text.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

stability::ColumnCheck refused(const QString &reason)
{
    stability::ColumnCheck check;
    // The same reason goes into the code and exact parts, so the two μ labels show it where their
    // values would stand.
    check.error = reason.toStdString();
    check.code.reason = check.error;
    check.exact.reason = check.error;
    return check;
}

} // namespace

FrameCheck checkFrame(const PressRecord &record, const FrameChoice &choice)
{
    FrameCheck check;
    check.choice = choice;
    const MemberValues &column = record.column();
    check.input.mode = choice.mode;
    check.input.farEnd = choice.farEnd;
    check.input.column = {.j = column.j, .length = column.length};
    for (const MemberValues &member : record.activeMembers()) {
        if (member.role != MemberRole::Column)
            check.input.top.beams.push_back({.j = member.j, .length = member.length});
    }
    stability::BaseSupport base;
    base.support = record.base == stability::Base::Fixed ? stability::Support::Fixed
                                                         : stability::Support::Hinged;
    if (choice.base == BaseChoice::Elastic) {
        // Until the stiffness reads as a number the foot holds none, and the model refuses
        // every frame on it (the chart's included).
        base.support = stability::Support::Elastic;
        // The foot is stored with a NaN stiffness before the text is read, so a refused check
        // still carries an elastic base in its input.
        base.stiffness = std::numeric_limits<double>::quiet_NaN();
        check.input.foot = base;
        const QString text = choice.stiffnessText.trimmed();
        if (text.isEmpty()) {
            check.result = refused(u"Въведете коравината на основата S в kN·m/rad"_s);
            return check;
        }
        const calculation::NumberReading reading
            = calculation::readNumber(text.toStdU16String(), record.separator.unicode());
        if (reading.status != calculation::NumberReading::Status::Number) {
            check.result = refused(u"Коравината на основата „%1“ не е число"_s.arg(text));
            return check;
        }
        base.stiffness = reading.value;
        // The read value is kept apart from the input as well, so the texts can print S without
        // digging into the foot.
        check.stiffness = reading.value;
    }
    // Either base reaches the model the same way: the press's one unchanged, or the elastic one
    // with its read stiffness.
    check.input.foot = base;
    check.result = stability::checkColumn(check.input);
    return check;
}

} // namespace tarvel::check
