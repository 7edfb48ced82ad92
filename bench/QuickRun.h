#pragma once

// The test command runs every benchmark program once, to see that each benchmark still
// runs (label bench): QUORVALE_BENCH_QUICK is set and each benchmark makes one round.
// A benchmark that sets its own rounds asks for them here, so a quick run keeps them short.
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace QuickRun {

inline bool on()
{
    const char *quick = std::getenv("QUORVALE_BENCH_QUICK");
    return quick && *quick && *quick != '0';
}

// `iterations` per repetition and `repetitions`, or one of each in a quick run.
inline void rounds(benchmark::internal::Benchmark *b, int iterations, int repetitions)
{
    b->Iterations(on() ? 1 : iterations)->Repetitions(on() ? 1 : repetitions);
}

} // namespace QuickRun
