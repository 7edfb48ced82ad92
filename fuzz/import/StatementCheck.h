#pragma once

#include "core/import/Statement.h"
#include "core/import/StatementAmount.h"

#include <cstdlib>

// What every reader promises of what it gives, whatever the bytes: transactions with a
// date, a payee of one clean line and an amount a sheet holds; problems and errors
// that say something.
inline void checkStatement(const Statement &statement)
{
    if (!statement.ok() && (!statement.transactions.isEmpty() || !statement.problems.isEmpty()))
        std::abort();
    for (const StatementTransaction &t : statement.transactions) {
        if (!t.date.isValid() || t.payee.isEmpty() || t.payee != t.payee.simplified())
            std::abort();
        if (t.cents > StatementAmount::LimitCents || t.cents < -StatementAmount::LimitCents || t.line < 1)
            std::abort();
    }
    for (const StatementProblem &p : statement.problems)
        if (p.reason.isEmpty() || p.line < 0)
            std::abort();
}
