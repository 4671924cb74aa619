#pragma once

// The frame as the window's fields hold it: every number as the user typed it, so that a bad
// entry stays on screen where it was typed. readTexts turns the texts into the frame file's
// model under the regional decimal separator, or names the first field that is wrong; textsOf
// goes the other way for a file just opened. The shape edits keep the texts of every member
// that stays.

#include "framefile/frame_file.h"

#include <QString>

#include <optional>
#include <vector>

namespace tarvel::framewindow {

class SectionCatalogue;

struct MemberTexts
{
    QString section; // empty: J is typed
    framefile::Axis axis = framefile::Axis::X;
    QString j; // the typed J, when there is no section
    QString n; // columns only
};

struct StoreyTexts
{
    QString height;
    bool braced = false;
    std::vector<MemberTexts> columns; // one per column line
    std::vector<MemberTexts> beams; // one per bay
};

struct BaseTexts
{
    stability::FrameBase::Kind kind = stability::FrameBase::Kind::Fixed;
    QString stiffness; // kN·m/rad, elastic only
};

struct FrameTexts
{
    std::vector<QString> bays;
    std::vector<BaseTexts> bases; // one per column line
    std::vector<StoreyTexts> storeys; // from the ground up

    std::size_t lines() const { return bays.size() + 1; }

    // A bay added at the right takes the widths and members of the last one; a storey added on
    // top takes those of the top one.
    void addBay();
    void removeBay(std::size_t bay); // keeps at least none: one column line stays
    void addStorey();
    void removeStorey(std::size_t storey); // keeps at least one
};

// The frame a new window starts with: one bay of 600 cm, one sway storey of 400 cm on fixed
// bases, HEB 200 columns under 500 kN, an IPE 300 beam.
FrameTexts newFrame();

// Which field a message is about.
struct FieldPlace
{
    enum class Field { None, Bay, BaseStiffness, Height, Section, J, N };
    Field field = Field::None;
    bool column = false; // with Section, J and N: a column, else a beam
    int storey = -1;
    int index = -1; // the bay, the column line or the base
    bool operator==(const FieldPlace &) const = default;
};

struct ReadTexts
{
    std::optional<framefile::FrameFile> frame; // sections looked up
    FieldPlace place; // where the first problem is
    QString message; // in Bulgarian, naming the place
};

// The frame from the texts, catalogue members looked up, then checked as the solve will check
// it (validateFrame); the first problem wins.
ReadTexts readTexts(const FrameTexts &texts, char16_t separator, const SectionCatalogue &catalogue);

// The texts of a frame read from a file, its numbers written with the separator.
FrameTexts textsOf(const framefile::FrameFile &frame, char16_t separator);

// The field that a problem of the solved model is about (None where it is about no one field).
FieldPlace placeOfProblem(const stability::FrameProblem &problem,
                          const framefile::FrameFile &frame);

// "Етаж 2, колона 3" and the like, for messages and the table.
QString placeName(const FieldPlace &place);

} // namespace tarvel::framewindow
