// Statement import: reading a statement of 5,000 transactions and matching it against
// a year's data folder (its review), for QIF, CSV and OFX; and importing 500 ticked
// transactions into one month (ten items in each of 50 categories) as one stored
// change. The baseline moves the same bytes only (a raw read of the statement file).
#include "TempDataFolder.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/import/CsvMapping.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/import/StatementFile.h"
#include "core/import/StatementImport.h"
#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Number of transactions in every statement written below; readAndMatch expects each one of them
// to end up ticked.
constexpr int kStatementSize = 5000;

// Only 400 distinct payees exist: the index wraps, so 401 gives "Payee number 1" and statement
// entries repeat payees every 400 transactions.
QString benchPayee(int i)
{
    return QStringLiteral("Payee number %1").arg(i % 400);
}

// 50 categories with budgets, a period begun in January, March open, and February's
// items holding every payee, so that each transaction is matched by an item.
void prepareYear(const TempDataFolder &data)
{
    FirstRun::ensureFiles(data.folder);
    // Categories 1 to 25 go into the first category grid file and 26 to 50 into the second, each
    // with a budget of 500.00.
    GridText::Rows first, second;
    QStringList budgets;
    for (int c = 1; c <= 50; ++c) {
        (c <= 25 ? first : second) << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("500.00")};
        budgets << QStringLiteral("500.00");
    }
    CategoryFile(data.folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(first));
    CategoryFile(data.folder.entries(CategoryFile::secondGridFileName())).saveCategoryText(GridText::gridText(second));
    // The period starts at month index 0; the two openNextMonth calls around the February items
    // leave March as the open month.
    ExpensePeriod::initiate(data.folder, 0, budgets);
    ExpensePeriod::openNextMonth(data.folder, 1);
    const MonthExpenseFiles months(data.folder);
    // Category c gets payees c*8 to c*8+7, so c from 1 to 50 covers 8 to 407; after the wrap at
    // 400 that is every payee from 0 to 399, which lets every statement transaction find an item.
    for (int c = 1; c <= 50; ++c) {
        GridText::Rows rows;
        for (int r = 0; r < 8; ++r)
            rows << QStringList{benchPayee(c * 8 + r), QStringLiteral("12.34")};
        months.writeMonthRecord(1, c, GridText::gridText(rows));
    }
    ExpensePeriod::openNextMonth(data.folder, 2);
    // Lets the flusher finish the preparation's writes so they do not land inside a benchmark's
    // timing.
    DiskFlusher::waitIdle();
}

