/*
 * Reads a CSV of frames, checks each row and writes it out again with result columns added.
 * layoutOf maps the header's names to input columns, drops any old result columns and records
 * which fields to carry. Row reads one record through that layout into a FrameInput. runBatch
 * writes the header, then each row's carried fields, the model's columns and, when the header has
 * a steel column, the resistance's. The output keeps the input's field separator, line end and
 * byte order mark, and goes out in blocks of about 64 KiB.
 */
#include "command/batch.h"

#include "command/csv.h"
#include "command/frame_check.h"
#include "command/report.h"
#include "command/resistance_report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>

namespace tarvel::command {

namespace {

// The order matches kInputNames entry for entry, and ColumnCount sizes both that array and
// Layout::input.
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
    FrameMode,
    BaseStiffness,
    StoreyPosition,
    Spans,
    LowerLr1,
    LowerJ1,
    LowerLeftBeam,
    LowerLeftBeamAxis,
    LowerLr2,
    LowerJ2,
    LowerRightBeam,
    LowerRightBeamAxis,
    AboveJc,
    AboveLc,
    BelowJc,
    BelowLc,
    Steel,
    AxialForce,
    OutOfPlaneLength,
    GammaM0,
    GammaM1,
    ColumnCount
};

// clang-format off
constexpr std::array<std::string_view, ColumnCount> kInputNames {
    "base", "far_end", "lc", "jc", "column", "column_axis",
    "lr1", "j1", "left_beam", "left_beam_axis",
    "lr2", "j2", "right_beam", "right_beam_axis",
    "frame", "base_stiffness", "storey", "spans",
    "lower_lr1", "lower_j1", "lower_left_beam", "lower_left_beam_axis",
    "lower_lr2", "lower_j2", "lower_right_beam", "lower_right_beam_axis",
    "above_jc", "above_lc", "below_jc", "below_lc",
    "steel", "axial_force", "out_of_plane_length", "gamma_m0", "gamma_m1"};
// clang-format on

// The columns added to each row, the first six as ever and the model's after them. An input
// that holds them already (a result fed back in) has them dropped and made anew.
constexpr std::array<std::string_view, 14> kOutputNames {
    "n",        "mu", "mu_text", "mu_exact", "difference", "error", "c_top",
    "c_bottom", "p",  "formula", "warning",  "verdict",    "l_ef",  "l_ef_exact"};

// The buffer is written to the stream once it reaches this size, and whatever is left is written
// at the end.
constexpr std::size_t kFlushBytes = 64 * 1024;

// Header names match without regard to case, spaces or tabs: " LC " becomes "lc".
std::string headerName(std::string_view field)
{
    std::string name;
    for (const char c : field) {
        if (c != ' ' && c != '\t')
            name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return name;
}

// Only spaces and tabs are trimmed.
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
    bool resistance = false; // a steel column: the resistance's columns are added too
    std::vector<std::size_t> carried; // the fields that go out again, in their order
    std::size_t width = 0; // fields of the header
};

std::optional<std::string> layoutOf(const std::vector<std::string> &header, Layout &layout)
{
    // resistance is decided before the loop because it controls whether old resistance columns are
    // dropped.
    layout.width = header.size();
    layout.resistance = std::ranges::any_of(
        header, [](const std::string &field) { return headerName(field) == "steel"; });
    bool any = false;
    for (std::size_t k = 0; k < header.size(); ++k) {
        const std::string name = headerName(header[k]);
        // Old result columns are neither carried nor read, so they are made anew.
        if (std::ranges::find(kOutputNames, name) != kOutputNames.end())
            continue;
        // With a steel column, old resistance columns are dropped too; without one they are
        // carried like any other field.
        if (layout.resistance
            && std::ranges::any_of(kResistanceColumns, [&name](std::string_view column) {
                   return headerName(column) == name;
               }))
            continue;
        // Every remaining field is carried, known or not; a field with an unknown name goes out
        // unchanged but is never read.
        layout.carried.push_back(k);
        const auto known = std::ranges::find(kInputNames, name);
        if (known == kInputNames.end())
            continue;
        auto &slot = layout.input[static_cast<std::size_t>(known - kInputNames.begin())];
        // A known name given twice is refused, since rows could not tell which field to read.
        if (slot)
            return "the column '" + name + "' appears twice in the header";
        slot = k;
        any = true;
    }
    // At least one known input name is required; otherwise the first row is taken for data, not a
    // header.
    if (!any) {
        std::string names;
        for (const std::string_view name : kInputNames)
            names += (names.empty() ? "" : ", ") + std::string(name);
        return "the first row is no header: it names none of the columns " + names;
    }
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
        // A missing column and a row too short to reach it both read as the empty string.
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
        // Giving both J and section is refused. Giving neither passes the empty J text on.
        if (filled(j) && filled(section))
            return "give either " + std::string(kInputNames[j]) + " or "
                + std::string(kInputNames[section]) + ", not both";
        out.length = text(length);
        if (!filled(section)) {
            out.j = text(j);
            return std::nullopt;
        }
        out.section = std::string(trimmed(text(section)));
        // An empty axis leaves out.axis as it was.
        if (filled(axis)) {
            const std::optional<Axis> parsed = parseAxis(trimmed(text(axis)));
            if (!parsed)
                return std::string(kInputNames[axis]) + " must be x or y, not '" + text(axis) + "'";
            out.axis = *parsed;
        }
        return std::nullopt;
    }

