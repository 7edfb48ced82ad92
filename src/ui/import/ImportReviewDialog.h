#pragma once

#include "core/import/ImportReview.h"
#include "core/import/Statement.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The review of a statement before the import: above, one line on what the file holds
// that is not listed and why; one row per transaction with its tick, date, payee,
// amount (with the file's own where it was rounded), category and the reason it is not
// ticked; below, the lines the reader could not take. The category cell edits with a
// list of the categories that can take items (F2 or a double click); Space ticks a row.
class ImportReviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { TickColumn, DateColumn, PayeeColumn, AmountColumn, CategoryColumn, ReasonColumn };

    // `statement` is what the review's transactions were read from.
    ImportReviewDialog(ImportReview &review, const Statement &statement, const QString &fileName,
                       QWidget *parent = nullptr);

    QLabel *lblLeftOut = nullptr;       // what the file holds that is not listed, and why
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
