/*
 * Turns the three period setting texts into a BudgetPeriod. read() fetches the records in order
 * and hands their texts to of(), which holds each value in its field's range.
 */
#include "core/planning/BudgetPeriod.h"

#include "core/expenses/SettingValue.h"
#include "core/store/SettingsFile.h"

BudgetPeriod BudgetPeriod::of(const QString &startText, const QString &latestText, const QString &entriesMadeText)
{
    BudgetPeriod period;
    // Values out of range are held, not refused: a start of 14 becomes 11, and a latest month of
    // -3 becomes 0.
    period.startMonth = qBound(0, SettingValue::integer(startText), 11);
    period.latestMonth = qBound(0, SettingValue::integer(latestText), 12);
    period.entriesMade = SettingValue::integer(entriesMadeText) != 0;
    return period;
}

StoreResult<BudgetPeriod> BudgetPeriod::read(const SettingsFile &settings)
{
    QString texts[3];
    const int records[3] = {SettingRecord::periodStartMonth, SettingRecord::latestMonth, SettingRecord::entriesMade};
    for (int i = 0; i < 3; ++i) {
        const StoreResult<QString> read = settings.readSetting(records[i]);
        // The first record that cannot be read ends the read, so callers that take only .value get
        // the default period, which is not running.
        if (!read.ok())
            return {{}, read.error};
        texts[i] = read.value;
    }
    return {of(texts[0], texts[1], texts[2]), {}};
}
