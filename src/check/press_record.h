#pragma once

// What the stability check knows of the last successful press: the scheme, each member's
// section, length and second moment of area, n, the standard's μ and the decimal separator the
// press wrote it with. The main window makes one at every press with a result; the tooltip, the
// check window, the clipboard text and the sheet all read from it and never from the window's
// fields or the regional settings, which the user may have changed since.

#include "calculation/effective_length.h"
#include "stability/exact_mu.h"

#include <QString>

#include <array>
#include <vector>

namespace tarvel::check {

enum class MemberRole { Column, LeftBeam, RightBeam };

struct MemberValues
{
    MemberRole role;
    // The designation of the section whose catalogue J this member has, empty when its J was
    // typed (or picked and then typed over, or picked on the other axis).
    QString section;
    double length = 0; // cm
    double j = 0; // cm4
};

struct PressRecord
{
    stability::Base base = stability::Base::Hinged;
    bool twoBeams = true;
    // Column, left beam, right beam; the left beam is left out of everything in the one-beam
    // case, where its fields may hold anything.
    std::array<MemberValues, 3> members {};
    double n = 0;
    double standardMu = 0; // before rounding
    double shownMu = 0; // rounded to hundredths, as the result box shows it
    QString shownMuText; // the result box's text
    // The press's decimal separator: every text made from this record writes its numbers with
    // it, so that no line mixes two separators.
    QChar separator = u'.';

    const MemberValues &column() const { return members[0]; }
    // The members that take part in this press: the column and one or two beams.
    std::vector<MemberValues> activeMembers() const;
};

// What a member's section picker shows at a press: the designation on its label ("Сечение" or
// empty when none was picked) and the J text that the catalogue holds for that designation on
// the axis chosen at the press (empty when the catalogue has no such row).
struct SectionPick
{
    QString designation;
    QString catalogueJ;
};

// The record of a press that gave a result. The texts were numbers for the press, so they are
// read again with the same separator; picks are in the order column, left beam, right beam. A
// member keeps its designation only when its J is the catalogue's value.
PressRecord recordPress(calculation::FrameCase frameCase, calculation::BaseCondition base,
                        const calculation::FieldTexts &texts, const calculation::Outcome &outcome,
                        const std::array<SectionPick, 3> &picks, char16_t decimalSeparator);

} // namespace tarvel::check
