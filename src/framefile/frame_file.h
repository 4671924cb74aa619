#pragma once

// The frame file, shared by tarvel-frame and the frame window: one JSON object, read into the
// whole-frame model with every member's source kept (a J given as a number, or a catalogue
// section on an axis) and every place named as a path into the file ("storeys[1].columns[2].J",
// indices from 0), so that any message can point at the key it is about. Written back in the
// same form, so that what the window saves the command reads.
//
//   { "bays": [600, 800],
//     "base": "fixed" | "hinged" | {"stiffness": S} | [one of those per column line],
//     "storeys": [ { "height": 450, "braced": false,
//                    "columns": [ {"J": 5696, "N": 350} | {"section": "HEB 200", "axis": "x",
//                                                          "N": 700}, … ],
//                    "beams": [ {"J": 8356} | {"section": "IPE 300"}, … ] }, … ] }
//
// The bytes are judged here, not trusted: the JSON must parse, every key must be known, every
// value of its type and range, every storey of the bays' shape, and the frame at most kMostBays
// by kMostStoreys, so that no file makes the solve run for long.

#include "stability/frame_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::framefile {

inline constexpr std::size_t kMostStoreys = 100;
inline constexpr std::size_t kMostBays = 100;

// Which J of a catalogue section: Jx or Jy.
enum class Axis { X, Y };

// Where a member's J comes from.
struct MemberSource
{
    std::string path; // "storeys[0].columns[1]"
    std::optional<std::string> section; // nothing: J was given as a number
    Axis axis = Axis::X;
};

struct FrameFile
{
    stability::FrameModel model; // J of catalogue members 0 until looked up
    std::vector<std::vector<MemberSource>> columns; // [storey][line]
    std::vector<std::vector<MemberSource>> beams; // [storey][bay]
    bool baseIsArray = false; // for naming a base in messages: "base" or "base[2]"
};

struct ReadFrame
{
    std::optional<FrameFile> frame;
    std::string error; // in Bulgarian, beginning with the path or the line and column
};

ReadFrame readFrame(std::string_view bytes);

// The frame as a file that readFrame reads back to the same frame: keys in the order above,
// numbers with a point in their shortest exact form, a catalogue member by its section and axis
// (its J is the catalogue's, not the file's), one base word when all bases are alike and the
// file did not give them as an array. Sizes past kMostBays × kMostStoreys are written too; the
// reader is the one that refuses them.
std::string writeFrame(const FrameFile &frame);

// The place in the file that a problem of the model is about ("storeys[0].columns[1].N"), or
// nothing where the problem is about no one place.
std::string placeOf(const stability::FrameProblem &problem, const FrameFile &frame);

} // namespace tarvel::framefile
