#pragma once

// The container layer: a compound file ("structured storage") held in memory, from which the
// reader takes the bytes of one stream. The file is a sequence of sectors (512 or 4096 bytes)
// after a header; the FAT links sectors into chains, the DIFAT lists the FAT's own sectors, and
// small streams live in 64-byte mini sectors inside the root entry's stream, linked by the
// mini FAT. Every chain walk stops at the real number of sectors and refuses to visit a sector
// twice, and no table is sized from a header count larger than the file could hold.

#include "sections/read_result.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tarvel::sections {

class CompoundFile
{
public:
    // Checks the header and loads the FAT, the directory and the mini FAT. Errors: NotAWorkbook
    // for bytes that are too short or lack the signature; Damaged for broken tables.
    static ReadStep<CompoundFile> open(std::span<const std::uint8_t> bytes);

    // The whole content of the stream with this name (matched without regard to ASCII case)
    // directly inside the root storage. Errors: NotAWorkbook when there is no such stream;
    // Damaged when its chain is broken. A stream whose size promises more than its chain holds
    // is cut to what the chain holds.
    ReadStep<std::vector<std::uint8_t>> rootStream(std::u16string_view name) const;

    // The same for a caller that gives up the file's bytes. Where the stream's sectors come in
    // file order, as writers place them, they are moved together to the front of the same
    // buffer, so that no second buffer as large as the file is needed; otherwise the stream is
    // copied out and the file's bytes let go.
    static ReadStep<std::vector<std::uint8_t>> takeRootStream(std::vector<std::uint8_t> bytes,
                                                              std::u16string_view name);

private:
    struct Entry
    {
        std::u16string name;
        std::uint8_t type = 0;
        std::uint32_t left = 0, right = 0, child = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    CompoundFile() = default;

    // The stream entry of this name directly inside the root storage, or nothing.
    const Entry *rootEntry(std::u16string_view name) const;
    std::vector<std::uint8_t> joinSectors(const std::vector<std::uint32_t> &ids,
                                          std::uint64_t size) const;

    std::span<const std::uint8_t> sector(std::uint32_t id) const;
    ReadStep<std::vector<std::uint32_t>> chain(std::uint32_t start,
                                               const std::vector<std::uint32_t> &table,
                                               std::size_t limit, const char *what) const;
    ReadStep<std::vector<std::uint8_t>> readChain(std::uint32_t start, std::uint64_t size,
                                                  const char *what) const;
    ReadStep<std::vector<std::uint8_t>> readMiniChain(std::uint32_t start,
                                                      std::uint64_t size) const;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_sectorSize = 512;
    std::size_t m_sectorCount = 0;
    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::vector<std::uint8_t> m_miniStream;
};

} // namespace tarvel::sections
