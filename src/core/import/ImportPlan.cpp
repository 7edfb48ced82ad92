/*
 * Builds the plan from a review without writing anything. Ticked rows are grouped by category, and
 * each category's open-month record is read. New items go after its last used row, and the result
 * is checked against the item and character limits. Rules and ids start as the context's and grow
 * with each added row. The first failure sets refusal and returns, and months gathered for earlier
 * categories stay in the plan beside it.
 */
#include "core/import/ImportPlan.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/MonthNames.h"
#include "core/import/StatementAmount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"

#include <QMap>

namespace {

bool planRowUsed(const QStringList &row)
{
    return std::any_of(row.cbegin(), row.cend(), [](const QString &cell) { return !cell.trimmed().isEmpty(); });
}

} // namespace

ImportPlan ImportPlan::make(const DataFolder &folder, const ImportReview &review)
{
    const ImportContext &context = review.context();
    ImportPlan plan;
    plan.rules = context.rules;
    plan.imported = context.imported;

    // Categories come in ascending order; within one, rows keep the review's order.
    QMap<int, QList<const ImportReview::Row *>> byCategory;
    for (const ImportReview::Row &row : review.rows())
        if (row.ticked)
            byCategory[row.category] << &row;
    // With nothing ticked there are no months and no refusal, and the rules and ids are unchanged.
    if (byCategory.isEmpty())
        return plan;

    const int monthIndex = context.latestMonth - 1;
    const QString monthName = MonthNames::fullName(monthIndex);
    const MonthExpenseFiles monthFiles(folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(folder);
    for (auto it = byCategory.cbegin(); it != byCategory.cend(); ++it) {
        const int category = it.key();
        const QString name = context.name(category);
        const StoreResult<ExpenseMonth> month = ExpenseMonth::read(monthFiles, budgets, category, monthIndex, true,
                                                                   context.budgets.value(category - 1));
        if (!month.ok()) {
            plan.refusal = QStringLiteral("The expenses of %1 in %2 could not be read. Nothing was imported.\n%3")
                               .arg(name, monthName, month.error->message);
            return plan;
        }
        GridText::Rows rows = month.value.rows;
        int used = int(rows.size());
        // Trailing blank rows are not counted. Blank rows before the last used one stay, and new
        // items start right after it.
        while (used > 0 && !planRowUsed(rows[used - 1]))
            --used;
        // A record's blank padding ends its last line; where that line holds items,
        // the padding must not come between them and the new ones.
        if (used > 0 && !rows[used - 1].isEmpty())
            rows[used - 1].last() = RecordFile::withoutPadding(rows[used - 1].last());
        // Example: 58 used rows and 3 new ones give 61, above a SummedRows of 60, so the import is
        // refused.
        const int items = used + int(it.value().size());
        if (items > ExpenseMonth::SummedRows) {
            plan.refusal = QStringLiteral("%1 in %2 would hold %3 expense items, and a month of a category holds at "
                                          "most %4. Nothing was imported.")
                               .arg(name, monthName)
                               .arg(items)
                               .arg(ExpenseMonth::SummedRows);
            return plan;
        }
        int next = used;
        for (const ImportReview::Row *row : it.value()) {
            // Spending has negative cents, so the sign is turned for the item's amount, and the
            // payee is cut to the item length.
            rows[next++] = QStringList{ImportContext::itemText(row->transaction.payee),
                                       StatementAmount::text(-row->transaction.cents)};
            plan.rules.assign(row->transaction.payee, category);
            plan.imported.add(row->transaction.id);
        }
        const ExpensePeriod::StoredMonth stored = month.value.stored(rows);
        // The character limit is checked on the text without its padding.
        const QString text = RecordFile::withoutPadding(stored.gridText);
        if (!MonthExpenseFiles::fits(text)) {
            plan.refusal = QStringLiteral("The expense items of %1 in %2 would take %3 characters, and a month of a "
                                          "category holds at most %4. Nothing was imported.")
                               .arg(name, monthName)
                               .arg(text.size())
                               .arg(MonthExpenseFiles::RecordLength);
            return plan;
        }
        plan.months << Month{name, int(it.value().size()), stored};
    }
    return plan;
}