    // A beam that takes part when any of its own values is there; the axis alone, which a
    // template may fill throughout, does not bring it in.
    std::optional<std::string> optionalMember(Column j, Column section, Column axis, Column length,
                                              std::optional<MemberInput> &out) const
    {
        // Any one of J, section or length brings the beam in, even the length alone.
        if (!filled(j) && !filled(section) && !filled(length))
            return std::nullopt;
        out.emplace();
        return member(j, section, axis, length, *out);
    }

    // A column sharing a joint, when its J or its length is there.
    void sharingColumn(Column j, Column length, std::optional<MemberInput> &out) const
    {
        if (!filled(j) && !filled(length))
            return;
        out.emplace();
        out->j = text(j);
        out->length = text(length);
    }

    std::optional<std::string> frame(FrameInput &frame) const
    {
        // A column named frame holds sway or braced; any other text there is the row's own
        // label, as files that name their frames in such a column had it, and the frame sways.
        if (filled(FrameMode)) {
            // An unrecognised mode text is no error; frame.mode is left as it was.
            if (const std::optional<stability::Mode> mode = parseMode(trimmed(text(FrameMode))))
                frame.mode = *mode;
        }
        if (filled(Base)) {
            const std::optional<stability::Support> base = parseBase(trimmed(text(Base)));
            if (!base)
                return "base must be hinged, fixed or elastic, not '" + text(Base) + "'";
            frame.base = *base;
        }
        // The stiffness text is copied even when empty; combinationError is told separately
        // whether it was filled.
        frame.baseStiffness = text(BaseStiffness);
        if (filled(FarEnd)) {
            const std::optional<stability::FarEnd> farEnd = parseFarEnd(trimmed(text(FarEnd)));
            if (!farEnd)
                return "far_end must be roller, continuous or fixed, not '" + text(FarEnd) + "'";
            frame.farEnd = *farEnd;
        }
        if (filled(StoreyPosition)) {
            const std::optional<stability::Storey> storey
                = parseStorey(trimmed(text(StoreyPosition)));
            if (!storey)
                return "storey трябва да е single, top, intermediate или bottom, а не '"
                    + text(StoreyPosition) + "'";
            frame.storey = *storey;
        }
        if (filled(Spans)) {
            const std::optional<int> spans = parseSpans(trimmed(text(Spans)));
            if (!spans)
                return "spans трябва да е цяло число от 1 до 1000, а не '" + text(Spans) + "'";
            frame.spans = *spans;
        }
        // The column and right beam are always read, and the left and lower beams only when
        // present. The first error in this order is returned.
        if (auto error = member(Jc, ColumnSection, ColumnAxis, Lc, frame.column))
            return error;
        if (auto error = member(J2, RightBeam, RightBeamAxis, Lr2, frame.right))
            return error;
        if (auto error = optionalMember(J1, LeftBeam, LeftBeamAxis, Lr1, frame.left))
            return error;
        if (auto error
            = optionalMember(LowerJ1, LowerLeftBeam, LowerLeftBeamAxis, LowerLr1, frame.lowerLeft))
            return error;
        if (auto error = optionalMember(LowerJ2, LowerRightBeam, LowerRightBeamAxis, LowerLr2,
                                        frame.lowerRight))
            return error;
        sharingColumn(AboveJc, AboveLc, frame.above);
        sharingColumn(BelowJc, BelowLc, frame.below);
        // A row asks for the resistance by its steel; without one, the other resistance columns
        // are left alone, so that a template may fill them throughout.
        if (filled(Steel)) {
            // Resistance entries left empty become no value rather than empty text.
            ResistanceInput &resistance = frame.resistance.emplace();
            resistance.steel = std::string(trimmed(text(Steel)));
            resistance.fromCsv = true;
            const auto optional = [this](Column column) -> std::optional<std::string> {
                return filled(column) ? std::optional(text(column)) : std::nullopt;
            };
            resistance.axialForce = optional(AxialForce);
            resistance.outOfPlaneLength = optional(OutOfPlaneLength);
            resistance.gammaM0 = optional(GammaM0);
            resistance.gammaM1 = optional(GammaM1);
        }
        // The flags report whether the raw fields were filled, so an empty base field differs from
        // one that was given.
        return combinationError(frame,
                                {.base = filled(Base),
                                 .stiffness = filled(BaseStiffness),
                                 .below = frame.below.has_value()},
                                Naming::Csv);
    }

private:
    const Layout &m_layout;
    const std::vector<std::string> &m_fields;
};

// Only fields that are completely empty count here; a field of spaces makes the row a frame.
bool allEmpty(const std::vector<std::string> &fields)
{
    return std::ranges::all_of(fields, [](const std::string &field) { return field.empty(); });
}

