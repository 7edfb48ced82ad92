#pragma once

// What the user waits for when a change goes to the disk, on a quiet disk (argument 0)
// and on a disk kept busy by a second process (argument 1), shared by the benchmarks
// of changes: measure() runs a change per iteration and counts its flushes, and
// BM_BareFlush is their baseline.
#include "BusyDisk.h"
#include "FlushLog.h"
#include "QuickRun.h"
#include "TempDataFolder.h"

#include "core/store/DiskFlusher.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <functional>

#include <unistd.h>

// Runs `action` (given the iteration's number) once per iteration; `undo`, when given,
// puts the folder back outside the timing.
inline void measure(benchmark::State &state, const DataFolder &folder, const std::function<void(int)> &action,
                    const std::function<void()> &undo = {})
{
    const BusyDisk busy(state.range(0) ? folder.root() : QString());
    DiskFlusher::waitIdle();
    FlushLog log;
    double waited = 0, behind = 0, writes = 0;
    int i = 0;
    for (auto _ : state) {
        action(i++);
        state.PauseTiming();
        DiskFlusher::waitIdle();
        waited += log.count(true);
        behind += log.count(false);
        writes += log.writes();
        if (undo)
            undo();
        DiskFlusher::waitIdle();
        log.clear();
        state.ResumeTiming();
    }
    state.counters["waited"] = benchmark::Counter(waited, benchmark::Counter::kAvgIterations);
    state.counters["behind"] = benchmark::Counter(behind, benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

inline void BM_BareFlush(benchmark::State &state)
{
    TempDataFolder data;
    const QString path = data.folder.entries(QStringLiteral("bare.dat"));
    const QByteArray bytes(925, 'x'); // a settings file's size
    const BusyDisk busy(state.range(0) ? data.folder.root() : QString());
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        file.write(bytes);
        ::fsync(file.handle());
    }
}

inline void actions(benchmark::internal::Benchmark *b)
{
    b->ArgName("busy")->Arg(0)->Arg(1)->ReportAggregatesOnly(true);
    QuickRun::rounds(b, 10, 21);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BareFlush)->Apply(actions);
