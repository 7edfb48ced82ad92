/*
 * Builds and prints the expense list. read takes the budget period from the settings of the source
 * directory. It then walks each month from the start month to the latest month and each category
 * with a nonzero budget, keeping the rows of that month with a nonzero amount. print writes the
 * title and date line, then each month under an underlined heading, with categories indented and
 * items at fixed columns. A closing rule follows unless reading failed.
 */
#include "core/reports/ExpenseListReport.h"

#include "core/expenses/MonthNames.h"
#include "core/planning/BudgetPeriod.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ReportPage.h"
#include "core/store/Amount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

namespace {

// kCategoryLeft is an x position in twips; the two list columns are character columns for
// PrintItem::toColumn.
constexpr double kCategoryLeft = 1200;
constexpr int kListItemColumn = 15;
constexpr int kListAmountColumn = 55;

} // namespace

namespace ExpenseListReport {

QString monthHeading(int monthIndex)
{
    const QString name = MonthNames::fullName(monthIndex);
    return name.isEmpty() ? QString() : QStringLiteral("Expenses in ") + name;
}

Listing read(const DataFolder &folder, const Sources &sources)
{
    Listing listing;
    Outcome &outcome = listing.outcome;
    // A failed period read ends the listing with no months and the error in the outcome.
    const StoreResult<BudgetPeriod> period = BudgetPeriod::read(SettingsFile(sources.directory));
    if (!period.ok()) {
        outcome.failure = period.error;
        return listing;
    }

    // Months 1 = January .. 12.
    const int first = period.value.startMonth + 1;
    const int last = period.value.latestMonth;
    const MonthExpenseFiles months(folder, sources.directory);
    // Capped by the cells supplied, so a short budgets list is never read past its end.
    const int categories = qMin(MonthExpenseFiles::Categories, int(sources.budgets.size()));
    for (int j = first; j <= last; ++j) {
        Month month;
        month.monthIndex = j - 1;
        listing.months.append(month);
        // The reference is taken after the append, since the append can move earlier elements; it
        // stays valid while only this month's categories grow.
        QVector<Category> &shown = listing.months.last().categories;
        for (int c = 1; c <= categories; ++c) {
            if (parseAmount(sources.budgets.at(c - 1)) == 0)
                continue;
            Category category;
            category.category = c;
            category.name = sources.names.value(c - 1);
            // The category is appended before its file is read, so its name is kept even when that
            // read fails.
            shown.append(category);
            const StoreResult<GridText::Rows> rows = months.readMonthRecord(j - 1, c);
            if (!rows.ok()) {
                // The first failed read stops everything; later categories and months are not
                // read.
                outcome.failure = rows.error;
                return listing;
            }
            // Rows past 60 are never listed, and a shorter month gives only the rows it has.
            const int read = qMin(PrintedRows, int(rows.value.size()));
            for (int r = 0; r < read; ++r) {
                const QStringList &cells = rows.value.at(r);
                // Cell 0 is the item's name and cell 1 its amount; a row whose amount parses to 0
                // is left out.
                if (parseAmount(cells.value(1)) != 0)
                    shown.last().items.append({cells.value(0), cells.value(1)});
            }
        }
    }
    return listing;
}

Outcome print(PrintJob &job, const DataFolder &folder, const Sources &sources)
{
    job.setX(ReportPage::Left);
    job.setFont(true, false, 18);
    job.printItems({QStringLiteral("Expenses:")});
    job.setFont(false, false, 12);
    job.setX(ReportPage::Left);
    job.printItems({sources.dateLine});

    // Reading happens after the title and date line are printed, so those stay on the page even
    // when the period cannot be read.
    const Listing listing = read(folder, sources);
    for (const Month &month : listing.months) {
        job.setX(ReportPage::Left);
        job.setUnderline(true);
        job.printItems({monthHeading(month.monthIndex)});
        job.setUnderline(false);
        for (const Category &category : month.categories) {
            job.setX(kCategoryLeft);
            job.printItems({category.name + QLatin1Char(':')});
            // Item lines are placed by character columns rather than by setX.
            for (const QStringList &item : category.items)
                job.printItems({PrintItem::toColumn(kListItemColumn), item.at(0), PrintItem::toColumn(kListAmountColumn),
                                QStringLiteral("$") + item.at(1)});
        }
    }
    if (listing.outcome.failure)
        return listing.outcome; // no closing rule under a list cut short
    job.setX(kCategoryLeft);
    job.printItems({QString(66, QLatin1Char('_'))});
    return listing.outcome;
}

} // namespace ExpenseListReport
