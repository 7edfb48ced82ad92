#pragma once

#include "core/history/StepTitle.h"

#include "core/store/DataFolder.h"
#include "core/store/GridText.h"
#include "core/store/RepeatingItemsFile.h"
#include "core/store/StoreResult.h"

#include <QList>
#include <QString>

// The repeating expense items: rent, insurance and the like, entered in their category
// by themselves whenever a month opens (ExpensePeriod). An item is known by its category
// and its text, without regard to blanks around it or to case. The edits change this
// list only; save() stores it as one change of the user's files.
class RepeatingItems
{
public:
    // The list in `directory` (Entries, or saved Records); a damaged list reads as
    // none, with damage() saying why; a list that cannot be read is the error.
    static StoreResult<RepeatingItems> read(const QString &directory);
    static StoreResult<RepeatingItems> inEntries(const DataFolder &folder);

    const QList<RepeatingItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString &damage() const { return m_damage; }

    // The index of the item `item` of `category`, or -1.
    int indexOf(int category, const QString &item) const;
    // Whether an expense item of `category` shown in month index `monthIndex` repeats:
    // the sheet marks it.
    bool repeatsIn(int category, int monthIndex, const QString &item) const;
    // The items of a category as rows of its expense sheet, in the order marked.
    GridText::Rows rowsOf(int category) const;

    // The expense item of `category` with `amount` (the sheet's cell texts) repeats
    // from month index `monthIndex` on. Refused, with the reason, when the item is
    // empty or too long, the amount is not a number, the item repeats already, or the
    // category's repeating items would no longer fit a month of the expense sheet.
    QString mark(int category, int monthIndex, const QString &item, const QString &amount);
    // The item no longer repeats; false when it did not.
    bool stop(int category, const QString &item);
    // The amount of item `index` becomes `typed` (the "0.00" entry rule); the months
    // opened from now on take it. The refusal, or empty.
    QString changeAmount(int index, const QString &typed);
    // Item `index` repeats no more.
    void end(int index);
    // A new budget period: the items are kept for it (they repeat from its start) or
    // dropped.
    void newPeriod(bool keep);
    // The period starts in month index `startMonth`: every item repeats from there.
    void periodStarts(int startMonth);

    // Stores the list as one change of the user's files, a step Edit > Undo names by
    // `title` (inside a larger step, part of that one).
    StoreFailure save(const DataFolder &folder, const StepTitle &title) const;

    // Whether `rows` (category's month) hold a repeating item of `category` named as
    // the payee (cut to an item's 25 characters) with the amount `cents` (spending
    // positive): the statement import does not add such a transaction again.
    bool enteredIn(int category, const GridText::Rows &rows, const QString &payee, qint64 cents) const;
    // The same for month index `monthIndex` of Entries.
    static StoreResult<bool> enteredInMonth(const DataFolder &folder, int category, int monthIndex,
                                            const QString &payee, qint64 cents);

    // Why a month's rows (row 1 first) do not fit a month of the expense sheet: "would
    // hold 61 expense items, ..." or "would take 2010 characters, ..."; empty when they do.
    static QString overflow(const GridText::Rows &rows);

    // The month an item repeats from, as the list shows it while `latestMonth` (1..12,
    // 0 when no period runs) is the latest month: "March", or "Next period".
    static QString sinceText(const RepeatingItem &item, int latestMonth);
    // From which month a changed amount is entered, said to the user while
    // `latestMonth` (1..12, 0 when no period runs) is the latest month.
    static QString changeNote(int latestMonth);
    // New Budget Period's question.
    static QString keepQuestion();
    static QString keepTitle();

private:
    QList<RepeatingItem> m_items;
    QString m_damage;
};
