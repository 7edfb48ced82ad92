/*
 * Holds the state behind the expense sheet for one category's month: the editable rows, the
 * figures under them, and flags for a demonstration sheet, a failed read and the entry hint in row
 * 1. open loads the month, either from the entries or from a records directory, which leaves the
 * sheet read-only. It must come before any edit. confirmItem and confirmAmount change a cell only
 * when the month's text still fits its record, and an accepted amount recomputes the expenditure
 * and the balance. store, noteEntry, openNextMonth, repeat and stopRepeating write through
 * ExpensePeriod or RepeatingItems.
 */
#include "core/expenses/ExpenseSheetModel.h"

#include "core/expenses/MonthNames.h"
#include "core/history/HistoryStep.h"
#include "core/store/Amount.h"
#include "core/planning/EntryRule.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"

#include <QCoreApplication>

namespace {

// The single amount demonstrateAmount enters on the demonstration sheet.
const double kSheetDemonstrationAmount = 14.25;

QString sheetModelTooLongText()
{
    // The limit named is the month expense file's record length, the most text one category's
    // month can hold.
    return QStringLiteral("This entry does not fit: the expense items of one category in one month "
                          "can hold at most %1 characters in all. Please shorten this or other items.")
        .arg(MonthExpenseFiles::RecordLength);
}

} // namespace

ExpenseSheetModel::ExpenseSheetModel(DataFolder folder) : m_folder(std::move(folder))
{
}

QString ExpenseSheetModel::open(int category, int monthIndex, int latestMonth, const QString &currentBudget,
                                const QString &recordsDirectory)
{
    m_recordsDirectory = recordsDirectory;
    m_currentBudget = currentBudget;
    m_latest = latestMonth;
    m_demonstration = false;
    m_hint = false;

    // A non-empty records directory makes the sheet read that directory's files instead of the
    // entries; takesEntries then refuses edits.
    const bool records = !recordsDirectory.isEmpty();
    const MonthExpenseFiles months = records ? MonthExpenseFiles(m_folder, recordsDirectory) : MonthExpenseFiles(m_folder);
    const MonthlyBudgetFile budgets = records ? MonthlyBudgetFile(recordsDirectory) : MonthlyBudgetFile::inEntries(m_folder);
    const StoreResult<ExpenseMonth> month =
        ExpenseMonth::read(months, budgets, category, monthIndex, monthIndex >= latestMonth - 1, currentBudget);
    m_read = month.ok();
    QString message;
    if (m_read) {
        m_month = month.value;
    } else {
        // On a failed read the sheet still shows 60 empty rows with zero figures, and m_read stays
        // false so it takes no entries.
        m_month = ExpenseMonth();
        m_month.category = category;
        m_month.monthIndex = monthIndex;
        m_month.rows = GridText::Rows(ExpenseMonth::SummedRows, QStringList{QString(), QString()});
        message = QStringLiteral("The expenses of %1 could not be read.\n%2")
                      .arg(MonthNames::fullName(monthIndex), month.error->message);
    }
    m_rows = m_month.rows;
    m_figures = m_month.figures(ExpenseMonth::amounts(m_rows));
    m_expenditureShown = true;
    reloadRepeatingItems();
    return message;
}

void ExpenseSheetModel::openDemonstration()
{
    m_recordsDirectory.clear();
    m_currentBudget.clear();
    m_latest = 0;
    m_month = ExpenseMonth();
    // The demonstration shows month index 2 with total and balance 203 and an empty expenditure
    // label until demonstrateAmount fills it.
    m_month.monthIndex = 2;
    m_month.assigned = 200;
    m_rows = GridText::Rows(ExpenseMonth::SummedRows, QStringList{QString(), QString()});
    m_figures = ExpenseMonth::Figures();
    m_figures.total = 203;
    m_figures.balance = 203;
    m_read = true;
    m_demonstration = true;
    m_expenditureShown = false;
    m_hint = false;
    m_repeating = RepeatingItems();
}

QString ExpenseSheetModel::cellText(int row, int col) const
{
    // Rows are counted from 1; a row outside the grid or a missing column gives an empty text.
    return row >= 1 && row <= m_rows.size() ? m_rows.at(row - 1).value(col) : QString();
}

bool ExpenseSheetModel::takesEntries() const
{
    return m_read && m_recordsDirectory.isEmpty();
}

QString ExpenseSheetModel::expenditureText() const
{
    return m_expenditureShown ? formatAmount(m_figures.expenditure, AmountForm::TwoDecimals) : QString();
}

QString ExpenseSheetModel::assignedText() const
{
    return formatAmount(m_month.assigned, AmountForm::PointTwoDecimals);
}

QString ExpenseSheetModel::totalText() const
{
    return formatAmount(m_figures.total, AmountForm::TwoDecimals);
}

