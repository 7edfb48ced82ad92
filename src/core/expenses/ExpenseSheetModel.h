#pragma once

#include "core/expenses/ExpenseMonth.h"
#include "core/expenses/ExpensePeriod.h"
#include "core/expenses/RepeatingItems.h"
#include "core/store/DataFolder.h"
#include "core/store/GridText.h"

#include <QString>

// One category's month as the expense sheet shows and edits it: its items, the figures
// under them as the sheet writes them, a typed cell confirmed, the month stored and the
// next month opened. Whatever the user must be told comes back as the message to show;
// an empty message means done.
class ExpenseSheetModel
{
public:
    static constexpr int ItemLimit = 25; // characters an item takes from the keyboard

    // A typed cell as confirmed: the cell's text, or why it is refused.
    struct Cell
    {
        QString text;
        QString refusal;
        bool taken() const { return refusal.isEmpty(); }
    };

    explicit ExpenseSheetModel(DataFolder folder);

    // Opens month index `monthIndex` (0 = January) of `category`: from Entries, or from
    // `recordsDirectory` when one is given (then nothing can be entered or stored).
    // `latestMonth` is the latest month opened (1 = January .. 12); for it the assigned
    // budget is `currentBudget`, the category's budget text in the budget sheet, for an
    // earlier month the month's budget in the monthly budget file. A month that cannot be
    // read opens empty (60 empty rows, all figures 0) and takes no entries; the message
    // says why.
    QString open(int category, int monthIndex, int latestMonth, const QString &currentBudget,
                 const QString &recordsDirectory = QString());

    // The tutorial's March: 60 empty rows, an assigned budget of 200.00, a total budget
    // and a balance of 203.00 and no expenditure shown; it takes the demonstration entry
    // and is never stored.
    void openDemonstration();

    int monthIndex() const { return m_month.monthIndex; }
    const GridText::Rows &rows() const { return m_rows; }
    QString cellText(int row, int col) const; // row 1 = first item

    // Entries can be made: a month read whole (or the tutorial's), outside the Records view.
    bool takesEntries() const;

    // The figures under the items: the expenditure, total budget and balance in form
    // "0.00", the assigned budget in form ".00".
    QString expenditureText() const;
    QString assignedText() const;
    QString totalText() const;
    QString balanceText() const;
    bool totalNegative() const;
    bool balanceNegative() const;

    // "Click here for entry" in the first item cell after a period initiation; it is no
    // item of the user's and is never stored.
    void placeEntryHint();
    void clearEntryHint(); // the first click empties the cell
    static QString entryHint();

    // An item typed into `row`; refused when the month's items would no longer fit their
    // record of the month file.
    Cell confirmItem(int row, const QString &typed);
    // An amount typed into `row`: the "0.00" entry rule, then the room in the record. A
    // taken amount gives new expenditure and balance figures.
    Cell confirmAmount(int row, const QString &typed);
    // The tutorial's entry: whatever was typed, the amount is 14.25 and the balance the
    // total budget less 14.25. Nothing is written.
    Cell demonstrateAmount(int row);

    // Amount keys stop once the text typed so far reads more than the largest amount.
    static bool takesAmountKey(const QString &typedSoFar);

    // Storing writes only the latest month of a category read whole, outside the
    // Records view.
    bool storable() const;
    // Stores the month (ExpensePeriod::saveMonth) as one step of the undo history, named
    // with the category's name; refused by the disk or beyond what the monthly budget
    // file holds, nothing is written and the message says why.
    QString store(const QString &categoryName = QString()) const;

    // An entry was confirmed in the month shown: the settings note it
    // (ExpensePeriod::noteEntry), a step of the undo history when they change.
    StoreFailure noteEntry(const QString &categoryName) const;

    // The question and its title when Next is pressed while `latestMonth` (1..11) is the
    // latest month.
    static QString nextQuestion(int latestMonth);
    static QString nextTitle(int latestMonth);
    // Next answered Yes while the latest month of Entries is shown: opens the month after
    // it (its expense file from the template, the settings' latest month moved on) and
    // then shows it. Refused by the disk, the model keeps the month it showed.
    struct NextMonth
    {
        bool opened = false;
        QString message; // why it was refused, or why the opened month cannot be read
    };
    NextMonth openNextMonth();

    // Repeating items. A row whose item repeats carries a mark that is no part of its
    // text: repeats(row) and repeatsNote(). An item of the latest month of Entries can
    // be marked to repeat; a marked one can stop repeating in any month of Entries.
    // Neither in the Records view nor in the tutorial.
    bool repeats(int row) const;
    static QString repeatsNote(); // "repeats every month", as a screen reader reads the mark
    bool canRepeat(int row) const;
    bool canStopRepeating(int row) const;
    // Each stores the list at once; the message when it was refused, or empty.
    QString repeat(int row);
    QString stopRepeating(int row);
    // The list is read again (it was changed in its own window).
    void reloadRepeatingItems();

private:
    void showFigures();
    // The month as it is stored: its items (without the entry hint) and the figures.
    ExpensePeriod::StoredMonth storedMonth() const;

    DataFolder m_folder;
    QString m_recordsDirectory; // empty: Entries
    QString m_currentBudget;
    int m_latest = 0;
    ExpenseMonth m_month;    // the month as read
    GridText::Rows m_rows;   // its items as they now stand
    ExpenseMonth::Figures m_figures;
    bool m_read = false;          // read whole
    bool m_demonstration = false; // the tutorial's March
    bool m_expenditureShown = false;
    bool m_hint = false;
    RepeatingItems m_repeating; // the list of the month's folder, as last read
};
