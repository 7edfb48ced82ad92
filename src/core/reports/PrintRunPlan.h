#pragma once

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class PrintJob;

// The reports of one print run: which are ticked, the fixed order they print in, and
// the run itself on one print job, each report after the first on a new page and one
// document at the end.
class PrintRunPlan
{
public:
    enum class Report { Income, Budgets, Expenses, Summary, Bargraph, Charts };
    static constexpr int ReportCount = 6;

    // Prints one report on the job; nothing when it printed, otherwise why it could not
    // (an empty reason: the user has already been told).
    using Step = std::function<std::optional<QString>(PrintJob &job)>;

    struct Failure
    {
        Report report;
        QString reason;
    };

    void tick(Report report, bool on);
    bool isTicked(Report report) const;
    bool isEmpty() const;
    QList<Report> reports() const; // the ticked ones, Income first, Charts last

    // How a report is named in a message: "the income list", "the bar graph", ...
    static QString reportName(Report report);

    // Prints the ticked reports in order through stepOf(report) and ends the document.
    // A report that ends the document itself (the bar graph does) is followed by nothing
    // more. At the first report that fails the run stops with the document left open;
    // the caller drops what was printed.
    std::optional<Failure> run(PrintJob &job, const std::function<Step(Report)> &stepOf) const;

private:
    std::array<bool, ReportCount> m_ticked{};
};
