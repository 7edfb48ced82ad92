#include "ui/printing/PrintRun.h"

#include "core/printing/PrintJob.h"
#include "ui/printing/PrintOutput.h"
#include "ui/shell/Prompter.h"

PrintRun::PrintRun(const DataFolder &folder, Prompter &prompter) : m_folder(folder), m_prompter(prompter)
{
}

bool PrintRun::run(const PrintRunPlan &plan, const StepOf &stepOf)
{
    m_pages.clear();
    m_result = PrintResult();
    if (plan.isEmpty())
        return true;

    PrintOutput output(m_folder);
    PrintJob job(output.metrics(), output.printableArea());
    // Every document a report ends belongs to the run: they are gathered and go out
    // together once the last report is done.
    PrintPages gathered;
    job.setSink([&gathered](const PrintPages &pages) { gathered += pages; });

    if (const std::optional<PrintRunPlan::Failure> failure = plan.run(job, stepOf)) {
        QString text = QStringLiteral("The print run was stopped: %1 could not be printed.")
                           .arg(PrintRunPlan::reportName(failure->report));
        if (!failure->reason.isEmpty())
            text += QLatin1Char('\n') + failure->reason;
        text += QStringLiteral("\nNothing was printed.");
        m_result.message = text;
        m_prompter.tell(text, Prompter::appTitle(), Prompter::Icon::Exclamation);
        return false;
    }

    m_pages = gathered;
    if (m_pages.isEmpty())
        return true;
    m_result = output.print(m_pages);
    if (!m_result.message.isEmpty())
        m_prompter.tell(m_result.message, Prompter::appTitle(),
                        m_result.ok ? Prompter::Icon::Information : Prompter::Icon::Critical);
    return m_result.ok;
}
