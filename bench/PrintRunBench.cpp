// The full print run on a full year: 50 categories with budgets, a period from January
// to December, 60 expense rows in every month of every category, all five reports.
// Baseline: one raw read of the twelve month files, the bytes the expense list goes
// through. Then the run's layout (the pages made on the job, with the real printer's
// font measures; the income, summary and graph windows made out of sight as the frame
// makes them), the painting of those pages into a PDF, and the whole run from the print
// panel's Print button. Counters: pages of the run and the process's peak memory.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "FixedTextMetrics.h"
#include "TempDataFolder.h"

#include "core/planning/PlanningModel.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ExpenseListReport.h"
#include "core/reports/PrintRunPlan.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FileBytes.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"
#include "ui/income/IncomeSheet.h"
#include "ui/printing/PrintOutput.h"
#include "ui/printing/PrintPanel.h"
#include "ui/printing/PrintRun.h"
#include "ui/kit/AppState.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int Categories = 50;

QString name(int c)
{
    return QStringLiteral("Category %1").arg(c);
}

QString budget(int)
{
    return QStringLiteral("150.00");
}

void prepareYear(const TempDataFolder &data)
{
    FirstRun::ensureFiles(data.folder);
    // One change: the year reaches the disk with one flush, not one for each of its writes.
    StoreTransaction year(data.folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(data.folder);
    budgets.initiatePeriod(0, QStringList(Categories, budget(0)));
    const MonthExpenseFiles months(data.folder);
    for (int m = 0; m < 12; ++m) {
        months.openMonthFile(m);
        for (int c = 1; c <= Categories; ++c) {
            // Every item and amount text of the year is different, as a real year's are.
            GridText::Rows rows;
            for (int r = 1; r <= 60; ++r)
                rows << QStringList{QStringLiteral("Item %1 of %2/%3").arg(r).arg(c).arg(m + 1),
                                    QStringLiteral("%1.%2").arg(c * 12 + m).arg(r + 10)};
            months.writeMonthRecord(m, c, GridText::gridText(rows));
            budgets.storeMonth(c, m, budget(c), 1830.0 * m, 1830.0, -1680.0, 150);
        }
    }
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 0"));
    settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 12"));
    settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1"));
    for (int k = 1; k <= 12; ++k)
        settings.writeSetting(k, QStringLiteral("-0.%1").arg(k * 7, 3, 10, QLatin1Char('0')));
    year.commit();
    DiskFlusher::waitIdle(); // flushed before anything is measured
}

// The frame's side: the windows made out of sight for their printouts, as the frame does.
struct Frame
{
    Frame(const TempDataFolder &data, const QString &pdf) : folder(data.folder), pdf(pdf) {}

    PrintPanel::FrameSide side()
    {
        PrintPanel::FrameSide side;
        side.closeWindows = [](const WindowIds &) {};
        side.setFileMenuEnabled = [](bool) {};
        side.categoryName = name;
        side.budgetText = budget;
        side.printIncome = [this](PrintJob &job) {
            PlanningModel planning(folder);
            IncomeSheet income(state, folder, prompter, clock, planning);
            income.printIncome(job, false);
            return true;
        };
        side.printSummary = [this](PrintJob &job, int column) {
            SummaryWindow::FrameSide sumSide;
            sumSide.categoryName = name;
            sumSide.budgetText = budget;
            sumSide.nothingAssigned = [] { return false; }; // 7500.00 assigned
            sumSide.saveCategoryNames = [] {};
            SummaryWindow summary(state, folder, prompter, clock, sumSide);
            summary.load();
            summary.printInto(job, column, false);
            return true;
        };
        side.printGraph = [this](PrintJob &job) {
            GraphWindow bars(state, folder, prompter, clock);
            bars.load();
            return bars.printInto(job);
        };
        // Save as CSV is not measured here.
        side.incomeSheet = [] { return std::nullopt; };
        side.summarySheet = [] { return std::nullopt; };
        side.graphSheet = [] { return std::nullopt; };
        side.printCharts = [](PrintJob &) { return true; };
        side.chartSheet = [] { return std::nullopt; };
        side.printDestination = [this] { return PrintDestination::pdfFile(pdf); };
        return side;
    }

    DataFolder folder;
    QString pdf; // where a print run's document goes
    AppState state;
    FakePrompter prompter;
    FixedClock clock;
};

PrintRunPlan allFive()
{
    PrintRunPlan plan;
    for (int i = 0; i < PrintRunPlan::ReportCount; ++i)
        plan.tick(PrintRunPlan::Report(i), true);
    return plan;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_RawReadMonthFiles(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    const MonthExpenseFiles months(data.folder);
    for (auto _ : state)
        for (int m = 0; m < 12; ++m)
            benchmark::DoNotOptimize(FileBytes::readFile(months.monthFilePath(m)));
}
BENCHMARK(BM_RawReadMonthFiles)->Unit(benchmark::kMillisecond);

// The expense list alone (the core's share of the run: every month file read).
void BM_LayOutExpenseList(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    PrintOutput output(data.folder, PrintDestination::pdfFile(data.dir.filePath(QStringLiteral("unused.pdf"))));
    QStringList names, budgets;
    for (int c = 1; c <= Categories; ++c) {
        names << name(c);
        budgets << budget(c);
    }
    const ExpenseListReport::Sources sources{QStringLiteral("Date: March 05, 2026"), names, budgets,
                                             data.folder.path(QStringLiteral("Entries"))};
    int pages = 0;
    for (auto _ : state) {
        PrintJob job(output.metrics(), output.printableArea());
        if (ExpenseListReport::print(job, data.folder, sources).failure)
            state.SkipWithError("the expense list failed");
        pages = int(job.pages().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutExpenseList)->Unit(benchmark::kMillisecond);

// The same with round character measures in place of the printer's fonts: the share
// of the layout that is font measuring.
void BM_LayOutExpenseListRoundMeasures(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    const FixedTextMetrics metrics;
    QStringList names, budgets;
    for (int c = 1; c <= Categories; ++c) {
        names << name(c);
        budgets << budget(c);
    }
    const ExpenseListReport::Sources sources{QStringLiteral("Date: March 05, 2026"), names, budgets,
                                             data.folder.path(QStringLiteral("Entries"))};
    int pages = 0;
    for (auto _ : state) {
        PrintJob job(metrics, QSizeF(11520, 15120));
        if (ExpenseListReport::print(job, data.folder, sources).failure)
            state.SkipWithError("the expense list failed");
        pages = int(job.pages().size());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutExpenseListRoundMeasures)->Unit(benchmark::kMillisecond);

// All five reports laid out on one job with the PDF printer's measures, nothing painted.
void BM_LayOutRun(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    Frame frame(data, data.dir.filePath(QStringLiteral("unused.pdf")));
    PrintPanel panel(frame.state, frame.folder, frame.prompter, frame.clock, frame.side());
    PrintRun run(frame.folder, frame.prompter, PrintDestination::pdfFile(frame.pdf));
    for (auto _ : state)
        if (run.layOut(allFive(), panel.reportSteps()))
            state.SkipWithError("the print run failed");
    state.counters["pages"] = int(run.pages().size());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LayOutRun)->Unit(benchmark::kMillisecond);

// Those pages painted into a PDF.
void BM_PaintRunToPdf(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    Frame frame(data, data.dir.filePath(QStringLiteral("run.pdf")));
    PrintPanel panel(frame.state, frame.folder, frame.prompter, frame.clock, frame.side());
    PrintRun run(frame.folder, frame.prompter, PrintDestination::pdfFile(frame.pdf));
    if (run.layOut(allFive(), panel.reportSteps()))
        state.SkipWithError("the print run failed");
    for (auto _ : state)
        if (!run.putOut().ok)
            state.SkipWithError("the PDF could not be written");
    state.counters["pages"] = int(run.pages().size());
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_PaintRunToPdf)->Unit(benchmark::kMillisecond);

// The whole run as the user starts it: the panel's Print with all five boxes ticked.
void BM_PanelPrintAll(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    Frame frame(data, data.dir.filePath(QStringLiteral("panel.pdf")));
    PrintPanel panel(frame.state, frame.folder, frame.prompter, frame.clock, frame.side());
    int pages = 0;
    QObject::connect(&panel, &PrintPanel::printed, [&pages](const PrintPages &printed, bool) { pages = int(printed.size()); });
    for (auto _ : state) {
        panel.open();
        for (const QPointer<QCheckBox> &box : panel.Check1)
            box->setChecked(true);
        panel.cmdPrnt->click();
    }
    state.counters["pages"] = pages;
    state.counters["peak_MB"] = peakMegabytes();
    // QUORVALE_BENCH_KEEP=/path.pdf keeps the run's PDF to look at.
    const QString keep = qEnvironmentVariable("QUORVALE_BENCH_KEEP");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(data.dir.filePath(QStringLiteral("panel.pdf")), keep);
    }
}
BENCHMARK(BM_PanelPrintAll)->Unit(benchmark::kMillisecond);

} // namespace
