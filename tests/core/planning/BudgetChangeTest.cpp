/*
 * Drives BudgetChange::changeMonths against a monthly budget file built in a temporary folder.
 * Each case resets the file and writes a category's month record directly through RecordFile as
 * three 10-wide fields: month budget, spent to date and balance to date. It then applies a change
 * and reads the records back. changeMonths takes the category, the new and old budget texts and
 * the month, and returns the adjusted balance or a StoreFailure. Refusals are checked by comparing
 * the raw bytes of Entries/16exp.dat before and after.
 */
#include "TempDataFolder.h"

#include "core/planning/BudgetChange.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"

#include <QTest>

// A budget change's months in the monthly budget file: the adjusted balance of the
// latest month and the months after it, written in single precision and refused before
// the file changes when a running total would not fit.
class BudgetChangeTest : public QObject
{
    Q_OBJECT

private slots:
    void budgetChangeInApril()
    {
        TempDataFolder data;
        const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
        QVERIFY(!file.reset());
        // Fifty budget texts, one per category; only category 1 gets 150.00.
        QStringList budgets(50);
        budgets[0] = QStringLiteral("150.00");
        QVERIFY(!file.initiatePeriod(2, budgets));
        // April's spending so far, as a stored month leaves it.
        QVERIFY(!RecordFile(file.path(), QList<int>{10, 10, 10})
                     .write(MonthlyBudgetFile::budgetRecordNumber(1, 4),
                            {QStringLiteral("150.00"), QStringLiteral(" 35"), QStringLiteral(" 300")}));

        const StoreResult<double> adjusted =
            BudgetChange::changeMonths(file, 1, QStringLiteral("200.00"), QStringLiteral("150.00"), 4);
        QVERIFY(adjusted.ok());
        // April's balance of 300 plus the budget's rise of 200 − 150 = 50 gives 350.
        QCOMPARE(adjusted.value, 350.0);
        // From April to December, each month gets the new budget and keeps April's 35 spent, and
        // its balance grows by 200 a month: May has 550, December 350 + 200 × 8 = 1950.
        for (int k = 4; k <= 12; ++k) {
            const BudgetRecord record = file.read(1, k).value;
            QCOMPARE(record.monthBudget.trimmed(), QStringLiteral("200.00"));
            QCOMPARE(record.spentToDate.trimmed(), QStringLiteral("35"));
            QCOMPARE(record.balanceToDate.trimmed(), QString::number(350 + 200 * (k - 4)));
        }
        // March lies before the changed month and keeps the record initiatePeriod wrote.
        const BudgetRecord march = file.read(1, 3).value;
        QCOMPARE(march.monthBudget.trimmed(), QStringLiteral("150.00"));
        QCOMPARE(march.balanceToDate, QStringLiteral(" 150").leftJustified(10));

        // Written in single precision.
        QVERIFY(!BudgetChange::changeMonths(file, 1, QStringLiteral("1234.567"), QStringLiteral("0"), 12).error);
        // December held 1950; adding 1234.567 − 0 gives 3184.567, seven significant digits that
        // single precision still shows in full.
        QCOMPARE(file.read(1, 12).value.balanceToDate.trimmed(), QStringLiteral("3184.567"));
        QVERIFY(!BudgetChange::changeMonths(file, 1, QStringLiteral("10000"), QStringLiteral("0"), 12).error);
        // 3184.567 + 10000 = 13184.567 has eight significant digits, one more than single
        // precision shows, so it is written as 13184.57.
        QCOMPARE(file.read(1, 12).value.balanceToDate.trimmed(), QStringLiteral("13184.57"));
    }

    void outOfRangeIsRefused()
    {
        TempDataFolder data;
        const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
        QVERIFY(!file.reset());
        const QByteArray before = data.bytes(QStringLiteral("Entries/16exp.dat"));
        // Months 0 and 13 lie on either side of 1 to 12, and category 51 is past the last
        // category, 50; each is refused with the same message form.
        for (const auto &[category, month] : {std::pair{1, 0}, std::pair{1, 13}, std::pair{51, 4}}) {
            const StoreResult<double> refused =
                BudgetChange::changeMonths(file, category, QStringLiteral("1"), QStringLiteral("0"), month);
            QVERIFY(refused.error);
            QVERIFY2(refused.error->message.endsWith(
                         QStringLiteral("there is no record for category %1, month %2.").arg(category).arg(month)),
                     qPrintable(refused.error->message));
        }
        // None of the refusals touched the file.
        QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), before);
    }

    // The balance of month M is b0 before the change from b0 to b in December.
    void totalsAtTheirLimits_data()
    {
        QTest::addColumn<QList<double>>("figures"); // balance of M, M, b0, b
        QTest::addColumn<QString>("written");       // the balance as it reads, trimmed; empty when refused
        QTest::addColumn<QString>("refusal");       // the end of the message when refused

        // 9999990 + 9.99 = 9999999.99 is within the limit, yet in single precision it is written
        // as 1E+07, so the limit is tested before the value is narrowed.
        QTest::newRow("budget change reaching the limit") << QList<double>{9999990, 12, 0, 9.99}
                                                          << QStringLiteral("1E+07") << QString();
        // 9999990 + 10 = 10000000.00 exceeds 9999999.99, so the change is refused before anything
        // is written.
        QTest::newRow("budget change beyond the limit")
            << QList<double>{9999990, 12, 0, 10} << QString()
            << QStringLiteral("the balance to date of category 1 in December would be 10000000.00, and a running "
                              "total there can be at most 9999999.99 in size. Nothing was changed.");
        // 0.1 + (0.2 − 0.3) need not come out exactly zero in binary floating point, yet the
        // balance must still read as 0.
        QTest::newRow("budget change that cancels out") << QList<double>{0.1, 12, 0.3, 0.2} << QStringLiteral("0")
                                                        << QString();
    }

    void totalsAtTheirLimits()
    {
        QFETCH(QList<double>, figures);
        QFETCH(QString, written);
        QFETCH(QString, refusal);
        TempDataFolder data;
        const MonthlyBudgetFile file = MonthlyBudgetFile::inEntries(data.folder);
        QVERIFY(!file.reset());
        const auto text = [](double value) { return QString::number(value, 'f', 2); };
        // The month travels in the list of doubles and is cast back here.
        const int month = int(figures[1]);
        QVERIFY(!RecordFile(file.path(), QList<int>{10, 10, 10})
                     .write(MonthlyBudgetFile::budgetRecordNumber(1, month),
                            {text(figures[2]), QStringLiteral("0"), QString::number(figures[0], 'g', 10)}));
        const QByteArray before = data.bytes(QStringLiteral("Entries/16exp.dat"));

        const StoreFailure failure =
            BudgetChange::changeMonths(file, 1, text(figures[3]), text(figures[2]), month).error;
        if (!refusal.isEmpty()) {
            QVERIFY(failure);
            QVERIFY2(failure->message.endsWith(refusal), qPrintable(failure->message));
            QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), before);
            return;
        }
        QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
        const QString stored = file.read(1, month).value.balanceToDate;
        // The written balance is padded to the full field width.
        QCOMPARE(stored.size(), MonthlyBudgetFile::FieldWidth);
        QCOMPARE(stored.trimmed(), written);
    }
};

QTEST_GUILESS_MAIN(BudgetChangeTest)
#include "BudgetChangeTest.moc"
