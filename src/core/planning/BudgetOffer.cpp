#include "core/planning/BudgetOffer.h"

#include "core/expenses/MonthNames.h"
#include "core/planning/BudgetFigures.h"
#include "core/planning/PlanningModel.h"
#include "core/store/Amount.h"
#include "core/planning/EntryRule.h"

QString BudgetOffer::choiceText(int category) const
{
    const QString name = m_model.name(category);
    return QString::number(category) + QStringLiteral("  ")
           + (isNew(category) ? QStringLiteral("(new category)") : name);
}

bool BudgetOffer::isNew(int category) const
{
    return m_model.name(category).trimmed().isEmpty();
}

int BudgetOffer::firstNew() const
{
    for (int category = 1; category <= PlanningModel::Categories; ++category)
        if (isNew(category))
            return category;
    return 1;
}

QString BudgetOffer::monthsText()
{
    // The settings may have moved on since the model last read them (the expense sheet
    // opens the next month); a budget change starts from the month they hold now.
    m_model.readPeriod();
    const int month = m_model.period().latestMonth;
    if (month == 0)
        return QString();
    const QString first = MonthNames::fullName(month - 1);
    return month == 12 ? first : first + QStringLiteral(" to ") + MonthNames::fullName(11);
}

BudgetOffer::Outcome BudgetOffer::apply(int category, const QString &amountText, const QString &newName)
{
    Outcome outcome;
    const bool named = !isNew(category);
    if (!named && newName.trimmed().isEmpty()) {
        outcome.message = nameMissingText();
        outcome.warning = true;
        outcome.nameMissing = true;
        return outcome;
    }

    // The budgets as the change would leave them; one that raises them beyond the
    // allowance is refused while the user can still lower it.
    const EntryRule::Entry entry = EntryRule::confirm(amountText);
    if (entry.taken() && entry.value >= 0 && category >= 1 && category <= PlanningModel::Categories) {
        GridText::Rows rows[2] = {m_model.rows(0), m_model.rows(1)};
        const BudgetFigures::GridRow at = BudgetFigures::gridRowOf(category);
        QStringList &row = rows[at.grid][at.row - 1];
        while (row.size() < 2)
            row << QString();
        row[1] = entry.text;
        const QString assigned = formatAmount(BudgetFigures::assignedByRow(rows[0], rows[1]), AmountForm::TwoDecimals);
        const double unassigned = BudgetFigures::unassigned(m_model.figures().allowance, assigned);
        if (unassigned < 0 && parseAmount(assigned) > parseAmount(m_model.figures().assigned)) {
            outcome.message = PlanningModel::overAssignmentText(formatAmount(unassigned, AmountForm::TwoDecimals));
            return outcome;
        }
    }

    const PlanningModel::EditOutcome edit = m_model.confirmOfferedBudget(category, amountText, named ? QString() : newName);
    if (!edit.accepted()) {
        outcome.message = edit.refusal;
        outcome.warning = true;
        return outcome;
    }
    outcome.applied = true;
    outcome.budgetAboveZero = edit.budgetAboveZero;
    outcome.message = edit.overAssignment; // budgets beyond the allowance already, lowered but not enough
    return outcome;
}

QString BudgetOffer::nameMissingText()
{
    return QStringLiteral("Please type a name for the new category.");
}
