#include "ui/calculators/CalculatorController.h"

#include "ui/calculators/CalculatorWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"

#include <QComboBox>
#include <QMdiArea>

CalculatorController::CalculatorController(AppState &state, Prompter &prompter, Clock &clock, QMdiArea *area,
                                           std::function<PlanningModel &()> planning, UseAsBudget::FrameSide budgetSide,
                                           QObject *parent)
    : QObject(parent), m_state(state), m_prompter(prompter), m_clock(clock), m_area(area),
      m_planning(std::move(planning)), m_budgetSide(std::move(budgetSide))
{
}

void CalculatorController::planningMenuOpened()
{
    // Only the calculators' own state: the expense sheet, the summary, help and the
    // income sheet may stay open behind the menu and keep theirs.
    m_state.calculatorKind = 0;
    closeDialog();
}

void CalculatorController::open(int kind)
{
    closeDialog(); // always start from the design state
    m_state.calculatorKind = kind;
    auto *dialog = new CalculatorWindow(m_state, m_prompter, m_clock, m_values);
    m_dialog = dialog;
    connect(dialog, &CalculatorWindow::closed, this, &CalculatorController::dialogClosed);
    connect(dialog, &CalculatorWindow::useAsBudget, this, &CalculatorController::openUseAsBudget);
    ChildWindow::add(m_area, dialog, ChildWindow::Border::Tool);
    emit tutorialItemEnabled(false);
    ChildWindow::show(dialog);
    dialog->setUp(kind);
}

CalculatorWindow *CalculatorController::dialog() const
{
    return m_dialog;
}

void CalculatorController::closeDialog()
{
    if (m_dialog)
        ChildWindow::frameOf(m_dialog)->close();
}

void CalculatorController::openUseAsBudget(const QString &amount)
{
    if (!m_dialog || m_budgetWindow)
        return;
    auto *window = new UseAsBudget(m_prompter, m_planning(), m_budgetSide, amount);
    m_budgetWindow = window;
    ChildWindow::add(m_area, window, ChildWindow::Border::Tool);
    // Over the calculator, which waits for it: its figure cannot change meanwhile.
    const QPointer<CalculatorWindow> dialog = m_dialog;
    dialog->setEnabled(false);
    connect(window, &UseAsBudget::closed, this, [dialog] {
        if (!dialog)
            return;
        dialog->setEnabled(true);
        dialog->cmdUseBudget->setFocus();
    });
    // Below the calculator's result, which stays in sight.
    ChildWindow::place(window, ChildWindow::leftTwips(dialog) + 300, ChildWindow::topTwips(dialog) + 2300);
    ChildWindow::show(window);
    window->cboCategory->setFocus();
}

void CalculatorController::dialogClosed()
{
    // Use as Budget goes with the calculator it stands over.
    if (m_budgetWindow)
        ChildWindow::frameOf(m_budgetWindow)->close();
    m_dialog = nullptr;
    m_state.calculatorKind = 0;
    emit tutorialItemEnabled(true);
}
