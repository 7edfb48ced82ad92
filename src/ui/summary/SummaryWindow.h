#pragma once

#include "core/printing/PrintPage.h"
#include "core/reports/SummaryReport.h"
#include "core/store/DataFolder.h"
#include "core/summary/SummaryComputation.h"
#include "core/summary/SummaryView.h"
#include "ui/kit/FrameSideCheck.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

#include <functional>

struct AppState;
class Clock;
class Grid;
class PrintJob;
class Prompter;
class QFrame;
class QLabel;
class QPushButton;

// The summary window: budget, spent and balance of the 50 categories in two halves,
// twelve month buttons above them and the totals with the verdict below. A month button
// shows the accumulated summary through that month and stores the month's ratio;
// cmdMonthOnly toggles to the month alone and back. Everything shown comes from
// SummaryComputation. Closing destroys it.
class SummaryWindow : public QWidget
{
    Q_OBJECT
public:
    // What the window needs from the frame.
    struct FrameSide
    {
        std::function<QString(int category)> categoryName; // the budget sheet's name cell
        std::function<QString(int category)> budgetText;   // the budget sheet's budget cell (December)
        std::function<bool()> nothingAssigned;              // the assigned budget is 0.00
        std::function<void()> saveCategoryNames;            // saves the names when namesDirty is 1

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"categoryName", bool(categoryName)},
                {"budgetText", bool(budgetText)},
                {"nothingAssigned", bool(nothingAssigned)},
                {"saveCategoryNames", bool(saveCategoryNames)},
            });
        }
    };

    // Size of the window in twips, for the frame's layout rule.
    static constexpr double WidthTwips = 11775;
    static constexpr double HeightTwips = 6990;
    static constexpr int Rows = 25;

    SummaryWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
        QWidget *parent = nullptr);

    // The load that showing the window runs. Runs once.
    void load();

    void showAccumulated(int k); // Command2(k - 1)
    void showMonthOnly(int k);   // cmdMonthOnly in the accumulated view
    void toggleMonthOnly();      // cmdMonthOnly
    void plot();                 // cmdPlot
    void printSummary();         // cmdPrint: the printout with its own document

    // The summary printout as the window shows it, into a print run's job.
    void printInto(PrintJob &job, int totalsSpentColumn, bool endDocument) const;
    SummaryReport::Sheet summarySheet() const;

    // The tutorial's canned March.
    void showDemoAccumulated();
    void showDemoMonthOnly();

    bool monthOnlyShown() const { return m_monthOnly; }

    QVector<QPushButton *> Command2; // month buttons, index 0 (January) .. 11
    QFrame *Line5;                   // yellow markers framing the month shown
    QFrame *Line6;
    QFrame *Shape2;                  // small white oval
    QPushButton *cmdMonthOnly;       // "March only" / "Accumulate"
    QPushButton *cmdPlot;            // "Graph"
    QPushButton *cmdPrint;
    QPushButton *cmdClose;           // "Cancel"
    Grid *Grid1;                     // names of categories 1..25
    Grid *Grid2;                     // budget, spent, balance of categories 1..25
    Grid *Grid4;                     // names of categories 26..50
    Grid *Grid3;                     // budget, spent, balance of categories 26..50
    QLabel *Label4;                  // heading over Grid1
    QLabel *Label5;                  // heading over Grid4
    QLabel *Label7;                  // vertical caption, left
    QLabel *Label8;                  // vertical caption, right
    QLabel *Label2;                  // "Totals through" / "Totals in"
    QLabel *lblMo;                   // month line, " March:"
    QLabel *lblBudget;               // total budget
    QLabel *lblSpent;                // total spent
    QLabel *lblBalance;              // total balance
    QFrame *Shape1;                  // sunken frame around the verdict row
    QLabel *Label1;                  // "Budget Performance:"
    QLabel *lblPercent;              // the over- or underrun in percent
    QLabel *lblRun;                  // "Overrun", "Underrun", "Perfect!"
    QLabel *Label6;                  // the ratio stored, never shown

signals:
    // The window was shown: the frame hides the budget sheet and the allowance panel.
    void opened();
    // The window closed outside the tutorial: the frame enables the Tutorial item and
    // the toolbar's Summary, Notebook and Calculator pictures, shows and enables the
    // budget sheet and the allowance panel, closes the graph and the help window.
    void closed();
    // The Tutorial menu item is switched (off at load).
    void tutorialItemEnabled(bool on);
    // The graph is (re)built from the stored ratios and shown at this left edge (twips);
    // a graph already open is closed first without clearing graphFromSummary.
    void showGraph(double left);
    // The graph is closed as its Cancel would.
    void closeGraph();
    void raiseHelp();
    void raiseTutorial();
    // Graph pressed in tutorial step 6: the graph's demonstration is shown.
    void tutorialGraphShown();
    void printed(const PrintPages &pages);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setUpGrids();
    void clearCells();
    void showView(const SummaryView &view);
    void showVerdict(const SummaryView &view);
    void markMonth(int k);
    void colourBalance(bool red);
    void colourVerdict(bool red);
    void setFigure(QLabel *label, const QString &text);
    Grid *amountGrid(int category) const;
    QString sourceDirectory() const;
    SummaryComputation::MissingFile missingFile() const;
    void loadMonthButtons();
    void tell(const QString &text);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
    QPixmap m_dot;           // System/dot.bmp
    SummaryView m_view;      // the view on screen
    bool m_monthOnly = false; // summaryView: month-only
    bool m_loaded = false;
};
