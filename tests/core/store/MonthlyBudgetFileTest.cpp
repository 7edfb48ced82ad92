/*
 * Checks the budget file Entries/16exp.dat. It holds 601 records of 30 bytes, each split into
 * three 10-character fields: month budget, spent to date and balance to date. A category's month
 * is stored in record 1 + 12 × (category - 1) + month, so category c fills records 12c - 10 to 12c
 * + 1 for months 1 to 12. reset fills every field with 0. initiatePeriod writes each category's
 * budget with balances that step by that budget from a start month index. storeMonth writes the
 * months after a given month index with a budget, a spent total and a balance. A number that is
 * not negative is written with a leading blank, and a total that cannot be read back whole within
 * its field is refused before any byte changes.
 */
#include "TempDataFolder.h"

#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"

#include <QTest>

class MonthlyBudgetFileTest : public QObject
{
    Q_OBJECT

private slots:
    void recordNumber_data();
    void recordNumber();
    void resetWritesZeroRecords();
    void initiationInMarch();
    void initiationUsesDoublePrecision();
    void storingMarch();
    void outOfRangeIsRefused();
    void totalsAtTheirLimits_data();
    void totalsAtTheirLimits();

private:
    static QStringList budgets(const QString &first, const QString &twentySixth = {});
};

QStringList MonthlyBudgetFileTest::budgets(const QString &first, const QString &twentySixth)
{
    // Fifty empty budgets; only the first and the twenty-sixth are set.
    QStringList list(50);
    list[0] = first;
    list[25] = twentySixth;
    return list;
}

void MonthlyBudgetFileTest::recordNumber_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("record");
    QTest::newRow("first category January") << 1 << 1 << 2;
    QTest::newRow("first category December") << 1 << 12 << 13;
    // Month 0 is allowed and gives the record just before the category's January.
    QTest::newRow("month before January") << 1 << 0 << 1;
    QTest::newRow("second category January") << 2 << 1 << 14;
    QTest::newRow("category 26 January") << 26 << 1 << 302;
    QTest::newRow("category 26 December") << 26 << 12 << 313;
    // Category 50 in December is 1 + 588 + 12 = 601, the file's last record.
    QTest::newRow("last record") << 50 << 12 << 601;
}

void MonthlyBudgetFileTest::recordNumber()
{
    QFETCH(int, category);
    QFETCH(int, month);
    QFETCH(int, record);
    QCOMPARE(MonthlyBudgetFile::budgetRecordNumber(category, month), record);
}

void MonthlyBudgetFileTest::resetWritesZeroRecords()
{
    TempDataFolder data;
    // reset cuts a longer file of 700 records down to 601.
    data.put(QStringLiteral("Entries/16exp.dat"), QByteArray(30 * 700, 'x'));
    QVERIFY(!MonthlyBudgetFile::inEntries(data.folder).reset());
    // Each zero field is "0" padded to 10 characters, three fields to a record.
    const QByteArray zero = QByteArray("0") + QByteArray(9, ' ');
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), zero.repeated(3 * 601));
}

void MonthlyBudgetFileTest::initiationInMarch()
{
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    QVERIFY(!file.reset());
    // The start is month index 2, with category 1 budgeting 150.00 and category 26 budgeting
    // 40.00; every other category is empty.
    QVERIFY(!file.initiatePeriod(2, budgets(QStringLiteral("150.00"), QStringLiteral("40.00"))));

    // The balance is 150 × (k - 2) for months 1 to 11, from -150 up to 1350, with a leading blank
    // unless it is negative. The twelfth month reads 0.
    const QStringList expected{QStringLiteral("-150"), QStringLiteral(" 0"), QStringLiteral(" 150"),
                               QStringLiteral(" 300"), QStringLiteral(" 450"), QStringLiteral(" 600"),
                               QStringLiteral(" 750"), QStringLiteral(" 900"), QStringLiteral(" 1050"),
                               QStringLiteral(" 1200"), QStringLiteral(" 1350"), QStringLiteral("0")};
    for (int k = 1; k <= 12; ++k) {
        const BudgetRecord record = file.read(1, k).value;
        QCOMPARE(record.monthBudget.trimmed(), QStringLiteral("150.00"));
        QCOMPARE(record.spentToDate.trimmed(), QStringLiteral("0"));
        QCOMPARE(record.balanceToDate, expected[k - 1].leftJustified(10));
    }
    // Category 26 sits in records 302..313; an empty budget is written empty.
    const QByteArray bytes = data.bytes(QStringLiteral("Entries/16exp.dat"));
    QCOMPARE(bytes.size(), 601 * 30);
    // Category 26 in January has budget 40.00, spent 0 and balance -40, one step before the start.
    QCOMPARE(bytes.mid(301 * 30, 30), QByteArray("40.00     0         -40       "));
    QCOMPARE(bytes.mid(312 * 30, 30), QByteArray("40.00     0         0         "));
    // An empty budget stays an empty field, and its balances read 0.
    QCOMPARE(file.read(2, 3).value.monthBudget, QString(10, QLatin1Char(' ')));
    QCOMPARE(file.read(2, 3).value.balanceToDate.trimmed(), QStringLiteral("0"));
    QCOMPARE(bytes.left(30), QByteArray("0         0         0         ")); // record 1 untouched
}

