// The charts of a full year: 50 categories with spending in all twelve months.
// Baseline: the summary window opened on the latest month, as the summary bench does.
// Then the figures of all three views computed from the files, and the charts window
// made, shown and painted the first time; each should stay within a frame (16 ms).
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"
#include "YearFolder.h"

#include "core/summary/ChartFigures.h"
#include "ui/charts/ChartWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>

#include <benchmark/benchmark.h>

namespace {

QString benchCategory(int c)
{
    return QStringLiteral("Category %1").arg(c);
}

void BM_OpenSummaryWindow(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    AppState app;
    FakePrompter prompter;
    FixedClock clock;
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    SummaryWindow::FrameSide side;
    side.categoryName = benchCategory;
    side.budgetText = [](int) { return QStringLiteral("150.00"); };
    side.nothingAssigned = [] { return false; };
    side.recordsDirectory = [] { return QString(); };
    side.dateLabel = [] { return QString(); };
    side.saveCategoryNames = [] {};
    for (auto _ : state) {
        auto *window = new SummaryWindow(app, data.folder, prompter, clock, side);
        ChildWindow::add(&area, window, ChildWindow::Border::Titled);
        ChildWindow::show(window);
        ChildWindow::frameOf(window)->repaint();
        benchmark::DoNotOptimize(window->lblBudget->text());
        state.PauseTiming();
        ChildWindow::frameOf(window)->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSummaryWindow)->Unit(benchmark::kMillisecond);

void BM_ComputeAllThreeViews(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    ChartFigures::Source source;
    source.directory = data.folder.path(QStringLiteral("Entries"));
    source.categoryName = benchCategory;
    for (auto _ : state) {
        const StoreResult<ChartFigures> figures = ChartFigures::read(source);
        benchmark::DoNotOptimize(figures.value.spending(0));
        benchmark::DoNotOptimize(figures.value.monthByMonth(0));
        benchmark::DoNotOptimize(figures.value.outlook());
    }
}
BENCHMARK(BM_ComputeAllThreeViews)->Unit(benchmark::kMillisecond);

// Made, shown and painted whole the first time: the figures, the three charts and their
// tables, the shown view on the screen.
void BM_OpenChartWindow(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    AppState app;
    FakePrompter prompter;
    FixedClock clock;
    QMdiArea area;
    area.resize(1600, 1000);
    area.show();
    ChartWindow::FrameSide side;
    side.recordsDirectory = [] { return QString(); };
    side.dateLabel = [] { return QString(); };
    side.categoryName = benchCategory;
    side.printDestination = [] { return PrintDestination::pdfUnderPrints(); };
    for (auto _ : state) {
        auto *window = new ChartWindow(app, data.folder, prompter, clock, side);
        ChildWindow::add(&area, window, ChildWindow::Border::Titled);
        ChildWindow::show(window);
        ChildWindow::frameOf(window)->repaint();
        benchmark::DoNotOptimize(window->figures().latestMonth());
        state.PauseTiming();
        ChildWindow::frameOf(window)->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChartWindow)->Unit(benchmark::kMillisecond);

} // namespace
