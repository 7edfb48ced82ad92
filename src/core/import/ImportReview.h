#pragma once

#include "core/import/ImportContext.h"
#include "core/import/Statement.h"

#include <QList>
#include <QString>

// The transactions of a statement as the user reviews them before the import: which
// are ticked, why the others are not, and the category each goes to. Spending in the
// month open for entries is ticked when it has a category; money coming in,
// transactions of other months and ones imported before are never ticked. Spending the
// open month holds already (an item of the same amount and payee, however it got
// there), and, while imported.dat cannot be read, all other spending, is left unticked
// for the user to tick.
class ImportReview
{
public:
    enum class Reason {
        None,          // spending of the open month: may be ticked
        Credit,        // money coming in
        OtherMonth,    // not in the month open for entries
        Imported,      // imported before
        AlreadyHeld,   // an item of the open month holds it already; may be ticked by hand
        Repeating,     // a repeating item entered in the open month holds it; may be ticked by hand
        Unchecked,     // the ids imported before could not be read; may be ticked by hand
    };

    struct Row
    {
        StatementTransaction transaction;
        int category = 0; // 1..50, 0 none
        bool ticked = false;
        Reason reason = Reason::None;
        int heldIn = 0;   // AlreadyHeld, Repeating: the category whose item holds it
    };

    // Sets the transactions' ids and suggests each one's category.
    ImportReview(QList<StatementTransaction> transactions, const ImportContext &context);

    const QList<Row> &rows() const { return m_rows; }
    const ImportContext &context() const { return m_context; }

    // Why the row is not ticked, in the program's words ("Money coming in", "Not in
    // March", "Imported before", "Already in Food, March", "Entered as a repeating item",
    // "Could not check whether it was imported before"), or "Choose a category" while it has none; empty for a row
    // that is ticked as a matter of course.
    QString reasonText(int row) const;

    // Whether the row may take a category, and with one be ticked: spending of the open
    // month, also what it holds already or could not be checked.
    bool open(int row) const;

    // Gives the row a category (0: none), and with it the rows of the same payee that
    // have none. A spending row of the open month is ticked when it gets one and
    // unticked when it loses it. False for a category that cannot take items.
    bool setCategory(int row, int category);

    // Ticks or unticks an open row that has a category; false for any other row.
    bool setTicked(int row, bool ticked);

    int tickedCount() const;

private:
    void markHeld();

    ImportContext m_context;
    QList<Row> m_rows;
};
