// Start-up of the main frame: construction, the start-up steps and the first paint,
// on the offscreen platform with a fresh data folder. A bare QMainWindow shown the same
// way is the baseline, so the figure to watch is the ratio between the two.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/store/FirstRun.h"
#include "ui/shell/MDIbudget.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>

static void BM_BareWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.showMaximized();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

static void BM_FrameStartUpShown(benchmark::State &state)
{
    TempDataFolder data;
    FirstRun::ensureFiles(data.folder);
    FakePrompter prompter;
    FixedClock clock;
    for (auto _ : state) {
        MDIbudget frame(data.folder, prompter, clock);
        frame.startUp();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame.isVisible());
        frame.endProgram();
    }
}
BENCHMARK(BM_FrameStartUpShown)->Unit(benchmark::kMillisecond);
