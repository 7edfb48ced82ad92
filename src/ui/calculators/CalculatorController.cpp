#include "ui/calculators/CalculatorController.h"

#include "ui/calculators/Retire.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"

#include <QMdiArea>

CalculatorController::CalculatorController(AppState &state, Prompter &prompter, Clock &clock, QMdiArea *area,
                                           QObject *parent)
    : QObject(parent), m_state(state), m_prompter(prompter), m_clock(clock), m_area(area)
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
    auto *dialog = new Retire(m_state, m_prompter, m_clock, m_values);
    m_dialog = dialog;
    connect(dialog, &Retire::closed, this, &CalculatorController::dialogClosed);
    ChildWindow::add(m_area, dialog, ChildWindow::Border::Tool);
    emit tutorialItemEnabled(false);
    ChildWindow::show(dialog);
    dialog->setUp(kind);
}

Retire *CalculatorController::dialog() const
{
    return m_dialog;
}

void CalculatorController::closeDialog()
{
    if (m_dialog)
        ChildWindow::frameOf(m_dialog)->close();
}

void CalculatorController::dialogClosed()
{
    m_dialog = nullptr;
    m_state.calculatorKind = 0;
    emit tutorialItemEnabled(true);
}
