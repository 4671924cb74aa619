#include "command/batch.h"

#include "command/csv.h"
#include "command/frame_check.h"
#include "command/report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace tarvel::command {

namespace {

enum Column : std::size_t {
    Base,
    FarEnd,
    Lc,
    Jc,
    ColumnSection,
    ColumnAxis,
    Lr1,
    J1,
    LeftBeam,
    LeftBeamAxis,
    Lr2,
    J2,
    RightBeam,
    RightBeamAxis,
    ColumnCount
};

constexpr std::array<std::string_view, ColumnCount> kInputNames {
    "base",      "far_end",        "lc",  "jc", "column",     "column_axis",    "lr1", "j1",
    "left_beam", "left_beam_axis", "lr2", "j2", "right_beam", "right_beam_axis"};

// The columns added to each row. An input that holds them already (a result fed back in) has
// them dropped and made anew.
constexpr std::array<std::string_view, 6> kOutputNames {"n",        "mu",         "mu_text",
                                                        "mu_exact", "difference", "error"};

constexpr std::size_t kFlushBytes = 64 * 1024;

std::string headerName(std::string_view field)
{
    std::string name;
    for (const char c : field) {
        if (c != ' ' && c != '\t')
            name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return name;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

struct Layout
{
    std::array<std::optional<std::size_t>, ColumnCount> input; // field of each input column
    std::vector<std::size_t> carried; // the fields that go out again, in their order
    std::size_t width = 0; // fields of the header
};

std::optional<std::string> layoutOf(const std::vector<std::string> &header, Layout &layout)
{
    layout.width = header.size();
    bool any = false;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const std::string name = headerName(header[k]);
        if (std::ranges::find(kOutputNames, name) != kOutputNames.end())
            continue;
        layout.carried.push_back(k);
        const auto known = std::ranges::find(kInputNames, name);
        if (known == kInputNames.end())
            continue;
        auto &slot = layout.input[static_cast<std::size_t>(known - kInputNames.begin())];
        if (slot)
            return "the column '" + name + "' appears twice in the header";
        slot = k;
        any = true;
    }
    if (!any)
        return "the first row is no header: it names none of the columns base, far_end, lc, jc, "
               "column, column_axis, lr1, j1, left_beam, left_beam_axis, lr2, j2, right_beam, "
               "right_beam_axis";
    return std::nullopt;
}

class Row
{
public:
    Row(const Layout &layout, const std::vector<std::string> &fields)
        : m_layout(layout)
        , m_fields(fields)
    { }

    const std::string &text(Column column) const
    {
        static const std::string none;
        const auto &at = m_layout.input[column];
        return at && *at < m_fields.size() ? m_fields[*at] : none;
    }
    bool filled(Column column) const { return !trimmed(text(column)).empty(); }

    // A member: J as given or a section, and the length. An axis goes only with a section and
    // is ignored beside a J value, so that a template may fill the axis columns throughout.
    std::optional<std::string> member(Column j, Column section, Column axis, Column length,
                                      MemberInput &out) const
    {
        if (filled(j) && filled(section))
            return "give either " + std::string(kInputNames[j]) + " or "
                + std::string(kInputNames[section]) + ", not both";
        out.length = text(length);
        if (!filled(section)) {
            out.j = text(j);
            return std::nullopt;
        }
        out.section = std::string(trimmed(text(section)));
        if (filled(axis)) {
            const std::optional<Axis> parsed = parseAxis(trimmed(text(axis)));
            if (!parsed)
                return std::string(kInputNames[axis]) + " must be x or y, not '" + text(axis) + "'";
            out.axis = *parsed;
        }
        return std::nullopt;
    }

    std::optional<std::string> frame(FrameInput &frame) const
    {
        if (filled(Base)) {
            const std::optional<stability::Base> base = parseBase(trimmed(text(Base)));
            if (!base)
                return "base must be hinged or fixed, not '" + text(Base) + "'";
            frame.base = *base;
        }
        if (filled(FarEnd)) {
            const std::optional<stability::FarEnd> farEnd = parseFarEnd(trimmed(text(FarEnd)));
            if (!farEnd)
                return "far_end must be roller, continuous or fixed, not '" + text(FarEnd) + "'";
            frame.farEnd = *farEnd;
        }
        if (auto error = member(Jc, ColumnSection, ColumnAxis, Lc, frame.column))
            return error;
        if (auto error = member(J2, RightBeam, RightBeamAxis, Lr2, frame.right))
            return error;
        // The left beam takes part when any of its own values is there; the axis alone, which
        // a template may fill throughout, does not bring it in.
        if (filled(J1) || filled(LeftBeam) || filled(Lr1)) {
            frame.left.emplace();
            if (auto error = member(J1, LeftBeam, LeftBeamAxis, Lr1, *frame.left))
                return error;
        }
        return std::nullopt;
    }

private:
    const Layout &m_layout;
    const std::vector<std::string> &m_fields;
};

bool allEmpty(const std::vector<std::string> &fields)
{
    return std::ranges::all_of(fields, [](const std::string &field) { return field.empty(); });
}

// Fields past the header's that hold something: a number with a decimal comma that was not
// quoted splits in two and moves every later field, so such a row is refused rather than read
// wrongly. Empty fields past the end, which spreadsheets write for ragged rows, are harmless.
bool hasStrayFields(const std::vector<std::string> &fields, std::size_t width)
{
    return fields.size() > width
        && std::any_of(fields.begin() + static_cast<std::ptrdiff_t>(width), fields.end(),
                       [](const std::string &field) { return !field.empty(); });
}

} // namespace

BatchSummary runBatch(std::streambuf &in, std::ostream &out, std::ostream &err,
                      CatalogueSource &catalogue, char16_t decimalSeparator)
{
    BatchSummary summary;
    CsvReader reader(in);
    std::vector<std::string> fields;
    const auto damaged = [&](const std::string &message) {
        err << "tarvel-mu: " << message << "\n";
        summary.readable = false;
        return summary;
    };

    CsvReader::Status status = reader.next(fields);
    if (status == CsvReader::Status::End)
        return summary; // an empty file: no frames, nothing to write
    if (status == CsvReader::Status::Error)
        return damaged(reader.error());
    Layout layout;
    if (auto error = layoutOf(fields, layout))
        return damaged(*error);

    const char separator = reader.separator();
    const std::string_view lineEnd = reader.lineEnd();
    std::string buffer;
    if (reader.hadByteOrderMark())
        buffer += "\xEF\xBB\xBF";
    const auto emit
        = [&](const std::vector<std::string> &record, CsvRecordKind kind = CsvRecordKind::Row) {
              appendCsvRecord(buffer, record, separator, lineEnd, kind);
              if (buffer.size() >= kFlushBytes) {
                  out << buffer;
                  buffer.clear();
              }
          };
    std::vector<std::string> outFields;
    for (const std::size_t k : layout.carried)
        outFields.push_back(fields[k]);
    outFields.insert(outFields.end(), kOutputNames.begin(), kOutputNames.end());
    emit(outFields, CsvRecordKind::Header);

    while ((status = reader.next(fields)) == CsvReader::Status::Record) {
        outFields.clear();
        for (const std::size_t k : layout.carried)
            outFields.push_back(k < fields.size() ? fields[k] : std::string());
        if (allEmpty(fields)) {
            // A blank line, or a spreadsheet's empty row: no frame; it goes out empty.
            outFields.resize(outFields.size() + kOutputNames.size());
            emit(outFields);
            continue;
        }
        ++summary.rows;
        FrameInput frame;
        FrameResult result;
        if (hasStrayFields(fields, layout.width)) {
            result.message = "the row has " + std::to_string(fields.size())
                + " fields but the header " + std::to_string(layout.width);
            if (separator == ',')
                result.message += " (a number with a decimal comma must be quoted)";
        } else if (auto error = Row(layout, fields).frame(frame)) {
            result.message = std::move(*error);
        } else {
            result = checkFrame(frame, catalogue, decimalSeparator, false);
        }
        const bool computed = result.status != FrameResult::Status::Failed;
        const bool exact = result.status == FrameResult::Status::Done;
        outFields.push_back(computed ? localNumber(result.n, decimalSeparator) : std::string());
        outFields.push_back(computed ? localNumber(result.mu, decimalSeparator) : std::string());
        outFields.push_back(computed ? result.muText : std::string());
        outFields.push_back(exact ? localNumber(result.muExact, decimalSeparator) : std::string());
        outFields.push_back(exact ? localNumber(result.difference, decimalSeparator)
                                  : std::string());
        outFields.push_back(exact ? std::string() : result.message);
        if (!exact)
            ++summary.failed;
        emit(outFields);
    }
    out << buffer;
    out.flush();
    if (status == CsvReader::Status::Error)
        return damaged(reader.error());
    return summary;
}

} // namespace tarvel::command
