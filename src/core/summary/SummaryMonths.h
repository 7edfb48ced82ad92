#pragma once

#include "core/planning/BudgetPeriod.h"

#include <QString>

#include <array>
#include <optional>

// The summary's twelve month buttons: which may be chosen, which is marked as the period's
// first, and the month the summary opens on. The summary window and the summary of a
// print run or a CSV export both take them from here.
struct SummaryMonths
{
    // What of the program decides the buttons besides the period.
    struct Situation
    {
        bool records = false;         // saved Records are shown: no month is opened
        int currentMonth = 0;         // month index of the expense sheet's last month, 0 before the first
        bool nothingAssigned = false; // the assigned budget is 0.00
    };

    std::array<bool, 12> enabled{}; // month index 0 (January) .. 11
    int firstMonth = 0;             // month index of the period's start, marked until a month is shown
    int opening = 0;                // month 1..12 the summary opens on; 0 none
    // Why no month can be shown (the period could not be read), naming the file; all
    // buttons are then off.
    std::optional<QString> failure;

    // The buttons of a period read: with nothing assigned only December; no month
    // before the period's start; none after the latest once entries were made; none at
    // all before the first entry. The latest month is opened when it may be chosen.
    static SummaryMonths of(const BudgetPeriod &period, const Situation &situation);
    // The period as the settings file in `directory` (Entries, or the Records shown)
    // holds it. Records that cannot be read (removed media, a folder that is gone) are
    // said to be, not shown as a period never begun.
    static SummaryMonths read(const QString &directory, const Situation &situation);
};
