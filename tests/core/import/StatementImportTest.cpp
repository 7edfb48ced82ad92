#include "core/expenses/ExpensePeriod.h"
#include "core/import/CsvMappingMemory.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/import/StatementFile.h"
#include "core/import/StatementImport.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QUORVALE_TEST_DATA "/import/") + name;
}

// A period begun in February with five categories, March open for entries, and items
// in February that name two payees: Groceries holds "Greenleaf Market", Fuel the first
// 25 characters of "Northgate Fuel Station 0441".
struct MarchFolder
{
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    const QDate today{2026, 3, 31};

    MarchFolder()
    {
        if (FirstRun::ensureFiles(folder))
            qFatal("no first files");
        const GridText::Rows first{{"Groceries", "400.00"}, {"Fuel", "150.00"}, {"Dining", "100.00"},
                                   {"Health", "80.00"},     {"Leisure", "60.00"}, {"Unbudgeted", ""}};
        if (CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(first)))
            qFatal("no categories");
        QStringList budgets(50);
        for (int c = 0; c < first.size(); ++c)
            budgets[c] = first[c][1];
        const MonthExpenseFiles months(folder);
        if (ExpensePeriod::initiate(folder, 1, budgets)
            || months.writeMonthRecord(1, 1, QStringLiteral("Greenleaf Market\t20.00"))
            || months.writeMonthRecord(1, 2, QStringLiteral("Northgate Fuel Station 04\t40.00"))
            || ExpensePeriod::openNextMonth(folder, 2))
            qFatal("no period");
    }

    ImportContext context() const
    {
        const StoreResult<ImportContext> loaded = ImportContext::load(folder, today);
        if (!loaded.ok())
            qFatal("%s", qPrintable(loaded.error->message));
        return loaded.value;
    }

    // The statement of a fixture; CSV files read with the mapping guessed for them.
    static QList<StatementTransaction> transactions(const QString &file)
    {
        if (StatementFile::kind(file) == StatementFile::Kind::Csv) {
            const CsvTable table = StatementFile::readTable(fixture(file));
            return CsvMapping::guess(table).apply(table).transactions;
        }
        return StatementFile::read(fixture(file)).transactions;
    }

    // "Item<TAB>amount" of the category's used March rows.
    QStringList marchItems(int category) const
    {
        QStringList out;
        for (const QStringList &row : MonthExpenseFiles(folder).readMonthRecord(2, category).value)
            if (!row.join(QString()).trimmed().isEmpty())
                out << row.join(QLatin1Char('\t')).trimmed();
        return out;
    }
    // "spent balance" of the category in month k, as stored.
    QString totals(int category, int month) const
    {
        const BudgetRecord r = MonthlyBudgetFile::inEntries(folder).read(category, month).value;
        return r.spentToDate.trimmed() + QLatin1Char(' ') + r.balanceToDate.trimmed();
    }
    QMap<QString, QByteArray> snapshot() const { return StoredBytes::snapshot(folder.root()); }
};

// The review's rows as "payee: category, ticked or the reason".
QStringList reviewLines(const ImportReview &review)
{
    QStringList out;
    for (int i = 0; i < review.rows().size(); ++i) {
        const ImportReview::Row &row = review.rows()[i];
        out << QStringLiteral("%1 %2: %3 %4")
                   .arg(row.transaction.date.toString(QStringLiteral("MM-dd")), row.transaction.payee)
                   .arg(row.category)
                   .arg(row.ticked ? QStringLiteral("ticked") : review.reasonText(i));
    }
    return out;
}

// Every spending row of March still without a category goes to Leisure (5).
void giveLeisureToTheRest(ImportReview &review)
{
    for (int i = 0; i < review.rows().size(); ++i)
        if (review.reasonText(i) == QLatin1String("Choose a category"))
            QVERIFY(review.setCategory(i, 5));
}

} // namespace

