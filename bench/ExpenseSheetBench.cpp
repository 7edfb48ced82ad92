// Loading one category's month into the expense sheet: the month's items and the
// monthly budget records read and computed (the baseline, core only), and the same month
// shown in the sheet with its 60 rows, month buttons and figures.
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/kit/AppState.h"
#include "ui/widgets/Grid.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int kCategory = 7;

// A period started in January with March the latest month; category 7's March holds
// 60 filled rows.
void preparePeriod(const TempDataFolder &data)
{
    FirstRun::ensureFiles(data.folder);
    QStringList budgets(50, QStringLiteral("150.00"));
    MonthlyBudgetFile::inEntries(data.folder).initiatePeriod(0, budgets);
    const MonthExpenseFiles files(data.folder);
    files.openMonthFile(2);
    GridText::Rows rows;
    for (int r = 0; r < MonthExpenseFiles::MinimumRows; ++r)
        rows << QStringList{QStringLiteral("Groceries week %1").arg(r), QStringLiteral("1.25")};
    files.writeMonthRecord(2, kCategory, GridText::gridText(rows));
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 0"));
    settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3"));
}

void BM_ReadExpenseMonth(benchmark::State &state)
{
    TempDataFolder data;
    preparePeriod(data);
    const MonthExpenseFiles files(data.folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(data.folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpenseMonth::read(files, budgets, kCategory, 2, true, QStringLiteral("150.00")));
}
BENCHMARK(BM_ReadExpenseMonth)->Unit(benchmark::kMicrosecond);

void BM_ShowExpenseMonth(benchmark::State &state)
{
    TempDataFolder data;
    preparePeriod(data);
    AppState app;
    app.currentCategory = kCategory;
    FakePrompter prompter;
    FixedClock clock;
    ExpenseSheet::FrameSide links;
    links.budgetText = [](int) { return QStringLiteral("150.00"); };
    links.categoryName = [](int) { return QStringLiteral("Food"); };
    links.periodChanged = [] {};
    links.period = [] {
        BudgetPeriod period;
        period.startMonth = 0;
        period.latestMonth = 3; // as the settings say
        period.entriesMade = true;
        return period;
    };
    ExpenseSheet sheet(app, data.folder, prompter, clock, links);
    for (auto _ : state) {
        sheet.showExpenseMonth(3);
        benchmark::DoNotOptimize(sheet.Grid1->cellText(60, 1));
    }
}
BENCHMARK(BM_ShowExpenseMonth)->Unit(benchmark::kMicrosecond);
} // namespace
