/*
 * Drives bank statements through the whole import path. StatementFile reads a fixture into
 * transactions, and ImportReview gives each row a category and a tick, or else a reason, against
 * an ImportContext loaded from the folder. ImportPlan::make turns the ticked rows into a plan, and
 * StatementImport::store writes the plan as one change. MarchFolder builds the same starting
 * folder for every test and reads back the month items, the stored running totals and a byte
 * snapshot. The tests cover each file format; rows known from an earlier import by id, or found in
 * March by month, amount and payee; damaged import files copied aside; refusals and failed writes
 * that change no byte; and the CSV column mapping remembered by its header.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/RepeatingItems.h"
#include "core/import/CsvMappingMemory.h"
#include "core/import/ImportContext.h"
#include "core/import/ImportFiles.h"
#include "core/import/ImportedIds.h"
#include "core/import/ImportPlan.h"
#include "core/import/ImportReview.h"
#include "core/import/StatementFile.h"
#include "core/import/StatementImport.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/StoreStartup.h"

#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include <QtTest>

namespace {

// The import fixture's path under the test data folder that the build defines.
QString fixture(const QString &name)
{
    return QStringLiteral(QUORVALE_TEST_DATA "/import/") + name;
}

// A period begun in February with five categories, March open for entries, and items
// in February that name two payees: Groceries holds "Greenleaf Market", Fuel the first
// 25 characters of "Northgate Fuel Station 0441".
struct MarchFolder
{
    // The temporary folder lives as long as the struct, and folder refers into it.
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    // A fixed today at the end of March keeps the month open for entries, and the year, the same
    // on every run.
    const QDate today{2026, 3, 31};

    MarchFolder()
    {
        // A constructor cannot use QVERIFY, so each failure stops the run with qFatal.
        if (FirstRun::ensureFiles(folder))
            qFatal("no first files");
        // Five budgeted categories and an Unbudgeted one with no budget, filling category numbers
        // 1 to 6 in order.
        const GridText::Rows first{{"Groceries", "400.00"}, {"Fuel", "150.00"}, {"Dining", "100.00"},
                                   {"Health", "80.00"},     {"Leisure", "60.00"}, {"Unbudgeted", ""}};
        if (CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(first)))
            qFatal("no categories");
        // One budget text per category for 50 categories. Only the first six are filled; the rest
        // stay empty.
        QStringList budgets(50);
        for (int c = 0; c < first.size(); ++c)
            budgets[c] = first[c][1];
        const MonthExpenseFiles months(folder);
        // The period begins at record 1, February counted from zero. February items then go to
        // categories 1 and 2, and the month after February is opened for entries.
        if (ExpensePeriod::initiate(folder, 1, budgets)
            || months.writeMonthRecord(1, 1, QStringLiteral("Greenleaf Market\t20.00"))
            || months.writeMonthRecord(1, 2, QStringLiteral("Northgate Fuel Station 04\t40.00"))
            || ExpensePeriod::openNextMonth(folder, 2))
            qFatal("no period");
    }

    ImportContext context() const
    {
        // A failed load ends the run with the store's message.
        const StoreResult<ImportContext> loaded = ImportContext::load(folder, today);
        if (!loaded.ok())
            qFatal("%s", qPrintable(loaded.error->message));
        return loaded.value;
    }

    // The statement of a fixture; CSV files read with the mapping guessed for them.
    static QList<StatementTransaction> transactions(const QString &file)
    {
        // A CSV file has no fixed layout, so the mapping guessed from its table picks the columns
        // before the rows become transactions.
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
        // Record 2 is March, counting months from zero. Rows with no text in any cell are skipped.
        for (const QStringList &row : MonthExpenseFiles(folder).readMonthRecord(2, category).value)
            if (!row.join(QString()).trimmed().isEmpty())
                out << row.join(QLatin1Char('\t')).trimmed();
        return out;
    }
    // "spent balance" of the category in month k, as stored.
    QString totals(int category, int month) const
    {
        // The monthly budget file counts months from one. For Leisure in March, 60.00 carried plus
        // 60.00 makes 120.00, and spending 127.95 leaves "127.95 -7.95".
        const BudgetRecord r = MonthlyBudgetFile::inEntries(folder).read(category, month).value;
        return r.spentToDate.trimmed() + QLatin1Char(' ') + r.balanceToDate.trimmed();
    }
    QMap<QString, QByteArray> snapshot() const { return StoredBytes::snapshot(folder.root()); }
};

// The review's rows as "payee: category, ticked or the reason".
QStringList reviewLines(const ImportReview &review)
{
    // The category is a number, 0 when none is chosen. A row that is not ticked shows its reason
    // text instead.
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
    // Each row whose reason is "Choose a category" gets Leisure, and setCategory must accept it.
    for (int i = 0; i < review.rows().size(); ++i)
        if (review.reasonText(i) == QLatin1String("Choose a category"))
            QVERIFY(review.setCategory(i, 5));
}

// A fixture imported with every spending row of March ticked.
void importWhole(const MarchFolder &march, const QString &file)
{
    // Review, Leisure for the rest, plan, one store; a store failure fails the test.
    ImportReview review(MarchFolder::transactions(file), march.context());
    giveLeisureToTheRest(review);
    QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, review)));
}

} // namespace

// Slots are defined inline, and each _data slot gives the rows for the slot of the same name.
class StatementImportTest : public QObject
{
    Q_OBJECT

private slots:
    // Each fixture through the whole core: review, plan, one stored change; then the
    // month file's items and the running totals as the files hold them.
    void fixturesImport_data()
    {
        // The fixture, the March items expected in Groceries, Fuel and Leisure, and Leisure's
        // stored totals for March.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("groceries");
        QTest::addColumn<QStringList>("fuel");
        QTest::addColumn<QStringList>("leisure");
        QTest::addColumn<QString>("leisureTotals");
        // Leisure here spends 7.95 + 120.00 = 127.95, leaving 120.00 - 127.95 = -7.95.
        QTest::newRow("OFX 1") << "harbourside-march.ofx"
                               << QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57"}
                               << QStringList{"Northgate Fuel Station 04\t63.00"}
                               << QStringList{"Corner Bakery\t7.95", "Maple Street Dental\t120.00"} << "127.95 -7.95";
        QTest::newRow("OFX 2") << "harbourside-overlap.ofx"
                               << QStringList{"Greenleaf Market\t31.57", "Greenleaf Market\t42.80"}
                               << QStringList{"Northgate Fuel Station 04\t63.00"}
                               << QStringList{"Maple Street Dental\t120.00", "Riverside Cinema\t12.25"}
                               << "132.25 -12.25";
        // The card statement adds nothing to Groceries or Fuel. Leisure spends 89.99 + 23.45 +
        // 15.00 = 128.44 and is left with -8.44.
        QTest::newRow("QFX") << "harbourside-card.qfx" << QStringList() << QStringList()
                             << QStringList{"Lighthouse Books\t89.99", "Pier 9 Pizza\t23.45",
                                            "Streamwave Subscription\t15.00"}
                             << "128.44 -8.44";
        // Both equal 31.57 rows go to Groceries, while Leisure gets only 7.95 and keeps 112.05.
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
        // A semicolon file in Windows-1252 whose accented payees must read back as the same
        // characters. It spends 12.80 + 4.35 + 1045.60 + 9.50 = 1072.25, leaving 120.00 - 1072.25
        // = -952.25.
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
        // An empty refusal means the plan can be stored.
        QCOMPARE(plan.refusal, QString());
        QVERIFY(!StatementImport::store(march.folder, plan));

        QCOMPARE(march.marchItems(1), groceries);
        QCOMPARE(march.marchItems(2), fuel);
        QCOMPARE(march.marchItems(5), leisure);
        // Dining, category 3, gets nothing from any fixture.
        QCOMPARE(march.marchItems(3), QStringList());
        // Leisure: 60.00 carried from February and 60.00 for March.
        QCOMPARE(march.totals(5, 3), leisureTotals);
        // After an import, setting 23 of the Entries folder holds "1" padded with spaces to 25
        // bytes.
        QCOMPARE(StoredBytes::settingBytes(march.folder.path(QStringLiteral("Entries")), 23),
                 QByteArray("1").leftJustified(25, ' '));
    }

    // The road of one statement: the review's choices, the files after the import,
    // and the same file once more, which changes no byte.
    void qifImportAndTheSameFileAgain()
    {
        MarchFolder march;
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        // Rows come in the statement's order. Categories 1 and 2 are proposed for payees that
        // February's items hold, the payroll row is money coming in, and the last row falls
        // outside March.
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
        // Rows 0, 2, 3 and 4 stay ticked.
        QCOMPARE(review.tickedCount(), 4);
        // The February row, which is not in March, takes category 3 along with the March row of
        // the same payee.
        QCOMPARE(reviewLines(review).last(), QStringLiteral("02-27 Corner Bakery: 3 Not in March"));
        QVERIFY(review.setCategory(0, 2));    // the other Greenleaf rows keep theirs
        QCOMPARE(review.rows()[4].category, 1);
        // Row 0 goes back to Groceries for the import below.
        QVERIFY(review.setCategory(0, 1));

        const ImportPlan plan = ImportPlan::make(march.folder, review);
        QVERIFY(!StatementImport::store(march.folder, plan));
        // Only the ticked rows are stored: 54.12 and the first 31.57.
        QCOMPARE(march.marchItems(1), (QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57"}));
        QCOMPARE(march.marchItems(3), QStringList{"Corner Bakery\t7.95"});
        // Groceries: 400.00 carried in + 400.00, 85.69 spent; later months add 400.00 each.
        QCOMPARE(march.totals(1, 3), QStringLiteral("85.69 714.31"));
        // April's balance is 714.31 + 400.00 = 1114.31 and December's is 714.31 + 9 × 400.00 =
        // 4314.31, while spent stays 85.69.
        QCOMPARE(march.totals(1, 4), QStringLiteral("85.69 1114.31"));
        QCOMPARE(march.totals(1, 12), QStringLiteral("85.69 4314.31"));
        // February's stored totals are left as the import found them.
        QCOMPARE(march.totals(1, 2), QStringLiteral("0 400"));
        // One rule per payee, "category TAB payee", holding the statement's full payee rather than
        // the item's 25 characters.
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/payees.dat")),
                 QByteArray("3\tCorner Bakery\r\n1\tGreenleaf Market\r\n2\tNorthgate Fuel Station 0441\r\n"));
        // One line per stored row, and four rows were ticked.
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/imported.dat")).count("\r\n"), 4);

        // The second review marks the stored rows as imported before; the 31.57 that stayed out is
        // still ticked.
        const QMap<QString, QByteArray> before = march.snapshot();
        ImportReview again(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        QCOMPARE(reviewLines(again),
                 (QStringList{"03-02 Greenleaf Market: 1 Imported before",
                              "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 3 Imported before",
                              "03-16 Northgate Fuel Station 0441: 2 Imported before",
                              "03-28 Greenleaf Market: 1 Imported before", "03-28 Greenleaf Market: 1 ticked",
                              "02-27 Corner Bakery: 3 Not in March"}));
        // Unticking it leaves an empty plan, and a row imported before cannot be ticked.
        QVERIFY(again.setTicked(5, false));
        QVERIFY(!again.setTicked(0, true));
        const ImportPlan none = ImportPlan::make(march.folder, again);
        QVERIFY(none.empty());
        // Storing an empty plan succeeds and changes no byte of the folder.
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
        // Rows the first statement brought are imported before. Of the new rows, the payee with a
        // rule is ticked, the other needs a category, and the April row is outside March.
        QCOMPARE(reviewLines(second),
                 (QStringList{"03-16 Northgate Fuel Station 0441: 2 Imported before",
                              "03-20 Maple Street Dental: 5 Imported before",
                              "03-28 Greenleaf Market: 1 Imported before", "03-30 Riverside Cinema: 0 Choose a category",
                              "03-31 Greenleaf Market: 1 ticked", "04-02 Corner Bakery: 5 Not in March"}));
        QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, second)));
        QCOMPARE(march.marchItems(1), (QStringList{"Greenleaf Market\t54.12", "Greenleaf Market\t31.57",
                                                   "Greenleaf Market\t42.80"}));
        // Groceries spends 54.12 + 31.57 + 42.80 = 128.49, leaving 800.00 - 128.49 = 671.51.
        QCOMPARE(march.totals(1, 3), QStringLiteral("128.49 671.51"));
    }

    // A damaged imported.dat or payees.dat is copied aside and told at start and at the
    // import; the same statement again ticks nothing; the file is written again only
    // from what the user then imports.
    void damagedImportFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        // Five intact ids. Each line is 40 characters and CRLF, 42 bytes, as the import writes
        // them.
        const QByteArray ids = QByteArray("0123456789abcdef0123456789abcdef01234567\r\n").repeated(5);
        // Three intact rules, each "category TAB payee".
        const QByteArray rules = "5\tCorner Bakery\r\n1\tGreenleaf Market\r\n2\tNorthgate Fuel Station 0441\r\n";
        const QByteArray garbage = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452ffd8ff0d0a");
        // Repeats an intact file's bytes until they pass 50 MB.
        const auto huge = [](const QByteArray &sound) {
            return sound.repeated(int(50 * 1024 * 1024 / sound.size()) + 1);
        };
        QByteArray nul = ids;
        // A NUL at byte 50, inside the second id line.
        nul[50] = '\0';
        QByteArray upper = ids;
        upper.replace(42, 40, QByteArray("0123456789ABCDEF0123456789ABCDEF01234567"));
        QTest::newRow("ids: empty") << "imported.dat" << QByteArray() << "it is empty";
        QTest::newRow("ids: cut mid-record") << "imported.dat" << ids.left(100) << "it is cut off before its end";
        QTest::newRow("ids: garbage") << "imported.dat" << garbage << "it holds control characters where text belongs";
        QTest::newRow("ids: NUL") << "imported.dat" << nul << "it holds NUL bytes where text belongs";
        QTest::newRow("ids: 50 MB") << "imported.dat" << huge(ids) << "it is 50 MB, more than it ever holds (16 MB)";
        QTest::newRow("ids: an id that does not read back") << "imported.dat" << upper
                                                            << "line 2 is no transaction's id";
        QTest::newRow("ids: text") << "imported.dat" << QByteArray("<html>\r\n") << "line 1 is no transaction's id";
        QByteArray badRule = rules;
        badRule.replace("1\tGreen", "51\tGreen");
        QByteArray controlRule = rules;
        controlRule.replace("Corner ", "Corner\x07");
        QTest::newRow("payees: empty") << "payees.dat" << QByteArray() << "it is empty";
        QTest::newRow("payees: cut mid-record") << "payees.dat" << rules.left(20) << "it is cut off before its end";
        QTest::newRow("payees: garbage") << "payees.dat" << garbage << "it holds control characters where text belongs";
        QTest::newRow("payees: control character") << "payees.dat" << controlRule
                                                   << "it holds control characters where text belongs";
        QTest::newRow("payees: 50 MB") << "payees.dat" << huge(rules) << "it is 50 MB, more than it ever holds (16 MB)";
        QTest::newRow("payees: a rule that does not read back") << "payees.dat" << badRule
                                                                << "line 2 is no payee's category";
        QTest::newRow("payees: no tab") << "payees.dat" << QByteArray("Corner Bakery\r\n")
                                        << "line 1 is no payee's category";
    }
    void damagedImportFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        MarchFolder march;
        // The whole QIF import ticks five rows. It writes five ids of 42 bytes and three payee
        // rules, the Leisure one with category 5.
        importWhole(march, QStringLiteral("harbourside-march.qif"));
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/payees.dat")),
                 QByteArray("5\tCorner Bakery\r\n1\tGreenleaf Market\r\n2\tNorthgate Fuel Station 0441\r\n"));
        QCOMPARE(march.data.bytes(QStringLiteral("Entries/imported.dat")).size(), 5 * 42);
        const QString relative = QStringLiteral("Entries/") + file;
        // The damaged bytes replace the intact file.
        march.data.put(relative, bytes);

        const QString path = march.folder.path(relative);
        // The copy's name is the file's path with a suffix naming the run's today.
        const QString copy = path + QStringLiteral(".damaged-2026-03-31");
        const QString told = QStringLiteral("The file %1 is damaged: %2. A copy of it as it was is kept as %3.")
                                 .arg(QDir::toNativeSeparators(path), why, QDir::toNativeSeparators(copy));
        // The check at start reports the damage once, naming the file, the reason and the copy,
        // which holds the damaged bytes.
        QCOMPARE(StoreStartup::run(march.folder, march.today, ImportFiles::checks()).damaged, QStringList{told});
        QVERIFY(march.data.bytes(QStringLiteral("Entries/") + file + QStringLiteral(".damaged-2026-03-31")) == bytes);

        // The import tells it again, keeping no second copy of the same bytes.
        const ImportContext context = march.context();
        QCOMPARE(context.notes.size(), 1);
        QVERIFY2(context.notes.first().startsWith(told + QLatin1Char(' ')), qPrintable(context.notes.first()));
        QVERIFY(!QFile::exists(copy + QStringLiteral("-2")));
        // Ids are known only when imported.dat is intact; a damaged payees.dat leaves them
        // readable.
        QCOMPARE(context.idsKnown, file == QLatin1String("payees.dat"));

        ImportReview again(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), context);
        QCOMPARE(again.tickedCount(), 0);
        // With the ids unknown, rows are matched against what March holds and told as already
        // there. With the ids known, they are told as imported before. Either way nothing is
        // ticked.
        const QStringList reasons =
            file == QLatin1String("imported.dat")
                ? QStringList{"03-02 Greenleaf Market: 1 Already in Groceries, March",
                              "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 5 Already in Leisure, March",
                              "03-16 Northgate Fuel Station 0441: 2 Already in Fuel, March",
                              "03-28 Greenleaf Market: 1 Already in Groceries, March",
                              "03-28 Greenleaf Market: 1 Already in Groceries, March",
                              "02-27 Corner Bakery: 5 Not in March"}
                : QStringList{"03-02 Greenleaf Market: 1 Imported before",
                              "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 5 Imported before",
                              "03-16 Northgate Fuel Station 0441: 2 Imported before",
                              "03-28 Greenleaf Market: 1 Imported before", "03-28 Greenleaf Market: 1 Imported before",
                              "02-27 Corner Bakery: 5 Not in March"};
        QCOMPARE(reviewLines(again), reasons);
        // Nothing is ticked, so the store writes nothing and the damaged file stays as it is.
        QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, again)));
        QVERIFY(march.data.bytes(relative) == bytes);

        // The overlapping statement: with the ids unread, what March does not hold is
        // not ticked either; the user ticks the new Greenleaf Market payment by hand.
        ImportReview overlap(MarchFolder::transactions(QStringLiteral("harbourside-overlap.ofx")), march.context());
        // Row 4 is new to March. With the ids unknown it is told as unchecked; with a damaged
        // payees.dat it has no reason.
        QCOMPARE(overlap.reasonText(4), file == QLatin1String("imported.dat")
                                            ? QStringLiteral("Could not check whether it was imported before")
                                            : QString());
        // The user's tick is taken all the same.
        QVERIFY(overlap.setTicked(4, true));
        QCOMPARE(overlap.tickedCount(), 1);
        QVERIFY(!StatementImport::store(march.folder, ImportPlan::make(march.folder, overlap)));
        // The damaged file is then written from this import alone: one id of 42 bytes that
        // ImportedIds::damage finds sound, or one rule for the ticked row's payee.
        if (file == QLatin1String("imported.dat")) {
            const QByteArray written = march.data.bytes(relative);
            QCOMPARE(written.size(), 42);
            QCOMPARE(ImportedIds::damage(written), QString());
        } else {
            QCOMPARE(march.data.bytes(relative), QByteArray("1\tGreenleaf Market\r\n"));
        }
    }

    // The same payments from another format, or typed by hand, are recognised by month,
    // amount and payee: none is ticked twice, and two equal payments against one item
    // leave the second one ticked.
    void samePaymentsInAnotherFormat_data()
    {
        // Rows as the second statement's review shows them after the first statement was imported
        // whole.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("rows");
        // The one row the QIF statement lacks has no rule and needs a category.
        QTest::newRow("QIF, then OFX") << "harbourside-march.qif" << "harbourside-march.ofx"
                                       << QStringList{"02-27 Corner Bakery: 5 Not in March",
                                                      "03-02 Greenleaf Market: 1 Already in Groceries, March",
                                                      "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                                                      "03-09 Corner Bakery: 5 Already in Leisure, March",
                                                      "03-16 Northgate Fuel Station 0441: 2 Already in Fuel, March",
                                                      "03-20 Maple Street Dental: 0 Choose a category",
                                                      "03-28 Greenleaf Market: 1 Already in Groceries, March"};
        // The QIF holds two equal 31.57 payments where March holds one, so the second stays
        // ticked.
        QTest::newRow("OFX, then QIF") << "harbourside-march.ofx" << "harbourside-march.qif"
                                       << QStringList{"03-02 Greenleaf Market: 1 Already in Groceries, March",
                                                      "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                                                      "03-09 Corner Bakery: 5 Already in Leisure, March",
                                                      "03-16 Northgate Fuel Station 0441: 2 Already in Fuel, March",
                                                      "03-28 Greenleaf Market: 1 Already in Groceries, March",
                                                      "03-28 Greenleaf Market: 1 ticked",
                                                      "02-27 Corner Bakery: 5 Not in March"};
        // The CSV's fuel row was stored under Leisure with a different payee text, so the OFX fuel
        // payment is not matched and stays ticked.
        QTest::newRow("CSV, then OFX") << "harbourside-march.csv" << "harbourside-march.ofx"
                                       << QStringList{"02-27 Corner Bakery: 5 Not in March",
                                                      "03-02 Greenleaf Market: 1 Already in Groceries, March",
                                                      "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                                                      "03-09 Corner Bakery: 5 Already in Leisure, March",
                                                      "03-16 Northgate Fuel Station 0441: 2 ticked",
                                                      "03-20 Maple Street Dental: 0 Choose a category",
                                                      "03-28 Greenleaf Market: 1 Already in Groceries, March"};
    }
    void samePaymentsInAnotherFormat()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, rows);
        MarchFolder march;
        importWhole(march, first);
        ImportReview review(MarchFolder::transactions(second), march.context());
        QCOMPARE(reviewLines(review), rows);
        // The user may still tick one.
        QVERIFY(review.setTicked(1, true) || review.setTicked(0, true));
    }

    void paymentsTypedByHand_data()
    {
        QTest::addColumn<QStringList>("typed"); // "category TAB item TAB amount" in March
        QTest::addColumn<bool>("idsDamaged");
        QTest::addColumn<QStringList>("rows");
        // The review lines of the payroll row and of the row with no category are the same in
        // every case.
        const QStringList rest{"03-05 Tidewater Logistics Payroll: 0 Money coming in",
                               "03-09 Corner Bakery: 0 Choose a category"};
        // Case does not matter when a typed item is matched to a payment.
        QTest::newRow("in its category, other case")
            << QStringList{"1\tgreenleaf MARKET\t54.12"} << false
            << QStringList{"03-02 Greenleaf Market: 1 Already in Groceries, March", rest[0], rest[1],
                           "03-16 Northgate Fuel Station 0441: 2 ticked", "03-28 Greenleaf Market: 1 ticked",
                           "03-28 Greenleaf Market: 1 ticked", "02-27 Corner Bakery: 0 Not in March"};
        QTest::newRow("two equal payments, one item")
            << QStringList{"1\tGreenleaf Market\t31.57"} << false
            << QStringList{"03-02 Greenleaf Market: 1 ticked", rest[0], rest[1],
                           "03-16 Northgate Fuel Station 0441: 2 ticked",
                           "03-28 Greenleaf Market: 1 Already in Groceries, March", "03-28 Greenleaf Market: 1 ticked",
                           "02-27 Corner Bakery: 0 Not in March"};
        // A payee cut to the item's width still matches, and an amount of 63 matches 63.00.
        QTest::newRow("payee cut to the item's width, amount without cents")
            << QStringList{"2\tNorthgate Fuel Station 04\t63"} << false
            << QStringList{"03-02 Greenleaf Market: 1 ticked", rest[0], rest[1],
                           "03-16 Northgate Fuel Station 0441: 2 Already in Fuel, March",
                           "03-28 Greenleaf Market: 1 ticked", "03-28 Greenleaf Market: 1 ticked",
                           "02-27 Corner Bakery: 0 Not in March"};
        QTest::newRow("in another category")
            << QStringList{"3\tGreenleaf Market\t54.12"} << false
            << QStringList{"03-02 Greenleaf Market: 1 Already in Dining, March", rest[0], rest[1],
                           "03-16 Northgate Fuel Station 0441: 2 ticked", "03-28 Greenleaf Market: 1 ticked",
                           "03-28 Greenleaf Market: 1 ticked", "02-27 Corner Bakery: 0 Not in March"};
        // One cent off, or a payee with one letter more, matches nothing, so every spending row
        // with a category is ticked.
        QTest::newRow("another amount, another payee")
            << QStringList{"1\tGreenleaf Market\t54.13", "1\tGreenleaf Markets\t31.57"} << false
            << QStringList{"03-02 Greenleaf Market: 1 ticked", rest[0], rest[1],
                           "03-16 Northgate Fuel Station 0441: 2 ticked", "03-28 Greenleaf Market: 1 ticked",
                           "03-28 Greenleaf Market: 1 ticked", "02-27 Corner Bakery: 0 Not in March"};
        const QString unchecked = QStringLiteral("Could not check whether it was imported before");
        // With imported.dat unreadable, rows not found in March are told as unchecked and left
        // unticked. The typed 31.57 still matches one row.
        QTest::newRow("ids unreadable")
            << QStringList{"1\tGreenleaf Market\t31.57"} << true
            << QStringList{"03-02 Greenleaf Market: 1 " + unchecked, rest[0], "03-09 Corner Bakery: 0 " + unchecked,
                           "03-16 Northgate Fuel Station 0441: 2 " + unchecked,
                           "03-28 Greenleaf Market: 1 Already in Groceries, March",
                           "03-28 Greenleaf Market: 1 " + unchecked, "02-27 Corner Bakery: 0 Not in March"};
    }
    void paymentsTypedByHand()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, idsDamaged);
        QFETCH(QStringList, rows);
        MarchFolder march;
        QMap<int, GridText::Rows> items;
        for (const QString &line : typed)
            items[line.section(QLatin1Char('\t'), 0, 0).toInt()] << line.section(QLatin1Char('\t'), 1).split('\t');
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            QVERIFY(!MonthExpenseFiles(march.folder).writeMonthRecord(2, it.key(), GridText::gridText(it.value())));
        if (idsDamaged)
            march.data.put(QStringLiteral("Entries/imported.dat"), "garbage\r\n");
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        QCOMPARE(reviewLines(review), rows);
        // A row held already or unchecked is the user's to tick.
        const int held = int(rows.indexOf(QRegularExpression(QStringLiteral(".*(Already in|Could not).*"))));
        const int ticked = review.tickedCount();
        // A held row can be ticked by hand, which raises the count by one; with no held row the
        // count stays.
        QVERIFY(held < 0 || review.setTicked(held, true));
        QCOMPARE(review.tickedCount(), ticked + (held < 0 ? 0 : 1));
    }

    // A payment the open month holds as a repeating item of its category is told as
    // such; the same item typed by hand in another category is only held there.
    void paymentEnteredAsRepeatingItem()
    {
        MarchFolder march;
        const MonthExpenseFiles months(march.folder);
        // Groceries and Dining each hold one of the statement's payments in March.
        QVERIFY(!months.writeMonthRecord(2, 1, QStringLiteral("Greenleaf Market\t54.12")));
        QVERIFY(!months.writeMonthRecord(2, 3, QStringLiteral("Greenleaf Market\t31.57")));
        RepeatingItems list = RepeatingItems::inEntries(march.folder).value;
        // mark returns an empty text when the item is taken as repeating, and save stores the list
        // under a step title.
        QCOMPARE(list.mark(1, 2, QStringLiteral("Greenleaf Market"), QStringLiteral("54.12")), QString());
        QVERIFY(!list.save(march.folder, StepTitle::repeat(1, QStringLiteral("Greenleaf Market"))));

        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        // The Groceries payment is told as repeating. The first 31.57 is held in Dining, which
        // leaves the second ticked.
        QCOMPARE(reviewLines(review),
                 (QStringList{"03-02 Greenleaf Market: 1 Entered as a repeating item",
                              "03-05 Tidewater Logistics Payroll: 0 Money coming in",
                              "03-09 Corner Bakery: 0 Choose a category", "03-16 Northgate Fuel Station 0441: 2 ticked",
                              "03-28 Greenleaf Market: 1 Already in Dining, March", "03-28 Greenleaf Market: 1 ticked",
                              "02-27 Corner Bakery: 0 Not in March"}));
        // A row entered as repeating can still be ticked by the user.
        QVERIFY(review.setTicked(0, true));
    }

    // A month that would pass what a sheet holds refuses the whole import, naming it,
    // before anything is written.
    void fullMonthRefuses_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refusal");
        // The 58 items already there plus the three Groceries rows of the QIF make 61.
        QTest::newRow("61 rows") << 58 << "Bread"
                                 << "Groceries in March would hold 61 expense items, and a month of a category holds "
                                    "at most 60. Nothing was imported.";
        // The 57 items plus the three imported ones make 60 rows, which is within the row limit,
        // but their text passes 1980 characters.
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
        // Taken after the month is filled, so the comparison covers only the import.
        const QMap<QString, QByteArray> before = march.snapshot();

        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), march.context());
        giveLeisureToTheRest(review);
        const ImportPlan plan = ImportPlan::make(march.folder, review);
        // The plan carries the refusal, and store returns it as its failure without writing.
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
        // Default ticks only; the store must fail on the named file.
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.ofx")), march.context());
        const ImportPlan plan = ImportPlan::make(march.folder, review);
        {
            FaultyFileAccess disk;
            // Writes to that file fail while disk lives.
            disk.failWritesTo(file);
            const StoreFailure error = StatementImport::store(march.folder, plan);
            QVERIFY(error);
            // The failure passes on the disk's error text.
            QVERIFY2(error->message.contains(QLatin1String("input/output error")), qPrintable(error->message));
        }
        // Every file is as it was, including any written before the failing one.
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
            // -999999999 cents is 9999999.99 of spending, the most one total holds. Two such
            // payments make 19999999.98, past that limit.
            t.cents = -999999999;
            big << t;
        }
        ImportReview review(big, march.context());
        // The review ticks both rows; the refusal comes only from the store.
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
        // After only the first files, the context loads, yet no month is open.
        const StoreResult<ImportContext> context = ImportContext::load(data.folder, QDate(2026, 3, 31));
        QVERIFY(context.ok());
        ImportReview review(MarchFolder::transactions(QStringLiteral("harbourside-march.qif")), context.value);
        QCOMPARE(review.tickedCount(), 0);
        // Every row then gives this reason, the first included.
        QCOMPARE(review.reasonText(0), QStringLiteral("No month is open for entries"));
    }

    // A period begun last year: its December is of last year, not this one.
    void latestMonthAfterTodayIsLastYear()
    {
        MarchFolder march;
        // A today in the following January gives the period's year, one less than the date's; a
        // today later in the same year gives that year.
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
        // At first, no mapping is remembered for this header.
        QVERIFY(!CsvMappingMemory::recall(march.folder, header));
        CsvMapping mapping = CsvMapping::guess(table);
        // The payee column is changed from the guess, so what comes back is shown to be what was
        // chosen.
        mapping.payeeColumn = 2;
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(CsvMappingMemory::recall(march.folder, header).value_or(CsvMapping()), mapping);
        // Another header recalls nothing.
        QVERIFY(!CsvMappingMemory::recall(march.folder, QStringList{"Date", "Payee", "Amount"}));

        const QMap<QString, QByteArray> before = march.snapshot();
        // Remembering the same mapping again writes no byte.
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(march.snapshot(), before);
        mapping.payeeColumn = 1;
        // A changed mapping for the same header replaces its line rather than adding one.
        QVERIFY(!CsvMappingMemory::remember(march.folder, header, mapping));
        QCOMPARE(march.data.bytes(QStringLiteral("System/csvmaps.dat")).count("\r\n"), 1);
        QCOMPARE(CsvMappingMemory::recall(march.folder, header)->payeeColumn, 1);
    }
};

QTEST_GUILESS_MAIN(StatementImportTest)
#include "StatementImportTest.moc"
