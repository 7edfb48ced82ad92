/*
 * Reads one category's month from the month expense file and the monthly budget file, and derives
 * the figures the expense sheet shows and stores. The expenditure is summed row by row to the
 * cent, the total is the month before's balance plus the assigned budget, and the balance is their
 * difference. read fills the fields that figures and stored then use. fitsWith tests an edit on a
 * copy of the rows, and withItemsAdded appends items after the last used row.
 */
#include "core/expenses/ExpenseMonth.h"

#include "core/store/Amount.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/RecordFile.h"

namespace {

// The value of a figure as its "0.00" text shows it.
double monthCents(double value)
{
    // Going through the two-decimal text makes each running value equal what the labels show; 0.1
    // + 0.2 becomes the value of "0.30".
    return parseAmount(formatAmount(value, AmountForm::TwoDecimals));
}

bool monthRowUsed(const QStringList &row)
{
    // A row counts as used when any of its cells holds more than blanks.
    return std::any_of(row.cbegin(), row.cend(), [](const QString &cell) { return !cell.trimmed().isEmpty(); });
}

} // namespace

StoreResult<ExpenseMonth> ExpenseMonth::read(const MonthExpenseFiles &months, const MonthlyBudgetFile &budgets,
                                             int category, int monthIndex, bool latest,
                                             const QString &currentBudget)
{
    ExpenseMonth month;
    month.category = category;
    month.monthIndex = monthIndex;

    const StoreResult<GridText::Rows> rows = months.readMonthRecord(monthIndex, category);
    if (!rows.ok())
        return {{}, rows.error};
    month.rows = rows.value;

    // Record (c, m) is the month before; for January it is a record of no use.
    const StoreResult<BudgetRecord> before = budgets.read(category, monthIndex);
    if (!before.ok())
        return {{}, before.error};
    if (monthIndex > 0) {
        month.previousSpent = parseAmount(before.value.spentToDate);
        month.carryIn = parseAmount(before.value.balanceToDate);
    }

    // Record m + 1 is the month's own record; its budget text is kept as read so stored can write
    // it back.
    const StoreResult<BudgetRecord> shown = budgets.read(category, monthIndex + 1);
    if (!shown.ok())
        return {{}, shown.error};
    month.shownRecord = shown.value;
    // Only the latest month follows the budget sheet's current text; earlier months keep the
    // budget they were stored with.
    month.assigned = parseAmount(latest ? currentBudget : shown.value.monthBudget);
    return {month, {}};
}

double ExpenseMonth::expenditure(const QStringList &amounts)
{
    double sum = 0;
    // Only the first SummedRows (60) rows are summed; later rows stay in the grid but add nothing.
    for (int i = 0; i < qMin(int(amounts.size()), SummedRows); ++i)
        sum = monthCents(sum + parseAmount(amounts.at(i)));
    return sum;
}

ExpenseMonth::Figures ExpenseMonth::figures(const QStringList &amounts) const
{
    Figures f;
    f.expenditure = expenditure(amounts);
    // January ignores carryIn, so its total is the assigned budget alone; in a later month a
    // carry-in of 3 with 200 assigned gives 203.
    f.total = monthCents(monthIndex > 0 ? carryIn + assigned : assigned);
    f.balance = f.total - f.expenditure;
    return f;
}

QStringList ExpenseMonth::amounts(const GridText::Rows &rows)
{
    QStringList list;
    list.reserve(rows.size());
    for (const QStringList &row : rows)
        list << row.value(1);
    return list;
}

ExpensePeriod::StoredMonth ExpenseMonth::stored(const GridText::Rows &items) const
{
    const Figures shown = figures(amounts(items));
    ExpensePeriod::StoredMonth month;
    month.category = category;
    month.monthIndex = monthIndex;
    month.monthBudget = shownRecord.monthBudget;
    month.previousSpent = previousSpent;
    month.expenditure = shown.expenditure;
    // The difference of two cent values can carry a floating residue, so the balance is rounded to
    // the cent before storing.
    month.balance = monthCents(shown.balance);
    month.assigned = monthCents(assigned);
    month.gridText = GridText::gridText(items);
    return month;
}

bool ExpenseMonth::fitsWith(GridText::Rows rows, int row, int col, const QString &text)
{
    // A cell outside rows 1.. and columns 0 and 1 changes no stored text, so it counts as fitting.
    if (row < 1 || row > rows.size() || col < 0 || col > 1)
        return true;
    QStringList &cells = rows[row - 1];
    // Short rows are widened to two cells so that cells[col] is a valid index.
    while (cells.size() < 2)
        cells << QString();
    cells[col] = text;
    // The record padding is stripped before measuring, so those blanks never make an edit look too
    // long.
    return MonthExpenseFiles::fits(RecordFile::withoutPadding(GridText::gridText(rows)));
}

int ExpenseMonth::usedRows(const GridText::Rows &rows)
{
    int used = int(rows.size());
    while (used > 0 && !monthRowUsed(rows[used - 1]))
        --used;
    return used;
}

GridText::Rows ExpenseMonth::withItemsAdded(GridText::Rows rows, const GridText::Rows &items)
{
    int next = usedRows(rows);
    // Stripping the padding from the last used row's last cell keeps blanks from sitting between
    // the old items and the new ones.
    if (next > 0 && !rows[next - 1].isEmpty())
        rows[next - 1].last() = RecordFile::withoutPadding(rows[next - 1].last());
    for (const QStringList &item : items) {
        // Empty rows after the used ones are filled first; the grid grows only when the items run
        // past its end.
        if (next < rows.size())
            rows[next] = item;
        else
            rows << item;
        ++next;
    }
    return rows;
}
