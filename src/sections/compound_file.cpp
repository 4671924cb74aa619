#include "sections/compound_file.h"

#include "sections/byte_cursor.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvel::sections {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirectoryEntrySize = 128;
constexpr std::size_t kMiniSectorSize = 64;
constexpr std::uint64_t kMiniStreamCutoff = 4096; // smaller streams live in the mini stream
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint8_t kStreamType = 2;
constexpr std::uint8_t kRootType = 5;

std::size_t sectorsFor(std::uint64_t size, std::size_t sectorSize)
{
    return static_cast<std::size_t>((size + sectorSize - 1) / sectorSize);
}

// Reads the little-endian 32-bit entries of a table sector; a cut last sector reads as free.
void appendEntries(std::vector<std::uint32_t> &table, std::span<const std::uint8_t> sector,
                   std::size_t sectorSize)
{
    for (std::size_t at = 0; at + 4 <= sectorSize; at += 4)
        table.push_back(at + 4 <= sector.size() ? loadU32(sector, at) : kFreeSector);
}

char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool sameName(std::u16string_view a, std::u16string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return foldAscii(x) == foldAscii(y); });
}

} // namespace

ReadStep<CompoundFile> CompoundFile::open(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize
        || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return notAWorkbook();

    CompoundFile file;
    file.m_bytes = bytes;
    ByteCursor header(bytes.first(kHeaderSize));
    header.seek(26);
    const std::uint16_t majorVersion = header.u16();
    header.skip(2); // byte order mark
    const std::uint16_t sectorShift = header.u16();
    if (sectorShift != 9 && sectorShift != 12)
        return damaged("The compound file declares an unsupported sector size (shift "
                       + std::to_string(sectorShift) + ")");
    file.m_sectorSize = std::size_t {1} << sectorShift;
    header.seek(44);
    const std::uint32_t fatSectorCount = header.u32();
    const std::uint32_t firstDirectorySector = header.u32();
    header.skip(4); // transaction signature
    header.skip(4); // the mini stream cutoff, which the format fixes at 4096
    const std::uint32_t firstMiniFatSector = header.u32();
    header.skip(4); // mini FAT sector count: the chain says how long it is
    std::uint32_t nextDifatSector = header.u32();
    header.skip(4); // DIFAT sector count: the chain says how long it is

    // The header takes the first sector slot, whatever the sector size.
    if (bytes.size() > file.m_sectorSize)
        file.m_sectorCount = sectorsFor(bytes.size() - file.m_sectorSize, file.m_sectorSize);

    // The FAT's own sector ids: 109 in the header, the rest in the DIFAT chain. The header's
    // count of them has been seen too small (even 0) and absurdly large; the header's own list
    // ends at its first free entry. There can be no more FAT sectors than sectors in the file.
    std::size_t listedInHeader = 0;
    for (std::size_t i = 0; i < kHeaderDifatEntries; ++i) {
        const std::uint32_t id = loadU32(bytes, 76 + i * 4);
        if (id == kFreeSector || id == kEndOfChain)
            break;
        ++listedInHeader;
    }
    const std::size_t wantedFatSectors = std::min<std::size_t>(
        std::max<std::size_t>(fatSectorCount, listedInHeader), file.m_sectorCount);
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < kHeaderDifatEntries && fatSectors.size() < wantedFatSectors; ++i)
        fatSectors.push_back(header.u32());
    std::vector<bool> seenDifat(file.m_sectorCount, false);
    const std::size_t idsPerDifatSector = file.m_sectorSize / 4 - 1;
    while (fatSectors.size() < wantedFatSectors && nextDifatSector != kEndOfChain
           && nextDifatSector != kFreeSector) {
        if (nextDifatSector >= file.m_sectorCount)
            return damaged("The compound file's DIFAT chain points outside the file (sector "
                           + std::to_string(nextDifatSector) + ")");
        if (seenDifat[nextDifatSector])
            return damaged("The compound file's DIFAT chain loops back to sector "
                           + std::to_string(nextDifatSector));
        seenDifat[nextDifatSector] = true;
        const auto difat = file.sector(nextDifatSector);
        if (difat.size() < file.m_sectorSize)
            return damaged("The compound file ends inside its DIFAT");
        for (std::size_t i = 0; i < idsPerDifatSector && fatSectors.size() < wantedFatSectors; ++i)
            fatSectors.push_back(loadU32(difat, i * 4));
        nextDifatSector = loadU32(difat, idsPerDifatSector * 4);
    }

    file.m_fat.reserve(fatSectors.size() * (file.m_sectorSize / 4));
    for (const std::uint32_t id : fatSectors) {
        if (id == kFreeSector || id == kEndOfChain)
            break;
        if (id >= file.m_sectorCount)
            return damaged("The compound file's FAT lies outside the file (sector "
                           + std::to_string(id) + ")");
        appendEntries(file.m_fat, file.sector(id), file.m_sectorSize);
    }

    auto directory = file.readChain(firstDirectorySector, UINT64_MAX, "directory");
    if (!directory.ok())
        return directory.error();
    const std::span<const std::uint8_t> entries = directory.value();
    for (std::size_t at = 0; at + kDirectoryEntrySize <= entries.size();
         at += kDirectoryEntrySize) {
        ByteCursor cursor(entries.subspan(at, kDirectoryEntrySize));
        Entry entry;
        const auto nameBytes = cursor.bytes(64);
        const std::size_t nameLength = std::min<std::size_t>(cursor.u16() / 2, 32);
        for (std::size_t i = 0; i + 1 < nameLength; ++i)
            entry.name.push_back(static_cast<char16_t>(loadU16(nameBytes, i * 2)));
        entry.type = cursor.u8();
        cursor.skip(1); // colour in the red-black tree
        entry.left = cursor.u32();
        entry.right = cursor.u32();
        entry.child = cursor.u32();
        cursor.seek(116);
        entry.start = cursor.u32();
        entry.size = cursor.u64();
        if (majorVersion == 3)
            entry.size &= 0xFFFFFFFFu; // version 3 files may leave garbage in the high half
        file.m_entries.push_back(std::move(entry));
    }
    if (file.m_entries.empty() || file.m_entries.front().type != kRootType)
        return damaged("The compound file has no root directory entry");

    if (firstMiniFatSector != kEndOfChain && firstMiniFatSector != kFreeSector) {
        auto miniFat = file.readChain(firstMiniFatSector, UINT64_MAX, "mini FAT");
        if (!miniFat.ok())
            return miniFat.error();
        appendEntries(file.m_miniFat, miniFat.value(), miniFat.value().size());
    }
    return file;
}

