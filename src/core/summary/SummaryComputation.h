#pragma once

#include "core/store/StoreResult.h"
#include "core/summary/SummaryView.h"

#include <QString>

#include <functional>

class DataFolder;
class MonthlyBudgetFile;
class SettingsFile;

// The summary of one month of the budget period, from the running totals of the monthly
// budget file: the accumulated view (from the period's start through month k) and the
// month-only view (month k alone). The accumulated view gives the month's performance
// ratio, stored in settings record k for the bar graph.
class SummaryComputation
{
public:
    // The budget cell of a category on the budget sheet (category 1..50).
    using SheetBudget = std::function<QString(int category)>;

    // A monthly budget file that is not there: in the data folder it was never written
    // and reads as blanks; in a records directory the Records are missing (removed media,
    // a folder that is gone) and nothing may be shown.
    enum class MissingFile { ReadsBlank, IsAnError };

    // The value rounded to a whole number, half away from zero: -146.4 -> "-146",
    // 12.5 -> "13"; a value that rounds to 0 reads "0".
    static QString wholeForm(double value);
    // The value times 100 with two decimals and a percent sign: 0.24643 -> "24.64%".
    static QString percentForm(double value);

    // The bytes of System/dot.bmp, the picture of a negative balance; empty when the
    // file cannot be read (the cells then show no dot).
    static QByteArray dotPicture(const DataFolder &folder);

    // The month line and the captions of month k (1..12).
    static QString monthLine(int k);           // " March:"
    static QString accumulatedCaption(int k);  // "Accumulative budget through March"; "Budget for January"
    static QString monthOnlyCaption(int k);    // "Budget in March"
    static QString monthOnlyButton(int k);     // "March only"; empty for January (the button is hidden)

    // The accumulated view of month k. January to November take the running totals of
    // month k, each rounded to a whole number, the budget being their sum. December
    // takes November's budget to date plus the budget sheet's monthly budget, unrounded,
    // and December's spending. The verdict and the ratio follow from the totals.
    static StoreResult<SummaryView> accumulated(const MonthlyBudgetFile &budgets, int k,
                                                const SheetBudget &sheetBudget,
                                                MissingFile missing = MissingFile::ReadsBlank);

    // The month-only view derived from the accumulated view `shown` of a month k >= 2:
    // each cell less the rounded running totals of month k - 1.
    static StoreResult<SummaryView> monthOnly(const MonthlyBudgetFile &budgets, const SummaryView &shown,
                                              MissingFile missing = MissingFile::ReadsBlank);

    // Sets the verdict fields and the ratio of `view` from its budget and balance totals.
    static void judge(SummaryView &view);

    // Writes the ratio of month k into settings record k.
    static StoreFailure storeRatio(const SettingsFile &settings, int k, const QString &ratio);

    // What the summary does for a month button: computes the accumulated view of month
    // k from the files in `directory` (Entries, or the records directory while Records
    // are shown) and stores the ratio there. A view that could not be read stores
    // nothing; `stored` tells whether the ratio was written.
    struct Outcome
    {
        StoreResult<SummaryView> view;
        StoreFailure stored;
    };
    // What the user is told when month k's view could not be read or its ratio not stored.
    static QString notComputedText(int k, const StoreError &error);
    static QString notStoredText(int k, const StoreError &error);
    static Outcome showAccumulated(const QString &directory, int k, const SheetBudget &sheetBudget,
                                   MissingFile missing = MissingFile::ReadsBlank);
};
