#pragma once

#include "core/store/StoreResult.h"

#include <QString>

class SettingsFile;

// The budget period as the settings records 21 to 23 hold it, read into whole numbers.
// Every reader of the period goes through read() or of(), so that one rule decides what a
// record means: its text is read as a whole number cut toward zero (text without a number,
// or beyond what a month or flag can be, reads 0), then held in its field's range.
struct BudgetPeriod
{
    int startMonth = 0;       // month index 0 (January) .. 11 the period began
    int latestMonth = 0;      // latest month opened, 1 (January) .. 12; 0 while not initiated
    bool entriesMade = false; // initiated, or an entry was made

    bool running() const { return latestMonth > 0; }

    // The period of the three record texts.
    static BudgetPeriod of(const QString &startText, const QString &latestText, const QString &entriesMadeText);
    // Records 21 to 23 of a settings file; the store's error for the first that cannot be read.
    static StoreResult<BudgetPeriod> read(const SettingsFile &settings);

    bool operator==(const BudgetPeriod &other) const
    {
        return startMonth == other.startMonth && latestMonth == other.latestMonth && entriesMade == other.entriesMade;
    }
    bool operator!=(const BudgetPeriod &other) const { return !(*this == other); }
};