// Builds kStatementSize transactions in the format picked by the name's ending; any name not
// ending in .qif or .csv gets OFX. The file goes into the temporary directory, not the data
// folder.
QString writeStatement(const TempDataFolder &data, const QString &name)
{
    QByteArray bytes;
    // For i = 0 this writes D3/1'26, T-1.00 and P "Payee number 0": day 1 + i%28, whole amount 1 +
    // i%90, cents i%100 padded to two digits.
    if (name.endsWith(QLatin1String(".qif"))) {
        bytes = "!Type:Bank\r\n";
        for (int i = 0; i < kStatementSize; ++i)
            bytes += QStringLiteral("D3/%1'26\r\nT-%2.%3\r\nP%4\r\nMmemo %5\r\n^\r\n")
                         .arg(1 + i % 28).arg(1 + i % 90).arg(i % 100, 2, 10, QLatin1Char('0')).arg(benchPayee(i)).arg(i)
                         .toLatin1();
    } else if (name.endsWith(QLatin1String(".csv"))) {
        // Semicolon-separated with a day.month.year date, the amount in the Debit column with a
        // decimal comma, and Credit left empty.
        bytes = "Date;Payee;Memo;Debit;Credit\r\n";
        for (int i = 0; i < kStatementSize; ++i)
            bytes += QStringLiteral("%1.03.2026;\"%2\";memo %3;%4,%5;\r\n")
                         .arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(benchPayee(i)).arg(i).arg(1 + i % 90)
                         .arg(i % 100, 2, 10, QLatin1Char('0'))
                         .toLatin1();
    } else {
        // SGML OFX header and statement opening; each transaction below carries FITID T<i> and the
        // same day and amount pattern as the QIF.
        bytes = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
                "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1"
                "<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2"
                "<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST><DTSTART>20260301<DTEND>20260331\r\n";
        for (int i = 0; i < kStatementSize; ++i)
            bytes += QStringLiteral("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>202603%1<TRNAMT>-%2.%3<FITID>T%4<NAME>%5</STMTTRN>\r\n")
                         .arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 90)
                         .arg(i % 100, 2, 10, QLatin1Char('0')).arg(i).arg(benchPayee(i))
                         .toLatin1();
        bytes += "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    }
    const QString path = data.dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// CSV has no fixed columns, so its table is read, a mapping guessed from it and applied; QIF and
// OFX are read straight into transactions.
QList<StatementTransaction> readStatement(const QString &path)
{
    if (StatementFile::kind(path) != StatementFile::Kind::Csv)
        return StatementFile::read(path).transactions;
    const CsvTable table = StatementFile::readTable(path);
    return CsvMapping::guess(table).apply(table).transactions;
}

// Baseline: the same QIF bytes read with no parsing, to set against the read benchmarks.
void BM_RawStatementRead(benchmark::State &state)
{
    TempDataFolder data;
    const QString path = writeStatement(data, QStringLiteral("bench.qif"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(BM_RawStatementRead)->Unit(benchmark::kMillisecond);

// Reading the folder alone: settings, categories, rules, ids and the period's items.
void BM_LoadContext(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportContext::load(data.folder, QDate(2026, 3, 31)));
}
BENCHMARK(BM_LoadContext)->Unit(benchmark::kMillisecond);

// Reading the statement alone.
void readOnly(benchmark::State &state, const char *name)
{
    TempDataFolder data;
    const QString path = writeStatement(data, QString::fromLatin1(name));
    for (auto _ : state)
        benchmark::DoNotOptimize(readStatement(path));
}
void BM_ReadQif(benchmark::State &state) { readOnly(state, "bench.qif"); }
void BM_ReadOfx(benchmark::State &state) { readOnly(state, "bench.ofx"); }
BENCHMARK(BM_ReadQif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOfx)->Unit(benchmark::kMillisecond);

// Reading the file and the folder, and the review of every transaction.
void readAndMatch(benchmark::State &state, const char *name)
{
    TempDataFolder data;
    prepareYear(data);
    const QString path = writeStatement(data, QString::fromLatin1(name));
    // Kept from the last round and checked after the loop, so a failed match marks the run as an
    // error instead of stopping it midway.
    int ticked = 0;
    for (auto _ : state) {
        const QList<StatementTransaction> transactions = readStatement(path);
        // Loaded inside the loop so that each round's time includes reading the folder, as an
        // import from scratch would.
        const StoreResult<ImportContext> context = ImportContext::load(data.folder, QDate(2026, 3, 31));
        ImportReview review(transactions, context.value);
        ticked = review.tickedCount();
    }
    if (ticked != kStatementSize)
        state.SkipWithError("not every transaction was matched");
}
void BM_ReadAndMatchQif(benchmark::State &state) { readAndMatch(state, "bench.qif"); }
void BM_ReadAndMatchCsv(benchmark::State &state) { readAndMatch(state, "bench.csv"); }
void BM_ReadAndMatchOfx(benchmark::State &state) { readAndMatch(state, "bench.ofx"); }
BENCHMARK(BM_ReadAndMatchQif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndMatchCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndMatchOfx)->Unit(benchmark::kMillisecond);

// 500 ticked transactions, ten for each category, planned and stored as one change;
// each round starts from the same folder.
void BM_Import500(benchmark::State &state)
{
    TempDataFolder data;
    prepareYear(data);
    // Transaction i goes to category 1 + i%50 with payee (category*8 + i%8); for i = 57 that is
    // category 8 and payee 65, one of category 8's February rows 64 to 71, at -1.57.
    QList<StatementTransaction> transactions;
    for (int i = 0; i < 500; ++i) {
        StatementTransaction t;
        t.date = QDate(2026, 3, 1 + i % 28);
        t.payee = benchPayee((1 + i % 50) * 8 + i % 8);
        t.cents = -(100 + i);
        transactions << t;
    }
    const QString entries = data.folder.path(QStringLiteral("Entries"));
    // These three entry files are the ones an import changes; their bytes are kept so every round
    // can put them back.
    const QStringList files{QStringLiteral("2exp.dat"), QStringLiteral("16exp.dat"), QStringLiteral("18exp.dat")};
    QMap<QString, QByteArray> before;
    for (const QString &f : files) {
        QFile file(entries + QLatin1Char('/') + f);
        file.open(QIODevice::ReadOnly);
        before.insert(f, file.readAll());
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Waits for the flusher first so a flush still running from the previous round does not
        // overlap the restore.
        DiskFlusher::waitIdle();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QFile file(entries + QLatin1Char('/') + it.key());
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(it.value());
        }
        // Removing the stored ids and payee rules means no transaction counts as already imported
        // in the next round.
        QFile::remove(data.folder.entries(ImportedIds::fileName()));
        QFile::remove(data.folder.entries(PayeeRules::fileName()));
        state.ResumeTiming();
        // Timed part: loading the context, reviewing, planning and storing the import as one
        // change.
        const StoreResult<ImportContext> context = ImportContext::load(data.folder, QDate(2026, 3, 31));
        ImportReview review(transactions, context.value);
        const ImportPlan plan = ImportPlan::make(data.folder, review);
        // One planned month per category is expected; a true result from store is taken as a
        // failed import.
        if (plan.months.size() != 50 || StatementImport::store(data.folder, plan))
            state.SkipWithError("the import did not go through");
    }
    // Leaves no flush pending when the temporary folder is removed at the end of the function.
    DiskFlusher::waitIdle();
}
BENCHMARK(BM_Import500)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main() for every benchmark registered in this file.
BENCHMARK_MAIN();
