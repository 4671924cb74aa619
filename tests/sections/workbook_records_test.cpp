// The record layer and the parse function of each record: values decoded right, and damaged
// or unsupported records named in the message.

#include "workbook_builder.h"

#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

namespace tarvel::sections {
namespace {

using namespace builder;

// Wraps a Workbook stream in a compound file with the default options (512-byte sectors, a stream
// named Workbook, the mini stream allowed) and reads it, so each test only has to build the
// stream.
ReadResult readStream(const Bytes &stream)
{
    return readWorkbook(compoundFile(stream).bytes);
}

// Builds an RK value holding an integer: the value fills the top 30 bits, bit 1 marks an integer
// and bit 0 asks for division by 100. For example, 12345 with over100 must read 123.45. The value
// -536870912 is -2^29, the lowest a 30-bit field holds, and its shift reaches the sign bit.
std::uint32_t rkInteger(std::int32_t value, bool over100 = false)
{
    return (static_cast<std::uint32_t>(value) << 2) | 0x02u | (over100 ? 0x01u : 0x00u);
}

// Builds an RK value from the upper 32 bits of a double and drops the low word; bit 1 stays clear,
// which marks a float. Only values whose dropped bits and two lowest kept bits are zero survive
// this, as 33.5, 3350 and -0.5 below do.
std::uint32_t rkFloat(double value, bool over100 = false)
{
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32)
        | (over100 ? 0x01u : 0x00u);
}

// Lays out the row, column and XF index shared by cell records, then appends the record's own
// bytes, for records the builder has no helper for.
Bytes cellHeader(std::uint16_t id, int row, int column, int xf, const Bytes &rest)
{
    return record(id, Body().u16(unsigned(row)).u16(unsigned(column)).u16(unsigned(xf)).raw(rest));
}

// One cell to check and the text it must read as. A cell that no record filled reads as empty
// text, as (2,0) in the MULRK case and (5,5) in the chart case do.
struct Expected
{
    int row;
    int column;
    const char *text;
};

// A named case: records for the globals substream, records for the single worksheet, and the cells
// to check after reading.
struct ValueCase
{
    const char *name;
    std::vector<Bytes> globals;
    std::vector<Bytes> sheet;
    std::vector<Expected> cells;
};

// Lets gtest name a case by its name in failure output rather than dumping its bytes.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class CellValues : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(CellValues, DecodeAsStored)
{
    const ValueCase &c = GetParam();
    // Each case becomes a one-sheet workbook; cells not listed are not checked at all.
    const ReadResult result = readStream(workbookStream(c.globals, c.sheet));
    ASSERT_TRUE(result.ok()) << result.error.message;
    for (const Expected &cell : c.cells)
        EXPECT_EQ(cellText(result.sheet->at(cell.row, cell.column), U'.'), cell.text)
            << "cell " << cell.row << "," << cell.column;
}

// The SST: a plain string; one cut by a CONTINUE inside its characters, going on as UTF-16
// after a fresh flags byte; a rich string with phonetic data, both skipped by their counts;
// a string that begins in a CONTINUE of nothing but a flags byte and its characters after an
// empty CONTINUE. The unique count says 0, which must not be trusted.
std::vector<Bytes> splitSst()
{
    Body first;
    // The total count of 9 does not match the four strings either, so neither count may bound the
    // parse.
    first.u32(9).u32(0);
    first.u16(5).u8(0).raw({'a', 'l', 'p', 'h', 'a'});
    // The second string declares 8 characters, but only 4 come before the CONTINUE; the other four
    // follow in the next record.
    first.u16(8).u8(0).raw({'s', 'p', 'l', 'i'});
    Body second;
    // The leading 1 is the new flags byte, which switches the rest of the string to UTF-16, so the
    // parts of one string may differ in width.
    second.u8(1).raw({'t', 0, ' ', 0, 0x21, 0x04, '!', 0}); // "t С!" as UTF-16
    // Flags 0x0C set both the rich and the phonetic bits, followed by a run count of 2 and a
    // phonetic size of 6. The 8 run bytes (4 per run) and the 6 phonetic bytes after "rich" must
    // be skipped, or the next string would be read from them.
    second.u16(4).u8(0x0C).u16(2).u32(6).raw({'r', 'i', 'c', 'h'});
    second.raw(Bytes(8, 0xAA)).raw(Bytes(6, 0xBB)); // two runs, six bytes of phonetic data
    // "end" declares 3 characters, but only 'e' is here; the other two are spread over the records
    // that follow.
    second.u16(3).u8(0).raw({'e'});
    Body third; // characters go on after an empty CONTINUE and one holding only flags
    Body fourth;
    fourth.u8(0);
    Body fifth;
    // This part carries its own flags byte of 1, so "nd" arrives as UTF-16 although the string
    // began with 8-bit characters.
    fifth.u8(1).raw({'n', 0, 'd', 0});
    return {record(0x00FC, first), record(0x003C, second), record(0x003C, third),
            record(0x003C, fourth), record(0x003C, fifth)};
}

// UTF-16 surrogates in the SST: a pair cut by a CONTINUE between its two halves, which must
// join into one character; a trail without its lead, a lead followed by another character, and
// a lead that ends its string, each of which becomes U+FFFD.
std::vector<Bytes> surrogateSst()
{
    Body first;
    // Three strings, and this time both counts agree.
    first.u32(3).u32(3);
    // String 0 holds 'A' and the lead half 0xD83D, and then the record ends in the middle of the
    // string.
    first.u16(3).u8(1).raw({'A', 0, 0x3D, 0xD8});
    Body second;
    // After the flags byte, the trail 0xDE00 completes the pair begun before the cut, which gives
    // U+1F600.
    second.u8(1).raw({0x00, 0xDE});
    // String 1 is a lone trail, then a lead followed by 'z' instead of a trail, then 'z'.
    second.u16(3).u8(1).raw({0x00, 0xDE, 0x3D, 0xD8, 'z', 0});
    // String 2 is a single lead with nothing after it.
    second.u16(1).u8(1).raw({0x3D, 0xD8});
    return {record(0x00FC, first), record(0x003C, second)};
}

// FORMAT 164 "0.00"; XF 0 General, XF 1 format 164, XF 2 the built-in 10 (0.00%).
std::vector<Bytes> formats()
{
    // Each XF body is a font index, a format index and 16 zero bytes. XF records take their
    // indices in order, so these three become XF 0, 1 and 2.
    return {record(0x041E, Body().u16(164).string16("0.00")),
            record(0x00E0, Body().u16(0).u16(0).raw(Bytes(16, 0))),
            record(0x00E0, Body().u16(0).u16(164).raw(Bytes(16, 0))),
            record(0x00E0, Body().u16(0).u16(10).raw(Bytes(16, 0)))};
}

// A FORMULA record with the given 8-byte result; every field after the result is zero.
Bytes formulaResult(int row, int column, const Bytes &result)
{
    return cellHeader(0x0006, row, column, 0, Body().raw(result).u16(0).u32(0).u16(0).bytes);
}

Bytes specialResult(std::uint8_t type, std::uint8_t value)
{
    // A formula result that is not a number. The type sits in the first byte and the value in the
    // third, and 0xFFFF in the last two bytes marks the 8 bytes as not a double. The cases show
    // the types: 0 is a string taken from the next STRING record, 1 a boolean, 2 an error (0x07
    // reads #DIV/0!), and 3 empty.
    return {type, 0, value, 0, 0, 0, 0xFF, 0xFF};
}

// Notes on the cases: 3350 with the over-100 bit reads 33.5, and -250 reads -2.5. The MULRK covers
// row 2 from column 1 to column 4, so (2,0) stays empty. 0.1+0.2 is not exactly 0.3, yet it reads
// 0.3. XF 99 does not exist and falls back to General. A STRING after a SHRFMLA still fills (0,1).
// The stray STRING after the NUMBER fills neither (0,5) nor (0,6). The chart BOF opens a substream
// whose records, up to its EOF (0x000A), are skipped.
INSTANTIATE_TEST_SUITE_P(
    Records, CellValues,
    ::testing::Values(
        ValueCase {"rk_forms",
                   {},
                   {rkCell(0, 0, rkInteger(1234)), rkCell(0, 1, rkInteger(-5)),
                    rkCell(0, 2, rkInteger(12345, true)), rkCell(0, 3, rkInteger(-536870912)),
                    rkCell(1, 0, rkFloat(33.5)), rkCell(1, 1, rkFloat(3350.0, true)),
                    rkCell(1, 2, rkFloat(-0.5))},
                   {{0, 0, "1234"},
                    {0, 1, "-5"},
                    {0, 2, "123.45"},
                    {0, 3, "-536870912"},
                    {1, 0, "33.5"},
                    {1, 1, "33.5"},
                    {1, 2, "-0.5"}}},
        ValueCase {"mulrk_forms",
                   {},
                   {record(0x00BD,
                           Body()
                               .u16(2)
                               .u16(1)
                               .u16(0)
                               .u32(rkInteger(7))
                               .u16(0)
                               .u32(rkFloat(33.5))
                               .u16(0)
                               .u32(rkInteger(-250, true))
                               .u16(0)
                               .u32(rkFloat(1250.0, true))
                               .u16(4))},
                   {{2, 0, ""}, {2, 1, "7"}, {2, 2, "33.5"}, {2, 3, "-2.5"}, {2, 4, "12.5"}}},
        ValueCase {"number_label_and_unicode_label",
                   {},
                   {numberCell(0, 0, 0.1 + 0.2), labelCell(0, 1, "HEA 100"),
                    record(0x0204,
                           Body().u16(0).u16(2).u16(0).string16(std::string("\x21\x04\x35\x04", 4),
                                                                true))},
                   {{0, 0, "0.3"}, {0, 1, "HEA 100"}, {0, 2, "Се"}}},
        ValueCase {"shared_strings_cut_by_continue",
                   splitSst(),
                   {labelSstCell(0, 0, 0), labelSstCell(1, 0, 1), labelSstCell(2, 0, 2),
                    labelSstCell(3, 0, 3)},
                   {{0, 0, "alpha"}, {1, 0, "split С!"}, {2, 0, "rich"}, {3, 0, "end"}}},
        ValueCase {"utf16_surrogates_across_continue",
                   surrogateSst(),
                   {labelSstCell(0, 0, 0), labelSstCell(1, 0, 1), labelSstCell(2, 0, 2)},
                   {{0, 0, "A\U0001F600"}, {1, 0, "\uFFFD\uFFFDz"}, {2, 0, "\uFFFD"}}},
        ValueCase {"number_formats_through_xf",
                   formats(),
                   {numberCell(0, 0, 33.5, 1), numberCell(0, 1, 0.12345, 2),
                    numberCell(0, 2, 33.5, 0), numberCell(0, 3, 33.5, 99)},
                   {{0, 0, "33.50"}, {0, 1, "12.35%"}, {0, 2, "33.5"}, {0, 3, "33.5"}}},
        ValueCase {
            "formula_results",
            {},
            {formulaResult(0, 0, Body().f64(2.5).bytes), formulaResult(0, 1, specialResult(0, 0)),
             record(0x04BC, Bytes(10, 0)), // SHRFMLA before the STRING
             record(0x0207, Body().string16("shared")), formulaResult(0, 2, specialResult(1, 1)),
             formulaResult(0, 3, specialResult(2, 0x07)), formulaResult(0, 4, specialResult(3, 0)),
             formulaResult(0, 5, specialResult(0, 0)), // its STRING never comes
             numberCell(0, 6, 1), record(0x0207, Body().string16("stray"))},
            {{0, 0, "2.5"},
             {0, 1, "shared"},
             {0, 2, "TRUE"},
             {0, 3, "#DIV/0!"},
             {0, 4, ""},
             {0, 5, ""},
             {0, 6, "1"}}},
        ValueCase {"booleans_and_errors",
                   {},
                   {cellHeader(0x0205, 0, 0, 0, {1, 0}), cellHeader(0x0205, 0, 1, 0, {0, 0}),
                    cellHeader(0x0205, 0, 2, 0, {0x2A, 1})},
                   {{0, 0, "TRUE"}, {0, 1, "FALSE"}, {0, 2, "#N/A"}}},
        ValueCase {"later_record_wins_and_order_is_restored",
                   {},
                   {numberCell(3, 0, 1), numberCell(1, 0, 2), numberCell(3, 0, 3),
                    labelCell(0, 2, "first")},
                   {{0, 2, "first"}, {1, 0, "2"}, {3, 0, "3"}}},
        ValueCase {"embedded_chart_substream_skipped",
                   {},
                   {numberCell(0, 0, 1), bof(0x0600, 0x0020), numberCell(0, 0, 99),
                    numberCell(5, 5, 99), record(0x000A, Bytes {}), numberCell(1, 0, 2)},
                   {{0, 0, "1"}, {1, 0, "2"}, {5, 5, ""}}}));

TEST(CellValues, FirstWorksheetByPositionNotTheActiveOne)
{
    // A chart sheet first, then two worksheets, the second of them selected.
    const Bytes window2Selected = record(0x023E, Body().u16(0x06B6).raw(Bytes(16, 0)));
    // The expected text shows that the reader takes the first sheet of type 0 in order. It skips
    // the chart (type 2), and the WINDOW2 selection in the third sheet changes nothing.
    const Bytes stream = workbookStream(
        {},
        std::vector<SheetSource> {{{numberCell(0, 0, 1)}, 2},
                                  {{labelCell(0, 0, "first worksheet")}, 0},
                                  {{labelCell(0, 0, "active"), window2Selected}, 0}});
    const ReadResult result = readStream(stream);
    ASSERT_TRUE(result.ok()) << result.error.message;
    EXPECT_EQ(cellText(result.sheet->at(0, 0), U'.'), "first worksheet");
}

TEST(CellValues, WrongSheetOffsetFoundByCountingSubstreams)
{
    // One worksheet holding only a LABEL at (0,0).
    Bytes stream = workbookStream({}, {labelCell(0, 0, "found")});
    // The BOUNDSHEET's offset field follows BOF (20 bytes) and the record header (4).
    stream[24] = static_cast<std::uint8_t>(stream[24] + 7);
    // After the change, the offset points 7 bytes past the sheet's BOF. The reader must still
    // reach the sheet by counting BOF-to-EOF substreams after the globals.
    const ReadResult result = readStream(stream);
    ASSERT_TRUE(result.ok()) << result.error.message;
    EXPECT_EQ(cellText(result.sheet->at(0, 0), U'.'), "found");
}

// A case for a damaged stream, with words that must each appear in the error message.
struct DamageCase
{
    const char *name;
    // A function, so that each case builds its bytes only when its test runs.
    std::function<Bytes()> stream;
    std::vector<const char *> words; // all of them in the message
};

void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class RecordDamage : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(RecordDamage, EndsInAMessageNamingIt)
{
    const DamageCase &c = GetParam();
    const ReadResult result = readStream(c.stream());
    ASSERT_FALSE(result.ok());
    // Matching by substring lets the message also carry offsets and other detail without breaking
    // the test.
    for (const char *word : c.words)
        EXPECT_NE(result.error.message.find(word), std::string::npos)
            << "'" << word << "' not in: " << result.error.message;
}

// Overwrites a record's id and its first two body bytes, which in a BOF are the version. The
// 4-byte record header lies between the two, hence at + 4. The stream is taken by value and the
// changed copy is returned.
Bytes withBof(Bytes stream, std::size_t at, std::uint16_t id, std::uint16_t version)
{
    stream[at] = static_cast<std::uint8_t>(id);
    stream[at + 1] = static_cast<std::uint8_t>(id >> 8);
    stream[at + 4] = static_cast<std::uint8_t>(version);
    stream[at + 5] = static_cast<std::uint8_t>(version >> 8);
    return stream;
}

// A sheet whose last record claims more bytes than the stream has left.
Bytes cutRecordStream()
{
    // The sheet holds BOF, one NUMBER and EOF. The EOF has an empty body, so dropping 4 bytes
    // removes it whole.
    Bytes stream = workbookStream({}, {numberCell(0, 0, 1)});
    stream.resize(stream.size() - 4); // drop the sheet's EOF
    // A NUMBER header (id 0x0203) that claims 0xC8 = 200 body bytes but is followed by only 4, so
    // the record reaches past the end of the stream.
    const Bytes cut = {0x03, 0x02, 0xC8, 0x00, 0, 0, 0, 0};
    stream.insert(stream.end(), cut.begin(), cut.end());
    return stream;
}

// BIFF5 is a BOF with id 0x0809 and version 0x0500, and BIFF4 uses id 0x0409. An unknown version
// must appear in hex in the message.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordDamage,
    ::testing::Values(
        DamageCase {
            "biff5_workbook",
            [] { return withBof(workbookStream({}, {numberCell(0, 0, 1)}), 0, 0x0809, 0x0500); },
            {"BIFF5", "Excel 97-2003"}},
        DamageCase {
            "biff4_workbook",
            [] { return withBof(workbookStream({}, {numberCell(0, 0, 1)}), 0, 0x0409, 0x0000); },
            {"BIFF4"}},
        DamageCase {
            "unknown_version",
            [] { return withBof(workbookStream({}, {numberCell(0, 0, 1)}), 0, 0x0809, 0x0700); },
            {"0x0700"}},
        DamageCase {"biff5_worksheet_in_biff8_globals",
                    [] {
                        const Bytes stream = workbookStream({}, {numberCell(0, 0, 1)});
                        // Reads the low two bytes of the BOUNDSHEET's 32-bit offset, which is
                        // enough for a stream this small. This finds the worksheet's BOF, which is
                        // then turned into BIFF5 while the globals stay BIFF8.
                        const auto sheet = static_cast<std::size_t>(stream[24] | (stream[25] << 8));
                        return withBof(stream, sheet, 0x0809, 0x0500);
                    },
                    {"BIFF5"}},
        DamageCase {
            "no_bof_at_the_start",
            [] { return withBof(workbookStream({}, {numberCell(0, 0, 1)}), 0, 0x0203, 0x0600); },
            {"No BOF record at offset 0"}},
        DamageCase {
            "encrypted",
            [] { return workbookStream({record(0x002F, Bytes(54, 0))}, {numberCell(0, 0, 1)}); },
            {"encrypted"}},
        DamageCase {"record_runs_past_the_stream",
                    cutRecordStream,
                    {"0x0203", "runs past the end of the workbook stream"}},
        DamageCase {"shared_string_index_out_of_range",
                    [] {
                        // The table holds one string, so index 1 is one past its end.
                        return workbookStream(
                            {record(0x00FC, Body().u32(1).u32(1).string16("only"))},
                            {labelSstCell(0, 0, 1)});
                    },
                    {"LABELSST record (0x00FD) at offset", "shared string 1 of a table of 1"}},
        DamageCase {"shared_string_cut",
                    [] {
                        // The string declares 10 characters, but the SST body ends after 3, and no
                        // CONTINUE holds the rest.
                        return workbookStream(
                            {record(0x00FC,
                                    Body().u32(1).u32(1).u16(10).u8(0).raw({'c', 'u', 't'}))},
                            {labelSstCell(0, 0, 0)});
                    },
                    {"SST record (0x00FC)", "string 0"}},
        DamageCase {"number_too_short",
                    [] { return workbookStream({}, {record(0x0203, Bytes(10, 0))}); },
                    {"NUMBER record (0x0203)", "too short"}},
        DamageCase {"mulrk_columns_disagree",
                    [] {
                        // A MULRK for row 0 that claims columns 0 to 9 but carries only one
                        // XF-and-RK pair, enough for one column of the ten.
                        return workbookStream(
                            {},
                            {record(0x00BD, Body().u16(0).u16(1).u16(0).u32(rkInteger(1)).u16(9))});
                    },
                    {"MULRK record (0x00BD)", "column range"}},
        DamageCase {"label_text_cut",
                    [] {
                        // The LABEL declares 50 8-bit characters but carries only one.
                        return workbookStream(
                            {},
                            {record(0x0204, Body().u16(0).u16(0).u16(0).u16(50).u8(0).raw({'x'}))});
                    },
                    {"LABEL record (0x0204)"}},
        DamageCase {
            "no_worksheet_at_all",
            [] {
                // The only sheet is a chart (type 2), so there is no worksheet to choose.
                return workbookStream({}, std::vector<SheetSource> {{{numberCell(0, 0, 1)}, 2}});
            },
            {"no worksheet"}},
        DamageCase {"sheet_offset_points_nowhere",
                    [] {
                        // The sheet substream here is BOF (20 bytes), NUMBER (18) and EOF (4), 42
                        // bytes in all.
                        Bytes stream = workbookStream({}, {numberCell(0, 0, 1)});
                        stream[26] = 0x7F; // offset far past the stream; counting finds no BOF
                        // Cutting the last 40 bytes leaves only the first 2 bytes of the sheet's
                        // BOF, too few for a record header, so counting substreams finds nothing
                        // either.
                        stream.resize(stream.size() - 40);
                        return stream;
                    },
                    {"No BOF record at offset"}}));

} // namespace
} // namespace tarvel::sections
