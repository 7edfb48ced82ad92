#pragma once

#include "core/calculators/CalculatorValues.h"
#include "ui/calculators/UseAsBudget.h"

#include <QObject>
#include <QPointer>

#include <functional>

struct AppState;
class Clock;
class PlanningModel;
class Prompter;
class QMdiArea;
class CalculatorWindow;

// Runs the Planning menu's calculators: builds the dialog for the calculator chosen,
// closes it, and keeps the calculators' working values for the whole run; opens Use as
// Budget over the dialog, which goes with it. The main frame owns one instance.
class CalculatorController : public QObject
{
    Q_OBJECT
public:
    // `planning` gives the planning model once the budget sheet has loaded it.
    CalculatorController(AppState &state, Prompter &prompter, Clock &clock, QMdiArea *area,
                         std::function<PlanningModel &()> planning, UseAsBudget::FrameSide budgetSide,
                         QObject *parent = nullptr);

    // The Planning menu is about to show: forgets the calculator chosen last and closes
    // an open dialog; the other windows' state stays as it is.
    void planningMenuOpened();

    // Opens the dialog for a calculator (1 to 6), built afresh.
    void open(int kind);

    // Closes the dialog when it is open (the tutorial start and the menu use this).
    void closeDialog();

    CalculatorWindow *dialog() const; // the open dialog, or null
    const CalculatorValues &values() const { return m_values; }

signals:
    // The Tutorial menu item is off while the dialog exists.
    void tutorialItemEnabled(bool enabled);

private:
    void dialogClosed();
    void openUseAsBudget(const QString &amount);

    AppState &m_state;
    Prompter &m_prompter;
    Clock &m_clock;
    QMdiArea *m_area;
    std::function<PlanningModel &()> m_planning;
    UseAsBudget::FrameSide m_budgetSide;
    CalculatorValues m_values;
    QPointer<CalculatorWindow> m_dialog;
    QPointer<UseAsBudget> m_budgetWindow;
};
