/*
 * Keeps the repeating-items list in memory and checks each edit before it takes effect: mark and
 * changeAmount build a trial copy, test that the category's items still fit an empty month of the
 * sheet, and only then replace the list. Edits touch memory only; save() writes the list inside a
 * history step that commits after the file write. The import check reads the list and a month
 * record to tell whether a transaction already stands in the sheet.
 */
#include "core/expenses/RepeatingItems.h"

#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/MonthNames.h"
#include "core/store/Amount.h"
#include "core/planning/EntryRule.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/RecordFile.h"
#include "core/history/HistoryStep.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString repeatingText(const char *text)
{
    return QCoreApplication::translate("RepeatingItems", text);
}

// " Rent" and "rent" are the same item.
bool sameItem(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Keeps list order; each row holds the item and its amount text, as the sheet's two columns.
GridText::Rows rowsOfCategory(const QList<RepeatingItem> &items, int category)
{
    GridText::Rows rows;
    for (const RepeatingItem &item : items)
        if (item.category == category)
            rows << QStringList{item.item, item.amount};
    return rows;
}

// Why the category's items of `items` would not fit a month of the sheet with no other
// items; empty when they fit.
QString overflowOfCategory(const QList<RepeatingItem> &items, int category)
{
    // The trial month starts as MinimumRows empty rows, so the check covers the category's
    // repeating items alone, not whatever a real month already holds.
    const GridText::Rows empty(MonthExpenseFiles::MinimumRows, QStringList{QString(), QString()});
    return RepeatingItems::overflow(ExpenseMonth::withItemsAdded(empty, rowsOfCategory(items, category)));
}

qint64 repeatingCents(double amount)
{
    // Rounds to the nearest cent, so a product such as 1424.9999 still gives 1425 and compares
    // equal.
    return qint64(std::llround(amount * 100));
}

} // namespace

StoreResult<RepeatingItems> RepeatingItems::read(const QString &directory)
{
    const StoreResult<RepeatingItemsFile::Contents> contents = RepeatingItemsFile(directory).read();
    // A read failure returns an empty list with the error; damage is no error and travels inside
    // the list.
    if (!contents.ok())
        return {{}, contents.error};
    RepeatingItems list;
    list.m_items = contents.value.items;
    list.m_damage = contents.value.damage;
    return {list, {}};
}

StoreResult<RepeatingItems> RepeatingItems::inEntries(const DataFolder &folder)
{
    return read(folder.path(QStringLiteral("Entries")));
}

int RepeatingItems::indexOf(int category, const QString &item) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].category == category && sameItem(m_items[i].item, item))
            return i;
    return -1;
}

bool RepeatingItems::repeatsIn(int category, int monthIndex, const QString &item) const
{
    const int i = indexOf(category, item);
    // A since of -1 means the item waits for the next period's start, so it marks no month yet;
    // otherwise it marks its start month and every later one.
    return i >= 0 && m_items[i].since >= 0 && monthIndex >= m_items[i].since;
}

GridText::Rows RepeatingItems::rowsOf(int category) const
{
    return rowsOfCategory(m_items, category);
}

QString RepeatingItems::mark(int category, int monthIndex, const QString &item, const QString &amount)
{
    const QString name = item.trimmed();
    if (category < 1 || category > RepeatingItemsFile::Categories || monthIndex < 0 || monthIndex > 11)
        return repeatingText("Only an item of a month open for entries can repeat.");
    if (name.isEmpty())
        return repeatingText("Only a row that holds an expense item can repeat.");
    // Length is checked on the untrimmed text, because the untrimmed item is what the list stores.
    if (item.size() > RepeatingItemsFile::ItemLimit)
        return repeatingText("%1 cannot repeat: an expense item holds at most %2 characters.")
            .arg(name)
            .arg(RepeatingItemsFile::ItemLimit);
    if (indexOf(category, item) >= 0)
        return repeatingText("%1 repeats every month already.").arg(name);
    const EntryRule::Entry entry = EntryRule::confirm(amount);
    // An amount the entry rule refuses, or an empty cell, cannot be marked; the stored amount is
    // the rule's confirmed text.
    if (!entry.taken() || entry.text.isEmpty())
        return repeatingText("%1 cannot repeat without an amount: please give it an amount first.").arg(name);
    // Works on a copy so a refused mark leaves the list unchanged.
    QList<RepeatingItem> items = m_items;
    items << RepeatingItem{category, monthIndex, item, entry.text};
    if (const QString tooMany = overflowOfCategory(items, category); !tooMany.isEmpty())
        return repeatingText("%1 cannot repeat: with it, the repeating items of its category %2.").arg(name, tooMany);
    m_items = items;
    return QString();
}

bool RepeatingItems::stop(int category, const QString &item)
{
    const int i = indexOf(category, item);
    if (i < 0)
        return false;
    m_items.removeAt(i);
    return true;
}

