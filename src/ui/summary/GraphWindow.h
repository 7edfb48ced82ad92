#pragma once

#include "core/printing/PrintPage.h"
#include "core/reports/GraphReport.h"
#include "core/store/DataFolder.h"

#include <QVector>
#include <QWidget>

#include <optional>

struct AppState;
class Clock;
class PrintJob;
class Prompter;
class QFrame;
class QLabel;
class QPushButton;

// The performance bar graph: one bar per month for the ratio the summary stored in
// settings records 1 to 12, overruns rising red above the zero line, underruns hanging
// white below it, on a scale of 100 percent each way. Moving the mouse onto a bar shows
// its exact percentage. Rebuilt from the settings file at every load; closing destroys it.
class GraphWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr double WidthTwips = 5430;
    static constexpr double HeightTwips = 4890;
    static constexpr double TopTwips = 600;
    static constexpr double DefaultLeftTwips = 660;   // the summary's Graph button
    static constexpr double RebuildLeftTwips = 2100;  // a month change in the summary
    static constexpr double TutorialLeftTwips = 4000; // the tutorial strip's Graph button

    GraphWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock,
          QWidget *parent = nullptr);

    // Puts the window at this left edge and top 600, loads it and shows it. With the help
    // window open the graph stands at the left edge and the help window comes forward.
    void openAt(double leftTwips);
    void load(); // runs once

    // The tutorial's graph: January 25, February 15 and March about 24.7 percent
    // (March an overrun), the other months hidden, Print off; the tutorial is told.
    void showTutorialBars();

    // Closes the window for the summary's rebuild after a month change: graphFromSummary stays.
    void closeForRebuild();

    void printGraph(); // cmdPrint: the printout as its own document
    // The printout into a print run's job; it ends the document. False (after telling
    // the user) when the stored ratios could not be read: nothing is printed then.
    bool printInto(PrintJob &job);
    // What the printout shows; nothing when the stored ratios could not be read.
    std::optional<GraphReport::Sheet> graphSheet();

    // Mouse over element e of Label2 (0..25), or over the background (-1).
    void hover(int element);

    QFrame *Shape1;             // the plot area
    QVector<QFrame *> Line1;    // 0..12 month ticks, 13..23 scale ticks (18 the zero line)
    QLabel *Label1;             // the month axis
    QVector<QLabel *> Label2;   // 0, 1 legends; 2 year; 3..13 scale; 14..25 the bars of January..December
    QLabel *Label3;             // the value shown on hover
    QLabel *Label4;             // the hint
    QPushButton *cmdPrint;
    QPushButton *cmdCancel;

signals:
    // The Tutorial menu item is switched (off at load, on at a close outside the tutorial).
    void tutorialItemEnabled(bool on);
    void raiseHelp();
    // The tutorial's bars are shown: its graph demonstration is done.
    void tutorialGraphShown();
    void printed(const PrintPages &pages);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QLabel *arrayLabel(int index);
    std::optional<GraphReport::Sheet> readSheet(bool tellFailure);
    QStringList readRatios(bool tellFailure);
    void placeBar(int m, double top, double height, bool overrun);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    bool m_loaded = false;
    bool m_rebuilding = false;
};
