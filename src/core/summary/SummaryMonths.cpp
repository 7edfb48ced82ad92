/*
 * Decides the month buttons. read loads the period from a directory's settings file and passes it
 * to of, which turns period and situation into the enabled flags, the marked first month and the
 * month to open. A failure in read returns with every flag still false.
 */
#include "core/summary/SummaryMonths.h"

#include "core/store/FileBytes.h"
#include "core/store/SettingsFile.h"

SummaryMonths SummaryMonths::of(const BudgetPeriod &period, const Situation &situation)
{
    SummaryMonths months;
    for (int i = 0; i < 12; ++i)
        months.enabled[i] = !(situation.nothingAssigned && i < 11);
    months.firstMonth = period.startMonth;
    for (int i = 0; i < period.startMonth; ++i)
        months.enabled[i] = false;
    // The rules run in order and only switch buttons off. With start index 2, latest month 5 and
    // entries made, indices 2 to 4 stay on; month 5 opens if the period is running and Records are
    // not shown.
    if (situation.currentMonth != 0 || period.entriesMade) {
        if (period.entriesMade)
            for (int i = period.latestMonth; i < 12; ++i)
                months.enabled[i] = false;
    } else {
        months.enabled.fill(false);
    }
    if (!situation.records && period.running() && months.enabled[period.latestMonth - 1])
        months.opening = period.latestMonth;
    return months;
}

SummaryMonths SummaryMonths::read(const QString &directory, const Situation &situation)
{
    const SettingsFile settings(directory);
    SummaryMonths months;
    if (situation.records) {
        // In the Records the raw bytes are read first, so a file that cannot be read is reported
        // and not taken for a period never begun.
        const StoreResult<QByteArray> records = FileBytes::readFile(settings.path());
        if (!records.ok()) {
            months.failure = QStringLiteral("The Records could not be read, so no month can be shown.\n")
                             + records.error->message;
            return months;
        }
    }
    const StoreResult<BudgetPeriod> period = BudgetPeriod::read(settings);
    if (!period.ok()) {
        months.failure = QStringLiteral("The budget period could not be read, so no month can be shown.\n")
                         + period.error->message;
        return months;
    }
    return of(period.value, situation);
}
