// The entry of the benchmark programs that need windows: a QApplication on the offscreen
// platform unless another platform is asked for, and the program's heap policy (what the
// program measured does), then the registered benchmarks.
#include "core/store/HeapPolicy.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HeapPolicy::keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