// Fields past the header's that hold something: a number with a decimal comma that was not
// quoted splits in two and moves every later field, so such a row is refused rather than read
// wrongly. Empty fields past the end, which spreadsheets write for ragged rows, are harmless.
bool hasStrayFields(const std::vector<std::string> &fields, std::size_t width)
{
    // Take a header of 5 fields. A row of 7 whose last two are empty passes, but an unquoted 2,5
    // split into "2" and "5" leaves a non-empty field past the fifth, and the row is refused.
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
    // Reports the message, marks the input unreadable and returns the summary as counted so far.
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
    // The byte order mark is written back only when the input had one.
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
    // The header goes out as the carried names in their own spelling, then the result names and,
    // for a file with a steel column, the resistance names.
    for (const std::size_t k : layout.carried)
        outFields.push_back(fields[k]);
    outFields.insert(outFields.end(), kOutputNames.begin(), kOutputNames.end());
    if (layout.resistance)
        outFields.insert(outFields.end(), kResistanceColumns.begin(), kResistanceColumns.end());
    emit(outFields, CsvRecordKind::Header);

    while ((status = reader.next(fields)) == CsvReader::Status::Record) {
        outFields.clear();
        // A short row gets empty fields for the carried columns it lacks.
        for (const std::size_t k : layout.carried)
            outFields.push_back(k < fields.size() ? fields[k] : std::string());
        if (allEmpty(fields)) {
            // A blank line, or a spreadsheet's empty row: no frame; it goes out empty.
            outFields.resize(outFields.size() + kOutputNames.size()
                             + (layout.resistance ? kResistanceColumns.size() : 0));
            emit(outFields);
            continue;
        }
        // Blank rows were skipped above, so they add to neither rows nor failed.
        ++summary.rows;
        FrameInput frame;
        FrameResult result;
        // Only a row that passes both the width test and Row's reading is checked; otherwise the
        // result carries just the message.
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
        // computed means n and μ exist, and exact means the exact μ does too. modelled also needs
        // the stability check to report no error, as the model's columns depend on it.
        const bool computed = result.status != FrameResult::Status::Failed;
        const bool exact = result.status == FrameResult::Status::Done;
        const stability::ColumnCheck &check = result.check;
        const bool modelled = computed && check.error.empty();
        const auto number = [decimalSeparator](std::optional<double> value) {
            return value && std::isfinite(*value) ? localNumber(*value, decimalSeparator)
                                                  : std::string();
        };
        outFields.push_back(computed ? localNumber(result.n, decimalSeparator) : std::string());
        outFields.push_back(computed ? localNumber(result.mu, decimalSeparator) : std::string());
        outFields.push_back(computed ? result.muText : std::string());
        outFields.push_back(exact ? localNumber(check.exact.mu, decimalSeparator) : std::string());
        outFields.push_back(exact ? number(check.difference) : std::string());
        // The error column stays empty only when the exact μ was found.
        outFields.push_back(exact ? std::string() : result.message);
        // The model's columns; c_bottom and p are "inf" for a clamp, empty where there is none.
        const auto orClamp = [&](std::optional<double> value, bool clamp) {
            return clamp ? std::string("inf") : number(value);
        };
        outFields.push_back(modelled ? number(check.cTop) : std::string());
        // An absent c_bottom means a clamp and is written as inf. p is written as inf only when it
        // holds infinity, and left empty when absent.
        outFields.push_back(modelled ? orClamp(check.cBottom, !check.cBottom) : std::string());
        outFields.push_back(modelled
                                ? orClamp(check.code.p, check.code.p && std::isinf(*check.code.p))
                                : std::string());
        outFields.push_back(modelled ? check.code.formula : std::string());
        outFields.push_back(
            modelled ? stability::codeWarningText(check.code.warnings, char32_t {decimalSeparator})
                     : std::string());
        outFields.push_back(modelled ? std::string(verdictWord(check.verdict)) : std::string());
        outFields.push_back(modelled ? number(check.codeEffectiveLength) : std::string());
        outFields.push_back(modelled ? number(check.exactEffectiveLength) : std::string());
        if (layout.resistance) {
            // Rows without a resistance result still get empty resistance fields, so every row is
            // as wide as the header line written above.
            std::vector<std::string> resistance = result.resistance
                ? csvResistance(*result.resistance, decimalSeparator)
                : std::vector<std::string>(kResistanceColumns.size());
            outFields.insert(outFields.end(), std::make_move_iterator(resistance.begin()),
                             std::make_move_iterator(resistance.end()));
        }
        // A row fails when its exact μ is missing or its resistance is incomplete.
        if (!exact || (result.resistance && !result.resistance->complete()))
            ++summary.failed;
        emit(outFields);
    }
    // The buffer is written and flushed before a read error is reported, so the rows read before
    // the error are kept.
    out << buffer;
    out.flush();
    if (status == CsvReader::Status::Error)
        return damaged(reader.error());
    return summary;
}

} // namespace tarvel::command