QString ExpenseSheetModel::balanceText() const
{
    return formatAmount(m_figures.balance, AmountForm::TwoDecimals);
}

bool ExpenseSheetModel::totalNegative() const
{
    return m_figures.total < 0;
}

bool ExpenseSheetModel::balanceNegative() const
{
    return m_figures.balance < 0;
}

QString ExpenseSheetModel::entryHint()
{
    return QStringLiteral("Click here for entry");
}

void ExpenseSheetModel::placeEntryHint()
{
    if (m_rows.isEmpty())
        return;
    // Only the item column takes the hint; the row's amount is kept.
    m_rows[0] = QStringList{entryHint(), m_rows[0].value(1)};
    m_hint = true;
}

void ExpenseSheetModel::clearEntryHint()
{
    if (!m_rows.isEmpty())
        m_rows[0] = QStringList{QString(), m_rows[0].value(1)};
    m_hint = false;
}

ExpenseSheetModel::Cell ExpenseSheetModel::confirmItem(int row, const QString &typed)
{
    Cell cell;
    cell.text = typed;
    // fitsWith works on a copy, so a refused item leaves the rows exactly as they were.
    if (!ExpenseMonth::fitsWith(m_rows, row, 0, typed)) {
        cell.refusal = sheetModelTooLongText();
        return cell;
    }
    // A row outside the grid passes the fit test but is not written; the typed text still comes
    // back as taken.
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{typed, m_rows[row - 1].value(1)};
    return cell;
}

ExpenseSheetModel::Cell ExpenseSheetModel::confirmAmount(int row, const QString &typed)
{
    // EntryRule decides the shown text; a refusal returns before the fit test and before any
    // change.
    const EntryRule::Entry entry = EntryRule::confirm(typed);
    Cell cell;
    cell.text = entry.text;
    cell.refusal = entry.refusal;
    if (!cell.taken())
        return cell;
    if (!ExpenseMonth::fitsWith(m_rows, row, 1, entry.text)) {
        cell.refusal = sheetModelTooLongText();
        return cell;
    }
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{m_rows[row - 1].value(0), entry.text};
    showFigures();
    return cell;
}

ExpenseSheetModel::Cell ExpenseSheetModel::demonstrateAmount(int row)
{
    Cell cell;
    cell.text = formatAmount(kSheetDemonstrationAmount, AmountForm::TwoDecimals);
    if (row >= 1 && row <= m_rows.size())
        m_rows[row - 1] = QStringList{m_rows[row - 1].value(0), cell.text};
    // The demonstration sets the figures directly instead of summing rows, so the expenditure is
    // this one amount whatever other rows hold.
    m_figures.expenditure = kSheetDemonstrationAmount;
    m_figures.balance = m_figures.total - kSheetDemonstrationAmount;
    m_expenditureShown = true;
    return cell;
}

bool ExpenseSheetModel::takesAmountKey(const QString &typedSoFar)
{
    return !(parseAmount(typedSoFar) > ExpenseMonth::AmountLimit);
}

void ExpenseSheetModel::showFigures()
{
    const ExpenseMonth::Figures figures = m_month.figures(ExpenseMonth::amounts(m_rows));
    m_figures.expenditure = figures.expenditure;
    // The total depends only on the carry-in and the assigned budget, so it is left as open
    // computed it.
    m_figures.balance = figures.balance;
    m_expenditureShown = true;
}

bool ExpenseSheetModel::storable() const
{
    // Only the latest month (index m_latest - 1) of an entries sheet with a valid category is
    // stored; latestMonth 4 allows index 3 only.
    return takesEntries() && !m_demonstration && m_month.category >= 1
           && m_month.category <= MonthlyBudgetFile::Categories && m_month.monthIndex == m_latest - 1;
}

ExpensePeriod::StoredMonth ExpenseSheetModel::storedMonth() const
{
    GridText::Rows items = m_rows;
    // The hint is blanked before storing so it never becomes an item; comparing the text keeps an
    // item the user typed over it.
    if (m_hint && !items.isEmpty() && items[0].value(0) == entryHint())
        items[0] = QStringList{QString(), items[0].value(1)};
    return m_month.stored(items);
}

QString ExpenseSheetModel::store(const QString &categoryName) const
{
    if (!storable())
        return QString();
    // The history step commits only after saveMonth succeeded, and either failure yields a message
    // naming the month.
    HistoryStep step(m_folder, StepTitle::store(m_month.monthIndex, m_month.category, categoryName));
    StoreFailure error = ExpensePeriod::saveMonth(m_folder, storedMonth());
    if (!error)
        error = step.commit();
    if (error)
        return QStringLiteral("The expenses of %1 could not be stored.\n%2")
            .arg(MonthNames::fullName(m_month.monthIndex), error->message);
    return QString();
}

