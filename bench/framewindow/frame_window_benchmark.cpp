// The frame window's redraw of a 10 × 10 frame: one N typed into the members' table, the frame
// read from the fields, solved, its table filled and the drawing with the mode painted into the
// window. Beside it, in the same run: the solve alone and the drawing alone into an image. Goal:
// the whole edit within one frame at 60 Hz (16.7 ms).

#include "app/program.h"
#include "framefile/frame_file.h"
#include "framewindow/frame_drawing.h"
#include "framewindow/frame_view.h"
#include "framewindow/frame_window.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace tarvel;

// The benchmark frame of the whole-frame solve: irregular, so that no symmetry helps.
framefile::FrameFile squareFrame(int size)
{
    framefile::FrameFile frame;
    stability::FrameModel &model = frame.model;
    for (int b = 0; b < size; ++b)
        model.bays.push_back(b % 2 == 0 ? 600 : 450);
    for (std::size_t l = 0; l < model.lines(); ++l)
        model.bases.push_back(l % 3 == 0
                                  ? stability::FrameBase {stability::FrameBase::Kind::Hinged, 0}
                                  : stability::FrameBase {stability::FrameBase::Kind::Fixed, 0});
    for (int s = 0; s < size; ++s) {
        stability::FrameStorey storey;
        storey.height = s == 0 ? 600 : 350;
        const double above = double(size - s);
        for (std::size_t l = 0; l < model.lines(); ++l) {
            const bool inner = l > 0 && l + 1 < model.lines();
            storey.columns.push_back(
                {.j = inner ? 8091.0 : 5696.0, .n = above * (inner ? 180.0 : 90.0)});
        }
        for (int b = 0; b < size; ++b)
            storey.beams.push_back({.j = b % 2 == 0 ? 11770.0 : 8356.0});
        model.storeys.push_back(storey);
    }
    return frame;
}

void SolveAlone10(benchmark::State &state)
{
    const framefile::FrameFile frame = squareFrame(10);
    for (auto _ : state) {
        stability::FrameOutcome outcome = stability::solveFrame(frame.model);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(SolveAlone10)->Unit(benchmark::kMicrosecond);

void PaintAlone10(benchmark::State &state)
{
    framefile::FrameFile frame = squareFrame(10);
    stability::FrameOutcome outcome = stability::solveFrame(frame.model);
    const framewindow::FrameResults results
        = framewindow::frameResults(std::move(frame), std::move(*outcome.solution));
    QImage image(720, 480, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        framewindow::paintFrame(painter, QRectF(0, 0, 720, 480), results, {});
    }
}
BENCHMARK(PaintAlone10)->Unit(benchmark::kMicrosecond);

void EditToRedrawn10(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("frame.json"));
    QFile file(path);
    const std::string bytes = framefile::writeFrame(squareFrame(10));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0)
        state.SkipWithError("cannot write the frame file");
    file.close();
    framewindow::FrameWindow window(
        framewindow::SectionCatalogue(QStringLiteral(TARVEL_DATA_DIR "/database.xls")),
        QStringLiteral("bench"));
    window.show();
    if (!window.openFile(path))
        state.SkipWithError("cannot open the frame");
    auto *members = window.findChild<QTableWidget *>(QStringLiteral("membersTable"));
    auto *view = window.findChild<framewindow::FrameView *>();
    // The N of the middle column of the ground storey, in turn two values.
    QTableWidgetItem *n = members->item(5, 3);
    std::size_t i = 0;
    for (auto _ : state) {
        n->setText(i++ % 2 == 0 ? QStringLiteral("1500") : QStringLiteral("1620"));
        view->repaint();
    }
    if (!window.results() || window.resultOutOfDate())
        state.SkipWithError("the edit was not solved");
}
BENCHMARK(EditToRedrawn10)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::ensureTahoma();
    QApplication::setFont(platform::tahoma(11));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