class StatementImportTest : public QObject
{
    Q_OBJECT

private slots:
    // Each fixture through the whole core: review, plan, one stored change; then the
    // month file's items and the running totals as the files hold them.
    void fixturesImport_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("groceries");
        QTest::addColumn<QStringList>("fuel");
        QTest::addColumn<QStringList>("leisure");
        QTest::addColumn<QString>("leisureTotals");
        QTest::newRow("OFX 1") << "harbourside-march.ofx"
                               << QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57"}
                               << QStringList{"Northgate Fuel Station 04\t63.00"}
                               << QStringList{"Corner Bakery\t7.95", "Maple Street Dental\t120.00"} << "127.95 -7.95";
        QTest::newRow("OFX 2") << "harbourside-overlap.ofx"
                               << QStringList{"Greenleaf Market\t31.57", "Greenleaf Market\t42.80"}
                               << QStringList{"Northgate Fuel Station 04\t63.00"}
                               << QStringList{"Maple Street Dental\t120.00", "Riverside Cinema\t12.25"}
                               << "132.25 -12.25";
        QTest::newRow("QFX") << "harbourside-card.qfx" << QStringList() << QStringList()
                             << QStringList{"Lighthouse Books\t89.99", "Pier 9 Pizza\t23.45",
                                            "Streamwave Subscription\t15.00"}
                             << "128.44 -8.44";
        QTest::newRow("QIF") << "harbourside-march.qif"
                             << QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57",
                                            "Greenleaf Market\t31.57"}
                             << QStringList{"Northgate Fuel Station 04\t63.00"} << QStringList{"Corner Bakery\t7.95"}
                             << "7.95 112.05";
        QTest::newRow("CSV, comma") << "harbourside-march.csv"
                                    << QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57"}
                                    << QStringList()
                                    << QStringList{"Corner Bakery\t7.95", "Northgate Fuel \"Station\"\t63.00"}
                                    << "70.95 49.05";
        QTest::newRow("CSV, semicolon, Windows-1252")
            << "nordhafen-maerz.csv" << QStringList() << QStringList()
            << QStringList{"Caf\u00e9 M\u00fcller\t12.80", "B\u00e4ckerei K\u00f6rner\t4.35",
                           "Stadtwerke Nordhafen\t1045.60", "Caf\u00e9 M\u00fcller\t9.50"}
            << "1072.25 -952.25";
    }
    void fixturesImport()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, groceries);
        QFETCH(QStringList, fuel);
        QFETCH(QStringList, leisure);
        QFETCH(QString, leisureTotals);
        MarchFolder march;
        ImportReview review(MarchFolder::transactions(file), march.context());
        giveLeisureToTheRest(review);
        const ImportPlan plan = ImportPlan::make(march.folder, review);
        QCOMPARE(plan.refusal, QString());
        QVERIFY(!StatementImport::store(march.folder, plan));

        QCOMPARE(march.marchItems(1), groceries);
        QCOMPARE(march.marchItems(2), fuel);
        QCOMPARE(march.marchItems(5), leisure);
        QCOMPARE(march.marchItems(3), QStringList());
        // Leisure: 60.00 carried from February and 60.00 for March.
        QCOMPARE(march.totals(5, 3), leisureTotals);
        QCOMPARE(StoredBytes::settingBytes(march.folder.path(QStringLiteral("Entries")), 23),
                 QByteArray("1").leftJustified(25, ' '));
    }

    // The road of one statement: the review's choices, the files after the import,
    // and the same file once more, which changes no byte.
    void qifImportAndTheSameFileAgain()
    {
        MarchFolder march;
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        QCOMPARE(reviewLines(review),
                 (QStringList{"03-02 Greenleaf Market: 1 ticked", "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 0 Choose a category",
                              "03-16 Northgate Fuel Station 0441: 2 ticked", "03-28 Greenleaf Market: 1 ticked",
                              "03-28 Greenleaf Market: 1 ticked", "02-27 Corner Bakery: 0 Not in March"}));
        QVERIFY(!review.setTicked(2, true));  // no category yet
        QVERIFY(!review.setTicked(1, true));  // money coming in
        QVERIFY(!review.setCategory(2, 6));   // Unbudgeted has no budget
        QVERIFY(!review.setCategory(2, 7));   // no name
        QVERIFY(review.setCategory(2, 3));    // Corner Bakery, February's row with it
        QVERIFY(review.setTicked(5, false));  // the second 31.57 stays out
        QCOMPARE(review.tickedCount(), 4);
        QCOMPARE(reviewLines(review).last(), QStringLiteral("02-27 Corner Bakery: 3 Not in March"));
        QVERIFY(review.setCategory(0, 2));    // the other Greenleaf rows keep theirs
        QCOMPARE(review.rows()[4].category, 1);
        QVERIFY(review.setCategory(0, 1));

        const ImportPlan plan = ImportPlan::make(march.folder, review);
        QVERIFY(!StatementImport::store(march.folder, plan));
        QCOMPARE(march.marchItems(1), (QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57"}));
        QCOMPARE(march.marchItems(3), QStringList{"Corner Bakery\t7.95"});
        // Groceries: 400.00 carried in + 400.00, 85.69 spent; later months add 400.00 each.
        QCOMPARE(march.totals(1, 3), QStringLiteral("85.69 714.31"));
        QCOMPARE(march.totals(1, 4), QStringLiteral("85.69 1114.31"));
        QCOMPARE(march.totals(1, 12), QStringLiteral("85.69 4314.31"));
        QCOMPARE(march.totals(1, 2), QStringLiteral("0 400"));
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/payees.dat")),
                 QByteArray("3\tCorner Bakery\r\n1\tGreenleaf Market\r\n2\tNorthgate Fuel Station 0441\r\n"));
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/imported.dat")).count("\r\n"), 4);

        const QMap<QString, QByteArray> before = march.snapshot();
        ImportReview again(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        QCOMPARE(reviewLines(again),
                 (QStringList{"03-02 Greenleaf Market: 1 Imported before",
                              "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 3 Imported before",
                              "03-16 Northgate Fuel Station 0441: 2 Imported before",
                              "03-28 Greenleaf Market: 1 Imported before", "03-28 Greenleaf Market: 1 ticked",
                              "02-27 Corner Bakery: 3 Not in March"}));
        QVERIFY(again.setTicked(5, false));
        QVERIFY(!again.setTicked(0, true));
        const ImportPlan none = ImportPlan::make(march.folder, again);
        QVERIFY(none.empty());
        QVERIFY(!StatementImport::store(march.folder, none));
        QCOMPARE(march.snapshot(), before);
    }

    // An overlapping statement: what the first one brought is recognised by its FITID.
    void overlappingOfxTicksOnlyNewOnes()
    {
        MarchFolder march;
        ImportReview first(MarchFolder::transactions(QStringLiteral("harbourside-march.ofx")), march.context());
        giveLeisureToTheRest(first);
        QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, first)));

        ImportReview second(MarchFolder::transactions(QStringLiteral("harbourside-overlap.ofx")), march.context());
        QCOMPARE(reviewLines(second),
                 (QStringList{"03-16 Northgate Fuel Station 0441: 2 Imported before",
                              "03-20 Maple Street Dental: 5 Imported before",
                              "03-28 Greenleaf Market: 1 Imported before", "03-30 Riverside Cinema: 0 Choose a category",
                              "03-31 Greenleaf Market: 1 ticked", "04-02 Corner Bakery: 5 Not in March"}));
        QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, second)));
        QCOMPARE(march.marchItems(1), (QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57",
                                                   "Greenleaf Market\t42.80"}));
        QCOMPARE(march.totals(1, 3), QStringLiteral("128.49 671.51"));
    }

    // A month that would pass what a sheet holds refuses the whole import, naming it,
    // before anything is written.
    void fullMonthRefuses_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("61 rows") << 58 << "Bread"
                                 << "Groceries in March would hold 61 expense items, and a month of a category holds "
                                    "at most 60. Nothing was imported.";
        QTest::newRow("2006 characters") << 57 << "Twenty-five characters ok"
                                         << "The expense items of Groceries in March would take 2006 characters, and "
                                            "a month of a category holds at most 1980. Nothing was imported.";
    }
    void fullMonthRefuses()
    {
        QFETCH(int, rows);
        QFETCH(QString, item);
        QFETCH(QString, refusal);
        MarchFolder march;
        GridText::Rows full(rows, QStringList{item, QStringLiteral("1000.00")});
        QVERIFY(!MonthExpenseFiles(march.folder).writeMonthRecord(2, 1, GridText::gridText(full)));
        const QMap<QString, QByteArray> before = march.snapshot();

        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        giveLeisureToTheRest(review);
        const ImportPlan plan = ImportPlan::make(march.folder, review);
        QCOMPARE(plan.refusal, refusal);
        const StoreFailure error = StatementImport::store(march.folder, plan);
        QVERIFY(error);
        QCOMPARE(error->message, refusal);
        QCOMPARE(march.snapshot(), before);
    }

    // A disk that fails half-way leaves every file as it was.
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("monthly budget file") << "16exp.dat";
        QTest::newRow("month file") << "2exp.dat";
        QTest::newRow("ids") << "imported.dat";
        QTest::newRow("journal") << "journal.dat";
    }
    void failedWriteChangesNothing()
    {
        QFETCH(QString, file);
        MarchFolder march;
        const QMap<QString, QByteArray> before = march.snapshot();
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.ofx")), march.context());
        const ImportPlan plan = ImportPlan::make(march.folder, review);
        {
            FaultyFileAccess disk;
            disk.failWritesTo(file);
            const StoreFailure error = StatementImport::store(march.folder, plan);
            QVERIFY(error);
            QVERIFY2(error->message.contains(QLatin1String("input/output error")), qPrintable(error->message));
        }
        QCOMPARE(march.snapshot(), before);
    }

    // Spending beyond what a running total holds is refused by the monthly budget file.
    void totalBeyondTheLimitChangesNothing()
    {
        MarchFolder march;
        const QMap<QString, QByteArray> before = march.snapshot();
        QList<StatementTransaction> big;
        for (int i = 0; i < 2; ++i) {
            StatementTransaction t;
            t.date = QDate(2026, 3, 10 + i);
            t.payee = QStringLiteral("Greenleaf Market");
            t.cents = -999999999;
            big << t;
        }
        ImportReview review(big, march.context());
        QCOMPARE(review.tickedCount(), 2);
        const StoreFailure error = StatementImport::store(march.folder, ImportPlan::make(march.folder, review));
        QVERIFY(error);
        QVERIFY2(error->message.contains(QLatin1String("at most 9999999.99")), qPrintable(error->message));
        QCOMPARE(march.snapshot(), before);
    }

    // No period running: nothing can be ticked.
    void noOpenMonth()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        const StoreResult<ImportContext> context = ImportContext::load(data.folder, QDate(2026, 3, 31));
        QVERIFY(context.ok());
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), context.value);
        QCOMPARE(review.tickedCount(), 0);
        QCOMPARE(review.reasonText(0), QStringLiteral("No month is open for entries"));
    }

    // A period begun last year: its December is of last year, not this one.
    void latestMonthAfterTodayIsLastYear()
    {
        MarchFolder march;
        const StoreResult<ImportContext> january = ImportContext::load(march.folder, QDate(2027, 1, 15));
        QCOMPARE(january.value.year, 2026);
        const StoreResult<ImportContext> may = ImportContext::load(march.folder, QDate(2026, 5, 1));
        QCOMPARE(may.value.year, 2026);
    }

    void csvMappingIsRememberedByHeader()
    {
        MarchFolder march;
        const CsvTable table = StatementFile::readTable(fixture(QStringLiteral("nordhafen-maerz.csv")));
        const QStringList header = table.rows.first();
        QVERIFY(!CsvMappingMemory::recall(march.folder, header));
        CsvMapping mapping = CsvMapping::guess(table);
        mapping.payeeColumn = 2;
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(CsvMappingMemory::recall(march.folder, header).value_or(CsvMapping()), mapping);
        QVERIFY(!CsvMappingMemory::recall(march.folder, QStringList{"Date", "Payee", "Amount"}));

        const QMap<QString, QByteArray> before = march.snapshot();
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(march.snapshot(), before);
        mapping.payeeColumn = 1;
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(march.data.bytes(QStringLiteral("System/csvmaps.dat")).count("\r\n"), 1);
        QCOMPARE(CsvMappingMemory::recall(march.folder, header)->payeeColumn, 1);
    }
};

QTEST_GUILESS_MAIN(StatementImportTest)
#include "StatementImportTest.moc"
