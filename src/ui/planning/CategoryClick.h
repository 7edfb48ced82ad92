#pragma once

#include <QString>

class MDIbudget;

// The click on a category button beside the budget sheet: it checks that the budgets
// are fully assigned, marks the category's row, initiates the budget period on the
// first click of a period and opens the expense sheet on the category's latest month.
class CategoryClick
{
public:
    explicit CategoryClick(MDIbudget &frame);

    // Category button n (1 to 50).
    void categoryButtonClick(int n);

    static QString noBudgetsText();
    static QString overAssignedText(double unassigned);
    static QString incompleteText();
    static QString initiationQuestion(int monthIndex);

private:
    bool initiatePeriod();
    void placeExpenseSheet(int n);
    void setMenuEnabled(const char *name, bool on);
    void setToolbarEnabled(bool on);

    MDIbudget &m_frame;
};
