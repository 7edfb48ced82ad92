/*
 * Exercises the model behind one category's month on the expense sheet. open reads the month's
 * items and figures from the expense and budget files, confirmItem and confirmAmount check typed
 * cells and update the figures, store writes the latest month back, and openNextMonth starts the
 * next month. Each test starts from a period begun in March with budgets for categories 3 and 4.
 * FaultyFileAccess injects write refusals or a full disk, and StoredBytes snapshots of the whole
 * folder show whether a refused or non-storable action left every byte as it was.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/ExpenseSheetModel.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

constexpr int kCategory = 4;

// Record k (1 = January) of category 4 in the monthly budget file: its place and bytes.
qint64 budgetOffset(int k)
{
    // Records are 30 bytes each, and category c's month k is record 12c + k − 12: category 4's
    // March is record 39, at offset 1170. Category 3's December (record 36) directly precedes
    // category 4's January (37).
    return qint64(12 * kCategory + k - 12) * 30;
}

QByteArray budgetRecord(const char *budget, const char *spent, const char *balance)
{
    // Three ten-character fields in order: budget, spent to date, balance to date.
    return QByteArray(budget).leftJustified(10) + QByteArray(spent).leftJustified(10)
           + QByteArray(balance).leftJustified(10);
}

GridText::Rows emptyRows(int count)
{
    // Each row holds two empty strings, the shape an empty grid reads back as.
    return GridText::Rows(count, QStringList{QString(), QString()});
}

} // namespace

class ExpenseSheetModelTest : public QObject
{
    Q_OBJECT

private:
    TempDataFolder *m_data = nullptr;

    const DataFolder &folder() const { return m_data->folder; }
    // Raw bytes of a file under the temp folder, for byte-exact comparisons.
    QByteArray bytes(const char *relative) const { return m_data->bytes(QString::fromLatin1(relative)); }
    // Maps every file under the temp folder to its bytes, so comparing two snapshots reveals any
    // write anywhere.
    QMap<QString, QByteArray> snapshot() const { return StoredBytes::snapshot(m_data->dir.path()); }

    // March, the period's first and latest month, with the budget sheet's 150.00.
    void openMarch(ExpenseSheetModel &model) const
    {
        // open returns an empty message on success; 2 is March's 0-based index and 3 is the
        // 1-based latest month.
        QCOMPARE(model.open(kCategory, 2, 3, QStringLiteral("150.00")), QString());
    }

    // Category 4's March as the sheet would have stored it: Fuel 45.50 and an item whose
    // amount is no number (kept from an older file), spent 45.50, balance 104.50.
    void storeMarchWithFuel() const
    {
        ExpensePeriod::StoredMonth march;
        march.category = kCategory;
        march.monthIndex = 2;
        march.monthBudget = QStringLiteral("150.00");
        // The abc amount counts as 0, so only Fuel's 45.50 is spent: 150 − 45.50 = 104.50.
        march.expenditure = 45.5;
        march.balance = 104.5;
        march.assigned = 150;
        march.gridText = GridText::gridText({{QStringLiteral("Fuel"), QStringLiteral("45.50")},
                                             {QStringLiteral("Oil"), QStringLiteral("abc")}});
        QVERIFY(!ExpensePeriod::saveMonth(folder(), march));
    }

    void makeMarchUnreadable() const
    {
        // A directory with the file's name leaves March's path in place but unreadable as a file.
        QVERIFY(QFile::remove(folder().entries(QStringLiteral("2exp.dat"))));
        QVERIFY(QDir(folder().path(QStringLiteral("Entries"))).mkdir(QStringLiteral("2exp.dat")));
    }

    static void compareFigures(const ExpenseSheetModel &model, const QString &expenditure, const QString &assigned,
                               const QString &total, const QString &balance)
    {
        QCOMPARE(model.expenditureText(), expenditure);
        QCOMPARE(model.assignedText(), assigned);
        QCOMPARE(model.totalText(), total);
        QCOMPARE(model.balanceText(), balance);
    }

private slots:
    // A period begun in March with 150.00 for category 4 and 99.00 for category 3.
    void init()
    {
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(folder()));
        // Category 3 also gets a budget; its records sit directly before category 4's.
        QStringList budgets(50);
        budgets[2] = QStringLiteral("99.00");
        budgets[kCategory - 1] = QStringLiteral("150.00");
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgets));
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    // March stored (spent 45.50, balance 104.50), April opened by Next.
    void open_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("latest");
        QTest::addColumn<bool>("records");
        QTest::addColumn<QString>("firstItem");
        QTest::addColumn<QString>("expenditure");
        QTest::addColumn<QString>("assigned");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("takesEntries");
        QTest::addColumn<bool>("storable");
        // March as the latest month: the sheet's 175.00 is assigned, nothing is carried in, and
        // 175 − 45.50 = 129.50.
        QTest::newRow("first month, latest: the sheet's budget, no carry-in")
            << 2 << 3 << false << "Fuel" << "45.50" << "175.00" << "175.00" << "129.50" << true << true;
        // April: 175.00 plus March's carried 104.50 = 279.50, with no items yet.
        QTest::newRow("later month: March's balance carried in")
            << 3 << 4 << false << "" << "0.00" << "175.00" << "279.50" << "279.50" << true << true;
        // March while April is latest: the 150.00 stored in the file is used, and the month takes
        // entries but cannot be stored.
        QTest::newRow("earlier month: the file's budget, never stored")
            << 2 << 4 << false << "Fuel" << "45.50" << "150.00" << "150.00" << "104.50" << true << false;
        QTest::newRow("Records view: read from the records directory, no entries")
            << 2 << 4 << true << "Fuel" << "45.50" << "150.00" << "150.00" << "104.50" << false << false;
    }
    void open()
    {
        QFETCH(int, month);
        QFETCH(int, latest);
        QFETCH(bool, records);
        storeMarchWithFuel();
        // Opens April in the files, making the March stored above the month before it.
        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 3));
        QString directory;
        if (records) { // the Records copy, with Entries emptied so that only the copy can give the figures
            directory = m_data->dir.path() + QStringLiteral("/Records");
            QVERIFY(QDir().mkpath(directory));
            // 2exp.dat and 3exp.dat hold March and April; 16exp.dat holds the budget records at
            // the offsets budgetOffset gives.
            for (const char *name : {"2exp.dat", "3exp.dat", "16exp.dat"}) {
                const QString file = QString::fromLatin1(name);
                QVERIFY(QFile::copy(folder().entries(file), directory + QLatin1Char('/') + file));
            }
            // After these resets Entries holds nothing to read, so matching figures show that the
            // directory argument was used.
            QVERIFY(!MonthExpenseFiles(folder()).resetMonthFiles());
            QVERIFY(!MonthlyBudgetFile::inEntries(folder()).reset());
        }

        ExpenseSheetModel model(folder());
        QCOMPARE(model.open(kCategory, month, latest, QStringLiteral("175.00"), directory), QString());
        QCOMPARE(model.monthIndex(), month);
        QCOMPARE(model.rows().size(), 60);
        QTEST(model.cellText(1, 0), "firstItem");
        QFETCH(QString, expenditure);
        QFETCH(QString, assigned);
        QFETCH(QString, total);
        QFETCH(QString, balance);
        compareFigures(model, expenditure, assigned, total, balance);
        // None of these totals or balances is below zero.
        QVERIFY(!model.totalNegative() && !model.balanceNegative());
        QTEST(model.takesEntries(), "takesEntries");
        QTEST(model.storable(), "storable");
    }

    // March's file cannot be read: the month opens empty, takes no entries and is
    // never stored.
    void unreadableMonthOpensEmpty()
    {
        makeMarchUnreadable();
        ExpenseSheetModel model(folder());
        const QString message = model.open(kCategory, 2, 3, QStringLiteral("150.00"));
        // The first line names the month; the reason that follows names the file.
        QVERIFY2(message.startsWith(QStringLiteral("The expenses of March could not be read.\n")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("2exp.dat")), qPrintable(message));
        QCOMPARE(model.rows(), emptyRows(60));
        // Not even the sheet's 150.00 is taken: the assigned text reads .00.
        compareFigures(model, QStringLiteral("0.00"), QStringLiteral(".00"), QStringLiteral("0.00"), QStringLiteral("0.00"));
        QVERIFY(!model.takesEntries());
        QVERIFY(!model.storable());
    }

    void confirmCell_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("expenditure");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("negative");
        const QString none;
        // Every row types into row 2 of March with its 150.00 budget, so the balance is 150 −
        // amount.
        QTest::newRow("item") << 0 << "Fuel" << "Fuel" << none << "0.00" << "150.00" << false;
        QTest::newRow("whole number") << 1 << "12" << "12.00" << none << "12.00" << "138.00" << false;
        // The thousands separator is dropped: 150 − 1234.50 = −1084.50, which flags the balance as
        // negative.
        QTest::newRow("thousands separator, over budget")
            << 1 << "1,234.5" << "1234.50" << none << "1234.50" << "-1084.50" << true;
        // A negative amount adds back: 150 + 30 = 180.
        QTest::newRow("refund") << 1 << "-30" << "-30.00" << none << "-30.00" << "180.00" << false;
        // Blanks are taken as an empty amount, which counts as 0.
        QTest::newRow("blanks: an empty amount") << 1 << "  " << "" << none << "0.00" << "150.00" << false;
        QTest::newRow("no number")
            << 1 << "abc" << ""
            << "\"abc\" is not an amount. Please type the amount as a number, such as 12.50." << "0.00" << "150.00"
            << false;
        // 9999999.995 rounds to 10000000.00, one cent past the limit, so it is refused.
        QTest::newRow("beyond the largest amount once rounded")
            << 1 << "9999999.995" << "" << "This amount is too large. An amount can be at most 9999999.99."
            << "0.00" << "150.00" << false;
    }
    void confirmCell()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QString, refusal);
        ExpenseSheetModel model(folder());
        openMarch(model);
        const ExpenseSheetModel::Cell confirmed =
            col == 0 ? model.confirmItem(2, typed) : model.confirmAmount(2, typed);
        QCOMPARE(confirmed.refusal, refusal);
        // A cell is taken exactly when there is no refusal.
        QCOMPARE(confirmed.taken(), refusal.isEmpty());
        if (confirmed.taken())
            QCOMPARE(confirmed.text, cell);
        // A refused entry leaves the cell as it was, empty here.
        QCOMPARE(model.cellText(2, col), cell);
        QTEST(model.expenditureText(), "expenditure");
        QTEST(model.balanceText(), "balance");
        QTEST(model.balanceNegative(), "negative");
        // The total comes only from budget and carry-in, so no entry moves it.
        QCOMPARE(model.totalText(), QStringLiteral("150.00"));
    }

    // The items of a category's month fill one 1980-character record: an entry that
    // would cut it is refused and changes nothing.
    void entriesBeyondTheRecordAreRefused()
    {
        GridText::Rows full = emptyRows(60);
        for (int r = 0; r < 59; ++r)
            full[r] = {QString(25, QLatin1Char('i')), QStringLiteral("1.00")}; // 59 * 29 + 119 = 1830
        for (int r = 0; r < 20; ++r)
            full[r][1] = QStringLiteral("1000000.00"); // 1830 + 20 * 6 = 1950
        // Writes the nearly full record straight into March's file before the model opens it.
        QVERIFY(!MonthExpenseFiles(folder()).writeMonthRecord(2, kCategory, GridText::gridText(full)));
        ExpenseSheetModel model(folder());
        openMarch(model);
        // 20 × 1000000 + 39 × 1.00 = 20000039.
        QCOMPARE(model.expenditureText(), QStringLiteral("20000039.00"));

        const QString tooLong = QStringLiteral("This entry does not fit: the expense items of one category in one "
                                               "month can hold at most 1980 characters in all. Please shorten this "
                                               "or other items.");
        QVERIFY(model.confirmItem(60, QString(25, QLatin1Char('j'))).taken()); // 1975 characters
        QCOMPARE(model.confirmAmount(60, QStringLiteral("-9999999.99")).refusal, tooLong); // 1986
        QCOMPARE(model.confirmItem(59, QString(31, QLatin1Char('k'))).refusal, tooLong); // 1981
        // The refused entries left both cells as they were and the expenditure unchanged.
        QCOMPARE(model.cellText(60, 0), QString(25, QLatin1Char('j')));
        QVERIFY(model.cellText(60, 1).trimmed().isEmpty());
        QCOMPARE(model.cellText(59, 0), QString(25, QLatin1Char('i')));
        QCOMPARE(model.expenditureText(), QStringLiteral("20000039.00"));
        QVERIFY(model.confirmAmount(60, QStringLiteral("5")).taken()); // 1980 exactly
        // 20000039 + 5 = 20000044.
        QCOMPARE(model.expenditureText(), QStringLiteral("20000044.00"));
    }

    // A month of 61 rows: the 61st takes an amount, which counts towards nothing.
    void onlySixtyRowsCount()
    {
        GridText::Rows rows = emptyRows(61);
        rows[0] = {QStringLiteral("Fuel"), QStringLiteral("10.00")};
        // All 61 rows go into March's single category-4 record.
        QVERIFY(!MonthExpenseFiles(folder()).writeMonthRecord(2, kCategory, GridText::gridText(rows)));
        ExpenseSheetModel model(folder());
        openMarch(model);
        QCOMPARE(model.rows().size(), 61);
        // Row 61 accepts an amount, but only the first 60 rows are summed, so expenditure stays
        // 10.00 and balance is 150 − 10.
        QVERIFY(model.confirmAmount(61, QStringLiteral("500")).taken());
        QCOMPARE(model.cellText(61, 1), QStringLiteral("500.00"));
        QCOMPARE(model.expenditureText(), QStringLiteral("10.00"));
        QCOMPARE(model.balanceText(), QStringLiteral("140.00"));
    }

    // Storing March with Fuel 45.50 writes spent 45.5 and the balances 104.5 .. 1454.5
    // into months 3..12 of category 4, and the items into record 4 of March's file;
    // every other byte stays. The entry hint is no item.
    void storeWritesTheMonthAndLaterMonths()
    {
        ExpenseSheetModel model(folder());
        openMarch(model);
        // The hint fills row 1's item, so entries go to row 2, and row 1 is stored empty.
        model.placeEntryHint();
        QCOMPARE(model.cellText(1, 0), QStringLiteral("Click here for entry"));
        QVERIFY(model.confirmAmount(2, QStringLiteral("45.5")).taken());
        QVERIFY(model.confirmItem(2, QStringLiteral("Fuel")).taken());
        QByteArray budgets = bytes("Entries/16exp.dat");
        const QByteArray march = bytes("Entries/2exp.dat");

        // store returns empty text on success.
        QCOMPARE(model.store(), QString());

        const char *balances[] = {" 104.5", " 254.5", " 404.5", " 554.5", " 704.5",
                                  " 854.5", " 1004.5", " 1154.5", " 1304.5", " 1454.5"};
        // Only category 4's months 3 to 12 change: budget 150.00, spent 45.5, and a balance
        // starting at 104.5 that grows by 150 a month.
        for (int k = 3; k <= 12; ++k)
            budgets.replace(budgetOffset(k), 30, budgetRecord("150.00", " 45.5", balances[k - 3]));
        QCOMPARE(bytes("Entries/16exp.dat"), budgets);

        const QByteArray marchAfter = bytes("Entries/2exp.dat");
        QCOMPARE(marchAfter.size(), march.size());
        // March's file holds one 1980-byte record per category; category 4's is the fourth, at 3 ×
        // 1980, and the bytes around it stay the same.
        const qint64 record4 = 3 * 1980;
        QCOMPARE(marchAfter.left(record4), march.left(record4));
        QCOMPARE(marchAfter.mid(record4 + 1980), march.mid(record4 + 1980));
        GridText::Rows stored = emptyRows(60);
        // Fuel stays in row 2 where it was typed; the hint row comes back empty.
        stored[1] = {QStringLiteral("Fuel"), QStringLiteral("45.50")};
        stored[59][1] = QString(1852, QLatin1Char(' ')); // 1980 - 119 separators - 9 characters
        QCOMPARE(MonthExpenseFiles(folder()).readMonthRecord(2, kCategory).value, stored);
    }

    // A store that the files refuse leaves the files and the model as they were; the
    // same store goes through once the disk takes it.
    void refusedStore_data()
    {
        QTest::addColumn<QString>("refused"); // a path part whose writes fail, or empty
        QTest::addColumn<qint64>("room");     // bytes the disk takes, or -1
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("laterStored");
        // Writes to the budget file or to March's file are refused, or the disk has no room. Each
        // store fails with that reason at the end of the message, and a retry without the fault
        // succeeds.
        QTest::newRow("monthly budget file refused")
            << "16exp.dat" << qint64(-1) << "45.5" << "permission was denied." << true;
        QTest::newRow("month file refused") << "/2exp.dat" << qint64(-1) << "45.5" << "permission was denied." << true;
        QTest::newRow("disk full") << "" << qint64(0) << "45.5" << "the disk is full." << true;
        // Two rows of 9999999 make 19999998.00 spent to date, beyond what the field holds, so the
        // store fails with no file fault and the retry fails too.
        QTest::newRow("spent to date beyond what the file holds")
            << "" << qint64(-1) << "9999999"
            << "the spent to date of category 4 in March would be 19999998.00, and a running total there can be at "
               "most 9999999.99 in size. Nothing was changed."
            << false;
    }
    void refusedStore()
    {
        QFETCH(QString, refused);
        QFETCH(qint64, room);
        QFETCH(QString, amount);
        QFETCH(QString, reason);
        QFETCH(bool, laterStored);
        ExpenseSheetModel model(folder());
        openMarch(model);
        // Gold with the same amount in rows 1 and 2.
        for (int row : {1, 2}) {
            QVERIFY(model.confirmItem(row, QStringLiteral("Gold")).taken());
            QVERIFY(model.confirmAmount(row, amount).taken());
        }
        const GridText::Rows rows = model.rows();
        const QString expenditure = model.expenditureText();
        const QString balance = model.balanceText();
        // Captures the rows, figures and files before the failing store.
        const QMap<QString, QByteArray> before = snapshot();
        {
            // The faults are tied to disk inside this block; the retry after it is expected to
            // reach the real files.
            FaultyFileAccess disk;
            if (!refused.isEmpty())
                disk.refuse(refused, FaultyFileAccess::Refusal::Write);
            disk.setRoom(room);
            const QString message = model.store();
            QVERIFY2(message.startsWith(QStringLiteral("The expenses of March could not be stored.\n")), qPrintable(message));
            QVERIFY2(message.endsWith(reason), qPrintable(message));
        }
        // A refused store writes nothing and keeps the model's rows and figures.
        QCOMPARE(snapshot(), before);
        QCOMPARE(model.rows(), rows);
        QCOMPARE(model.expenditureText(), expenditure);
        QCOMPARE(model.balanceText(), balance);
        QCOMPARE(model.store().isEmpty(), laterStored);
        // The first stored item is Gold only after a successful retry.
        QCOMPARE(MonthExpenseFiles(folder()).readMonthRecord(2, kCategory).value.at(0).value(0),
                 laterStored ? QStringLiteral("Gold") : QString());
    }

    // Only the latest month of a category read whole from Entries is stored; the others
    // leave every file as it was.
    void storesNothingElse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a month before the latest") << "earlier";
        QTest::newRow("the Records view") << "records";
        QTest::newRow("a month that could not be read") << "unread";
        QTest::newRow("the tutorial's March") << "demonstration";
        QTest::newRow("no category") << "no category";
    }
    void storesNothingElse()
    {
        QFETCH(QString, kind);
        ExpenseSheetModel model(folder());
        const QString entries = folder().path(QStringLiteral("Entries"));
        if (kind == QLatin1String("earlier"))
            model.open(kCategory, 2, 4, QStringLiteral("150.00"));
        else if (kind == QLatin1String("records"))
            model.open(kCategory, 2, 3, QStringLiteral("150.00"), entries);
        else if (kind == QLatin1String("unread")) {
            makeMarchUnreadable();
            model.open(kCategory, 2, 3, QStringLiteral("150.00"));
        }
        else if (kind == QLatin1String("demonstration"))
            model.openDemonstration();
        else
            model.open(0, 2, 3, QStringLiteral("150.00"));
        const QMap<QString, QByteArray> before = snapshot();
        QVERIFY(!model.storable());
        // Storing a month that is not storable returns empty text, as success does, so only the
        // unchanged snapshot tells the two apart.
        QCOMPARE(model.store(), QString());
        QCOMPARE(snapshot(), before);
    }

    void nextQuestion_data()
    {
        QTest::addColumn<int>("latest");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        // The question names the latest month in full and the title names the following month in
        // short; the question ends in \n\r.
        QTest::newRow("March") << 3
                               << "If you make an expense entry now, further entries in March will be denied! Do you "
                                  "want to proceed?\n\r"
                               << "Month of Apr Initiation";
        QTest::newRow("November") << 11
                                  << "If you make an expense entry now, further entries in November will be denied! "
                                     "Do you want to proceed?\n\r"
                                  << "Month of Dec Initiation";
    }
    void nextQuestion()
    {
        QFETCH(int, latest);
        QTEST(ExpenseSheetModel::nextQuestion(latest), "question");
        QTEST(ExpenseSheetModel::nextTitle(latest), "title");
    }

    // Next in March: April's file from the template, latest month 4, and April shown with
    // March's balance of 150 carried in.
    void nextMonthOpensAndShowsIt()
    {
        ExpenseSheetModel model(folder());
        openMarch(model);
        // Next in March opens April in the files and in the model.
        const ExpenseSheetModel::NextMonth next = model.openNextMonth();
        QVERIFY(next.opened);
        QCOMPARE(next.message, QString());
        QCOMPARE(bytes("Entries/3exp.dat"), bytes("System/21exp.dat"));
        // Setting 22 holds the new latest month, 4, in a 25-byte field.
        QCOMPARE(StoredBytes::settingBytes(folder().path(QStringLiteral("Entries")), 22),
                 QByteArray(" 4").leftJustified(25));
        QCOMPARE(model.monthIndex(), 3);
        // April has no items, so the 150.00 budget plus March's untouched 150 carried in gives
        // 300.00.
        compareFigures(model, QStringLiteral("0.00"), QStringLiteral("150.00"), QStringLiteral("300.00"),
                       QStringLiteral("300.00"));
        QVERIFY(model.storable());
    }

    void nextMonthRefusedKeepsTheMonth()
    {
        ExpenseSheetModel model(folder());
        openMarch(model);
        const QMap<QString, QByteArray> before = snapshot();
        ExpenseSheetModel::NextMonth next;
        {
            FaultyFileAccess disk;
            // Writes to 18exp.dat fail, so opening the next month stops.
            disk.refuse(QStringLiteral("18exp.dat"), FaultyFileAccess::Refusal::Write);
            next = model.openNextMonth();
        }
        QVERIFY(!next.opened);
        QVERIFY2(next.message.contains(QStringLiteral("18exp.dat")), qPrintable(next.message));
        QVERIFY2(next.message.endsWith(QStringLiteral("permission was denied.")), qPrintable(next.message));
        // No file changed, and the model still shows March, storable, with the same figures.
        QCOMPARE(snapshot(), before);
        QCOMPARE(model.monthIndex(), 2);
        QVERIFY(model.storable());
        compareFigures(model, QStringLiteral("0.00"), QStringLiteral("150.00"), QStringLiteral("150.00"),
                       QStringLiteral("150.00"));
    }

    // The tutorial's March: fixed figures, and its one entry is always 14.25.
    void demonstration()
    {
        ExpenseSheetModel model(folder());
        model.openDemonstration();
        // The tutorial month opens with empty rows and an empty expenditure text.
        QCOMPARE(model.rows(), emptyRows(60));
        compareFigures(model, QString(), QStringLiteral("200.00"), QStringLiteral("203.00"), QStringLiteral("203.00"));
        QVERIFY(model.confirmItem(1, QStringLiteral("Gas")).taken());
        // The amount comes from demonstrateAmount rather than typing; balance is 203 − 14.25 =
        // 188.75.
        QCOMPARE(model.demonstrateAmount(1).text, QStringLiteral("14.25"));
        QCOMPARE(model.rows().at(0), (QStringList{QStringLiteral("Gas"), QStringLiteral("14.25")}));
        compareFigures(model, QStringLiteral("14.25"), QStringLiteral("200.00"), QStringLiteral("203.00"),
                       QStringLiteral("188.75"));
    }

    void amountKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("takes");
        // takesAmountKey judges the text typed so far: empty text and the largest amount pass,
        // anything above 9999999.99 fails, and text with no number reads as 0 and passes.
        QTest::newRow("nothing yet") << "" << true;
        QTest::newRow("the largest amount") << "9999999.99" << true;
        QTest::newRow("a cent more") << "9999999.991" << false;
        QTest::newRow("eight nines") << "99999999" << false;
        QTest::newRow("text reads 0") << "abc" << true;
    }
    void amountKeys()
    {
        QFETCH(QString, typed);
        QTEST(ExpenseSheetModel::takesAmountKey(typed), "takes");
    }
};

QTEST_GUILESS_MAIN(ExpenseSheetModelTest)
#include "ExpenseSheetModelTest.moc"
