// Start-up of the main frame: construction, the start-up steps and the first paint,
// on the offscreen platform with a fresh data folder. A bare QMainWindow shown the same
// way is the baseline, so the figure to watch is the ratio between the two.
// BM_YearStartUpRounds starts the frame on a folder with a full year and the bare
// window in the same rounds, on a quiet disk (busy:0) and on a disk a second process
// keeps busy (busy:1); its "ratio" is the frame's time over the bare window's, the
// median of 21 repetitions.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "BusyDisk.h"
#include "TempDataFolder.h"
#include "YearFolder.h"

#include "core/store/FirstRun.h"
#include "ui/shell/MDIbudget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

static void BM_YearStartUpRounds(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    FakePrompter prompter;
    FixedClock clock;
    const BusyDisk busy(state.range(0) ? data.folder.root() : QString());
    double bare = 0, frame = 0;
    for (auto _ : state) {
        // Each timed from construction to the first paint done; the end is not timed.
        QElapsedTimer timer;
        qint64 bareNs = 0, frameNs = 0;
        {
            timer.start();
            QMainWindow window;
            window.showMaximized();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(window.isVisible());
            bareNs = timer.nsecsElapsed();
        }
        {
            timer.restart();
            MDIbudget started(data.folder, prompter, clock);
            started.startUp();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(started.isVisible());
            frameNs = timer.nsecsElapsed();
            started.endProgram();
        }
        state.SetIterationTime(double(frameNs) / 1e9);
        bare += double(bareNs) / 1e6;
        frame += double(frameNs) / 1e6;
    }
    state.counters["bare_ms"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = frame / bare;
}
BENCHMARK(BM_YearStartUpRounds)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
