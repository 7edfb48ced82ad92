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
    QString error;

    bool ok() const { return error.isEmpty(); }
};
