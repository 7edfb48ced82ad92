/*
 * A two-button strip over the summary for the tutorial. "March only" switches between the
 * summary's two fixed demo views, and the shared AppState's tutorialMonthOnlyToggle remembers
 * which comes next. "Graph" passes its click on as graphWanted. While the month-only view shows,
 * Graph is off and the button reads "Accumulate". Going back to the accumulated view turns Graph
 * on and enables the tutorial's next step.
 */
#include "ui/summary/SummaryTutorialStrip.h"

#include "ui/kit/AppState.h"
#include "ui/kit/Look.h"
#include "ui/kit/Twips.h"

#include <QPushButton>

SummaryTutorialStrip::SummaryTutorialStrip(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("TutPic2"));
    setAccessibleName(QStringLiteral("Tutorial summary buttons"));
    setFixedSize(Twips::toPx(WidthTwips), Twips::toPx(HeightTwips));
    const QFont font = Look::arial(false, 7.5);
    cmdMarchOnly = Look::button(this, QStringLiteral("cmdMarchOnly"), QStringLiteral("March only"),
                                Twips::rect(0, 0, 1515, 255), font);
    connect(cmdMarchOnly, &QPushButton::clicked, this, &SummaryTutorialStrip::marchOnlyClicked);
    cmdGraph = Look::button(this, QStringLiteral("cmdGraph"), QStringLiteral("Graph"), Twips::rect(1710, 0, 780, 255), font);
    cmdGraph->setAccessibleName(QStringLiteral("Show the performance graph"));
    connect(cmdGraph, &QPushButton::clicked, this, &SummaryTutorialStrip::graphWanted);
}

void SummaryTutorialStrip::marchOnlyClicked()
{
    // 0 means the next click shows the accumulated view; each branch stores the other value, so
    // clicks alternate.
    if (m_state.tutorialMonthOnlyToggle == 0) {
        emit showDemoAccumulated();
        cmdMarchOnly->setText(QStringLiteral("March only"));
        cmdGraph->setEnabled(true);
        emit tutorialNextEnabled();
        m_state.tutorialMonthOnlyToggle = 1;
    } else {
        emit showDemoMonthOnly();
        cmdMarchOnly->setText(QStringLiteral("Accumulate"));
        cmdGraph->setEnabled(false);
        m_state.tutorialMonthOnlyToggle = 0;
    }
}
