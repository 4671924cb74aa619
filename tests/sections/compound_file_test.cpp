// The container: valid layouts read, and every kind of damage ends in a message, not a crash,
// a hang or a huge allocation.

#include "workbook_builder.h"

#include "sections/workbook_reader.h"
#include "sections/workbook_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tarvel::sections {
namespace {

using namespace builder;

// Every Damage case that the reader turns away as not a workbook at all is matched against this
// text; it is checked as a substring of the message, so the message may carry more around it.
constexpr const char *kInvalid = "The file \"\" is invalid";

// A workbook with one text and one number, big enough for the regular sectors when padded.
Bytes smallStream(std::size_t padding = 0, std::size_t paddingSize = 100)
{
    // A1 holds the label and B1 the number; the test reads both back, so any layout that loads
    // must keep these two cells where they are.
    std::vector<Bytes> cells = {labelCell(0, 0, "HEA 100"), numberCell(0, 1, 33.5)};
    // Padding: records of an id the reader skips, to push the stream over the mini-stream
    // cutoff or far into the file.
    for (std::size_t i = 0; i < padding; ++i)
        cells.push_back(record(0x1099, Bytes(paddingSize, 0)));
    // Without padding, the stream stays small enough to go into the mini stream; that is the
    // "mini_stream" case.
    return workbookStream({}, cells);
}

// Each case builds its bytes afresh through make, so a lambda can damage a fresh file without
// touching the other cases.
struct ContainerCase
{
    const char *name;
    std::function<Bytes()> make;
    // The expected error is a substring of the reader's message rather than the whole of it.
    const char *error; // nullptr: reads, with A1 "HEA 100" and B1 33.5
};

// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const ContainerCase &c, std::ostream *os)
{
    *os << c.name;
}

class Container : public ::testing::TestWithParam<ContainerCase>
{
};

TEST_P(Container, ReadsOrNamesTheDamage)
{
    const ContainerCase &c = GetParam();
    const Bytes bytes = c.make();
    const ReadResult result = readWorkbook(bytes);
    if (c.error == nullptr) {
        ASSERT_TRUE(result.ok()) << result.error.message;
        EXPECT_EQ(cellText(result.sheet->at(0, 0), U'.'), "HEA 100");
        // The same number renders with whichever decimal separator is passed: 33.5 comes out as
        // "33,5" with a comma.
        EXPECT_EQ(cellText(result.sheet->at(0, 1), U','), "33,5");
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error.message.find(c.error), std::string::npos) << result.error.message;
    }

    // A file read from disk gives its bytes up, and the stream is made inside them where it
    // can be: that must give the very bytes, or the very message, of the copy.
    const auto copied = workbookStream(bytes);
    // Run on every case, damaged ones included, so the in-place path must fail with the very
    // message the copying path gives.
    const auto taken = takeWorkbookStream(bytes);
    ASSERT_EQ(taken.ok(), copied.ok());
    if (copied.ok())
        EXPECT_TRUE(taken.value() == copied.value());
    else
        EXPECT_EQ(taken.error().message, copied.error().message);
}

// The regular stream of smallStream(50) with two of its sectors swapped in the file and the
// chain following them: its sectors no longer come in file order.
Bytes sectorsOutOfOrder()
{
    CompoundFileBytes file = compoundFile(smallStream(50));
    const std::uint32_t first = file.firstStreamSector;
    const auto at = [&](std::uint32_t sector) {
        return file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(sector));
    };
    // Swaps the second and third stream sectors' contents, leaving the stream's second block in
    // sector first+2 and its third in first+1.
    std::swap_ranges(at(first + 1), at(first + 2), at(first + 2));
    // Relinks the chain first → first+2 → first+1 → first+3 so the stream still reads in its right
    // order, although the sectors no longer ascend.
    file.setFatEntry(first, first + 2);
    file.setFatEntry(first + 2, first + 1);
    file.setFatEntry(first + 1, first + 3);
    return file.bytes;
}

