#pragma once

#include "core/import/ImportReview.h"
#include "core/import/Statement.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The review of a statement before the import: one row per transaction with its tick,
// date, payee, amount, category and the reason it cannot be ticked; below, the lines
// the reader could not take. The category cell edits with a list of the categories
// that can take items (F2 or a double click); Space ticks a row.
class ImportReviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { TickColumn, DateColumn, PayeeColumn, AmountColumn, CategoryColumn, ReasonColumn };

    ImportReviewDialog(ImportReview &review, const QList<StatementProblem> &problems, const QString &fileName,
                       QWidget *parent = nullptr);

    QTableWidget *tblTransactions = nullptr;
    QLabel *lblTicked = nullptr;        // how many rows are ticked
    QLabel *lblProblems = nullptr;      // caption of the list below
    QListWidget *lstProblems = nullptr; // lines that could not be read, with their reasons
    QPushButton *cmdImport = nullptr;
    QPushButton *cmdCancel = nullptr;

signals:
    // Import was pressed; the dialog stays open until the import is done (accept()).
    void importRequested();

private:
    void showRow(int row);
    void showTicked();
    void itemChanged(int row, int column);

    ImportReview &m_review;
    bool m_showing = false; // the dialog itself is filling the table
};
