// Reads one workbook the way the program does and prints the figures of the memory goal: the
// file size, the bytes of every cell's text, and the goal itself, twice their sum. The peak
// memory is measured from outside (bench/sections/peak-memory.sh runs this under /usr/bin/time),
// and with --baseline the program stops before reading, to measure what the process itself takes.

#include "sections/workbook_reader.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: reader_peak_memory FILE [--baseline]\n");
        return 2;
    }
    if (argc > 2 && std::string(argv[2]) == "--baseline")
        return 0;

    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(argv[1], error);
    const auto result = tarvel::sections::readWorkbookFile(argv[1]);
    if (error || !result.ok()) {
        std::fprintf(stderr, "%s\n", result.error.message.c_str());
        return 1;
    }
    std::size_t textBytes = 0;
    for (const auto &placed : result.sheet->cells)
        textBytes += tarvel::sections::cellText(placed.cell, U'.').size();
    std::printf("file_bytes\t%ju\ncell_text_bytes\t%zu\ncells\t%zu\ngoal_bytes\t%ju\n",
                static_cast<std::uintmax_t>(fileBytes), textBytes, result.sheet->cells.size(),
                static_cast<std::uintmax_t>(2 * (fileBytes + textBytes)));
    return 0;
}
