#pragma once

#include <QString>
#include <QVector>

// One category's three amounts as the summary grids show them.
struct SummaryCell
{
    QString budget;
    QString spent;
    QString balance;
    bool dot = false; // the balance cell shows System/dot.bmp (a negative balance)
};

// Everything the summary window shows for one month: the 50 categories' cells, the three
// totals and the verdict. The window only shows what it is given.
struct SummaryView
{
    static constexpr int Categories = 50;

    enum class Kind { Accumulated, MonthOnly };

    Kind kind = Kind::Accumulated;
    int month = 0;                // 1 = January .. 12
    QVector<SummaryCell> cells;   // category c in cells[c - 1]

    QString budgetTotal;          // lblBudget
    QString spentTotal;           // lblSpent
    QString balanceTotal;         // lblBalance
    bool balanceRed = false;      // lblBalance red with white text (a negative balance)

    QString percent;              // lblPercent: "24.64%", ">100%", "0" or empty
    QString run;                  // lblRun: "Overrun", "Underrun", "Perfect!" or empty
    bool verdictRed = false;      // lblPercent and lblRun red with white text (an overrun)
    bool revealVerdict = false;   // lblPercent and lblRun are made visible (a positive budget)

    QString ratio;                // Label6: balance / budget in "0.000", "0" without a budget;
                                  // empty in the month-only view, which stores nothing
};
