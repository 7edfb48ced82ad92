// What the user waits for when a change goes to the disk, on a quiet disk (argument 0)
// and on a disk kept busy by a second process that writes and flushes (argument 1).
// Each action runs on a data folder with a full year and is a real change of its files;
// between two actions the DiskFlusher finishes its work outside the timing, as it does
// while the user reads the screen. Counters per action: "waited", the flushes on the
// user's way (the action's own thread); "behind", the flushes the DiskFlusher makes
// afterwards; "writes", the files' write calls. Medians over 21 repetitions. Baseline:
// BM_BareFlush, one small file written and flushed with plain system calls, the least
// any action that reaches the disk can cost on that disk at that time.
#include "BusyDisk.h"
#include "FlushMeasure.h"
#include "FakePrompter.h"
#include "FixedClock.h"
#include "FlushLog.h"
#include "TempDataFolder.h"
#include "YearFolder.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/RepeatingItems.h"
#include "core/planning/BudgetChange.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FileBytes.h"
#include "core/store/StoreStartup.h"
#include "ui/kit/ChildWindow.h"
#include "ui/frame/MainFrame.h"
#include "ui/summary/SummaryWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <functional>

#include <unistd.h>

namespace {

void BM_ConfirmExpenseCell(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    // The first entry in a month notes the month as the latest with entries.
    measure(state, data.folder, [&](int i) { ExpensePeriod::noteEntry(data.folder, 10 + i % 2); });
}

void BM_BudgetEdit(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    const auto gridText = [](const QString &third) {
        GridText::Rows names;
        for (int c = 1; c <= 25; ++c)
            names << QStringList{QStringLiteral("Category %1").arg(c), c == 3 ? third : QStringLiteral("150.00")};
        return GridText::gridText(names);
    };
    const QString budgets[] = {QStringLiteral("175.00"), QStringLiteral("150.00")};
    measure(state, data.folder, [&](int i) {
        BudgetChange::apply(data.folder, 3, budgets[i % 2], budgets[(i + 1) % 2], 12, gridText(budgets[i % 2]));
    });
}

void BM_StoreMonth(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    measure(state, data.folder, [&](int i) {
        ExpensePeriod::StoredMonth month;
        month.category = 7;
        month.monthIndex = 11;
        month.monthBudget = QStringLiteral("150.00");
        month.previousSpent = 1320;
        month.expenditure = 120 + i % 2;
        month.balance = 360 - i % 2;
        month.assigned = 150;
        month.gridText = QStringLiteral("Bread\t%1.00").arg(120 + i % 2);
        ExpensePeriod::saveMonth(data.folder, month);
    });
}

void BM_NextMonth(benchmark::State &state)
{
    // Next in November opens December; undone by putting back November's state.
    TempDataFolder data;
    fillYear(data.folder);
    const QString december = data.folder.entries(QStringLiteral("11exp.dat"));
    const QString settings = data.folder.entries(SettingsFile::fileName());
    FileBytes::replaceFile(december, {});
    SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 11"));
    const QByteArray november = FileBytes::readFile(settings).value;
    measure(state, data.folder, [&](int) { ExpensePeriod::openNextMonth(data.folder, 11); },
            [&] {
                FileBytes::replaceFile(december, {});
                FileBytes::replaceFile(settings, november);
            });
}

// Next in November with two repeating items in every category: December opens with
// them, each category's month stored with the opening.
void BM_NextMonthWithRepeatingItems(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    RepeatingItems list;
    for (int c = 1; c <= 50; ++c) {
        list.mark(c, 10, QStringLiteral("Rent"), QStringLiteral("45.00"));
        list.mark(c, 10, QStringLiteral("Insurance"), QStringLiteral("12.50"));
    }
    list.save(data.folder, StepTitle::repeat(1, QStringLiteral("Rent")));
    const QString december = data.folder.entries(QStringLiteral("11exp.dat"));
    const QString settings = data.folder.entries(SettingsFile::fileName());
    const QString budgets = data.folder.entries(QStringLiteral("16exp.dat"));
    FileBytes::replaceFile(december, {});
    SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 11"));
    const QByteArray november = FileBytes::readFile(settings).value;
    const QByteArray totals = FileBytes::readFile(budgets).value;
    measure(state, data.folder, [&](int) { ExpensePeriod::openNextMonth(data.folder, 11); },
            [&] {
                FileBytes::replaceFile(december, {});
                FileBytes::replaceFile(settings, november);
                FileBytes::replaceFile(budgets, totals);
            });
}

void BM_Initiation(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    measure(state, data.folder, [&](int i) {
        ExpensePeriod::initiate(data.folder, i % 2, QStringList(50, QStringLiteral("150.00")));
    });
}

// The store's part of a second start on a year's folder: the journal check, leftovers,
// the damage check of every data file and the first-start check of the files.
void BM_StoreStartYear(benchmark::State &state)
{
    TempDataFolder data;
    fillYear(data.folder);
    measure(state, data.folder, [&](int) {
        benchmark::DoNotOptimize(StoreStartup::run(data.folder, QDate(2026, 12, 14)));
        benchmark::DoNotOptimize(FirstRun::ensureFiles(data.folder));
    });
}

// A year's folder with what the frame needs to show it.
struct YearOnScreen
{
    YearOnScreen() { fillYear(data.folder); }
    TempDataFolder data;
    FakePrompter prompter;
    FixedClock clock;
};

// The summary opened by the frame with nothing changed since it was last shown.
void BM_OpenSummaryUnchanged(benchmark::State &state)
{
    YearOnScreen year;
    TempDataFolder &data = year.data;
    MainFrame frame(data.folder, year.prompter, year.clock);
    frame.startUp();
    QApplication::processEvents();
    ChildWindow::frameOf(frame.openSummary())->close(); // the first showing stores its figures
    QApplication::processEvents();
    SummaryWindow *window = nullptr;
    measure(
        state, data.folder,
        [&](int) {
            window = frame.openSummary();
            QApplication::processEvents();
            benchmark::DoNotOptimize(window->lblBudget->text());
        },
        [&] {
            ChildWindow::frameOf(window)->close();
            QApplication::processEvents();
        });
    frame.endProgram();
}

// A second start on a year's folder and its end, nothing changed in between: the
// flushes of both together.
void BM_SecondStartAndEnd(benchmark::State &state)
{
    YearOnScreen year;
    TempDataFolder &data = year.data;
    FakePrompter &prompter = year.prompter;
    FixedClock &clock = year.clock;
    {
        MainFrame first(data.folder, prompter, clock);
        first.startUp();
        first.endProgram();
    }
    measure(state, data.folder, [&](int) {
        MainFrame frame(data.folder, prompter, clock);
        frame.startUp();
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame.isVisible());
        frame.endProgram();
    });
}

BENCHMARK(BM_ConfirmExpenseCell)->Apply(actions);
BENCHMARK(BM_BudgetEdit)->Apply(actions);
BENCHMARK(BM_StoreMonth)->Apply(actions);
BENCHMARK(BM_NextMonth)->Apply(actions);
BENCHMARK(BM_NextMonthWithRepeatingItems)->Apply(actions);
BENCHMARK(BM_Initiation)->Apply(actions);
BENCHMARK(BM_StoreStartYear)->Apply(actions);
BENCHMARK(BM_OpenSummaryUnchanged)->Apply(actions);
BENCHMARK(BM_SecondStartAndEnd)->Apply(actions);

} // namespace
