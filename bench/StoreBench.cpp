// The store's busiest paths: loading one category's month into the expense sheet,
// writing the monthly budget file for all 50 categories at period initiation, and
// storing a month (one transaction over two files). Each has a baseline in the same run
// that only moves the bytes (a raw read of one record, a raw write of the file's 18030
// bytes); the ratio between the two is the figure to watch. BM_ReadMonthRecordViaScratch
// keeps the former way of splitting a record into lines (a round trip through a scratch
// file) for comparison with BM_ReadMonthRecord. Writes are synced to the disk before
// they count as done, so on a real disk the writing paths are bound by the disk's sync.
#include "TempDataFolder.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/store/Cp1252.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/LineFile.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/Scrambler.h"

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

void BM_ReadMonthRecordViaScratch(benchmark::State &state)
{
    TempDataFolder data;
    fillMonth(data);
    const RecordFile file(data.folder.entries(QStringLiteral("0exp.dat")), MonthExpenseFiles::RecordLength);
    const QString scratch = data.folder.system(QStringLiteral("temp.dat"));
    for (auto _ : state) {
        const QString text = Scrambler::unscrambleText(file.read(7).value, MonthExpenseFiles::ScrambleLimit);
        QFile out(scratch);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(Cp1252::encode(text) + "\r\n");
        out.close();
        QFile in(scratch);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(GridText::rowsFromLines(LineFile::splitLines(Cp1252::decode(in.readAll()))));
    }
}
BENCHMARK(BM_ReadMonthRecordViaScratch)->Unit(benchmark::kMicrosecond);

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

void BM_StoreMonth(benchmark::State &state)
{
    TempDataFolder data;
    fillMonth(data);
    ExpensePeriod::StoredMonth month;
    month.category = 7;
    month.monthBudget = QStringLiteral("150.00");
    month.expenditure = 12.5;
    month.gridText = QStringLiteral("Bread\t12.50");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpensePeriod::saveMonth(data.folder, month));
}
BENCHMARK(BM_StoreMonth)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
