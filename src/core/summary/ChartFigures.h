#pragma once

#include "core/store/StoreResult.h"

#include <QString>
#include <QVector>

#include <array>
#include <functional>

// The figures of the charts, from the files the summary reads: the budget period from
// the settings file and, from the monthly budget file, each category's budget in each
// month and its spending to date. Amounts are whole cents. Three views come from them:
// where the money went (spending by category in one month or in the period to date),
// spent against budget month by month, and the year-end outlook at the pace so far.
class ChartFigures
{
public:
    static constexpr int Categories = 50;
    // No more slices than this: beyond, the smallest shares are gathered as "Other".
    static constexpr int MostSlices = 10;

    struct Source
    {
        QString directory; // Entries, or the records directory while Records are shown
        bool records = false;
        std::function<QString(int category)> categoryName; // the budget sheet's name cell
    };

    // Reads the period and, once it runs, the monthly budget file. In the data folder a
    // file never written reads as blanks; of Records every file must be there.
    static StoreResult<ChartFigures> read(const Source &source);

    // The period: its first month and the latest month opened, 1 = January .. 12; both 0
    // while no period runs (then there are no figures).
    int startMonth() const { return m_start; }
    int latestMonth() const { return m_latest; }
    bool running() const { return m_latest > 0; }
    int monthsSoFar() const { return running() ? m_latest - m_start + 1 : 0; }

    // The categories with a budget in the period or spending so far, in their order, and
    // the name each shows (its number when the sheet gives none).
    QVector<int> categories() const;
    QString name(int category) const;

    // --- Where the money went.
    struct Slice
    {
        int category = 0; // 0: the smallest shares gathered
        QString name;
        qint64 cents = 0;
        int perMille = 0; // share of the total in tenths of a percent
    };
    struct Spending
    {
        QVector<Slice> slices; // largest first, "Other" last; only spending above 0
        qint64 total = 0;      // the sum of the slices
    };
    // In month 1..12 of the months so far, or in the period to date with month 0.
    Spending spending(int month) const;

    // --- Month by month.
    struct MonthBar
    {
        int month = 0;          // 1..12
        qint64 budget = 0;
        qint64 spent = 0;       // 0 after the latest month
        qint64 balance = 0;     // budgets less spending from the period's start
        bool reached = false;   // the month is one of the months so far
    };
    // Every month of the period, for one category or, with 0, the whole budget.
    QVector<MonthBar> monthByMonth(int category) const;

    // --- The year-end outlook.
    struct Outlook
    {
        int category = 0; // 0: the whole budget
        QString name;
        qint64 spent = 0;            // from the period's start through the latest month
        qint64 pace = 0;             // the average of the months so far
        qint64 budget = 0;           // the budgets of the whole period, December included
        qint64 projectedSpent = 0;   // spent by December at that pace
        qint64 projectedBalance = 0; // budget less projected spent
        int runOutMonth = 0;         // the first month whose balance to date falls below 0 at
                                     // that pace; the latest month when it is below already; 0 never
    };
    Outlook outlookOf(int category) const;
    // Every category in use, those that would run out first at the top, then the
    // lowest December balance.
    QVector<Outlook> outlook() const;

    // Texts of the figures: "1234.56", "-0.05"; "34.6%"; month 1..12 "March".
    static QString money(qint64 cents);
    static QString share(int perMille);
    static QString monthName(int month);
    static QString otherName();       // "Other"
    static QString wholeBudgetName(); // "Whole budget"
    static QString periodToDate();    // "Period to date"
    // "Over budget already", "Runs out in October", "Lasts to December".
    QString runOutText(const Outlook &outlook) const;
    // "Groceries: 412.50 (34.6%)"
    static QString sliceLabel(const Slice &slice);

private:
    struct Month
    {
        qint64 budget = 0;      // the month's budget
        qint64 spentToDate = 0; // from the period's start through this month
    };
    using Year = std::array<Month, 13>; // months 1..12; 0 unused

    qint64 monthSpent(const Year &year, int month) const;
    qint64 budgetToDate(const Year &year, int month) const;
    Year wholeBudget() const;
    Outlook outlookOf(const Year &year) const;

    int m_start = 0;
    int m_latest = 0;
    QVector<QString> m_names; // category c in m_names[c - 1]
    QVector<Year> m_years;    // category c in m_years[c - 1]
};
