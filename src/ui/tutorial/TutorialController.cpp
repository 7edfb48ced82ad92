/*
 * Keeps AppState::tutorialStep: begin and stop set fixed steps. report asks TutorialSteps::after
 * for the move from the current step, and then, while a window is attached, turns on its Next
 * button and raises the window as the move says.
 */
#include "ui/tutorial/TutorialController.h"

#include "ui/kit/AppState.h"
#include "ui/tutorial/TutorialWindow.h"

TutorialController::TutorialController(AppState &state) : m_state(state)
{
}

void TutorialController::attach(TutorialWindow *window)
{
    m_window = window;
}

void TutorialController::begin()
{
    moveTo(int(TutorialStep::AwaitingIncome));
}

void TutorialController::stop()
{
    moveTo(int(TutorialStep::Off));
}

void TutorialController::report(TutorialSteps::Report report)
{
    const std::optional<TutorialSteps::Move> move = TutorialSteps::after(int(m_state.tutorialStep), report);
    if (!move)
        return;
    moveTo(move->step);
    // QPointer reads as null once the attached window is destroyed, so the step still moves with
    // no window to update.
    if (!m_window)
        return;
    if (move->nextOn)
        m_window->enableNext();
    if (move->toFront)
        m_window->bringToFront();
}

void TutorialController::moveTo(int step)
{
    m_state.tutorialStep = TutorialStep(step);
}
