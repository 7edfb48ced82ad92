#pragma once

#include "core/planning/BudgetChange.h"
#include "core/expenses/ExpensePeriod.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/DataFolder.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The files of a budget period as the charts read them: the period in the settings file
// and each category's month records in the monthly budget file.
struct ChartCategory
{
    int category;
    QStringList budgets; // the month's budget from the first month of the period on
    QStringList spent;   // spent to date from the first month through the latest
};

// Writes the period (first month index 0..11, latest month 1..12) and the categories'
// records into `directory`; after the latest month each record carries the spending on,
// as storing a month does. The balance to date is the budgets less the spending.
inline bool writeChartYear(const QString &directory, int firstIndex, int latest, const QList<ChartCategory> &categories)
{
    const SettingsFile settings(directory);
    if (settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" %1").arg(firstIndex))
        || settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" %1").arg(latest))
        || settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")))
        return false;
    // The file is put together in memory and written once: a record write each would
    // wait for the disk hundreds of times.
    const int width = MonthlyBudgetFile::FieldWidth;
    QByteArray bytes(MonthlyBudgetFile::RecordCount * 3 * width, ' ');
    for (int n = 0; n < MonthlyBudgetFile::RecordCount * 3; ++n)
        bytes[n * width] = '0';
    for (const ChartCategory &c : categories) {
        double budgets = 0;
        QString spent = QStringLiteral("0");
        for (int k = firstIndex + 1; k <= 12; ++k) {
            const int i = k - firstIndex - 1;
            const QString budget = c.budgets.value(i, c.budgets.last());
            if (i < c.spent.size())
                spent = c.spent.at(i);
            budgets += parseAmount(budget);
            const QString balance = formatAmount(budgets - parseAmount(spent), AmountForm::BlankSignedSingle);
            const int at = (MonthlyBudgetFile::budgetRecordNumber(c.category, k) - 1) * 3 * width;
            const QStringList fields = {budget, spent, balance};
            for (int f = 0; f < 3; ++f)
                bytes.replace(at + f * width, width, fields[f].toLatin1().leftJustified(width, ' ', true));
        }
    }
    QFile file(directory + QLatin1Char('/') + MonthlyBudgetFile::fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A period from March (index 2) to June, the latest month, in which nothing was spent
// yet. Food and Rent keep their budgets, Fun went over in March and came back, Garden
// has spending and no budget, category 4 a budget and no name or spending, Car is over
// budget since April, and Clothes stays within its budget so far while its budget drops
// to 20.00 from June on: at its pace it runs out in September.
inline bool writeChartSpring(const QString &directory)
{
    const QString none = QStringLiteral("0");
    return writeChartYear(
        directory, 2, 6,
        {{1, {"400.00"}, {" 350.25", " 760.5", " 900", " 900"}},
         {2, {"800.00"}, {" 800", " 1600", " 1600", " 1600"}},
         {3, {"50.00"}, {" 80", " 80", " 120", " 120"}},
         {4, {"10.00"}, {none}},
         {5, {"100.00"}, {" 0", " 450", " 450", " 450"}},
         {6, {"100.00", "100.00", "100.00", "20.00"}, {" 60", " 120", " 240", " 240"}},
         {26, {none}, {" 0", " 20.5", " 20.5", " 20.5"}}});
}

// The sheet's names of that period.
inline QString chartSpringName(int category)
{
    switch (category) {
    case 1: return QStringLiteral("Food");
    case 2: return QStringLiteral("Rent");
    case 3: return QStringLiteral("Fun");
    case 5: return QStringLiteral("Car");
    case 6: return QStringLiteral("Clothes");
    case 26: return QStringLiteral("Garden");
    }
    return QString();
}

// A household's year in the data folder as the program writes it: twelve named
// categories on the budget sheet (2410.00 a month in all, the allowance), a period from
// January, and the spending of January to September stored month by month, September
// being the latest month. Dining out spends above its budget every month, Holidays all
// at once in July, and the Gifts budget was lowered from 50.00 to 10.00 in September.
inline bool writeHouseholdYear(const DataFolder &folder)
{
    struct Spend
    {
        const char *name;
        double budget;
        std::function<double(int month)> spent; // month index 0..8
    };
    const QList<Spend> spends = {
        {"Rent", 900, [](int) { return 900.0; }},
        {"Groceries", 450, [](int m) { return 430.0 + 7 * ((m * 5) % 7) + 0.35; }},
        {"Utilities", 180, [](int m) { return m <= 2 ? 220.0 : 140.0; }},
        {"Transport", 160, [](int m) { return 150.0 + (m % 3) * 15; }},
        {"Insurance", 120, [](int) { return 120.0; }},
        {"Phone", 60, [](int) { return 58.4; }},
        {"Dining out", 120, [](int m) { return 150.0 + (m % 4) * 10; }},
        {"Clothing", 80, [](int m) { return 40.0 + (m % 5) * 20; }},
        {"Health", 70, [](int m) { return m == 3 ? 310.0 : 25.5; }},
        {"Gifts", 50, [](int m) { return m == 4 ? 120.0 : 35.0; }},
        {"Hobbies", 60, [](int) { return 35.0; }},
        {"Holidays", 200, [](int m) { return m == 6 ? 1350.0 : 0.0; }},
    };
    if (FirstRun::ensureFiles(folder))
        return false;
    GridText::Rows rows;
    QStringList budgets;
    for (const Spend &s : spends) {
        const QString budget = formatAmount(s.name == QLatin1String("Gifts") ? 10 : s.budget, AmountForm::TwoDecimals);
        rows << QStringList{QString::fromLatin1(s.name), budget};
        budgets << formatAmount(s.budget, AmountForm::TwoDecimals);
    }
    const SettingsFile settings = SettingsFile::inEntries(folder);
    if (CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(rows))
        || settings.writeSetting(SettingRecord::allowance, QStringLiteral("2410.00"))
        || settings.writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1"))
        || ExpensePeriod::initiate(folder, 0, budgets))
        return false;
    QVector<double> spentToDate(spends.size(), 0);
    for (int m = 0; m <= 8; ++m) {
        if (m > 0 && ExpensePeriod::openNextMonth(folder, m))
            return false;
        for (int c = 1; c <= spends.size(); ++c) {
            const Spend &s = spends[c - 1];
            const double spent = s.spent(m);
            ExpensePeriod::StoredMonth month;
            month.category = c;
            month.monthIndex = m;
            month.monthBudget = budgets[c - 1];
            month.previousSpent = spentToDate[c - 1];
            month.expenditure = spent;
            month.balance = s.budget * (m + 1) - spentToDate[c - 1] - spent;
            month.assigned = s.budget;
            month.gridText = GridText::gridText({{QStringLiteral("Paid"), formatAmount(spent, AmountForm::TwoDecimals)}});
            if (ExpensePeriod::saveMonth(folder, month))
                return false;
            spentToDate[c - 1] += spent;
        }
    }
    return !BudgetChange::changeMonths(MonthlyBudgetFile::inEntries(folder), 10, QStringLiteral("10.00"),
                                       QStringLiteral("50.00"), 9)
                .error;
}