QString RepeatingItems::changeAmount(int index, const QString &typed)
{
    if (index < 0 || index >= m_items.size())
        return QString();
    const EntryRule::Entry entry = EntryRule::confirm(typed);
    if (!entry.taken())
        return entry.refusal;
    if (entry.text.isEmpty())
        return repeatingText("A repeating item needs an amount. To stop it repeating, end it.");
    QList<RepeatingItem> items = m_items;
    items[index].amount = entry.text;
    if (const QString tooMany = overflowOfCategory(items, items[index].category); !tooMany.isEmpty())
        return repeatingText("With this amount the repeating items of the category %1.").arg(tooMany);
    m_items = items;
    return QString();
}

void RepeatingItems::end(int index)
{
    if (index >= 0 && index < m_items.size())
        m_items.removeAt(index);
}

void RepeatingItems::newPeriod(bool keep)
{
    // Kept items get since = -1 and wait until periodStarts gives them the period's start month.
    if (!keep)
        m_items.clear();
    for (RepeatingItem &item : m_items)
        item.since = -1;
}

void RepeatingItems::periodStarts(int startMonth)
{
    for (RepeatingItem &item : m_items)
        item.since = startMonth;
}

StoreFailure RepeatingItems::save(const DataFolder &folder, const StepTitle &title) const
{
    // The step is opened before the write so the file change belongs to it; a failed write returns
    // without committing.
    HistoryStep step(folder, title);
    if (StoreFailure error = RepeatingItemsFile::inEntries(folder).write(m_items))
        return error;
    return step.commit();
}

bool RepeatingItems::enteredIn(int category, const GridText::Rows &rows, const QString &payee, qint64 cents) const
{
    // The payee is cut to the item limit the list stores, so a longer payee still matches its
    // stored item.
    const QString item = payee.left(RepeatingItemsFile::ItemLimit);
    if (indexOf(category, item) < 0)
        return false;
    // Only the first SummedRows rows are checked, and a row with an empty amount never matches,
    // even when its item does.
    for (int r = 0; r < qMin(int(rows.size()), ExpenseMonth::SummedRows); ++r)
        if (sameItem(rows[r].value(0), item) && !rows[r].value(1).trimmed().isEmpty()
            && repeatingCents(parseAmount(rows[r].value(1))) == cents)
            return true;
    return false;
}

StoreResult<bool> RepeatingItems::enteredInMonth(const DataFolder &folder, int category, int monthIndex,
                                                 const QString &payee, qint64 cents)
{
    const StoreResult<RepeatingItems> list = inEntries(folder);
    if (!list.ok())
        return {false, list.error};
    // Checks the list before reading the month, so a payee that is no repeating item costs no
    // month read.
    if (list.value.indexOf(category, payee.left(RepeatingItemsFile::ItemLimit)) < 0)
        return {false, {}};
    const StoreResult<GridText::Rows> rows = MonthExpenseFiles(folder).readMonthRecord(monthIndex, category);
    if (!rows.ok())
        return {false, rows.error};
    return {list.value.enteredIn(category, rows.value, payee, cents), {}};
}

QString RepeatingItems::enteredReason()
{
    return repeatingText("Entered as a repeating item");
}

QString RepeatingItems::overflow(const GridText::Rows &rows)
{
    // Two limits in order: the count of used rows, then the length of the grid text without
    // padding against the record length.
    const int used = ExpenseMonth::usedRows(rows);
    if (used > ExpenseMonth::SummedRows)
        return repeatingText("would hold %1 expense items, and a month of a category holds at most %2")
            .arg(used)
            .arg(ExpenseMonth::SummedRows);
    const QString text = RecordFile::withoutPadding(GridText::gridText(rows));
    if (!MonthExpenseFiles::fits(text))
        return repeatingText("would take %1 characters, and a month of a category holds at most %2")
            .arg(text.size())
            .arg(MonthExpenseFiles::RecordLength);
    return QString();
}

QString RepeatingItems::sinceText(const RepeatingItem &item, int latestMonth)
{
    // A since of -1, or no running period, shows as Next period.
    if (latestMonth < 1 || item.since < 0)
        return repeatingText("Next period");
    return MonthNames::fullName(item.since);
}

QString RepeatingItems::changeNote(int latestMonth)
{
    // latestMonth counts from 1 while fullName takes an index, so with March latest (3) the note
    // names April as the next month and March as the last to keep its amount; 12 falls through to
    // the period message.
    if (latestMonth >= 1 && latestMonth <= 11)
        return repeatingText("A changed amount is entered from %1 on, the next month opened; %2 and the months "
                             "before keep theirs.")
            .arg(MonthNames::fullName(latestMonth), MonthNames::fullName(latestMonth - 1));
    return repeatingText("A changed amount is entered from the start of the next budget period on.");
}

QString RepeatingItems::keepQuestion()
{
    return repeatingText("Do you want to keep your repeating items (rent, insurance and the like) for the new budget "
                         "period? They are then entered in every month of it again.");
}

QString RepeatingItems::keepTitle()
{
    return repeatingText("Repeating Items");
}
