/*
 * Checks SummaryComputation, which turns each category's monthly records into the summary sheet's
 * cells and totals. It judges the totals into a percentage, a verdict and a ratio, and stores that
 * ratio in the month's settings record. The accumulated view reads records through a month.
 * monthOnly starts from an accumulated view and takes off the month before. showAccumulated also
 * writes the ratio and returns both the view and any storing error in Outcome. Records are written
 * straight into 16exp.dat, so each test sets every figure read. SummaryDemo's canned views are
 * held to the same arithmetic.
 */
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"
#include "core/summary/SummaryComputation.h"
#include "core/summary/SummaryDemo.h"

#include "TempDataFolder.h"
#include "StoredBytes.h"

#include <QDir>
#include <QTest>

namespace {

// One record of the monthly budget file, with spent and balance as stored text, leading space
// included.
struct Record
{
    int category;
    int month;
    QString spent;
    QString balance;
};

void writeRecords(const QString &directory, const QList<Record> &records)
{
    // Three fields of width 10. The budget field is always written as 0, and the expected cells
    // show the budget as rounded spent plus rounded balance instead.
    const RecordFile file(directory + QStringLiteral("/16exp.dat"), QList<int>{10, 10, 10});
    for (const Record &r : records)
        QVERIFY(!file.write(MonthlyBudgetFile::budgetRecordNumber(r.category, r.month),
                            {QStringLiteral("0"), r.spent, r.balance}));
}

QString cells(const SummaryView &view, int category)
{
    // Cells are indexed from zero, so category 1 is at 0. A cell reads budget/spent/balance, with
    // " dot" added when it carries the dot.
    const SummaryCell &cell = view.cells.at(category - 1);
    return cell.budget + QLatin1Char('/') + cell.spent + QLatin1Char('/') + cell.balance
           + (cell.dot ? QStringLiteral(" dot") : QString());
}

} // namespace

class SummaryComputationTest : public QObject
{
    Q_OBJECT

private:
    TempDataFolder *m_data = nullptr;
    QString entries() const { return m_data->folder.path(QStringLiteral("Entries")); }

private slots:
    void init() { m_data = new TempDataFolder; }
    void cleanup() { delete m_data; }

