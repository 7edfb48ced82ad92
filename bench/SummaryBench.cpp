// The summary of a full year: 50 categories with running totals in all twelve months.
// Baseline: one raw read of the monthly budget file. Then the accumulated summary of
// every month (each stores its ratio, as a month button does), and the summary window
// opened on the latest month, alone in a frame area and through the started frame.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/store/DiskFlusher.h"
#include "core/store/FileBytes.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"
#include "core/summary/SummaryComputation.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/frame/MainFrame.h"
#include "ui/summary/SummaryWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>

#include <benchmark/benchmark.h>

namespace {

void prepareYear(const TempDataFolder &data)
{
    FirstRun::ensureFiles(data.folder);
    // One change: the year reaches the disk with one flush, not one for each of its writes.
    StoreTransaction year(data.folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(data.folder);
    budgets.initiatePeriod(0, QStringList(50, QStringLiteral("150.00")));
    for (int c = 1; c <= 50; ++c)
        budgets.storeMonth(c, 0, QStringLiteral("150.00"), 0, 12.5 + c, 137.5 - c, 150);
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 0"));
    settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 12"));
    settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1"));
    year.commit();
    DiskFlusher::waitIdle(); // flushed before anything is measured
}

QString budgetText(int)
{
    return QStringLiteral("150.00");
}

void BM_RawReadBudgetFile(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    const QString path = MonthlyBudgetFile::inEntries(data.folder).path();
    for (auto _ : state)
        benchmark::DoNotOptimize(FileBytes::readFile(path));
}
BENCHMARK(BM_RawReadBudgetFile)->Unit(benchmark::kMicrosecond);

// One iteration computes all twelve months; items are months. The computation alone:
void BM_ComputeEveryMonth(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(data.folder);
    for (auto _ : state) {
        for (int k = 1; k <= 12; ++k)
            benchmark::DoNotOptimize(SummaryComputation::accumulated(budgets, k, budgetText));
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_ComputeEveryMonth)->Unit(benchmark::kMillisecond);

// and as a month button runs it, with the ratio written into the settings file.
void BM_AccumulateEveryMonth(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    const QString entries = data.folder.path(QStringLiteral("Entries"));
    for (auto _ : state) {
        for (int k = 1; k <= 12; ++k)
            benchmark::DoNotOptimize(SummaryComputation::showAccumulated(entries, k, budgetText));
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_AccumulateEveryMonth)->Unit(benchmark::kMillisecond);

void BM_OpenSummaryWindow(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    AppState app;
    FakePrompter prompter;
    FixedClock clock;
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    SummaryWindow::FrameSide side;
    side.categoryName = [](int c) { return QStringLiteral("Category %1").arg(c); };
    side.budgetText = budgetText;
    side.nothingAssigned = [] { return false; }; // 7500.00 assigned
    side.saveCategoryNames = [] {};
    for (auto _ : state) {
        auto *window = new SummaryWindow(app, data.folder, prompter, clock, side);
        ChildWindow::add(&area, window, ChildWindow::Border::Tool);
        ChildWindow::show(window);
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->lblBudget->text());
        state.PauseTiming();
        ChildWindow::frameOf(window)->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSummaryWindow)->Unit(benchmark::kMillisecond);

// The same window opened by the frame's Summary command (F3) on a started frame: the
// budget sheet and allowance panel hidden, the summary placed and shown.
void BM_OpenSummaryThroughFrame(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1"));
    FakePrompter prompter;
    FixedClock clock;
    MainFrame frame(data.folder, prompter, clock);
    frame.startUp();
    QApplication::processEvents();
    for (auto _ : state) {
        SummaryWindow *window = frame.openSummary();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window->lblBudget->text());
        state.PauseTiming();
        ChildWindow::frameOf(window)->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    frame.endProgram();
}
BENCHMARK(BM_OpenSummaryThroughFrame)->Unit(benchmark::kMillisecond);

} // namespace
