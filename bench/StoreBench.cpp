// The store's busiest paths: loading one category's month into the expense sheet, and
// writing the monthly budget file for all 50 categories at period initiation. Each has
// a baseline in the same run that only moves the bytes (a raw read of one record, a raw
// write of the file's 18030 bytes); the ratio between the two is the figure to watch.
#include "TempDataFolder.h"

#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// A month file opened from the template whose category 7 holds 60 filled rows.
void fillMonth(const TempDataFolder &data)
{
    FirstRun::ensureFiles(data.folder);
    const MonthExpenseFiles files(data.folder);
    files.openMonthFile(0);
    GridText::Rows rows;
    for (int r = 0; r < MonthExpenseFiles::MinimumRows; ++r)
        rows << QStringList{QStringLiteral("Groceries week %1").arg(r), QStringLiteral("123.45")};
    files.writeMonthRecord(0, 7, GridText::gridText(rows));
}

void BM_RawRecordRead(benchmark::State &state)
{
    TempDataFolder data;
    fillMonth(data);
    const QString path = data.folder.entries(QStringLiteral("0exp.dat"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        file.seek(6 * MonthExpenseFiles::RecordLength);
        benchmark::DoNotOptimize(file.read(MonthExpenseFiles::RecordLength));
    }
}
BENCHMARK(BM_RawRecordRead)->Unit(benchmark::kMicrosecond);

void BM_ReadMonthRecord(benchmark::State &state)
{
    TempDataFolder data;
    fillMonth(data);
    const MonthExpenseFiles files(data.folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(files.readMonthRecord(0, 7));
}
BENCHMARK(BM_ReadMonthRecord)->Unit(benchmark::kMicrosecond);

void BM_RawBudgetFileWrite(benchmark::State &state)
{
    TempDataFolder data;
    const QString path = data.folder.entries(MonthlyBudgetFile::fileName());
    const QByteArray bytes(MonthlyBudgetFile::RecordCount * 3 * MonthlyBudgetFile::FieldWidth, ' ');
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        benchmark::DoNotOptimize(file.write(bytes));
    }
}
BENCHMARK(BM_RawBudgetFileWrite)->Unit(benchmark::kMicrosecond);

void BM_InitiatePeriod(benchmark::State &state)
{
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    file.reset();
    QStringList budgets;
    for (int c = 1; c <= MonthlyBudgetFile::Categories; ++c)
        budgets << QStringLiteral("%1.50").arg(c * 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(file.initiatePeriod(2, budgets));
}
BENCHMARK(BM_InitiatePeriod)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