StoreFailure ExpenseSheetModel::noteEntry(const QString &categoryName) const
{
    HistoryStep step(m_folder, StepTitle::entry(m_month.monthIndex, m_month.category, categoryName));
    if (StoreFailure error = ExpensePeriod::noteEntry(m_folder, m_month.monthIndex))
        return error;
    return step.commit();
}

QString ExpenseSheetModel::nextQuestion(int latestMonth)
{
    // latestMonth - 1 is the index of the current latest month, whose entries close once the next
    // month opens.
    return QStringLiteral("If you make an expense entry now, further entries in ") + MonthNames::fullName(latestMonth - 1)
           + QStringLiteral(" will be denied! Do you want to proceed?\n\r");
}

QString ExpenseSheetModel::nextTitle(int latestMonth)
{
    // shortName(latestMonth) names the month about to open, whose index is latestMonth.
    return QStringLiteral("Month of ") + MonthNames::shortName(latestMonth) + QStringLiteral(" Initiation");
}

ExpenseSheetModel::NextMonth ExpenseSheetModel::openNextMonth()
{
    NextMonth next;
    // Copied first because the open call below replaces m_latest.
    const int latest = m_latest;
    HistoryStep step(m_folder, StepTitle::nextMonth(latest));
    StoreFailure error = ExpensePeriod::openNextMonth(m_folder, latest);
    if (!error)
        error = step.commit();
    if (error) {
        next.message = error->message;
        return next;
    }
    next.opened = true;
    // Reopens the same category at the new month, passing latest + 1 as the latest month number
    // stored by ExpensePeriod::openNextMonth.
    next.message = open(m_month.category, latest, latest + 1, m_currentBudget);
    return next;
}

void ExpenseSheetModel::reloadRepeatingItems()
{
    // A list that cannot be read marks nothing; marking then says why.
    if (m_demonstration) {
        m_repeating = RepeatingItems();
        return;
    }
    // Items are marked from the same folder the month was read from: the records directory or the
    // entries.
    const QString directory = m_recordsDirectory.isEmpty() ? m_folder.path(QStringLiteral("Entries")) : m_recordsDirectory;
    m_repeating = RepeatingItems::read(directory).value;
}

bool ExpenseSheetModel::repeats(int row) const
{
    // Row 1 while it holds the entry hint is never marked as repeating.
    if (row < 1 || row > m_rows.size() || (m_hint && row == 1))
        return false;
    // Matching goes by the item text in column 0 for this category and month.
    return m_repeating.repeatsIn(m_month.category, m_month.monthIndex, m_rows[row - 1].value(0));
}

QString ExpenseSheetModel::repeatsNote()
{
    return QCoreApplication::translate("ExpenseSheetModel", "repeats every month");
}

bool ExpenseSheetModel::canRepeat(int row) const
{
    // Marking needs the storable latest month, a row inside the grid other than the hint row, a
    // non-blank item name, and no mark already.
    return storable() && row >= 1 && row <= m_rows.size() && !(m_hint && row == 1)
           && !m_rows[row - 1].value(0).trimmed().isEmpty() && !repeats(row);
}

bool ExpenseSheetModel::canStopRepeating(int row) const
{
    // Unlike marking, stopping needs no latest month: an item can be stopped from any month of the
    // entries.
    return takesEntries() && !m_demonstration && repeats(row);
}

QString ExpenseSheetModel::repeat(int row)
{
    if (!canRepeat(row))
        return QString();
    // The list is read again from the entries, and m_repeating is replaced only after the changed
    // list was saved.
    StoreResult<RepeatingItems> list = RepeatingItems::inEntries(m_folder);
    if (!list.ok())
        return list.error->message;
    const QStringList &cells = m_rows[row - 1];
    if (const QString refused = list.value.mark(m_month.category, m_month.monthIndex, cells.value(0), cells.value(1));
        !refused.isEmpty())
        return refused;
    if (const StoreFailure error = list.value.save(m_folder, StepTitle::repeat(m_month.category, cells.value(0))))
        return error->message;
    m_repeating = list.value;
    return QString();
}

QString ExpenseSheetModel::stopRepeating(int row)
{
    if (!canStopRepeating(row))
        return QString();
    StoreResult<RepeatingItems> list = RepeatingItems::inEntries(m_folder);
    if (!list.ok())
        return list.error->message;
    // The item is stopped by its category and its text in column 0.
    list.value.stop(m_month.category, m_rows[row - 1].value(0));
    if (const StoreFailure error
        = list.value.save(m_folder, StepTitle::stopRepeating(m_month.category, m_rows[row - 1].value(0))))
        return error->message;
    m_repeating = list.value;
    return QString();
}