std::span<const std::uint8_t> CompoundFile::sector(std::uint32_t id) const
{
    const std::size_t offset = (std::size_t {id} + 1) * m_sectorSize;
    if (offset >= m_bytes.size())
        return {};
    return m_bytes.subspan(offset, std::min(m_sectorSize, m_bytes.size() - offset));
}

ReadStep<std::vector<std::uint32_t>> CompoundFile::chain(std::uint32_t start,
                                                         const std::vector<std::uint32_t> &table,
                                                         std::size_t limit, const char *what) const
{
    // A chain can never be longer than the sectors that exist, so the walk is bounded by them.
    const std::size_t sectorCount = std::min(limit, table.size());
    std::vector<std::uint32_t> ids;
    std::vector<bool> seen(sectorCount, false);
    std::uint32_t id = start;
    while (id != kEndOfChain) {
        if (id >= sectorCount)
            return damaged(std::string("The compound file's ") + what
                           + " chain points outside the file (sector " + std::to_string(id) + ")");
        if (seen[id])
            return damaged(std::string("The compound file's ") + what
                           + " chain loops back to sector " + std::to_string(id));
        seen[id] = true;
        ids.push_back(id);
        id = table[id];
    }
    return ids;
}

ReadStep<std::vector<std::uint8_t>> CompoundFile::readChain(std::uint32_t start, std::uint64_t size,
                                                            const char *what) const
{
    auto ids = chain(start, m_fat, m_sectorCount, what);
    if (!ids.ok())
        return ids.error();
    return joinSectors(ids.value(), size);
}

