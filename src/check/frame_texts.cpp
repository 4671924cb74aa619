/*
 * Turns a FrameCheck into the Bulgarian texts of the window, the sheet and the tooltip. These are
 * the choice labels, the frame phrase, the standard's formula with its ratios, the μ and effective
 * length lines, the difference in per cent, the comparison, the verdict and the exact solution's
 * assumptions. Numbers are written with the press's decimal separator. Nothing here works out a
 * value: the texts follow the model's defined flags, reasons, difference and verdict, and the only
 * rule of its own is the threshold below which the two μ are called equal. calculationText joins
 * these pieces into the whole sheet.
 */
#include "check/frame_texts.h"

#include "check/check_texts.h"
#include "check/resistance_texts.h"

#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace tarvel::check {

namespace {

// Below this, in per cent, the difference is written as none: it would show as 0,0 %.
constexpr double SamePercent = 0.05;

// The model's strings are std::string; fromStdString reads them as UTF-8, which keeps the Cyrillic
// reasons intact.
QString fromModel(const std::string &text)
{
    return QString::fromStdString(text);
}

bool startsWith(const std::string &text, const char *start)
{
    // rfind from position 0 can only match at the start, so this is true exactly when text begins
    // with start.
    return text.rfind(start, 0) == 0;
}

// The difference (code − exact)/exact in per cent, when the model gives one.
std::optional<double> percent(const FrameCheck &check)
{
    if (!check.result.difference)
        return std::nullopt;
    // The model's difference is a fraction: 0,031 becomes 3,1 here.
    return *check.result.difference * 100;
}

QString stiffnessText(const FrameCheck &check, QChar separator)
{
    return u"S = %1 kN·m/rad"_s.arg(fieldValueText(check.stiffness, separator));
}

// The restraint at the foot, as the assumptions state it; no break inside a formula.
QString footRestraintText(const FrameCheck &check, QChar separator)
{
    if (check.elasticBase()) {
        // Without c_b from the model, the value after the last equals sign is left empty.
        const QString value = check.result.cBottom
            ? significantText(*check.result.cBottom, 4, separator)
            : QString();
        return u"c_b\u00a0=\u00a0S·Lc/(E·Jc)\u00a0=\u00a0%1, E\u00a0=\u00a0210\u00a0000\u00a0N/mm²"_s
            .arg(value);
    }
    // A foot that is not a BaseSupport gives null here and is described as a hinge.
    const auto *base = std::get_if<stability::BaseSupport>(&check.input.foot);
    return base && base->support == stability::Support::Fixed ? u"c_b\u00a0=\u00a0∞ (запъване)"_s
                                                              : u"c_b\u00a0=\u00a00 (става)"_s;
}

} // namespace

QString modeChoiceText(stability::Mode mode)
{
    return mode == stability::Mode::Sway ? u"с преместваеми възли (както е начертано)"_s
                                         : u"с непреместваеми възли (укрепена)"_s;
}

QString pressedBaseChoiceText(stability::Base base)
{
    return base == stability::Base::Fixed ? u"запъване (както при изчислението)"_s
                                          : u"става (както при изчислението)"_s;
}

QString frameConditions(const PressRecord &record, const FrameCheck &check)
{
    QStringList parts;
    // Only what differs from the scheme is named, so a sway frame on the press's base gives an
    // empty text.
    if (check.choice.mode == stability::Mode::Braced)
        parts << u"рамка с непреместваеми възли"_s;
    if (check.elasticBase())
        parts << u"еластична основа "_s + stiffnessText(check, record.separator);
    return parts.join(u", "_s);
}

QString framePhrase(const PressRecord &record, const FrameCheck &check)
{
    const QString farEnd = farEndPhrase(check.choice.farEnd, record.twoBeams);
    const QString conditions = frameConditions(record, check);
    // Example: a braced frame reads "рамка с непреместваеми възли, " followed by the far end; the
    // frame as drawn reads the far end alone.
    return conditions.isEmpty() ? farEnd : conditions + u", "_s + farEnd;
}

