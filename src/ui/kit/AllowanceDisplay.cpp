/*
 * Builds the warning shown when the assigned budgets exceed the allowance, taking the amount from
 * the parsed unassigned text through BudgetFigures::overAssignment.
 */
#include "ui/kit/AllowanceDisplay.h"

#include "core/planning/BudgetFigures.h"
#include "core/store/Amount.h"

QString AllowanceDisplay::overAssignmentText(const QString &unassigned)
{
    return QStringLiteral("The assigned budgets exeed the Allowance! Please reduce budget by $")
           + BudgetFigures::overAssignment(parseAmount(unassigned))
           + QStringLiteral(", or increase your Monthly Income by that amount.");
}
