#pragma once

#include "core/reports/ChartReport.h"
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <functional>
#include <optional>

struct AppState;
class Clock;
class PrintJob;
class Prompter;

// The income list, the summary and the bar graph of a print run or a CSV export, read
// from the files as their windows would open them, without making a window. A report
// that cannot be read tells the user why, naming the file, and gives nothing.
class ReportSheets
{
public:
    // What the reports read of the frame.
    struct FrameSide
    {
        std::function<QString(int category)> categoryName; // the budget sheet's name cell
        std::function<QString(int category)> budgetText;   // its budget cell as shown
        std::function<bool()> nothingAssigned;              // the assigned budget is 0.00

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"categoryName", bool(categoryName)},
                {"budgetText", bool(budgetText)},
                {"nothingAssigned", bool(nothingAssigned)},
            });
        }
    };

    ReportSheets(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side);

    std::optional<IncomeReport::Sheet> income();
    // The summary through the latest month; showing that month stores its ratio.
    std::optional<SummaryReport::Sheet> summary();
    std::optional<GraphReport::Sheet> graph();
    // The charts of the period to date and the whole budget.
    std::optional<ChartReport::Sheet> charts();

    // The printouts of a print run: false when the report could not be read (the user
    // has been told); the income list and the summary leave the document open.
    bool printIncome(PrintJob &job);
    bool printSummary(PrintJob &job, int totalsSpentColumn);
    bool printGraph(PrintJob &job);
    bool printCharts(PrintJob &job); // leaves the document open

private:
    bool records() const;
    QString directory() const;
    QString dateLine() const;
    void tell(const QString &text);

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
};