QString formulaName(const stability::CodeMu &code, QChar separator)
{
    QString name;
    // The model's formula id is matched by prefix, so both single-storey ids share one name. An
    // unknown id leaves the name empty, though the elastic base is still added.
    if (startsWith(code.formula, "sway-single"))
        name = u"едноетажна рамка с преместваеми възли"_s;
    else if (startsWith(code.formula, "sway-multi-n-le-0.2"))
        name = withSeparator(u"многоетажна рамка с преместваеми възли, n ≤ 0.2"_s, separator);
    else if (startsWith(code.formula, "sway-multi-n-gt-0.2"))
        name = withSeparator(u"многоетажна рамка с преместваеми възли, n > 0.2"_s, separator);
    else if (startsWith(code.formula, "braced"))
        name = u"рамка с непреместваеми възли"_s;
    if (code.elasticBase)
        name += u", еластична основа"_s;
    return name;
}

QString formulaSymbols(const stability::CodeMu &code, QChar separator)
{
    QString symbols;
    // An id that matches none of these gives an empty formula.
    if (startsWith(code.formula, "sway-single-hinged"))
        symbols = u"μ = 2·√(1 + 0.38/n)"_s;
    else if (startsWith(code.formula, "sway-single-fixed"))
        symbols = u"μ = √((n + 0.56)/(n + 0.14))"_s;
    else if (startsWith(code.formula, "sway-multi-n-le-0.2"))
        symbols = u"μ = (p + 0.68)·√(n + 0.22) / √(0.68·p·(p + 0.9)·(n + 0.08) + 0.1·n)"_s;
    else if (startsWith(code.formula, "sway-multi-n-gt-0.2"))
        symbols = u"μ = (p + 0.63)·√(n + 0.28) / √(p·n·(p + 0.9) + 0.1·n)"_s;
    else if (startsWith(code.formula, "braced"))
        symbols = u"μ = √((1 + 0.46·(p + n) + 0.18·p·n) / (1 + 0.93·(p + n) + 0.71·p·n))"_s;
    return withSeparator(symbols, separator);
}

QString ratiosText(const FrameCheck &check, QChar separator)
{
    const stability::CodeMu &code = check.result.code;
    // A refused check has no ratios to show.
    if (!check.result.error.empty())
        return {};
    const QString n = u"n = "_s + significantText(code.n, 4, separator);
    // When the model gives no p, the line is n alone.
    if (!code.p)
        return n;
    QString p;
    if (std::isinf(*code.p))
        p = u"p = ∞"_s;
    else if (code.elasticBase)
        p = u"p = c_b/%1 = %2"_s.arg(check.choice.mode == stability::Mode::Sway ? 6 : 2)
                .arg(significantText(*code.p, 4, separator));
    else
        p = u"p = "_s + significantText(*code.p, 4, separator);
    // p comes first, then n, joined by a semicolon.
    return p + u"; "_s + n;
}

QString formulaWarning(const FrameCheck &check, QChar separator)
{
    return fromModel(stability::codeWarningText(check.result.code.warnings, separator.unicode()));
}

QString codeMuText(const FrameCheck &check, QChar separator)
{
    const stability::CodeMu &code = check.result.code;
    // When the standard gives no μ, the model's reason takes its place in the label.
    return code.defined ? hundredthsText(code.mu, separator) : fromModel(code.reason);
}

QString exactMuText(const FrameCheck &check, QChar separator)
{
    const stability::SpringSolution &exact = check.result.exact;
    return exact.defined ? hundredthsText(exact.mu, separator) : fromModel(exact.reason);
}

QString lengthText(std::optional<double> length, QChar separator)
{
    // A missing length reads "не е определена" instead of a number; a length is written with one
    // decimal.
    return length ? decimalsText(*length, 1, separator) + u" cm"_s : u"не е определена"_s;
}

QString codeLengthLine(const PressRecord &record, const FrameCheck &check)
{
    // An empty text means no line, and callers drop it.
    if (!check.result.codeEffectiveLength)
        return {};
    const QChar separator = record.separator;
    // μ is written to four decimals here, finer than the hundredths of the μ labels, so the
    // product can be followed by hand.
    return u"L_ef = μ·Lc = %1·%2 = %3"_s.arg(
        decimalsText(check.result.code.mu, 4, separator),
        fieldValueText(record.column().length, separator),
        lengthText(check.result.codeEffectiveLength, separator));
}

