#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One transaction of a bank statement as a reader found it.
struct StatementTransaction
{
    QDate date;
    QString payee;     // cleaned: one line of Windows-1252 text (StatementText::cleanPayee)
    qint64 cents = 0;  // negative: money going out
    QString exactAmount; // the file's amount in full when `cents` is it rounded ("115.8331"), else empty
    QString fitId;     // the bank's own id (OFX FITID); empty for QIF and CSV
    QString account;   // the statement's account, where the file names one
    int line = 0;      // where the transaction starts in the file (1 = first line)
    QString id;        // the identity that tells it in a later import (TransactionId)
};

// A transaction the reader could not take, and why: nothing of it is guessed.
struct StatementProblem
{
    int line = 0;
    QString reason; // "the amount \"12,3x\" is not a number"

    // "Line 12: the amount "12,3x" is not a number."
    QString text() const;
};

// What a reader gives: the transactions it could read, the ones it could not, or, for
// a file that is no statement at all, only `error` (naming the file and where).
struct Statement
{
    QList<StatementTransaction> transactions;
    QList<StatementProblem> problems;
    int investments = 0;   // investment transactions: no spending, left out
    QString undecidedDate; // a date of a QIF file that reads day first and month first
                           // alike, when no date of the file tells its order; else empty
    QString error;

    bool ok() const { return error.isEmpty(); }

    // One line on what the file holds that the review does not list, and why: "3
    // transactions of the file are left out: 2 investments, not spending; 1 that could
    // not be read (listed below)." Rounded amounts are counted there too.
    QString leftOutText() const;
};
