/*
 * Checks how an expense period is begun, advanced and saved in the data folder. initiate fills a
 * category's budget records for the year, writes the start and latest month settings, and copies
 * the System template into the first month's expense file. openNextMonth replaces the next month's
 * file with the template and moves the latest month on. saveMonth projects a stored month's
 * figures into the later months' budget records and writes its items. Each test function gets a
 * fresh folder with the standard files from init, and cleanup frees it.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"

#include "TempDataFolder.h"

#include <QFile>
#include <QTest>

namespace {

// Pads text to the budget file's field width, which is the form stored fields are compared in.
QString field(const QString &text)
{
    return text.leftJustified(MonthlyBudgetFile::FieldWidth);
}

// Returns setting n with its padding trimmed off.
QString setting(const DataFolder &folder, int n)
{
    return SettingsFile::inEntries(folder).readSetting(n).value.trimmed();
}

// Builds a budget list with one entry per category, empty except at index category − 1, as
// initiate takes it.
QStringList budgetsWith(int category, const QString &budget)
{
    QStringList budgets(MonthlyBudgetFile::Categories);
    budgets[category - 1] = budget;
    return budgets;
}

} // namespace

class ExpensePeriodTest : public QObject
{
    Q_OBJECT

private:
    // Made anew in init for each test function, so no test sees another's files.
    TempDataFolder *m_data = nullptr;
    const DataFolder &folder() const { return m_data->folder; }
    MonthlyBudgetFile budgetFile() const { return MonthlyBudgetFile::inEntries(folder()); }

private slots:
    void init()
    {
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(folder()));
    }
    void cleanup()
    {
        delete m_data;
        m_data = nullptr;
    }

    void initiateInMarch()
    {
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgetsWith(4, QStringLiteral("150.00"))));

        // Balances grow by 150 a month from 0 in February, the month before the period: month k
        // holds 150 × (k − 2), which is negative in January. December is expected as a plain 0.
        const QList<QPair<int, QString>> balances = {
            {1, QStringLiteral("-150")}, {2, QStringLiteral(" 0")},    {3, QStringLiteral(" 150")},
            {4, QStringLiteral(" 300")}, {11, QStringLiteral(" 1350")}, {12, QStringLiteral("0")}};
        for (const auto &[month, balance] : balances) {
            const BudgetRecord record = budgetFile().read(4, month).value;
            QCOMPARE(record.monthBudget, field(QStringLiteral("150.00")));
            QCOMPARE(record.spentToDate, field(QStringLiteral("0")));
            QCOMPARE(record.balanceToDate, field(balance));
        }
        // The start month is kept as the 0-based index passed in (2), the latest month as 1-based
        // March (3).
        QCOMPARE(SettingsFile::inEntries(folder()).readSetting(SettingRecord::periodStartMonth).value.left(3),
                 QStringLiteral(" 2 "));
        QCOMPARE(SettingsFile::inEntries(folder()).readSetting(SettingRecord::latestMonth).value.left(3),
                 QStringLiteral(" 3 "));
        QCOMPARE(setting(folder(), SettingRecord::entriesMade), QStringLiteral("1"));
        // March's expense file starts as a byte copy of the template; April has no bytes until it
        // is opened.
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/2exp.dat")), m_data->bytes(QStringLiteral("System/21exp.dat")));
        QCOMPARE(m_data->bytes(QStringLiteral("Entries/3exp.dat")), QByteArray());
    }

    void initiateWithoutTemplateMarksNoPeriod()
    {
        // Without the template, March's file cannot be made: initiate fails, names the file, and
        // leaves the latest month at 0.
        QVERIFY(QFile::remove(folder().system(QStringLiteral("21exp.dat"))));
        const StoreFailure error = ExpensePeriod::initiate(folder(), 2, budgetsWith(4, QStringLiteral("150.00")));
        QVERIFY(error);
        QVERIFY(error->message.contains(QStringLiteral("21exp.dat")) || error->path.contains(QStringLiteral("21exp.dat")));
        QCOMPARE(setting(folder(), SettingRecord::latestMonth), QStringLiteral("0"));
    }

    void nextMonthReplacesEntriesWithTemplate()
    {
        const MonthExpenseFiles months(folder());
        QVERIFY(!months.openMonthFile(3));
        // A category 7 item in April, which the template copy below must wipe out.
        QVERIFY(!months.writeMonthRecord(3, 7, QStringLiteral("Fuel\t45.50")));

        QVERIFY(!ExpensePeriod::openNextMonth(folder(), 3));

        QCOMPARE(m_data->bytes(QStringLiteral("Entries/3exp.dat")), m_data->bytes(QStringLiteral("System/21exp.dat")));
        QCOMPARE(SettingsFile::inEntries(folder()).readSetting(SettingRecord::latestMonth).value.left(3),
                 QStringLiteral(" 4 "));
    }

    void saveMonthProjectsBalancesAndStoresItems()
    {
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgetsWith(4, QStringLiteral("150.00"))));
        const BudgetRecord february = budgetFile().read(4, 2).value;
        GridText::Rows rows(60);
        rows[0] = {QStringLiteral("Fuel"), QStringLiteral("45.50")};
        rows[1] = {QStringLiteral("Tyres"), QStringLiteral("34.50")};

        ExpensePeriod::StoredMonth month;
        month.category = 4;
        month.monthIndex = 2;
        month.monthBudget = QStringLiteral("175.00"); // as read; stored unchanged even if the sheet shows 150
        // P 120 + 80 spent = 200, the spent to date written into months 3 to 12.
        month.previousSpent = 120;
        month.expenditure = 80;
        month.balance = 170;
        month.assigned = 150;
        month.gridText = GridText::gridText(rows);
        QVERIFY(!ExpensePeriod::saveMonth(folder(), month));

        // Month index 2 is budget record 3, which takes the stored balance of 170. Each later
        // month adds the assigned 150, not the 175 budget, so month k gets 170 + 150 × (k − 3).
        for (int k = 3; k <= 12; ++k) {
            const BudgetRecord record = budgetFile().read(4, k).value;
            QCOMPARE(record.monthBudget, field(QStringLiteral("175.00")));
            QCOMPARE(record.spentToDate, field(QStringLiteral(" 200")));
            QCOMPARE(record.balanceToDate, field(QStringLiteral(" ") + QString::number(170 + 150 * (k - 3))));
        }
        // The month before the stored one is left untouched.
        const BudgetRecord februaryAfter = budgetFile().read(4, 2).value;
        QCOMPARE(februaryAfter.balanceToDate, february.balanceToDate);
        QCOMPARE(februaryAfter.monthBudget, february.monthBudget);

        const GridText::Rows back = MonthExpenseFiles(folder()).readMonthRecord(2, 4).value;
        QCOMPARE(back.at(0), (QStringList{QStringLiteral("Fuel"), QStringLiteral("45.50")}));
        QCOMPARE(back.at(1), (QStringList{QStringLiteral("Tyres"), QStringLiteral("34.50")}));
        // Reading back pads the two stored rows out to 60.
        QCOMPARE(back.size(), 60);
        // Other categories keep the template's empty grid.
        QCOMPARE(MonthExpenseFiles(folder()).readMonthRecord(2, 5).value.at(0).join(QLatin1Char('|')), QStringLiteral("|"));
    }
};

QTEST_GUILESS_MAIN(ExpensePeriodTest)
#include "ExpensePeriodTest.moc"
