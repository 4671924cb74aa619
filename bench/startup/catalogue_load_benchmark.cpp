// What the catalogue adds to start-up: the three loads of the main window's creation, each
// reading the workbook file and filling a grid widget of the window's size.

#include "main/section_grid.h"
#include "sections/workbook_reader.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

void ThreeCatalogueLoads(benchmark::State &state)
{
    QDir::setCurrent(QStringLiteral(TARVEL_DATA_DIR));
    tarvel::ui::SectionGrid grids[3];
    for (tarvel::ui::SectionGrid &grid : grids)
        grid.resize(241, 285);
    for (auto _ : state) {
        for (tarvel::ui::SectionGrid &grid : grids) {
            tarvel::sections::ReadResult result
                = tarvel::sections::readWorkbookFile("database.xls");
            if (!result.ok()) {
                state.SkipWithError(result.error.message.c_str());
                return;
            }
            grid.load(*result.sheet, U'.');
        }
    }
}
BENCHMARK(ThreeCatalogueLoads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