void MonthlyBudgetFileTest::initiationUsesDoublePrecision()
{
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    // Starting at month index 0, month 11 holds 11 × 1234.567 = 13580.237, which is exactly ten
    // characters with the leading blank.
    QVERIFY(!file.initiatePeriod(0, budgets(QStringLiteral("1234.567"))));
    QCOMPARE(file.read(1, 11).value.balanceToDate, QStringLiteral(" 13580.237")); // single would give 13580.24
}

void MonthlyBudgetFileTest::storingMarch()
{
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    QVERIFY(!file.reset());
    QVERIFY(!file.initiatePeriod(2, budgets(QStringLiteral("150.00"))));
    const QByteArray before = data.bytes(QStringLiteral("Entries/16exp.dat"));

    // Month index 2 stores months 3 to 12. Each gets spent 120 + 80 = 200, and the balance is 170
    // in March, rising by 150 a month.
    QVERIFY(!file.storeMonth(1, 2, QStringLiteral("150.00    "), 120, 80, 170, 150));
    for (int k = 3; k <= 12; ++k) {
        const BudgetRecord record = file.read(1, k).value;
        QCOMPARE(record.monthBudget, QStringLiteral("150.00").leftJustified(10));
        QCOMPARE(record.spentToDate, QStringLiteral(" 200").leftJustified(10));
        QCOMPARE(record.balanceToDate, (QLatin1Char(' ') + QString::number(170 + 150 * (k - 3))).leftJustified(10));
    }
    const QByteArray after = data.bytes(QStringLiteral("Entries/16exp.dat"));
    const int march = MonthlyBudgetFile::budgetRecordNumber(1, 3) - 1;
    QCOMPARE(after.left(march * 30), before.left(march * 30));            // January, February
    QCOMPARE(after.mid(13 * 30), before.mid(13 * 30));                    // other categories

    // Index 11 stores December alone. Spent 0.1 + 0.2 reads as .3, and the balance is cut to seven
    // significant digits, 13580.24, where initiation kept all of 13580.237.
    QVERIFY(!file.storeMonth(1, 11, QStringLiteral("1.00"), 0.1, 0.2, 13580.237, 1));
    QCOMPARE(file.read(1, 12).value.spentToDate.trimmed(), QStringLiteral(".3"));
    QCOMPARE(file.read(1, 12).value.balanceToDate.trimmed(), QStringLiteral("13580.24"));
}

void MonthlyBudgetFileTest::outOfRangeIsRefused()
{
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    QVERIFY(!file.reset());
    const QByteArray before = data.bytes(QStringLiteral("Entries/16exp.dat"));
    // Category 51, month index 12 and start index 12 are all refused, and none of them changes a
    // byte.
    QVERIFY(file.storeMonth(51, 0, QStringLiteral("1"), 0, 0, 0, 0));
    QVERIFY(file.storeMonth(1, 12, QStringLiteral("1"), 0, 0, 0, 0));
    QVERIFY(file.initiatePeriod(12, budgets(QStringLiteral("1"))));
    // Category 0 is refused on reading as well.
    QVERIFY(!file.read(0, 1).ok());
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), before);

    QDir(data.folder.path(QStringLiteral("Entries"))).removeRecursively();
    // With Entries gone, reset reports the failed write.
    QVERIFY(file.reset());
}

