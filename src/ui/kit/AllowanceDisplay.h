#pragma once

#include <QString>

// The three amounts of budget planning as the allowance panel shows them: the monthly
// allowance, the assigned budget and the unassigned budget (always the allowance less
// the assigned budget). Outside the tutorial they are the planning model's figures;
// the tutorial shows its example figures through the setters, which change nothing
// but the panel, until the model's figures change again.
class AllowanceDisplay
{
public:
    virtual ~AllowanceDisplay() = default;

    virtual QString allowanceText() const = 0;
    virtual QString assignedText() const = 0;
    virtual QString unassignedText() const = 0;
    // Example figures; each setter also shows the unassigned budget anew.
    virtual void setAllowanceText(const QString &text) = 0;
    virtual void setAssignedText(const QString &text) = 0;
    // Clear All and New Budget Period together.
    virtual void setPeriodButtonsEnabled(bool on) = 0;
    // Typing on the sheet enables the panel again.
    virtual void setPanelEnabled(bool on) = 0;
};
