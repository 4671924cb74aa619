// Reading speed of the workbook reader on the 379-row section table and on a large workbook of
// about a million cells, side by side with FreeXL reading the same files and the same cells.
//
// Every run reads the workbook and then touches every stored cell's value, because a reader
// that defers work to the cell accessors would otherwise look faster than it is. Both readers
// are also timed from the file, the way the program and FreeXL each open it. "MB/s" counts the
// file's bytes and "cells/s" the stored cells, in decimal units.
//
// The large workbook is made by bench/sections/make-large-workbook.sh (not committed); set
// TARVEL_LARGE_WORKBOOK to read another file.

#include "sections/workbook_reader.h"

#include <benchmark/benchmark.h>

#ifdef TARVEL_HAVE_FREEXL
#include <freexl.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tarvel::sections::CellView;
using tarvel::sections::Sheet;

std::string fromEnvironment(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string sectionTablePath()
{
    std::error_code error;
    const std::string table = fromEnvironment("TARVEL_SECTION_TABLE", TARVEL_SECTION_TABLE);
    return std::filesystem::exists(table, error) ? table : TARVEL_SECTION_TABLE_FIXTURE;
}

std::string largeWorkbookPath()
{
    return fromEnvironment("TARVEL_LARGE_WORKBOOK", TARVEL_LARGE_WORKBOOK);
}

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Touched
{
    std::size_t cells = 0;
    double numbers = 0.0;
    std::size_t textBytes = 0;
};

Touched touchCells(const Sheet &sheet, bool renderTexts)
{
    Touched touched;
    for (const auto &placed : sheet.cells) {
        const CellView &cell = placed.cell;
        ++touched.cells;
        if (cell.kind == CellView::Kind::Number)
            touched.numbers += cell.number;
        else
            touched.textBytes += cell.text.size();
        if (renderTexts)
            touched.textBytes += cellText(cell, U'.').size();
    }
    return touched;
}

void setCounters(benchmark::State &state, std::size_t fileBytes, std::size_t cells)
{
    using benchmark::Counter;
    state.counters["MB/s"]
        = Counter(static_cast<double>(fileBytes) / 1e6, Counter::kIsIterationInvariantRate);
    state.counters["cells/s"]
        = Counter(static_cast<double>(cells), Counter::kIsIterationInvariantRate);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
}

// The reader on bytes already in memory; with renderTexts, every cell's text is made as well.
void readInMemory(benchmark::State &state, const std::string &path, bool renderTexts)
{
    const auto bytes = readBytes(path);
    if (bytes.empty()) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto result = tarvel::sections::readWorkbook(bytes);
        if (!result.ok()) {
            state.SkipWithError(result.error.message.c_str());
            return;
        }
        const Touched touched = touchCells(*result.sheet, renderTexts);
        benchmark::DoNotOptimize(touched);
        cells = touched.cells;
    }
    setCounters(state, bytes.size(), cells);
}

// The reader as the program calls it: open, read and close the file, then read the workbook.
void readFromFile(benchmark::State &state, const std::string &path)
{
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(path, error);
    if (error) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto result = tarvel::sections::readWorkbookFile(path);
        if (!result.ok()) {
            state.SkipWithError(result.error.message.c_str());
            return;
        }
        const Touched touched = touchCells(*result.sheet, false);
        benchmark::DoNotOptimize(touched);
        cells = touched.cells;
    }
    setCounters(state, static_cast<std::size_t>(fileBytes), cells);
}

#ifdef TARVEL_HAVE_FREEXL
// FreeXL opens the file by name, reads the first sheet and hands out each cell by position.
void readWithFreeXl(benchmark::State &state, const std::string &path)
{
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(path, error);
    if (error) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        const void *handle = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_open(path.c_str(), &handle) != FREEXL_OK
            || freexl_select_active_worksheet(handle, 0) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            freexl_close(handle);
            state.SkipWithError("FreeXL cannot read the workbook");
            return;
        }
        Touched touched;
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK
                    || value.type == FREEXL_CELL_NULL)
                    continue;
                ++touched.cells;
                if (value.type == FREEXL_CELL_INT)
                    touched.numbers += value.value.int_value;
                else if (value.type == FREEXL_CELL_DOUBLE)
                    touched.numbers += value.value.double_value;
                else if (value.value.text_value != nullptr && value.value.text_value[0] != '\0')
                    ++touched.textBytes;
            }
        }
        freexl_close(handle);
        benchmark::DoNotOptimize(touched);
        cells = touched.cells;
    }
    setCounters(state, static_cast<std::size_t>(fileBytes), cells);
}
#endif

void registerAll()
{
    const std::string table = sectionTablePath();
    const std::string large = largeWorkbookPath();
    using benchmark::RegisterBenchmark;

    RegisterBenchmark("SectionTable/ours/in_memory", readInMemory, table, false)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("SectionTable/ours/in_memory_with_texts", readInMemory, table, true)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("SectionTable/ours/from_file", readFromFile, table)
        ->Unit(benchmark::kMicrosecond);
#ifdef TARVEL_HAVE_FREEXL
    RegisterBenchmark("SectionTable/freexl/from_file", readWithFreeXl, table)
        ->Unit(benchmark::kMicrosecond);
#endif
    RegisterBenchmark("LargeWorkbook/ours/in_memory", readInMemory, large, false)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("LargeWorkbook/ours/in_memory_with_texts", readInMemory, large, true)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("LargeWorkbook/ours/from_file", readFromFile, large)
        ->Unit(benchmark::kMillisecond);
#ifdef TARVEL_HAVE_FREEXL
    RegisterBenchmark("LargeWorkbook/freexl/from_file", readWithFreeXl, large)
        ->Unit(benchmark::kMillisecond);
#endif
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
