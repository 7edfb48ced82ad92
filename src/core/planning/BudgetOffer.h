#pragma once

#include <QString>

class PlanningModel;

// A monthly figure worked out elsewhere (a calculator's monthly payment or saving)
// offered as one category's budget. It is applied through the planning model's own
// budget change, so it does what typing the amount into the category's budget cell
// does: the "0.00" entry rule, the category file and, while the period runs, the
// monthly budget file from the latest month to December as one change. One thing is
// stricter than the sheet: an amount that would raise the budgets beyond the allowance
// is refused with the sheet's over-assignment message before anything changes.
class BudgetOffer
{
public:
    explicit BudgetOffer(PlanningModel &model) : m_model(model) {}

    // How a category (1 to 50) is offered: "3  Car loan", or "3  (new category)" while
    // its row has no name.
    QString choiceText(int category) const;
    // Its row has no name yet: the offer gives it one.
    bool isNew(int category) const;
    // The first category without a name, or 1 when every row has one.
    int firstNew() const;

    // The months the budget applies in while the period runs, from the latest month
    // to December ("May to December", "December"); empty while no period runs. Read
    // from the settings as they stand, as the budget change itself reads them.
    QString monthsText();

    struct Outcome
    {
        bool applied = false;
        QString message;      // why it was refused; once applied, a message still due (else empty)
        bool warning = false; // the message carries the exclamation icon
        bool budgetAboveZero = false; // applied, and the category is now in use
        bool nameMissing = false;     // refused: a new category was given no name
    };
    // Applies `amountText` as the category's budget; a new category takes `newName`.
    Outcome apply(int category, const QString &amountText, const QString &newName);

private:
    static QString nameMissingText();

    PlanningModel &m_model;
};