// Each write of a running total, at and beyond what the 10-character fields hold: a
// total is written so that it reads back whole, or refused with the limit before the
// file changes. `write` stores March (m = 2) with spent P + T and balance B + (j - 2) b,
// or initiates in month index s with budget b.
void MonthlyBudgetFileTest::totalsAtTheirLimits_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QList<double>>("figures"); // store: P, T, B, b; initiate: s, b
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("field");       // 2 spent, 3 balance
    QTest::addColumn<QString>("written"); // the field as it reads, trimmed; empty when refused
    QTest::addColumn<QString>("refusal"); // the end of the message when refused

    const QString store = QStringLiteral("store"), initiate = QStringLiteral("initiate");
    // Totals are written with seven significant digits, so 9999999.99 becomes 1E+07, which still
    // fits the field.
    QTest::newRow("spent at the limit") << store << QList<double>{0, 9999999.99, 0, 0} << 3 << 2
                                        << QStringLiteral("1E+07") << QString();
    QTest::newRow("negative spent at the limit") << store << QList<double>{0, -9999999.99, 0, 0} << 3 << 2
                                                 << QStringLiteral("-1E+07") << QString();
    // Seven significant digits round 1234567.89 to 1234568.
    QTest::newRow("seven digits of a large spent") << store << QList<double>{0, 1234567.89, 0, 0} << 3 << 2
                                                   << QStringLiteral("1234568") << QString();
    // 0.1 + 0.2 - 0.3 leaves a tiny binary remainder, which must read back as 0.
    QTest::newRow("what binary leaves of cents that sum to 0") << store << QList<double>{0.1 + 0.2, -0.3, 0, 0}
                                                               << 3 << 2 << QStringLiteral("0") << QString();
    // 9999999.99 + 0.01 = 10000000.00, which is beyond the limit, so the store is refused.
    QTest::newRow("spent beyond the limit") << store << QList<double>{9999999.99, 0.01, 0, 0} << 3 << 2 << QString()
                                            << QStringLiteral("the spent to date of category 1 in March would be "
                                                              "10000000.00, and a running total there can be at "
                                                              "most 9999999.99 in size. Nothing was changed.");
    // December is nine months after March, so the balance is 9999990.99 + 9 × 1 = 9999999.99.
    QTest::newRow("balance reaching the limit in December") << store << QList<double>{0, 0, 9999990.99, 1} << 12
                                                            << 3 << QStringLiteral("1E+07") << QString();
    // 9999991 + 9 × 1 = 10000000, which is 0.01 beyond the limit.
    QTest::newRow("balance beyond the limit in December")
        << store << QList<double>{0, 0, 9999991, 1} << 12 << 3 << QString()
        << QStringLiteral("the balance to date of category 1 in December would be 10000000.00, and a running "
                          "total there can be at most 9999999.99 in size. Nothing was changed.");
    // June's balance is -0.3 + 3 × 0.1; binary leaves this slightly off zero, yet it must read 0.
    QTest::newRow("balance of -0.30 and three budgets of 0.10") << store << QList<double>{0, 0, -0.3, 0.1} << 6
                                                                << 3 << QStringLiteral("0") << QString();
    // Starting from index 9, October holds one budget, 999999.99, which with its leading blank
    // fits ten characters at full precision.
    QTest::newRow("initiation: fifteen digits that fit") << initiate << QList<double>{9, 999999.99} << 10 << 3
                                                         << QStringLiteral("999999.99") << QString();
    // November holds 2 × 999999.99 = 1999999.98. With the leading blank that is eleven characters,
    // so it falls back to seven digits, 2000000.
    QTest::newRow("initiation: seven digits where fifteen do not fit")
        << initiate << QList<double>{9, 999999.99} << 11 << 3 << QStringLiteral("2000000") << QString();
    // 11 × 909090.90 = 9999999.9, which stays within the limit.
    QTest::newRow("initiation: eleven budgets within the limit") << initiate << QList<double>{0, 909090.9} << 11
                                                                 << 3 << QStringLiteral("9999999.9") << QString();
    // 11 × 909090.91 = 10000000.01, which is beyond the limit, so initiation is refused.
    QTest::newRow("initiation: eleven budgets beyond the limit")
        << initiate << QList<double>{0, 909090.91} << 11 << 3 << QString()
        << QStringLiteral("the balance to date of category 1 in November would be 10000000.01, and a running "
                          "total there can be at most 9999999.99 in size. Nothing was changed.");
}

void MonthlyBudgetFileTest::totalsAtTheirLimits()
{
    QFETCH(QString, write);
    QFETCH(QList<double>, figures);
    QFETCH(int, month);
    QFETCH(int, field);
    QFETCH(QString, written);
    QFETCH(QString, refusal);
    TempDataFolder data;
    const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
    QVERIFY(!file.reset());
    // Budgets are passed as text with two decimals, so 909090.9 becomes 909090.90.
    const auto text = [](double value) { return QString::number(value, 'f', 2); };
    const QByteArray before = data.bytes(QStringLiteral("Entries/16exp.dat"));

    StoreFailure failure;
    if (write == QLatin1String("store"))
        failure = file.storeMonth(1, 2, QStringLiteral("1.00"), figures[0], figures[1], figures[2], figures[3]);
    else
        failure = file.initiatePeriod(int(figures[0]), budgets(text(figures[1])));

    if (!refusal.isEmpty()) {
        QVERIFY(failure);
        // Only the end of the message is fixed; what comes before it is not checked.
        QVERIFY2(failure->message.endsWith(refusal), qPrintable(failure->message));
        // A refusal must leave every byte as reset wrote it.
        QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), before);
        return;
    }
    QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
    const BudgetRecord record = file.read(1, month).value;
    const QString stored = field == 2 ? record.spentToDate : record.balanceToDate;
    // Whatever the value, the field keeps exactly FieldWidth characters.
    QCOMPARE(stored.size(), MonthlyBudgetFile::FieldWidth);
    QCOMPARE(stored.trimmed(), written);
}

QTEST_GUILESS_MAIN(MonthlyBudgetFileTest)
#include "MonthlyBudgetFileTest.moc"
