/*
 * Lays out the print panel's ticked reports on one PrintJob and puts them out through the
 * PrintOutput chosen when the run is made. layOut gathers into m_pages every document the job's
 * sink receives, and putOut paints those pages. run resets the result, calls both, and tells the
 * user when a report failed or when the output has a message. pages() and result() keep the last
 * run's outcome until the next run.
 */
#include "ui/printing/PrintRun.h"

#include "core/printing/PrintJob.h"
#include "ui/printing/PrintOutput.h"
#include "ui/kit/Prompter.h"

PrintRun::PrintRun(const DataFolder &folder, Prompter &prompter, const PrintDestination &destination)
    : m_prompter(prompter), m_output(std::make_unique<PrintOutput>(folder, destination))
{
}

PrintRun::~PrintRun() = default;

std::optional<PrintRunPlan::Failure> PrintRun::layOut(const PrintRunPlan &plan, const StepOf &stepOf)
{
    // Cleared first, so a failed layout leaves no pages from an earlier run behind.
    m_pages.clear();
    PrintJob job(m_output->metrics(), m_output->printableArea());
    // Every document a report ends belongs to the run: they are gathered and go out
    // together once the last report is done.
    PrintPages gathered;
    job.setSink([&gathered](const PrintPages &pages) { gathered += pages; });
    if (std::optional<PrintRunPlan::Failure> failure = plan.run(job, stepOf))
        return failure; // what was laid out is dropped with the job
    // Reached only when every step succeeded; a stopped run keeps m_pages empty.
    m_pages = std::move(gathered);
    return std::nullopt;
}

PrintResult PrintRun::putOut()
{
    return m_output->print(m_pages);
}

bool PrintRun::run(const PrintRunPlan &plan, const StepOf &stepOf)
{
    // Reset before the empty check, so an empty plan also leaves an empty result.
    m_result = PrintResult();
    if (plan.isEmpty())
        return true;

    if (const std::optional<PrintRunPlan::Failure> failure = layOut(plan, stepOf)) {
        // The message reads "The print run was stopped: <report> could not be printed.", then the
        // reason on its own line when there is one, then "Nothing was printed."
        QString text = QStringLiteral("The print run was stopped: %1 could not be printed.")
                           .arg(PrintRunPlan::reportName(failure->report));
        if (!failure->reason.isEmpty())
            text += QLatin1Char('\n') + failure->reason;
        text += QStringLiteral("\nNothing was printed.");
        m_result.message = text;
        m_prompter.tell(text, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }
    // If the reports ended no document, nothing is put out, and that counts as success.
    if (m_pages.isEmpty())
        return true;

    m_result = putOut();
    // An empty output message shows no box; otherwise the icon follows ok.
    if (!m_result.message.isEmpty())
        m_prompter.tell(m_result.message, Prompter::appTitle(),
                        m_result.ok ? Prompter::Icon::Information : Prompter::Icon::Critical);
    return m_result.ok;
}
