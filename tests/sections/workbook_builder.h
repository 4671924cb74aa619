#pragma once

// Builds small workbooks byte by byte for the reader's tests: BIFF8 records, a Workbook
// stream around them, and a compound file around that stream. Each piece can be damaged
// afterwards, since the layout of the compound file is reported back.

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel::sections::builder {

using Bytes = std::vector<std::uint8_t>;

// Little-endian pieces of record bodies.
struct Body
{
    Bytes bytes;
    Body &u8(unsigned value);
    Body &u16(unsigned value);
    Body &u32(std::uint32_t value);
    Body &f64(double value);
    Body &raw(const Bytes &more);
    // A BIFF8 string with a 16-bit count: 8-bit characters when wide is false, else UTF-16
    // (the text's characters are taken one byte each, so keep it ASCII or pass wide units).
    Body &string16(const std::string &text, bool wide = false);
};

Bytes record(std::uint16_t id, const Bytes &body);
Bytes record(std::uint16_t id, const Body &body);

// Cell records
Bytes numberCell(int row, int column, double value, int xf = 0);
Bytes rkCell(int row, int column, std::uint32_t rk, int xf = 0);
Bytes labelCell(int row, int column, const std::string &text, int xf = 0);
Bytes labelSstCell(int row, int column, std::uint32_t index, int xf = 0);

// A Workbook stream: globals (BOF, the given records, one BOUNDSHEET per sheet, EOF) and one
// worksheet substream per sheet (BOF, its records, EOF). The BOUNDSHEET offsets are filled in.
struct SheetSource
{
    std::vector<Bytes> records;
    std::uint8_t type = 0; // 0 worksheet, 2 chart
};
Bytes workbookStream(const std::vector<Bytes> &globals, const std::vector<SheetSource> &sheets);
Bytes workbookStream(const std::vector<Bytes> &globals, const std::vector<Bytes> &sheetRecords);
Bytes bof(std::uint16_t version, std::uint16_t type);

// A compound file holding one stream in its root storage.
struct CompoundOptions
{
    std::u16string streamName = u"Workbook";
    int sectorShift = 9; // 9: 512-byte sectors (version 3); 12: 4096 (version 4)
    int minimumFatSectors = 1; // more than 109 puts the rest into DIFAT sectors
    bool forceRegular = false; // keep a small stream out of the mini stream
};

struct CompoundFileBytes
{
    Bytes bytes;
    std::size_t sectorSize = 512;
    std::uint32_t firstFatSector = 0;
    std::uint32_t directorySector = 0;
    std::uint32_t firstStreamSector = 0; // regular stream: its first sector
    std::uint32_t miniFatSector = 0; // mini stream case
    bool inMiniStream = false;

    // Damage helpers.
    void setFatEntry(std::uint32_t sector, std::uint32_t value);
    void setMiniFatEntry(std::uint32_t miniSector, std::uint32_t value);
    void setU32(std::size_t offset, std::uint32_t value);
    std::size_t sectorOffset(std::uint32_t sector) const { return (sector + 1) * sectorSize; }
    // Offset of a field in the stream's directory entry (entry 1).
    std::size_t streamEntryOffset() const { return sectorOffset(directorySector) + 128; }
};

CompoundFileBytes compoundFile(const Bytes &stream, const CompoundOptions &options = {});

} // namespace tarvel::sections::builder
