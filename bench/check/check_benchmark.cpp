// From a press to the chart redrawn, with the check window open: the calculation, the record
// of the press, the tooltip, the window's texts, both curves sampled afresh and the chart
// painted. The anchors, measured in the same run: the calculation alone, and a press with the
// window never opened. Goal: a press with the window open within one frame (16 ms).

#include "app/program.h"
#include "app/stability_check.h"
#include "calculation/effective_length.h"
#include "check/chart_view.h"
#include "check/check_window.h"
#include "main/main_window.h"
#include "platform/fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Two sets of J values, taken in turn, so that every press changes n and the chart.
constexpr std::array<const char16_t *, 2> BeamJ {u"1000", u"250"};

void CalculationAlone(benchmark::State &state)
{
    using namespace tarvel::calculation;
    std::size_t i = 0;
    for (auto _ : state) {
        const FieldTexts texts {u"600", u"300", u"400", BeamJ[i % 2], BeamJ[i % 2], u"1000"};
        Outcome outcome
            = CalculateEffectiveLength(FrameCase::TwoBeams, BaseCondition::Hinged, texts, u'.');
        benchmark::DoNotOptimize(outcome);
        ++i;
    }
}
BENCHMARK(CalculationAlone)->Unit(benchmark::kMicrosecond);

// The main window as the program opens it, the check bound to it; the J values are typed.
struct Window
{
    Window()
        : windows(tarvel::app::createWindows({.splash = false}))
        , form(*windows.Form1)
    {
        form.show();
        form.Jc_Edit->setText(QStringLiteral("1000"));
    }
    void type(std::size_t i)
    {
        const QString j = QString::fromUtf16(BeamJ[i % 2]);
        form.J1_Edit->setText(j);
        form.J2_Edit->setText(j);
    }
    tarvel::app::Windows windows;
    tarvel::ui::TForm1 &form;
};

void PressWindowClosed(benchmark::State &state)
{
    Window window;
    std::size_t i = 0;
    for (auto _ : state) {
        window.type(i++);
        window.form.OkBtnClick();
    }
}
BENCHMARK(PressWindowClosed)->Unit(benchmark::kMicrosecond);

void PressToChartRedrawn(benchmark::State &state)
{
    Window window;
    window.type(0);
    window.form.OkBtnClick();
    window.windows.stabilityCheck->checkAction()->trigger();
    tarvel::check::ChartView *chart = window.windows.stabilityCheck->window()->chartView();
    std::size_t i = 1;
    for (auto _ : state) {
        window.type(i++);
        window.form.OkBtnClick();
        chart->repaint(); // painted now, into the window's backing store
    }
}
BENCHMARK(PressToChartRedrawn)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tarvel::platform::ensureTahoma();
    QApplication::setFont(tarvel::platform::tahoma(11));
    // The main window loads its catalogue from the working folder when it is created.
    QDir::setCurrent(QStringLiteral(TARVEL_DATA_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
