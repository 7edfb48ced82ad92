#pragma once

#include <QWidget>

struct AppState;
class QPushButton;

// The tutorial's strip over the summary's own month-only and Graph buttons: "March only"
// toggles the summary between its two canned views, "Graph" starts the graph demonstration.
class SummaryTutorialStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr double WidthTwips = 2475;
    static constexpr double HeightTwips = 255;

    explicit SummaryTutorialStrip(AppState &state, QWidget *parent = nullptr);

    QPushButton *cmdMarchOnly;
    QPushButton *cmdGraph;

signals:
    void showDemoAccumulated(); // the summary's accumulated March
    void showDemoMonthOnly();   // the summary's March alone
    void tutorialNextEnabled();
    void graphWanted();         // the graph at left 4000 with the tutorial's bars

private:
    void marchOnlyClicked();

    AppState &m_state;
};