// A longer stream with its last sector moved into an unused FAT sector near the start of the
// file: it lies before the place its bytes take in the stream.
Bytes sectorBeforeItsPlace()
{
    CompoundOptions options;
    options.minimumFatSectors = 6; // only the first maps sectors of this small file
    const Bytes stream = smallStream(150);
    CompoundFileBytes file = compoundFile(stream, options);
    // Sectors the stream fills, rounded up: a stream of 1025 bytes takes (1025+511)/512 = 3
    // sectors of 512 bytes.
    const auto sectors = static_cast<std::uint32_t>((stream.size() + 511) / 512);
    const std::uint32_t last = file.firstStreamSector + sectors - 1;
    const std::uint32_t early = 5;
    std::copy_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(last)),
                file.sectorSize,
                file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(early)));
    // The chain now runs from the second-last sector to sector 5 and ends there; 0xFFFFFFFE is the
    // compound file end-of-chain mark.
    file.setFatEntry(last - 1, early);
    file.setFatEntry(early, 0xFFFFFFFE);
    // The old last sector is marked free (0xFFFFFFFF), so nothing points to it any more.
    file.setFatEntry(last, 0xFFFFFFFF);
    return file.bytes;
}

// The same stream with its last sector moved one place on, past a foreign sector: its sectors
// still come in file order, with a gap.
Bytes sectorsWithAGap()
{
    const Bytes stream = smallStream(50);
    CompoundFileBytes file = compoundFile(stream);
    const auto sectors = static_cast<std::uint32_t>((stream.size() + 511) / 512);
    const std::uint32_t last = file.firstStreamSector + sectors - 1;
    // Names the sector that the resize below appends at the end of the file.
    const auto moved = static_cast<std::uint32_t>(file.bytes.size() / file.sectorSize - 1);
    file.bytes.resize(file.bytes.size() + file.sectorSize);
    std::copy_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(last)),
                file.sectorSize,
                file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(moved)));
    // Fills the vacated sector with 0xAA, so a reader that assumed contiguous sectors would read
    // this filler and not the stream's real tail.
    std::fill_n(file.bytes.begin() + static_cast<std::ptrdiff_t>(file.sectorOffset(last)),
                file.sectorSize, 0xAA);
    file.setFatEntry(last - 1, moved);
    file.setFatEntry(last, 0xFFFFFFFF);
    file.setFatEntry(moved, 0xFFFFFFFE);
    return file.bytes;
}