QString exactLengthLine(const PressRecord &record, const FrameCheck &check)
{
    if (!check.result.exactEffectiveLength)
        return {};
    const QChar separator = record.separator;
    return u"Точно L_ef = μ·Lc = %1·%2 = %3"_s.arg(
        decimalsText(check.result.exact.mu, 4, separator),
        fieldValueText(record.column().length, separator),
        lengthText(check.result.exactEffectiveLength, separator));
}

QString differenceText(const FrameCheck &check, QChar separator)
{
    const std::optional<double> difference = percent(check);
    if (!difference)
        return {};
    // Below 0,05 % in either direction the two are called equal. For example, 0,04 reads as the
    // same, while −1,26 reads as 1,3 % smaller.
    if (std::fabs(*difference) < SamePercent)
        return u"стойността по БДС съвпада с точната"_s;
    const QString amount = decimalsText(std::fabs(*difference), 1, separator);
    return *difference > 0 ? u"стойността по БДС е с %1 % по-голяма"_s.arg(amount)
                           : u"стойността по БДС е с %1 % по-малка"_s.arg(amount);
}

QString comparisonText(const PressRecord &record, const FrameCheck &check)
{
    const QChar separator = record.separator;
    // A missing exact μ is reported first, with the model's reason. A missing code μ still shows
    // the exact one.
    if (!check.result.exact.defined)
        return fromModel(check.result.exact.reason);
    if (!check.result.code.defined)
        return u"μ = %1; стойността по БДС не е определена"_s.arg(
            hundredthsText(check.result.exact.mu, separator));
    const QString start = u"μ = %1; %2"_s.arg(hundredthsText(check.result.exact.mu, separator),
                                              differenceText(check, separator));
    const double difference = *percent(check);
    if (std::fabs(difference) < SamePercent)
        return start;
    // An unconservative verdict is named before the sign is looked at. A positive difference lies
    // on the safe side, and a negative one that the model did not call unconservative is described
    // as within 2 %.
    if (check.result.verdict == stability::Verdict::Unconservative)
        return start + u" — на страната на несигурността"_s;
    if (difference > 0)
        return start + u" — на страната на сигурността"_s;
    return start + u" — в границите на 2 %"_s;
}

QString verdictText(const FrameCheck &check)
{
    switch (check.result.verdict) {
    case stability::Verdict::NotDecidable:
        // The text names which μ is missing: the standard's when the exact one exists.
        return check.result.exact.defined
            ? u"Проверката не е възможна: стойността по БДС не е определена."_s
            : u"Проверката не е възможна: точното решение не е определено."_s;
    case stability::Verdict::Unconservative:
        return u"Стойността по БДС е на страната на несигурността за тази рамка."_s;
    case stability::Verdict::Safe:
        break;
    }
    // A safe verdict is worded by the difference, in the same order as comparisonText: equal, then
    // larger, then within 2 %.
    const double difference = *percent(check);
    if (std::fabs(difference) < SamePercent)
        return u"Стойността по БДС съвпада с точното решение."_s;
    if (difference > 0)
        return u"Стойността по БДС е на страната на сигурността."_s;
    return u"Стойността по БДС е приемлива: разликата е в границите на 2 %."_s;
}

QString assumptionsText(const PressRecord &record, const FrameCheck &check)
{
    const QChar separator = record.separator;
    const FrameChoice &choice = check.choice;
    // α, the factor of the beams for this far end and mode, is written as a whole number.
    const int alpha = static_cast<int>(stability::beamFactor(choice.farEnd, choice.mode));
    const QString farEnd = farEndPhrase(choice.farEnd, record.twoBeams);
    const QString members
        = u", с аксиално недеформируеми елементи и без надлъжни сили в ригелите; %1. "_s.arg(
            farEnd);
    // The frame of the scheme, as the press computed it: one spring at the top.
    if (choice.mode == stability::Mode::Sway && !check.elasticBase()) {
        // Only the press's own base picks the equation here, because an elastic base takes the
        // branch below.
        const QString equation = record.base == stability::Base::Hinged
            ? u"v·tg\u00a0v\u00a0=\u00a0c"_s
            : u"v·cotg\u00a0v\u00a0=\u00a0−c"_s;
        return u"Точното решение е за рамка с възможно хоризонтално преместване"_s + members
            + u"μ\u00a0=\u00a0π/v, където v е най-малкият положителен корен на %1, "
              "c\u00a0=\u00a0α·n, α\u00a0=\u00a0%2."_s.arg(equation, QString::number(alpha));
    }
    // Braced frames and elastic bases use the two-spring equation, with c_t at the top and the
    // foot's restraint from footRestraintText.
    const bool sway = choice.mode == stability::Mode::Sway;
    const QString frame = sway ? u"Точното решение е за рамка с възможно хоризонтално преместване"_s
                               : u"Точното решение е за рамка без хоризонтално преместване"_s;
    const QString equation = sway
        ? u"(c_t·c_b\u00a0−\u00a0v²)·sin\u00a0v + (c_t\u00a0+\u00a0c_b)·v·cos\u00a0v\u00a0=\u00a00"_s
        : u"c_t·c_b·(2\u00a0−\u00a02cos\u00a0v\u00a0−\u00a0v·sin\u00a0v) + "
          "(c_t\u00a0+\u00a0c_b)·v·(sin\u00a0v\u00a0−\u00a0v·cos\u00a0v) + v³·sin\u00a0v\u00a0=\u00a00"_s;
    return frame + members
        + u"μ\u00a0=\u00a0π/v, където v е най-малкият положителен корен на %1, "
          "c_t\u00a0=\u00a0α·n, α\u00a0=\u00a0%2, %3."_s.arg(equation, QString::number(alpha),
                                                             footRestraintText(check, separator));
}

