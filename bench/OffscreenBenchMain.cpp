// The entry of the benchmark programs that need windows: a QApplication on the offscreen
// platform unless another platform is asked for, the program's heap policy and style (as
// the program measured sets them up), then the registered benchmarks.
#include "app/HeapPolicy.h"
#include "ui/frame/FrameStyle.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HeapPolicy::keepFreedMemory();
    FrameStyle::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
