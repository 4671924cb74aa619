/*
 * Builds the byte images that the reader tests parse: Body appends little-endian fields, record
 * frames a body with its id and length, workbookStream joins records into a globals substream with
 * one sheet entry per sheet followed by each sheet's own substream, and compoundFile wraps that
 * stream in a compound file, inside the mini stream when it is under 4096 bytes. The
 * CompoundFileBytes it returns keeps the chosen layout, so a test can overwrite header, FAT or
 * mini FAT entries afterwards.
 */
#include "workbook_builder.h"

#include <bit>
#include <cstring>

namespace tarvel::sections::builder {

namespace {

// FAT sentinels: kEnd closes a chain, kFree marks an unused entry, and kFatSector and kDifatSector
// mark the sectors that hold the FAT and the DIFAT themselves.
constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;

void put16(Bytes &bytes, std::size_t at, unsigned value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes &bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Fills a 128-byte directory entry: up to 31 UTF-16 name units, the name's byte length counting
// the terminator (22 for "Root Entry"), type, colour, no left or right sibling, then child, start
// sector and size.
void putEntry(Bytes &bytes, std::size_t at, const std::u16string &name, std::uint8_t type,
              std::uint32_t child, std::uint32_t start, std::uint32_t size)
{
    for (std::size_t i = 0; i < name.size() && i < 31; ++i)
        put16(bytes, at + i * 2, name[i]);
    put16(bytes, at + 64, static_cast<unsigned>((name.size() + 1) * 2));
    bytes[at + 66] = type;
    bytes[at + 67] = 1; // black
    put32(bytes, at + 68, kFree);
    put32(bytes, at + 72, kFree);
    put32(bytes, at + 76, child);
    put32(bytes, at + 116, start);
    put32(bytes, at + 120, size);
}

} // namespace

Body &Body::u8(unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

Body &Body::u16(unsigned value)
{
    u8(value & 0xFF);
    return u8((value >> 8) & 0xFF);
}

Body &Body::u32(std::uint32_t value)
{
    u16(value & 0xFFFF);
    return u16(value >> 16);
}

Body &Body::f64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    u32(static_cast<std::uint32_t>(bits));
    return u32(static_cast<std::uint32_t>(bits >> 32));
}

Body &Body::raw(const Bytes &more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

// Writes a 16-bit count, a flag byte (1 wide, 0 narrow), then the text's bytes unchanged; wide
// text must already hold two bytes per character, so its count is half the byte count, while
// narrow "lost" gives 04 00 00 and the four letters.
Body &Body::string16(const std::string &text, bool wide)
{
    u16(static_cast<unsigned>(wide ? text.size() / 2 : text.size()));
    u8(wide ? 1 : 0);
    for (const char c : text)
        u8(static_cast<unsigned char>(c));
    return *this;
}

Bytes record(std::uint16_t id, const Bytes &body)
{
    Body out;
    out.u16(id).u16(static_cast<unsigned>(body.size())).raw(body);
    return out.bytes;
}

Bytes record(std::uint16_t id, const Body &body)
{
    return record(id, body.bytes);
}

// Cell records share a prefix of row, column and xf as 16-bit fields; here the value follows as an
// 8-byte double.
Bytes numberCell(int row, int column, double value, int xf)
{
    return record(0x0203,
                  Body().u16(unsigned(row)).u16(unsigned(column)).u16(unsigned(xf)).f64(value));
}

Bytes rkCell(int row, int column, std::uint32_t rk, int xf)
{
    return record(0x027E,
                  Body().u16(unsigned(row)).u16(unsigned(column)).u16(unsigned(xf)).u32(rk));
}

Bytes labelCell(int row, int column, const std::string &text, int xf)
{
    return record(0x0204,
                  Body().u16(unsigned(row)).u16(unsigned(column)).u16(unsigned(xf)).string16(text));
}

Bytes labelSstCell(int row, int column, std::uint32_t index, int xf)
{
    return record(0x00FD,
                  Body().u16(unsigned(row)).u16(unsigned(column)).u16(unsigned(xf)).u32(index));
}

Bytes bof(std::uint16_t version, std::uint16_t type)
{
    return record(0x0809, Body().u16(version).u16(type).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06));
}

// Runs in two passes, because a sheet's offset is known only once the globals have ended: each
// sheet entry is written with a zero offset whose position is kept, then the globals' EOF goes in,
// then each sheet's substream, whose start is patched into its entry before its BOF is appended.
Bytes workbookStream(const std::vector<Bytes> &globals, const std::vector<SheetSource> &sheets)
{
    const Bytes eof = record(0x000A, Bytes {});
    Bytes out = bof(0x0600, 0x0005);
    for (const Bytes &r : globals)
        out.insert(out.end(), r.begin(), r.end());
    std::vector<std::size_t> offsetFields;
    for (const SheetSource &sheet : sheets) {
        // The +4 skips the record's id and length, landing on the 32-bit offset that leads the
        // body.
        offsetFields.push_back(out.size() + 4);
        const Bytes boundSheet = record(
            0x0085, Body().u32(0).u8(0).u8(sheet.type).u8(5).u8(0).raw({'S', 'h', 'e', 'e', 't'}));
        out.insert(out.end(), boundSheet.begin(), boundSheet.end());
    }
    out.insert(out.end(), eof.begin(), eof.end());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        put32(out, offsetFields[i], static_cast<std::uint32_t>(out.size()));
        // Sheets of type 2 get a different BOF substream type from every other type.
        const Bytes sheetBof = bof(0x0600, sheets[i].type == 2 ? 0x0020 : 0x0010);
        out.insert(out.end(), sheetBof.begin(), sheetBof.end());
        for (const Bytes &r : sheets[i].records)
            out.insert(out.end(), r.begin(), r.end());
        out.insert(out.end(), eof.begin(), eof.end());
    }
    return out;
}

Bytes workbookStream(const std::vector<Bytes> &globals, const std::vector<Bytes> &sheetRecords)
{
    return workbookStream(globals, std::vector<SheetSource> {{sheetRecords, 0}});
}

void CompoundFileBytes::setU32(std::size_t offset, std::uint32_t value)
{
    put32(bytes, offset, value);
}

// Locates the entry's FAT sector and slot: with 512-byte sectors holding 128 entries each, entry
// 300 sits in FAT sector firstFatSector + 2, at byte 44 × 4 = 176 of it.
void CompoundFileBytes::setFatEntry(std::uint32_t sector, std::uint32_t value)
{
    const std::size_t perSector = sectorSize / 4;
    put32(bytes,
          sectorOffset(firstFatSector + static_cast<std::uint32_t>(sector / perSector))
              + (sector % perSector) * 4,
          value);
}

// Uses a single mini FAT sector, the only one compoundFile lays out.
void CompoundFileBytes::setMiniFatEntry(std::uint32_t miniSector, std::uint32_t value)
{
    put32(bytes, sectorOffset(miniFatSector) + miniSector * 4, value);
}

CompoundFileBytes compoundFile(const Bytes &stream, const CompoundOptions &options)
{
    CompoundFileBytes file;
    const std::size_t sectorSize = std::size_t {1} << options.sectorShift;
    const std::size_t perSector = sectorSize / 4;
    file.sectorSize = sectorSize;
    // A stream under 4096 bytes goes in the mini stream unless forceRegular is set; the header
    // later records the same 4096.
    const bool mini = stream.size() < 4096 && !options.forceRegular;
    file.inMiniStream = mini;

    const auto sectorsFor = [&](std::size_t size) { return (size + sectorSize - 1) / sectorSize; };
    // Mini streams round up to 64-byte mini sectors and need one extra sector for the mini FAT:
    // 100 bytes give 128 mini bytes, 2 mini sectors and, with 512-byte sectors, 1 + 1 = 2 data
    // sectors.
    const std::size_t miniBytes = mini ? (stream.size() + 63) / 64 * 64 : 0;
    const std::size_t miniSectors = miniBytes / 64;
    const std::size_t dataSectors = mini ? 1 + sectorsFor(miniBytes) : sectorsFor(stream.size());
    // FAT and DIFAT sectors, enough to map everything including themselves.
    std::size_t fatSectors = static_cast<std::size_t>(options.minimumFatSectors);
    std::size_t difatSectors = 0;
    // Grows the FAT from the requested minimum until its entries cover every sector, its own and
    // the DIFAT's included; beyond the header's 109 FAT ids, each DIFAT sector lists perSector − 1
    // more and names the next DIFAT sector in its last slot. With one FAT sector and the 2 data
    // sectors above, 128 ≥ 1 + 0 + 1 + 2 ends the loop at once.
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + perSector - 2) / (perSector - 1) : 0;
        if (fatSectors * perSector >= fatSectors + difatSectors + 1 + dataSectors)
            break;
        ++fatSectors;
    }
    // Sector order is FAT, DIFAT, one directory sector, then data; sector n starts at byte (n + 1)
    // × sectorSize because the header takes the first sector-sized block, hence the total + 1
    // blocks allocated below.
    const std::size_t total = fatSectors + difatSectors + 1 + dataSectors;
    file.firstFatSector = 0;
    const auto firstDifat = static_cast<std::uint32_t>(fatSectors);
    file.directorySector = static_cast<std::uint32_t>(fatSectors + difatSectors);
    const std::uint32_t firstData = file.directorySector + 1;

    file.bytes.assign((total + 1) * sectorSize, 0);
    Bytes &b = file.bytes;
    const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(b.data(), signature, 8);
    put16(b, 24, 0x003E);
    put16(b, 26, options.sectorShift == 12 ? 4 : 3);
    put16(b, 28, 0xFFFE);
    put16(b, 30, static_cast<unsigned>(options.sectorShift));
    put16(b, 32, 6);
    put32(b, 44, static_cast<std::uint32_t>(fatSectors));
    put32(b, 48, file.directorySector);
    put32(b, 56, 4096);
    put32(b, 60, mini ? firstData : kEnd);
    put32(b, 64, mini ? 1 : 0);
    put32(b, 68, difatSectors ? firstDifat : kEnd);
    put32(b, 72, static_cast<std::uint32_t>(difatSectors));
    // Because FAT sectors come first, FAT sector i is sector i, so the header's list holds ids 0
    // up to fatSectors − 1 and the rest are free.
    for (std::size_t i = 0; i < 109; ++i)
        put32(b, 76 + i * 4, i < fatSectors ? static_cast<std::uint32_t>(i) : kFree);
    // DIFAT sectors: FAT sector ids from 109 on, each sector ending with the next's id.
    for (std::size_t d = 0; d < difatSectors; ++d) {
        // DIFAT sector d sits at byte (firstDifat + d + 1) × sectorSize and lists FAT ids from 109
        // + d × (perSector − 1); slots past the last FAT sector stay free.
        const std::size_t at = (firstDifat + d + 1) * sectorSize;
        for (std::size_t i = 0; i < perSector - 1; ++i) {
            const std::size_t fat = 109 + d * (perSector - 1) + i;
            put32(b, at + i * 4, fat < fatSectors ? static_cast<std::uint32_t>(fat) : kFree);
        }
        put32(b, at + (perSector - 1) * 4,
              d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : kEnd);
    }

    // FAT: everything free, then the chains.
    for (std::size_t i = 0; i < fatSectors * perSector; ++i)
        put32(b, (1 + i / perSector) * sectorSize + (i % perSector) * 4, kFree);
    const auto setFat = [&](std::size_t sector, std::uint32_t value) {
        put32(b, (1 + sector / perSector) * sectorSize + (sector % perSector) * 4, value);
    };
    for (std::size_t i = 0; i < fatSectors; ++i)
        setFat(i, kFatSector);
    for (std::size_t i = 0; i < difatSectors; ++i)
        setFat(firstDifat + i, kDifatSector);
    setFat(file.directorySector, kEnd);
    // Links count consecutive sectors from first, each to the next and the last to kEnd; a count
    // of 0 writes nothing.
    const auto chain = [&](std::uint32_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            setFat(first + i, i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : kEnd);
    };

    const std::size_t directoryAt = (file.directorySector + 1) * sectorSize;
    for (std::size_t i = 0; i < sectorSize / 128; ++i) {
        put32(b, directoryAt + i * 128 + 68, kFree);
        put32(b, directoryAt + i * 128 + 72, kFree);
        put32(b, directoryAt + i * 128 + 76, kFree);
    }
    // Mini layout: the mini FAT sits in sector firstData and the mini stream starts at the next
    // sector, owned by the root entry with the rounded size, while the stream entry starts at mini
    // sector 0 with its exact size.
    if (mini) {
        file.miniFatSector = firstData;
        chain(firstData, 1);
        const std::uint32_t miniStart = firstData + 1;
        chain(miniStart, sectorsFor(miniBytes));
        for (std::size_t i = 0; i < perSector; ++i)
            put32(b, (firstData + 1) * sectorSize + i * 4,
                  i < miniSectors ? (i + 1 < miniSectors ? static_cast<std::uint32_t>(i + 1) : kEnd)
                                  : kFree);
        std::memcpy(b.data() + (miniStart + 1) * sectorSize, stream.data(), stream.size());
        putEntry(b, directoryAt, u"Root Entry", 5, 1, miniStart,
                 static_cast<std::uint32_t>(miniBytes));
        putEntry(b, directoryAt + 128, options.streamName, 2, kFree, 0,
                 static_cast<std::uint32_t>(stream.size()));
    } else {
        file.firstStreamSector = firstData;
        chain(firstData, sectorsFor(stream.size()));
        if (!stream.empty())
            std::memcpy(b.data() + (firstData + 1) * sectorSize, stream.data(), stream.size());
        // Without a mini stream the root holds none (start kEnd, size 0), and the stream entry
        // points at its own chain from firstData.
        putEntry(b, directoryAt, u"Root Entry", 5, 1, kEnd, 0);
        putEntry(b, directoryAt + 128, options.streamName, 2, kFree, firstData,
                 static_cast<std::uint32_t>(stream.size()));
    }
    return file;
}

} // namespace tarvel::sections::builder
