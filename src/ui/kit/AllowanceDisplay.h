#pragma once

#include <QString>

// The three amounts of budget planning as the allowance panel shows them: the monthly
// allowance, the assigned budget and the unassigned budget (always the allowance less
// the assigned budget). The budget sheet and the category buttons read and set them
// through this, without knowing the panel.
class AllowanceDisplay
{
public:
    virtual ~AllowanceDisplay() = default;

    // The message when the budgets exceed the allowance (an unassigned amount below 0).
    static QString overAssignmentText(const QString &unassigned);

    virtual QString allowanceText() const = 0;
    virtual QString assignedText() const = 0;
    virtual QString unassignedText() const = 0;
    // Each setter also shows the unassigned budget anew.
    virtual void setAllowanceText(const QString &text) = 0;
    virtual void setAssignedText(const QString &text) = 0;
    // Clear All and New Budget Period together.
    virtual void setPeriodButtonsEnabled(bool on) = 0;
    // Typing on the sheet enables the panel again.
    virtual void setPanelEnabled(bool on) = 0;
};