QString resultToolTip(const PressRecord &record)
{
    // An empty choice is the frame as drawn (sway, rollers, the press's base), so the tooltip
    // always describes the scheme.
    const FrameCheck drawn = checkFrame(record, {});
    return u"Точно решение (%1): %2."_s.arg(framePhrase(record, drawn),
                                            comparisonText(record, drawn));
}

QString calculationText(const PressRecord &record, const FrameChoice &choice,
                        const std::optional<ResistanceChoice> &resistance)
{
    const QChar separator = record.separator;
    // The drawn frame gives the press's own standard length. The chosen frame gives the
    // comparison, and when the choice is as drawn the two are the same frame.
    const FrameCheck drawn = checkFrame(record, {});
    const FrameCheck check = checkFrame(record, choice);
    QStringList lines;
    lines << u"Коефициент на изчислителната дължина на колона (БДС)"_s
          << u"Схема: едноетажна рамка, %1"_s.arg(schemeText(record)) << QString()
          << u"Елемент\tСечение\tL, cm\tJ, cm4"_s;
    // One tab-separated row is written for each active member: name, section, L and J.
    for (const MemberValues &member : record.activeMembers()) {
        lines << u"%1\t%2\t%3\t%4"_s.arg(memberName(member.role), sectionText(member),
                                         fieldValueText(member.length, separator),
                                         fieldValueText(member.j, separator));
    }
    lines << QString() << stiffnessRatioLine(record) << standardMuLine(record);
    if (const QString length = codeLengthLine(record, drawn); !length.isEmpty())
        lines << length;
    lines << QString();
    // The standard's value for a frame other than the scheme's, with the formula it took.
    if (choice.mode != stability::Mode::Sway || check.elasticBase()) {
        lines << u"Проверявана рамка: %1"_s.arg(framePhrase(record, check));
        if (check.result.code.defined) {
            lines << u"По БДС (%1): %2; %3; μ = %4"_s.arg(
                formulaName(check.result.code, separator),
                formulaSymbols(check.result.code, separator), ratiosText(check, separator),
                decimalsText(check.result.code.mu, 4, separator));
            if (const QString warning = formulaWarning(check, separator); !warning.isEmpty())
                lines << warning;
            lines << codeLengthLine(record, check);
        } else {
            lines << u"По БДС: "_s + codeMuText(check, separator);
        }
    }
    lines << u"Проверка с точното решение (%1): %2."_s.arg(framePhrase(record, check),
                                                           comparisonText(record, check));
    if (const QString length = exactLengthLine(record, check); !length.isEmpty())
        lines << length;
    lines << verdictText(check);
    // Resistance lines come only when a choice is given and they are not empty, under their own
    // title after a blank line.
    if (resistance) {
        const QStringList resistanceText
            = resistanceLines(checkResistance(record, check, *resistance), separator);
        if (!resistanceText.isEmpty())
            lines << QString() << resistanceTitle() << resistanceText;
    }
    // Every line ends with a newline, the last included.
    return lines.join(u'\n') + u'\n';
}

} // namespace tarvel::check
