#pragma once

#include "core/tutorial/TutorialSteps.h"

#include <QPointer>

struct AppState;
class TutorialWindow;

// The one owner of the tutorial's step (AppState::tutorialStep); everyone else only reads
// it. The tutorial window starts, starts over and ends the run; the windows that take
// part report their demonstrations through the frame, and the controller moves to the
// step TutorialSteps gives, turns on "Next >>" and brings the tutorial window forward.
class TutorialController
{
public:
    explicit TutorialController(AppState &state);

    // The window that shows the pages; its "Next >>" and its place in front follow the
    // reports while it is open.
    void attach(TutorialWindow *window);

    void begin(); // step 1: the start and "<< Start Over"
    void stop();  // step 0: the end
    // A demonstration is done; a report out of turn changes nothing.
    void report(TutorialSteps::Report report);

private:
    void moveTo(int step);

    AppState &m_state;
    QPointer<TutorialWindow> m_window;
};