std::vector<std::uint8_t> CompoundFile::joinSectors(const std::vector<std::uint32_t> &ids,
                                                    std::uint64_t size) const
{
    std::vector<std::uint8_t> data;
    data.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, ids.size() * m_sectorSize)));
    for (const std::uint32_t id : ids) {
        if (data.size() >= size)
            break;
        const auto part = sector(id);
        const std::size_t wanted
            = static_cast<std::size_t>(std::min<std::uint64_t>(part.size(), size - data.size()));
        data.insert(data.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(wanted));
        if (part.size() < m_sectorSize)
            break; // the file ends inside this sector: what follows is not there
    }
    return data;
}

ReadStep<std::vector<std::uint8_t>> CompoundFile::readMiniChain(std::uint32_t start,
                                                                std::uint64_t size) const
{
    const Entry &root = m_entries.front();
    auto miniStream = readChain(root.start, root.size, "mini stream");
    if (!miniStream.ok())
        return miniStream.error();
    const std::vector<std::uint8_t> &mini = miniStream.value();
    auto ids = chain(start, m_miniFat, mini.size() / kMiniSectorSize, "mini FAT");
    if (!ids.ok())
        return ids.error();
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(
        std::min<std::uint64_t>(size, ids.value().size() * kMiniSectorSize)));
    for (const std::uint32_t id : ids.value()) {
        if (data.size() >= size)
            break;
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uint64_t>(kMiniSectorSize, size - data.size()));
        const auto from = mini.begin() + static_cast<std::ptrdiff_t>(id * kMiniSectorSize);
        data.insert(data.end(), from, from + static_cast<std::ptrdiff_t>(wanted));
    }
    return data;
}

const CompoundFile::Entry *CompoundFile::rootEntry(std::u16string_view name) const
{
    // Walk the root storage's tree of children; streams of nested storages (an embedded
    // workbook, say) are not the workbook's own.
    std::vector<std::uint32_t> pending {m_entries.front().child};
    std::vector<bool> seen(m_entries.size(), false);
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoStream || id >= m_entries.size() || seen[id])
            continue;
        seen[id] = true;
        const Entry &entry = m_entries[id];
        pending.push_back(entry.left);
        pending.push_back(entry.right);
        if (entry.type == kStreamType && sameName(entry.name, name))
            return &entry;
    }
    return nullptr;
}

ReadStep<std::vector<std::uint8_t>> CompoundFile::rootStream(std::u16string_view name) const
{
    const Entry *entry = rootEntry(name);
    if (!entry)
        return notAWorkbook();
    if (entry->size < kMiniStreamCutoff)
        return readMiniChain(entry->start, entry->size);
    return readChain(entry->start, entry->size, "stream");
}

ReadStep<std::vector<std::uint8_t>> CompoundFile::takeRootStream(std::vector<std::uint8_t> bytes,
                                                                 std::u16string_view name)
{
    auto opened = open(bytes);
    if (!opened.ok())
        return opened.error();
    const CompoundFile &file = opened.value();
    const Entry *entry = file.rootEntry(name);
    if (!entry)
        return notAWorkbook();
    if (entry->size < kMiniStreamCutoff)
        return file.readMiniChain(entry->start, entry->size);
    auto ids = file.chain(entry->start, file.m_fat, file.m_sectorCount, "stream");
    if (!ids.ok())
        return ids.error();
    // The stream's bytes are moved to the front of the buffer one sector after the other. The
    // i-th sector then goes to the place of sector i - 1 (the header takes the first one), so
    // a sector never moves down onto one still to be moved when each lies at or after the
    // place it goes to; that holds for every writer's layout we know, as they write streams
    // in file order. Otherwise the stream is copied. The tables read by open() are copies.
    const std::vector<std::uint32_t> &sectors = ids.value();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (std::size_t {sectors[i]} + 1 < i)
            return file.joinSectors(sectors, entry->size);
    }
    std::size_t length = 0;
    for (const std::uint32_t id : sectors) {
        if (length >= entry->size)
            break;
        const auto part = file.sector(id);
        const std::size_t wanted
            = static_cast<std::size_t>(std::min<std::uint64_t>(part.size(), entry->size - length));
        if (wanted > 0)
            std::memmove(bytes.data() + length, part.data(), wanted);
        length += wanted;
        if (part.size() < file.m_sectorSize)
            break; // the file ends inside this sector: what follows is not there
    }
    bytes.resize(length);
    return bytes;
}

} // namespace tarvel::sections
