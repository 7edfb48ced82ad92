#pragma once

#include "core/printing/PrintPage.h"
#include "core/reports/ChartReport.h"
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"
#include "core/reports/PrintRunPlan.h"
#include "core/store/DataFolder.h"
#include "ui/printing/PrintRun.h"
#include "ui/kit/FrameSideCheck.h"
#include "ui/kit/WindowId.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

struct AppState;
class Clock;
class PrintJob;
class Prompter;
class QCheckBox;
class QLabel;
class QPushButton;

// The print selection on the budget sheet: the user ticks the reports (the income
// list, the monthly budgets, the expenses month by month, the summary, the bar graph
// and the charts) and Print puts the ticked ones out as one print run, in that fixed order,
// each after the first on a new page. The budget sheet hosts the panel and keeps it;
// it is hidden except while the user chooses.
class PrintPanel : public QWidget
{
    Q_OBJECT
public:
    // What the panel asks of the frame. The print callbacks print their report into
    // the run's job without ending it (the graph's printout ends it, being the last);
    // they return false when the report could not be printed, after telling the user.
    struct FrameSide
    {
        std::function<void(const WindowIds &)> closeWindows;
        std::function<void(bool)> setFileMenuEnabled;
        std::function<bool(PrintJob &)> printIncome;                        // the income list
        std::function<bool(PrintJob &, int totalsSpentColumn)> printSummary; // the summary through the latest month
        std::function<bool(PrintJob &)> printGraph;                         // the bar graph
        std::function<bool(PrintJob &)> printCharts;                        // the charts
        std::function<QString(int category)> categoryName;                  // the budget sheet's name cell
        std::function<QString(int category)> budgetText;                    // its budget cell as shown
        // Save as CSV: the figures the income, summary and graph printouts would print,
        // or nothing when they could not be read (the user has been told).
        std::function<std::optional<IncomeReport::Sheet>()> incomeSheet;
        std::function<std::optional<SummaryReport::Sheet>()> summarySheet; // through the latest month
        std::function<std::optional<GraphReport::Sheet>()> graphSheet;
        std::function<std::optional<ChartReport::Sheet>()> chartSheet;
        // The folder for the CSV files, starting from the one used last; empty when the
        // user cancels. Unset: the standard folder dialog.
        std::function<QString(const QString &start)> chooseCsvFolder;
        std::function<PrintDestination()> printDestination; // where a print run's document goes

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"closeWindows", bool(closeWindows)},
                {"setFileMenuEnabled", bool(setFileMenuEnabled)},
                {"printIncome", bool(printIncome)},
                {"printSummary", bool(printSummary)},
                {"printGraph", bool(printGraph)},
                {"printCharts", bool(printCharts)},
                {"categoryName", bool(categoryName)},
                {"budgetText", bool(budgetText)},
                {"incomeSheet", bool(incomeSheet)},
                {"summarySheet", bool(summarySheet)},
                {"graphSheet", bool(graphSheet)},
                {"chartSheet", bool(chartSheet)},
                {"chooseCsvFolder", true}, // optional by design: unset, the standard folder dialog asks
                {"printDestination", bool(printDestination)},
            });
        }
    };

    static constexpr int Boxes = 6;
    static constexpr double WidthTwips = 2640; // the print row and Save as CSV beside it
    static constexpr double HeightTwips = 2255;
    static constexpr double LeftTwips = 20; // on the budget sheet
    static constexpr double TopTwips = 20;

    PrintPanel(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
               QWidget *parent = nullptr);

    // File > Print: closes the windows a run reuses, disables the File menu and shows
    // the panel with every box unticked.
    void open();
    void cancel(); // cmdCancelPrint and Esc
    void print();  // cmdPrnt: nothing while no box is ticked
    // cmdCsv: each ticked report as its own CSV file in a folder the user picks;
    // nothing while no box is ticked. An existing file is replaced only after a question.
    void saveCsv();

    // The tick of Income stays after the panel closed, until it is opened again.
    bool incomeTicked() const;

    // The reports ticked now (Summary only while its box is offered).
    PrintRunPlan plan() const;
    // How each report of a run is printed: the budget and expense lists from the
    // sheet's names and budgets as they stand now, the others through the frame.
    PrintRun::StepOf reportSteps();

    QLabel *Label6;                        // title bar
    QVector<QPointer<QCheckBox>> Check1;   // 0 Income, always there; 1..5 only while the panel is open
    QPushButton *cmdCancelPrint;
    QPushButton *cmdPrnt;
    QPushButton *cmdCsv;

signals:
    // A run put its document out (or failed: ok false, the user has been told).
    void printed(const PrintPages &pages, bool ok);

private:
    QCheckBox *makeBox(int index);
    void destroyBoxes();
    void close();
    QStringList sheetNames() const;
    QStringList sheetBudgets() const;
    QString runDirectory() const;
    QString runDateLine() const;
    // The file name and bytes of each ticked report; nothing when one could not be made
    // (the user has been told).
    std::optional<QVector<QPair<QString, QByteArray>>> csvFiles(const PrintRunPlan &ticked);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
};
