// Writing the frame file, and naming the place in it that a problem of the model is about.

#include "framefile/frame_file.h"

#include <charconv>
#include <cstdio>

namespace tarvel::framefile {

namespace {

// The shortest text that reads back to the same double, always with a point.
std::string number(double value)
{
    // std::to_chars without a format writes the shortest text that reads back to the same double,
    // and 32 chars hold any double. If the conversion fails, "0" is written.
    char buffer[32];
    const auto [end, status] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return status == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A JSON string: quotes, backslashes and control characters escaped, the rest (UTF-8) as is.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          unsigned(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string base(const stability::FrameBase &one)
{
    // Elastic, and any kind not listed, falls out of the switch into the object form carrying the
    // stiffness.
    switch (one.kind) {
    case stability::FrameBase::Kind::Hinged:
        return "\"hinged\"";
    case stability::FrameBase::Kind::Fixed:
        return "\"fixed\"";
    case stability::FrameBase::Kind::Elastic:
        break;
    }
    return "{\"stiffness\": " + number(one.stiffness) + "}";
}

// Stiffness is compared only for elastic bases; fixed and hinged bases match on kind alone.
bool sameBase(const stability::FrameBase &a, const stability::FrameBase &b)
{
    return a.kind == b.kind
        && (a.kind != stability::FrameBase::Kind::Elastic || a.stiffness == b.stiffness);
}

// {"J": …} or {"section": …, "axis": …}, with ", \"N\": …" for a column.
std::string member(double j, const MemberSource *source, const double *n)
{
    // A catalogue member is written by section and axis without its J, so the catalogue's J is the
    // one read back. Beams pass n as null and get no N.
    std::string out = "{";
    if (source && source->section)
        out += "\"section\": " + quoted(*source->section)
            + ", \"axis\": " + (source->axis == Axis::Y ? "\"y\"" : "\"x\"");
    else
        out += "\"J\": " + number(j);
    if (n)
        out += ", \"N\": " + number(*n);
    return out + "}";
}

template<typename T>
const T *at(const std::vector<std::vector<T>> &table, std::size_t row, std::size_t column)
{
    // Returns null when the row or column is past the table, and member then writes the plain J.
    return row < table.size() && column < table[row].size() ? &table[row][column] : nullptr;
}

} // namespace

std::string writeFrame(const FrameFile &frame)
{
    const stability::FrameModel &model = frame.model;
    std::string out = "{\n  \"bays\": [";
    for (std::size_t b = 0; b < model.bays.size(); ++b)
        out += (b ? ", " : "") + number(model.bays[b]);
    out += "],\n  \"base\": ";
    // One word is written only if the file did not give an array, there is at least one base and
    // all bases are alike, e.g. three fixed bases read from "fixed" become "fixed" again. No bases
    // at all are written as "[]".
    bool alike = !frame.baseIsArray && !model.bases.empty();
    for (const stability::FrameBase &one : model.bases)
        alike = alike && sameBase(one, model.bases.front());
    if (alike) {
        out += base(model.bases.front());
    } else {
        out += "[";
        for (std::size_t l = 0; l < model.bases.size(); ++l)
            out += (l ? ", " : "") + base(model.bases[l]);
        out += "]";
    }
    out += ",\n  \"storeys\": [";
    for (std::size_t s = 0; s < model.storeys.size(); ++s) {
        const stability::FrameStorey &storey = model.storeys[s];
        out += std::string(s ? "," : "") + "\n    {\"height\": " + number(storey.height)
            + ", \"braced\": " + (storey.braced ? "true" : "false") + ",\n     \"columns\": [";
        for (std::size_t l = 0; l < storey.columns.size(); ++l)
            out += (l ? ", " : "")
                + member(storey.columns[l].j, at(frame.columns, s, l), &storey.columns[l].n);
        out += "],\n     \"beams\": [";
        for (std::size_t b = 0; b < storey.beams.size(); ++b)
            out += (b ? ", " : "") + member(storey.beams[b].j, at(frame.beams, s, b), nullptr);
        out += "]}";
    }
    return out + "]\n}\n";
}

// The place in the file that a problem of the model is about.
std::string placeOf(const stability::FrameProblem &problem, const FrameFile &frame)
{
    using Item = stability::FrameProblem::Item;
    // A negative storey or index wraps when cast, but for columns and beams the signed fields are
    // tested before s and i are used.
    const auto s = std::size_t(problem.storey), i = std::size_t(problem.index);
    const auto storey = "storeys[" + std::to_string(s) + "]";
    switch (problem.item) {
    case Item::Bay:
        return "bays[" + std::to_string(i) + "]";
    case Item::Base:
        // The indexed form appears only if the file gave an array, so the message names what the
        // user wrote.
        return frame.baseIsArray && problem.index >= 0 ? "base[" + std::to_string(i) + "]" : "base";
    case Item::Height:
        return storey + ".height";
    case Item::ColumnJ:
    case Item::ColumnN:
        if (problem.storey < 0 || problem.index < 0)
            break;
        // The key follows how the J was given: ".N" for a load, ".section" for a catalogue member,
        // ".J" otherwise.
        return frame.columns[s][i].path
            + (problem.item == Item::ColumnN     ? ".N"
                   : frame.columns[s][i].section ? ".section"
                                                 : ".J");
    case Item::BeamJ:
        if (problem.storey < 0 || problem.index < 0)
            break;
        return frame.beams[s][i].path + (frame.beams[s][i].section ? ".section" : ".J");
    case Item::None:
        break;
    }
    // Item::None and negative member positions name no place, so an empty string is returned.
    return {};
}

} // namespace tarvel::framefile
