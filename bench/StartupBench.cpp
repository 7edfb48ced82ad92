// Start-up of the main frame: construction, the start-up steps and the first paint,
// on the offscreen platform with a fresh data folder. A bare QMainWindow shown the same
// way is the baseline, so the figure to watch is the ratio between the two.
// BM_YearStartUpRounds starts the program as a process on a folder with a full year
// and a bare Qt program in the same rounds, on a quiet disk (busy:0) and on a disk a
// second process keeps busy (busy:1); its "ratio" is the program's time over the bare
// program's, the median of 21 repetitions. A bare window paints no text and so never sets
// up the fonts; "text_ratio" is over a bare window showing one line of text, which does.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "BusyDisk.h"
#include "QuickRun.h"
#include "TempDataFolder.h"
#include "YearFolder.h"

#include "core/store/FirstRun.h"
#include "ui/frame/MainFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QMainWindow>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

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
        MainFrame frame(data.folder, prompter, clock);
        frame.startUp();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(frame.isVisible());
        frame.endProgram();
    }
}
BENCHMARK(BM_FrameStartUpShown)->Unit(benchmark::kMillisecond);

// CPU seconds of the ended child processes so far.
static double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One start of the probe program as a process: its wall time in seconds, and its CPU
// seconds added to `cpu`.
static double runProbe(const QStringList &args, const QProcessEnvironment &environment, double &cpu)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    probe.start(QStringLiteral(START_PROBE), args);
    probe.waitForFinished(60000);
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    cpu += childCpuSeconds() - cpuBefore;
    return wall;
}

// A second start of the program on a folder with a full year, as a process from
// nothing to its first window shown, against a bare Qt program doing the same in the
// same rounds. Manual time: the program's start; "ratio" and "cpu_ratio" over the bare
// program's; "year_over_empty", the year's start over a second start on a folder with
// no period (what a year of data adds).
static void BM_YearStartUpRounds(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    TempDataFolder empty;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVALE_HOME"), data.folder.root());
    QProcessEnvironment emptyEnvironment = environment;
    emptyEnvironment.insert(QStringLiteral("QUORVALE_HOME"), empty.folder.root());
    double cpu = 0;
    runProbe({QStringLiteral("quorvale")}, environment, cpu); // the first start is no second start
    runProbe({QStringLiteral("quorvale")}, emptyEnvironment, cpu);
    const BusyDisk busy(state.range(0) ? data.folder.root() : QString());
    double bare = 0, bareCpu = 0, text = 0, textCpu = 0, emptyStart = 0, emptyCpu = 0, frame = 0, frameCpu = 0;
    for (auto _ : state) {
        bare += runProbe({QStringLiteral("bare")}, environment, bareCpu);
        text += runProbe({QStringLiteral("text")}, environment, textCpu);
        emptyStart += runProbe({QStringLiteral("quorvale")}, emptyEnvironment, emptyCpu);
        const double started = runProbe({QStringLiteral("quorvale")}, environment, frameCpu);
        state.SetIterationTime(started);
        frame += started;
    }
    const auto perRun = benchmark::Counter::kAvgIterations;
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, perRun);
    state.counters["bare_cpu_ms"] = benchmark::Counter(bareCpu * 1000, perRun);
    state.counters["cpu_ms"] = benchmark::Counter(frameCpu * 1000, perRun);
    state.counters["text_ms"] = benchmark::Counter(text * 1000, perRun);
    state.counters["empty_ms"] = benchmark::Counter(emptyStart * 1000, perRun);
    state.counters["ratio"] = frame / bare;
    state.counters["text_ratio"] = frame / text;
    state.counters["year_over_empty"] = frame / emptyStart;
    state.counters["cpu_ratio"] = frameCpu / bareCpu;
}
BENCHMARK(BM_YearStartUpRounds)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark *b) { QuickRun::rounds(b, 5, 21); });
