/*
 * Checks month-level expense logic: how a month's amounts are summed, how a category's month is
 * read with the month before carried in, how the record to store is built from items and files,
 * whether an entry still fits the month's fixed-size record, and where the month column places its
 * buttons. The file-based tests each start from a fresh TempDataFolder. They run
 * FirstRun::ensureFiles, then ExpensePeriod::initiate, and only then save or write months, in that
 * order. Store calls return a failure value that tests false on success, which is why those calls
 * are negated inside QVERIFY.
 */
#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/MonthColumn.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include "TempDataFolder.h"

#include <QTest>

class ExpenseMonthTest : public QObject
{
    Q_OBJECT

private slots:
    void expenditure_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<double>("expected");
        QTest::newRow("no rows") << QStringList() << 0.0;
        QTest::newRow("text without a number counts 0")
            << QStringList{QStringLiteral("12.00"), QStringLiteral("abc"), QStringLiteral("3.5")} << 15.5;
        // The 1861 blanks are the padding a read-back record ends with: 119 separators plus 1861
        // blanks make one 1980-character record, as fitsWith below also uses.
        QTest::newRow("padding blanks count 0") << QStringList{QStringLiteral("1.25"), QString(1861, QLatin1Char(' '))}
                                                << 1.25;
        // Rounding happens after each row: 0.005 becomes 0.01, then 0.01 + 0.005 = 0.015 becomes
        // 0.02, whereas rounding only the final sum would give 0.01.
        QTest::newRow("running sum rounded to cents each row")
            << QStringList{QStringLiteral("0.005"), QStringLiteral("0.005")} << 0.02;
        // Sixty rows of 1.00 followed by 500.00 in row 61, so a sum of exactly 60 shows that only
        // the first 60 rows are added.
        QStringList sixtyOne(60, QStringLiteral("1.00"));
        sixtyOne << QStringLiteral("500.00");
        QTest::newRow("row 61 does not count") << sixtyOne << 60.0;
        // The negative amount is subtracted: 80.00 − 30.10 = 49.90.
        QTest::newRow("negative amounts subtract")
            << QStringList{QStringLiteral("80.00"), QStringLiteral("-30.10")} << 49.9;
    }
    void expenditure()
    {
        QFETCH(QStringList, amounts);
        QFETCH(double, expected);
        QCOMPARE(ExpenseMonth::expenditure(amounts), expected);
    }

    // Category 4 initiated in March with 150.00, March stored with 80.00 spent and
    // P = 120: April reads P 200 and carry-in 170.
    void readCarriesTheMonthBefore_data()
    {
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<bool>("latest");
        QTest::addColumn<double>("previousSpent");
        QTest::addColumn<double>("assigned");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("balance");
        // P 200 is March's 120 plus the 80 it spent; total is the assigned budget plus March's
        // carried balance of 170 (150 + 170 = 320, or 175 + 170 = 345 with the sheet's budget),
        // and balance subtracts Oil's 10.50 (320 − 10.5 = 309.5).
        QTest::newRow("April, earlier month: file's budget") << 3 << false << 200.0 << 150.0 << 320.0 << 309.5;
        QTest::newRow("April, latest month: sheet's budget") << 3 << true << 200.0 << 175.0 << 345.0 << 334.5;
        // January has no earlier month in the period, so P and the carry-in are 0 and the total is
        // the budget alone: 150 − 10.5 = 139.5.
        QTest::newRow("January: budget alone, P 0") << 0 << false << 0.0 << 150.0 << 150.0 << 139.5;
    }
    void readCarriesTheMonthBefore()
    {
        QFETCH(int, monthIndex);
        QFETCH(bool, latest);
        QFETCH(double, previousSpent);
        QFETCH(double, assigned);
        QFETCH(double, total);
        QFETCH(double, balance);

        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        // Holds one budget text per category at index category − 1: index 2 is category 3 at 99.00
        // and index 3 is category 4 at 150.00.
        QStringList budgets(50);
        budgets[2] = QStringLiteral("99.00");
        budgets[3] = QStringLiteral("150.00");
        QVERIFY(!ExpensePeriod::initiate(data.folder, 2, budgets));
        ExpensePeriod::StoredMonth march;
        march.category = 4;
        march.monthIndex = 2;
        march.monthBudget = QStringLiteral("150.00");
        march.previousSpent = 120;
        march.expenditure = 80;
        march.balance = 170;
        march.assigned = 150;
        march.gridText = GridText::gridText({{QStringLiteral("Fuel"), QStringLiteral("80.00")}});
        // Stores March's figures in the budget file and its items in March's expense file.
        QVERIFY(!ExpensePeriod::saveMonth(data.folder, march));
        // Category 3's December is the record read before category 4's January: never used.
        QVERIFY(!MonthlyBudgetFile::inEntries(data.folder).storeMonth(3, 11, QStringLiteral("99.00"), 500, 10, 900, 99));
        // Creates the read month's expense file and writes a single Oil 10.50 item for category 4,
        // so the rows checked below come from this record.
        QVERIFY(!MonthExpenseFiles(data.folder).openMonthFile(monthIndex));
        QVERIFY(!MonthExpenseFiles(data.folder)
                     .writeMonthRecord(monthIndex, 4, GridText::gridText({{QStringLiteral("Oil"), QStringLiteral("10.50")}})));

        // The latest flag chooses the budget: true takes the 175.00 passed here, false takes the
        // 150.00 read from the file.
        const StoreResult<ExpenseMonth> month =
            ExpenseMonth::read(MonthExpenseFiles(data.folder), MonthlyBudgetFile::inEntries(data.folder), 4, monthIndex,
                               latest, QStringLiteral("175.00"));
        QVERIFY(month.ok());
        QCOMPARE(month.value.previousSpent, previousSpent);
        QCOMPARE(month.value.assigned, assigned);
        // A record with one item still reads back as 60 rows.
        QCOMPARE(month.value.rows.size(), 60);
        QCOMPARE(month.value.rows.at(0).at(0), QStringLiteral("Oil"));

        QStringList amounts;
        for (const QStringList &row : month.value.rows)
            amounts << row.value(1);
        // figures() is given only the amount column; it sums the expenditure, adds assigned and
        // carry-in into total, and takes the expenditure off that for balance.
        const ExpenseMonth::Figures figures = month.value.figures(amounts);
        QCOMPARE(figures.expenditure, 10.5);
        QCOMPARE(figures.total, total);
        QCOMPARE(figures.balance, balance);
    }

    // The month to store follows from its items and the files alone. April after a
    // March that spent 80 of 150 (P 80, carry-in 70), the budget sheet's 150.005:
    // every figure to the cent as the sheet shows it.
    void storedFromItemsAndFiles()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        QStringList budgets(50);
        budgets[3] = QStringLiteral("150.00");
        QVERIFY(!ExpensePeriod::initiate(data.folder, 2, budgets));
        ExpensePeriod::StoredMonth march;
        march.category = 4;
        march.monthIndex = 2;
        march.monthBudget = QStringLiteral("150.00");
        march.expenditure = 80;
        // March's balance of 70 is what April carries in, and its previousSpent is left at 0, so
        // April's P becomes 80.
        march.balance = 70;
        march.assigned = 150;
        QVERIFY(!ExpensePeriod::saveMonth(data.folder, march));
        // Opens April (index 3), which makes it the latest month, matching the true passed to read
        // below.
        QVERIFY(!ExpensePeriod::openNextMonth(data.folder, 3));
        const StoreResult<ExpenseMonth> april =
            ExpenseMonth::read(MonthExpenseFiles(data.folder), MonthlyBudgetFile::inEntries(data.folder), 4, 3, true,
                               QStringLiteral("150.005"));
        QVERIFY(april.ok());

        // Two rows only: Fuel, and Oil with 0.005, which adds one cent after rounding.
        const ExpensePeriod::StoredMonth stored =
            april.value.stored({{QStringLiteral("Fuel"), QStringLiteral("45.50")}, {QStringLiteral("Oil"), QStringLiteral("0.005")}});
        QCOMPARE(stored.category, 4);
        QCOMPARE(stored.monthIndex, 3);
        // The stored budget text shows 150.00 in a ten-character field, while the assigned figure
        // below is 150.01.
        QCOMPARE(stored.monthBudget, QStringLiteral("150.00    "));
        QCOMPARE(stored.previousSpent, 80.0);
        // 45.50, then 45.50 + 0.005 = 45.505, rounded to 45.51.
        QCOMPARE(stored.expenditure, 45.51);
        // 70 carried in + 150.01 assigned − 45.51 spent = 174.50.
        QCOMPARE(stored.balance, 174.5);
        QCOMPARE(stored.assigned, 150.01);
        // A tab joins item and amount, a carriage return joins rows, and no trailing empty rows
        // are written.
        QCOMPARE(stored.gridText, QStringLiteral("Fuel\t45.50\rOil\t0.005"));
        QVERIFY(!ExpensePeriod::saveMonth(data.folder, stored));
        // Budget record 4 is April in 1-based months; its spent to date is 80 + 45.51 = 125.51.
        const BudgetRecord record = MonthlyBudgetFile::inEntries(data.folder).read(4, 4).value;
        QCOMPARE(record.spentToDate, QStringLiteral(" 125.51   "));
        QCOMPARE(record.balanceToDate, QStringLiteral(" 174.5    "));
    }

    void fitsWith_data()
    {
        QTest::addColumn<int>("fill"); // characters already in row 1's item
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        // 60 empty rows take 119 separators; the record's padding sits in row 60.
        QTest::newRow("item into padded empty month") << 0 << QStringLiteral("Fuel") << true;
        // 119 separators + 1800 + 61 = 1980 fits. The row-60 padding is left out of the count, or
        // even Fuel in an empty month (119 + 1861 + 4) would fail.
        QTest::newRow("exactly 1980 characters") << 1800 << QString(61, QLatin1Char('x')) << true;
        QTest::newRow("one character too many") << 1800 << QString(62, QLatin1Char('x')) << false;
    }
    void fitsWith()
    {
        QFETCH(int, fill);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        // Sixty rows of two empty cells produce the 119 separators of a full record.
        GridText::Rows rows(60, QStringList{QString(), QString()});
        rows[0][0] = QString(fill, QLatin1Char('i'));
        rows[59][1] = QString(1861 - fill, QLatin1Char(' ')); // padding as read back
        // Asks whether text placed in the empty cell addressed by 2 and 0 keeps the month within
        // 1980 characters.
        QCOMPARE(ExpenseMonth::fitsWith(rows, 2, 0, text), fits);
    }

    void monthColumn_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("latest");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("records");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("markerTop");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<bool>("nextEnabled");
        QTest::addColumn<int>("nextTop");
        QTest::addColumn<QString>("nextCaption");
        // Buttons are 1-based months from the period's first to the latest, with button b at (b −
        // start) × 285, so March start (2) puts button 3 at 285 and button 4 at 570. Shown is a
        // 0-based index, and the marker sits 15 above its button: April (3) is button 4, giving
        // 570 − 15 = 555. Next sits at (latest − start + 1) × 285 = 855 and names the month after
        // the latest.
        QTest::newRow("March start, April latest, April shown")
            << 2 << 4 << 3 << false << QList<int>{3, 4} << QList<int>{285, 570} << 555 << true << true << 855
            << QStringLiteral("May");
        // March is shown but is not the latest month, so Next is shown yet disabled; the marker is
        // at 285 − 15 = 270.
        QTest::newRow("March start, April latest, March shown")
            << 2 << 4 << 2 << false << QList<int>{3, 4} << QList<int>{285, 570} << 270 << true << false << 855
            << QStringLiteral("May");
        QTest::newRow("November latest offers Dec")
            << 9 << 11 << 10 << false << QList<int>{10, 11} << QList<int>{285, 570} << 555 << true << true << 855
            << QStringLiteral("Dec");
        // No month follows December, so Next is hidden and has no caption, though its top is still
        // (12 − 0 + 1) × 285 = 3705.
        QTest::newRow("December latest hides Next")
            << 0 << 12 << 11 << false << QList<int>{1, 2, 12} << QList<int>{285, 570, 3420} << 3405 << false << true
            << 3705 << QString();
        // The Records view hides Next even where it would be enabled.
        QTest::newRow("Records view hides Next")
            << 2 << 4 << 3 << true << QList<int>{3, 4} << QList<int>{285, 570} << 555 << false << true << 855
            << QStringLiteral("May");
    }
    void monthColumn()
    {
        QFETCH(int, start);
        QFETCH(int, latest);
        QFETCH(int, shown);
        QFETCH(bool, records);
        QFETCH(QList<int>, buttons);
        QFETCH(QList<int>, tops);
        const MonthColumn column(start, latest, shown, records);
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(column.buttonShown(buttons[i]));
            QCOMPARE(column.buttonTop(buttons[i]), tops[i]);
        }
        // start is the first month's 0-based index, so as a 1-based button it is the month before
        // the period; that button and the one after the latest are not shown.
        QVERIFY(!column.buttonShown(start));
        QVERIFY(!column.buttonShown(latest + 1));
        QTEST(column.markerTop(), "markerTop");
        QTEST(column.nextShown(), "nextShown");
        QTEST(column.nextEnabled(), "nextEnabled");
        QTEST(column.nextTop(), "nextTop");
        QTEST(column.nextCaption(), "nextCaption");
    }
};

QTEST_GUILESS_MAIN(ExpenseMonthTest)
#include "ExpenseMonthTest.moc"
