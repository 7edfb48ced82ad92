/*
 * Keeps one flag per report in an array indexed by the enum's value and runs the ticked reports in
 * enum order. run asks stepOf for each report's Step, separates reports with a new page while the
 * job is still open, stops at the first failure and otherwise ends the document.
 */
#include "core/reports/PrintRunPlan.h"

#include "core/printing/PrintJob.h"

void PrintRunPlan::tick(Report report, bool on)
{
    m_ticked[size_t(report)] = on;
}

bool PrintRunPlan::isTicked(Report report) const
{
    return m_ticked[size_t(report)];
}

bool PrintRunPlan::isEmpty() const
{
    return reports().isEmpty();
}

QList<PrintRunPlan::Report> PrintRunPlan::reports() const
{
    QList<Report> ticked;
    for (int i = 0; i < ReportCount; ++i)
        if (m_ticked[size_t(i)])
            ticked << Report(i);
    return ticked;
}

QString PrintRunPlan::reportName(Report report)
{
    switch (report) {
    case Report::Income:
        return QStringLiteral("the income list");
    case Report::Budgets:
        return QStringLiteral("the monthly budget list");
    case Report::Expenses:
        return QStringLiteral("the expense list");
    case Report::Summary:
        return QStringLiteral("the summary");
    case Report::Bargraph:
        return QStringLiteral("the bar graph");
    case Report::Charts:
        return QStringLiteral("the charts");
    }
    return QString();
}

std::optional<PrintRunPlan::Failure> PrintRunPlan::run(PrintJob &job, const std::function<Step(Report)> &stepOf) const
{
    bool first = true;
    for (Report report : reports()) {
        // A report that ended the document leaves the job closed; the next one opens a
        // new document on a page of its own, which the caller puts behind the first.
        if (!first && job.isOpen())
            job.newPage();
        first = false;
        // A missing stepOf, or an empty Step it returns, counts as a report that cannot be
        // printed.
        const Step step = stepOf ? stepOf(report) : Step();
        if (!step)
            return Failure{report, QStringLiteral("It cannot be printed here.")};
        // Any reason, even an empty one, stops the run.
        if (std::optional<QString> reason = step(job))
            return Failure{report, *reason};
    }
    job.endDocument();
    return std::nullopt;
}