    void textForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("percent");
        // The whole form rounds halves away from zero (12.5 to 13, −2.5 to −3) and gives 0, not
        // −0, for −0.4. The percent form is the value times 100 with two decimals.
        QTest::newRow("half rounds up") << 12.5 << "13" << "1250.00%";
        QTest::newRow("negative rounds away") << -146.4 << "-146" << "-14640.00%";
        QTest::newRow("negative half") << -2.5 << "-3" << "-250.00%";
        QTest::newRow("small negative is 0") << -0.4 << "0" << "-40.00%";
        QTest::newRow("ratio") << 0.24643 << "0" << "24.64%";
    }
    void textForms()
    {
        QFETCH(double, value);
        QTEST(SummaryComputation::wholeForm(value), "whole");
        QTEST(SummaryComputation::percentForm(value), "percent");
    }

    void monthTexts()
    {
        QCOMPARE(SummaryComputation::monthLine(3), QStringLiteral(" March:"));
        // January's accumulated caption names a single month. January also has no month-only
        // button text, since its accumulated view is that month alone.
        QCOMPARE(SummaryComputation::accumulatedCaption(1), QStringLiteral("Budget for January"));
        QCOMPARE(SummaryComputation::accumulatedCaption(12), QStringLiteral("Accumulative budget through December"));
        QCOMPARE(SummaryComputation::monthOnlyCaption(9), QStringLiteral("Budget in September"));
        QCOMPARE(SummaryComputation::monthOnlyButton(2), QStringLiteral("February only"));
        QCOMPARE(SummaryComputation::monthOnlyButton(1), QString());
    }

    // The verdict from the totals, in the order of its steps: each may overwrite the one
    // before. The ratio is what goes into the month's settings record.
    void verdict_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("run");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<QString>("ratio");
        // −1937/7860 = −0.2464. The percent drops the sign and shows 24.64%, while the ratio keeps
        // it to three places, −0.246.
        QTest::newRow("overrun") << "7860" << "-1937" << "24.64%" << "Overrun" << true << true << "-0.246";
        QTest::newRow("underrun") << "2000" << " 300" << "15.00%" << "Underrun" << false << true << "0.150";
        QTest::newRow("perfect") << "2000" << " 0" << "0.00%" << "Perfect!" << false << true << "0.000";
        QTest::newRow("250 percent overrun is still a percentage")
            << "1000" << "-2500" << "250.00%" << "Overrun" << true << true << "-2.500";
        // 1000/10 = 100 is still printed as 10000.00%. −1001/10 = −100.1 passes 100 and becomes
        // >100%, though the ratio keeps −100.100.
        QTest::newRow("a ratio of exactly 100 is shown") << "10" << " 1000" << "10000.00%" << "Underrun" << false << true
                                                          << "100.000";
        QTest::newRow("beyond a ratio of 100") << "10" << "-1001" << ">100%" << "Overrun" << true << true << "-100.100";
        // With no budget the percent is 0 and the verdict stays hidden. A zero balance still sets
        // Perfect!, though it is not revealed.
        QTest::newRow("no budget") << "0" << " 50" << "0" << "" << false << false << "0";
        QTest::newRow("no budget, no balance") << "0" << " 0" << "0" << "Perfect!" << false << false << "0";
        // A negative budget leaves the percent and verdict empty and sets the ratio to 0.
        QTest::newRow("negative budget has no percentage") << "-20" << "-20" << "" << "" << false << false << "0";
    }
    void verdict()
    {
        SummaryView view;
        QFETCH(QString, budget);
        QFETCH(QString, balance);
        view.budgetTotal = budget;
        view.balanceTotal = balance;
        SummaryComputation::judge(view);
        QTEST(view.percent, "percent");
        QTEST(view.run, "run");
        QTEST(view.verdictRed, "red");
        QTEST(view.revealVerdict, "reveal");
        QTEST(view.ratio, "ratio");
        // The balance turns red exactly when its text starts with a minus sign.
        QCOMPARE(view.balanceRed, balance.trimmed().startsWith(QLatin1Char('-')));
    }

    // January to November: each cell rounded on its own, the budget their sum; the
    // budget total is the sum of the other two totals. Negative balances get the dot.
    void accumulatedThroughMarch()
    {
        // For category 1, 12.5 rounds to 13 and 2987.5 to 2988, giving a budget of 3001. Category
        // 30's balance of 0.5 rounds to 1. The April record is past March and is not counted.
        writeRecords(entries(), {{1, 3, QStringLiteral(" 12.5"), QStringLiteral(" 2987.5")},
                                 {2, 3, QStringLiteral(" 1046.4"), QStringLiteral("-146.4")},
                                 {30, 3, QStringLiteral(" 0"), QStringLiteral(" 0.5")},
                                 {30, 4, QStringLiteral(" 999"), QStringLiteral(" 999")}});
        const StoreResult<SummaryView> view =
            SummaryComputation::accumulated(MonthlyBudgetFile(entries()), 3, {});
        QVERIFY(view.ok());
        QCOMPARE(cells(view.value, 1), QStringLiteral("3001/13/2988"));
        QCOMPARE(cells(view.value, 2), QStringLiteral("900/1046/-146 dot"));
        QCOMPARE(cells(view.value, 30), QStringLiteral("1/0/1"));
        QCOMPARE(cells(view.value, 50), QStringLiteral("0/0/0"));
        // Totals add up the rounded cells: spent is 13 + 1046 + 0 = 1059, balance is 2988 − 146 +
        // 1 = 2843, and budget is 3902. 2843/3902 = 0.7286 gives 72.86% and 0.729. The positive
        // spent and balance totals carry a leading space; the budget total does not.
        QCOMPARE(view.value.budgetTotal, QStringLiteral("3902"));
        QCOMPARE(view.value.spentTotal, QStringLiteral(" 1059"));
        QCOMPARE(view.value.balanceTotal, QStringLiteral(" 2843"));
        QCOMPARE(view.value.percent, QStringLiteral("72.86%"));
        QCOMPARE(view.value.run, QStringLiteral("Underrun"));
        QCOMPARE(view.value.ratio, QStringLiteral("0.729"));
    }

    // December: November's budget to date plus the sheet's monthly budget, unrounded;
    // December's own balance field is not read.
    void december()
    {
        // Category 1: November's 300 + 300 = 600 plus the sheet's 50.50 gives 650.5. The 612.4
        // spent rounds to 612, and 650.5 − 612 = 38.5 shows as 39. The 99999 in December's balance
        // field plays no part.
        writeRecords(entries(), {{1, 11, QStringLiteral(" 300"), QStringLiteral(" 300")},
                                 {1, 12, QStringLiteral(" 612.4"), QStringLiteral(" 99999")},
                                 {26, 11, QStringLiteral(" 100"), QStringLiteral(" 0")},
                                 {26, 12, QStringLiteral(" 170"), QStringLiteral(" 0")}});
        // The sheet's monthly budget for categories 1 and 26, empty for the rest.
        const auto sheet = [](int c) {
            return c == 1 ? QStringLiteral("50.50") : c == 26 ? QStringLiteral("50.00") : QString();
        };
        const StoreResult<SummaryView> view = SummaryComputation::accumulated(MonthlyBudgetFile(entries()), 12, sheet);
        QVERIFY(view.ok());
        QCOMPARE(cells(view.value, 1), QStringLiteral("650.5/612/39"));
        QCOMPARE(cells(view.value, 26), QStringLiteral("150/170/-20 dot"));
        // The balance total is 800.5 − 782 = 18.5, the budget total less the spent total, not the
        // rounded cells' 39 − 20 = 19. 18.5/800.5 gives the ratio 0.023.
        QCOMPARE(view.value.budgetTotal, QStringLiteral(" 800.5"));
        QCOMPARE(view.value.spentTotal, QStringLiteral(" 782"));
        QCOMPARE(view.value.balanceTotal, QStringLiteral("18.5"));
        QCOMPARE(view.value.ratio, QStringLiteral("0.023"));
    }

    // March alone: the accumulated cells less February's rounded totals. A category whose
    // month balance is negative gets the dot whatever its accumulated balance, and loses
    // it in the opposite case.
    void monthOnly()
    {
        // February's category 3 rounds to 300 spent and −100 balance (−99.5 rounds away from
        // zero), a 200 budget that March's 280 is reduced by.
        writeRecords(entries(), {{1, 2, QStringLiteral(" 0"), QStringLiteral(" 0")},
                                 {1, 3, QStringLiteral(" 14"), QStringLiteral(" 186")},
                                 {2, 2, QStringLiteral(" 10"), QStringLiteral(" 100")},
                                 {2, 3, QStringLiteral(" 170"), QStringLiteral(" 50")},
                                 {3, 2, QStringLiteral(" 299.6"), QStringLiteral("-99.5")},
                                 {3, 3, QStringLiteral(" 300"), QStringLiteral("-20")}});
        const MonthlyBudgetFile file(entries());
        const StoreResult<SummaryView> through = SummaryComputation::accumulated(file, 3, {});
        QVERIFY(through.ok());
        QCOMPARE(cells(through.value, 2), QStringLiteral("220/170/50"));
        QCOMPARE(cells(through.value, 3), QStringLiteral("280/300/-20 dot"));

        // monthOnly reads February from the file. Category 2 becomes 220 − 110 = 110 budget, 170 −
        // 10 = 160 spent and 50 − 100 = −50 balance, so it gains the dot. Category 3 ends at −20 −
        // (−100) = 80 and loses it.
        const StoreResult<SummaryView> march = SummaryComputation::monthOnly(file, through.value);
        QVERIFY(march.ok());
        QCOMPARE(march.value.kind, SummaryView::Kind::MonthOnly);
        QCOMPARE(cells(march.value, 1), QStringLiteral("200/14/186"));
        QCOMPARE(cells(march.value, 2), QStringLiteral("110/160/-50 dot"));
        QCOMPARE(cells(march.value, 3), QStringLiteral("80/0/80"));
        QCOMPARE(march.value.budgetTotal, QStringLiteral("390"));
        QCOMPARE(march.value.spentTotal, QStringLiteral("174"));
        QCOMPARE(march.value.balanceTotal, QStringLiteral("216"));
        // The month-only view has no percentage, verdict or ratio.
        QCOMPARE(march.value.percent, QString());
        QCOMPARE(march.value.run, QString());
        QCOMPARE(march.value.ratio, QString());
    }

    // A month button computes and stores the ratio padded to 25 in the folder it reads
    // from; the month-only toggle stores nothing, and coming back stores the same again.
    void ratioIsStoredWhereTheFilesAre()
    {
        // 9797 spent and a balance of −1937 make a 7860 budget, the overrun case of verdict_data.
        writeRecords(entries(), {{1, 3, QStringLiteral(" 9797"), QStringLiteral("-1937")}});
        SummaryComputation::Outcome outcome = SummaryComputation::showAccumulated(entries(), 3, {});
        QVERIFY(outcome.view.ok());
        // stored holds an error only when writing fails; empty means the ratio was written.
        QVERIFY(!outcome.stored);
        QCOMPARE(outcome.view.value.budgetTotal, QStringLiteral("7860"));
        // The setting record is exactly 25 bytes: the ratio text followed by spaces.
        const QByteArray expected = QByteArray("-0.246").leftJustified(25, ' ');
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), expected);

        // Neither the month-only view nor a second showAccumulated changes those bytes.
        QVERIFY(SummaryComputation::monthOnly(MonthlyBudgetFile(entries()), outcome.view.value).ok());
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), expected);
        outcome = SummaryComputation::showAccumulated(entries(), 3, {});
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), expected);

        // A folder with its own records gets its own ratio, 300/2000 = 0.150, and the setting in
        // Entries stays as it was.
        QTemporaryDir records;
        writeRecords(records.path(), {{1, 3, QStringLiteral(" 1700"), QStringLiteral(" 300")}});
        outcome = SummaryComputation::showAccumulated(records.path(), 3, {});
        QVERIFY(!outcome.stored);
        QCOMPARE(StoredBytes::settingBytes(records.path(), 3), QByteArray("0.150").leftJustified(25, ' '));
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), expected);
    }

    // A monthly budget file that cannot be read gives no figures and stores nothing; a
    // settings file that cannot be written is reported with its path.
    void failures()
    {
        QTemporaryDir unreadable;
        // A directory named 16exp.dat cannot be read as a file, so the read fails with that path.
        // No 18exp.dat appears, so no ratio was stored.
        QVERIFY(QDir(unreadable.path()).mkdir(QStringLiteral("16exp.dat")));
        SummaryComputation::Outcome outcome = SummaryComputation::showAccumulated(unreadable.path(), 3, {});
        QVERIFY(!outcome.view.ok());
        QVERIFY(outcome.view.error->path.endsWith(QStringLiteral("16exp.dat")));
        QVERIFY(!QFile::exists(unreadable.path() + QStringLiteral("/18exp.dat")));

        // Records on removed media: the file is not there, and that is said, not shown as 0.
        QTemporaryDir gone;
        const QString missingRecords = gone.path() + QStringLiteral("/QV-Records");
        // With MissingFile::IsAnError, an absent records file is reported. The default, used in
        // the next call, reads the absent file as blanks and gives a budget total of 0.
        outcome = SummaryComputation::showAccumulated(missingRecords, 3, {},
                                                      SummaryComputation::MissingFile::IsAnError);
        QVERIFY(!outcome.view.ok());
        QVERIFY(outcome.view.error->message.contains(QStringLiteral("16exp.dat")));
        outcome = SummaryComputation::showAccumulated(gone.path(), 3, {});
        QVERIFY(outcome.view.ok());
        QCOMPARE(outcome.view.value.budgetTotal, QStringLiteral("0"));

        QTemporaryDir unwritable;
        writeRecords(unwritable.path(), {{1, 3, QStringLiteral(" 10"), QStringLiteral(" 10")}});
        // A directory named 18exp.dat blocks writing the ratio. The view still comes back, and
        // stored carries the error with that path.
        QVERIFY(QDir(unwritable.path()).mkdir(QStringLiteral("18exp.dat")));
        outcome = SummaryComputation::showAccumulated(unwritable.path(), 3, {});
        QVERIFY(outcome.view.ok());
        QVERIFY(outcome.stored);
        QVERIFY(outcome.stored->path.endsWith(QStringLiteral("18exp.dat")));
    }

    // The tutorial's March: both views add up to the totals they show, but for the
    // accumulated spending, whose canned total stands on its own.
    void demonstration()
    {
        // Canned views, read from no files.
        const SummaryView through = SummaryDemo::accumulated();
        QCOMPARE(cells(through, 2), QStringLiteral("900/1046/-146 dot"));
        QCOMPARE(cells(through, 36), QStringLiteral("180/180/150"));
        QCOMPARE(through.percent, QStringLiteral("24.64%"));
        QVERIFY(through.verdictRed && through.balanceRed);
        const SummaryView march = SummaryDemo::monthOnly();
        QCOMPARE(cells(march, 35), QStringLiteral("100/128/-28 dot"));
        // Category 3 is blank in the month-only view. Its empty strings count as 0 when summed
        // below.
        QCOMPARE(cells(march, 3), QStringLiteral("//"));
        double budget = 0, spent = 0, balance = 0;
        for (const SummaryCell &cell : march.cells) {
            budget += cell.budget.toDouble();
            spent += cell.spent.toDouble();
            balance += cell.balance.toDouble();
        }
        // Summed as doubles and printed with QString::number, the month-only cells must match the
        // totals' text exactly.
        QCOMPARE(QString::number(budget), march.budgetTotal);
        QCOMPARE(QString::number(spent), march.spentTotal);
        QCOMPARE(QString::number(balance), march.balanceTotal);
        QVERIFY(!march.balanceRed);
    }
};

QTEST_GUILESS_MAIN(SummaryComputationTest)
#include "SummaryComputationTest.moc"