// Every layout here must read and show A1 and B1 as built.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Container,
    ::testing::Values(
        ContainerCase {"mini_stream", [] { return compoundFile(smallStream()).bytes; }, nullptr},
        ContainerCase {"regular_sectors", [] { return compoundFile(smallStream(50)).bytes; },
                       nullptr},
        ContainerCase {"sectors_of_4096_bytes",
                       [] {
                           CompoundOptions options;
                           // A sector shift of 12 gives sectors of 2^12 = 4096 bytes instead of
                           // 512.
                           options.sectorShift = 12;
                           return compoundFile(smallStream(50), options).bytes;
                       },
                       nullptr},
        ContainerCase {"fat_continued_in_difat_sectors",
                       [] {
                           CompoundOptions options;
                           // 7.2 MB: the sectors from 13952 on are mapped by FAT
                           // sectors that only the DIFAT sectors list.
                           options.minimumFatSectors = 240;
                           return compoundFile(smallStream(900, 8000), options).bytes;
                       },
                       nullptr},
        ContainerCase {"stream_sectors_out_of_file_order", sectorsOutOfOrder, nullptr},
        ContainerCase {"stream_sectors_in_order_with_a_gap", sectorsWithAGap, nullptr},
        ContainerCase {"stream_sector_before_its_place", sectorBeforeItsPlace, nullptr},
        ContainerCase {"stream_name_in_other_capitals",
                       [] {
                           CompoundOptions options;
                           // The stream's name is matched without regard to capitals.
                           options.streamName = u"WORKBOOK";
                           return compoundFile(smallStream(), options).bytes;
                       },
                       nullptr},
        ContainerCase {"header_fat_count_far_too_large",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // Header offset 44 holds the count of FAT sectors; a huge count must
                           // neither stop the read nor size an allocation.
                           file.setU32(44, 0x7FFFFFFF);
                           return file.bytes;
                       },
                       nullptr},
        ContainerCase {"header_fat_count_zero",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // A count of zero must not stop the read either.
                           file.setU32(44, 0);
                           return file.bytes;
                       },
                       nullptr},
        ContainerCase {"stream_size_beyond_its_chain_is_cut",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // Offset 120 of a directory entry holds the stream size; a size far
                           // past the chain must be cut to what the chain holds, not rejected.
                           file.setU32(file.streamEntryOffset() + 120, 0x00FFFFFF);
                           return file.bytes;
                       },
                       nullptr},
        ContainerCase {"file_cut_in_its_last_sector",
                       [] {
                           // The stream's last sector is cut after its last record:
                           // reads.
                           Bytes stream = smallStream(50);
                           CompoundFileBytes file = compoundFile(stream, {});
                           const std::size_t used
                               = file.sectorOffset(file.firstStreamSector) + stream.size();
                           // Keeps the stream's bytes up to its last record, relying on the
                           // builder placing the regular stream in consecutive sectors from
                           // firstStreamSector.
                           file.bytes.resize(used);
                           return file.bytes;
                       },
                       nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Damage, Container,
    ::testing::Values(
        ContainerCase {"empty_file", [] { return Bytes {}; }, kInvalid},
        ContainerCase {"shorter_than_a_header",
                       [] {
                           Bytes bytes = compoundFile(smallStream()).bytes;
                           // One byte short of the 512-byte header.
                           bytes.resize(511);
                           return bytes;
                       },
                       kInvalid},
        ContainerCase {"no_signature",
                       [] {
                           Bytes bytes = compoundFile(smallStream()).bytes;
                           // The first byte no longer matches the compound file signature.
                           bytes[0] = 'P';
                           return bytes;
                       },
                       kInvalid},
        ContainerCase {"only_an_old_book_stream",
                       [] {
                           CompoundOptions options;
                           // A file whose only stream is "Book" has no Workbook stream, so it is
                           // rejected as invalid.
                           options.streamName = u"Book";
                           return compoundFile(smallStream(), options).bytes;
                       },
                       kInvalid},
        ContainerCase {"stream_chain_loops",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // The fourth stream sector points back to the second, closing a loop
                           // that the reader must detect rather than follow forever.
                           file.setFatEntry(file.firstStreamSector + 3, file.firstStreamSector + 1);
                           return file.bytes;
                       },
                       "loops back to sector"},
        ContainerCase {"stream_chain_points_to_itself",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           file.setFatEntry(file.firstStreamSector, file.firstStreamSector);
                           return file.bytes;
                       },
                       "loops back to sector"},
        ContainerCase {"directory_chain_loops",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // Loops the directory chain onto itself instead of the stream chain.
                           file.setFatEntry(file.directorySector, file.directorySector);
                           return file.bytes;
                       },
                       "directory chain loops"},
        ContainerCase {"stream_chain_points_past_the_file",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // The chain names a sector index that lies far beyond the file's end.
                           file.setFatEntry(file.firstStreamSector + 1, 0x00123456);
                           return file.bytes;
                       },
                       "points outside the file"},
        ContainerCase {"stream_chain_runs_into_a_free_sector",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // A free-sector mark inside the chain is reported the same way as a
                           // pointer past the file.
                           file.setFatEntry(file.firstStreamSector + 1, 0xFFFFFFFF);
                           return file.bytes;
                       },
                       "points outside the file"},
        ContainerCase {"mini_fat_chain_loops",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream());
                           // The small, unpadded stream lives in the mini stream, so the loop goes
                           // into the mini FAT: entry 1 points back to entry 0.
                           file.setMiniFatEntry(1, 0);
                           return file.bytes;
                       },
                       "mini FAT chain loops"},
        ContainerCase {"difat_chain_loops",
                       [] {
                           CompoundOptions options;
                           options.minimumFatSectors = 240;
                           CompoundFileBytes file = compoundFile(smallStream(50), options);
                           // The first DIFAT sector names itself as the next one.
                           const std::uint32_t firstDifat = 240;
                           // The last 4-byte slot of a 512-byte DIFAT sector (index 127) names the
                           // next DIFAT sector; here that is the sector itself.
                           file.setU32(file.sectorOffset(firstDifat) + 127 * 4, firstDifat);
                           return file.bytes;
                       },
                       "DIFAT chain loops"},
        ContainerCase {"fat_sector_past_the_file",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // Header offset 76 is the first DIFAT entry, the place of the first FAT
                           // sector; it is set past the file's end.
                           file.setU32(76, 0x00FFFFF0);
                           return file.bytes;
                       },
                       "FAT lies outside the file"},
        ContainerCase {"unknown_sector_size",
                       [] {
                           Bytes bytes = compoundFile(smallStream()).bytes;
                           // Byte 30 is the sector shift, and 20 is neither of the sizes a reader
                           // accepts.
                           bytes[30] = 20;
                           return bytes;
                       },
                       "sector size"},
        ContainerCase {"file_cut_inside_the_stream",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           // Keeping only 1000 bytes of a stream that is longer leaves its chain
                           // naming sectors that are no longer in the file.
                           file.bytes.resize(file.sectorOffset(file.firstStreamSector) + 1000);
                           return file.bytes;
                       },
                       "stream chain points outside the file"}));

} // namespace
} // namespace tarvel::sections
