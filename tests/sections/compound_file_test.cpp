// The container: valid layouts read, and every kind of damage ends in a message, not a crash,
// a hang or a huge allocation.

#include "workbook_builder.h"

#include "sections/workbook_reader.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvel::sections {
namespace {

using namespace testing;

constexpr const char *kInvalid = "The file \"\" is invalid";

// A workbook with one text and one number, big enough for the regular sectors when padded.
Bytes smallStream(std::size_t padding = 0, std::size_t paddingSize = 100)
{
    std::vector<Bytes> cells = {labelCell(0, 0, "HEA 100"), numberCell(0, 1, 33.5)};
    // Padding: records of an id the reader skips, to push the stream over the mini-stream
    // cutoff or far into the file.
    for (std::size_t i = 0; i < padding; ++i)
        cells.push_back(record(0x1099, Bytes(paddingSize, 0)));
    return workbookStream({}, cells);
}

struct ContainerCase
{
    const char *name;
    std::function<Bytes()> make;
    const char *error; // nullptr: reads, with A1 "HEA 100" and B1 33.5
};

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
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(cellText(result.sheet->at(0, 0), U'.'), "HEA 100");
        EXPECT_EQ(cellText(result.sheet->at(0, 1), U','), "33,5");
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Container,
    ::testing::Values(ContainerCase {"mini_stream",
                                     [] { return compoundFile(smallStream()).bytes; }, nullptr},
                      ContainerCase {"regular_sectors",
                                     [] { return compoundFile(smallStream(50)).bytes; }, nullptr},
                      ContainerCase {"sectors_of_4096_bytes",
                                     [] {
                                         CompoundOptions options;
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
                      ContainerCase {"stream_name_in_other_capitals",
                                     [] {
                                         CompoundOptions options;
                                         options.streamName = u"WORKBOOK";
                                         return compoundFile(smallStream(), options).bytes;
                                     },
                                     nullptr},
                      ContainerCase {"header_fat_count_far_too_large",
                                     [] {
                                         CompoundFileBytes file = compoundFile(smallStream(50));
                                         file.setU32(44, 0x7FFFFFFF);
                                         return file.bytes;
                                     },
                                     nullptr},
                      ContainerCase {"header_fat_count_zero",
                                     [] {
                                         CompoundFileBytes file = compoundFile(smallStream(50));
                                         file.setU32(44, 0);
                                         return file.bytes;
                                     },
                                     nullptr},
                      ContainerCase {"stream_size_beyond_its_chain_is_cut",
                                     [] {
                                         CompoundFileBytes file = compoundFile(smallStream(50));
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
                                             = file.sectorOffset(file.firstStreamSector)
                                             + stream.size();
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
                           bytes.resize(511);
                           return bytes;
                       },
                       kInvalid},
        ContainerCase {"no_signature",
                       [] {
                           Bytes bytes = compoundFile(smallStream()).bytes;
                           bytes[0] = 'P';
                           return bytes;
                       },
                       kInvalid},
        ContainerCase {"only_an_old_book_stream",
                       [] {
                           CompoundOptions options;
                           options.streamName = u"Book";
                           return compoundFile(smallStream(), options).bytes;
                       },
                       kInvalid},
        ContainerCase {"stream_chain_loops",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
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
                           file.setFatEntry(file.directorySector, file.directorySector);
                           return file.bytes;
                       },
                       "directory chain loops"},
        ContainerCase {"stream_chain_points_past_the_file",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           file.setFatEntry(file.firstStreamSector + 1, 0x00123456);
                           return file.bytes;
                       },
                       "points outside the file"},
        ContainerCase {"stream_chain_runs_into_a_free_sector",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           file.setFatEntry(file.firstStreamSector + 1, 0xFFFFFFFF);
                           return file.bytes;
                       },
                       "points outside the file"},
        ContainerCase {"mini_fat_chain_loops",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream());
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
                           file.setU32(file.sectorOffset(firstDifat) + 127 * 4, firstDifat);
                           return file.bytes;
                       },
                       "DIFAT chain loops"},
        ContainerCase {"fat_sector_past_the_file",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           file.setU32(76, 0x00FFFFF0);
                           return file.bytes;
                       },
                       "FAT lies outside the file"},
        ContainerCase {"unknown_sector_size",
                       [] {
                           Bytes bytes = compoundFile(smallStream()).bytes;
                           bytes[30] = 20;
                           return bytes;
                       },
                       "sector size"},
        ContainerCase {"file_cut_inside_the_stream",
                       [] {
                           CompoundFileBytes file = compoundFile(smallStream(50));
                           file.bytes.resize(file.sectorOffset(file.firstStreamSector) + 1000);
                           return file.bytes;
                       },
                       "stream chain points outside the file"}));

} // namespace
} // namespace tarvel::sections
