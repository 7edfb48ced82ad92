/*
 * Gives reports one PrintJob, made on first use. Every document a report ends goes straight to the
 * output through send, which keeps the result and tells the user any message it carries.
 */
#include "ui/printing/Printer.h"

#include "ui/printing/PrintOutput.h"
#include "ui/kit/Prompter.h"

Printer::Printer(const DataFolder &folder, Prompter &prompter, const PrintDestination &destination)
    : m_folder(folder), m_prompter(prompter), m_destination(destination)
{
}

Printer::~Printer() = default;

PrintJob &Printer::job()
{
    // The output and the job are made once; every later call returns the same job.
    if (!m_job) {
        m_output = std::make_unique<PrintOutput>(m_folder, m_destination);
        m_job = std::make_unique<PrintJob>(m_output->metrics(), m_output->printableArea());
        m_job->setSink([this](const PrintPages &pages) { send(pages); });
    }
    return *m_job;
}

void Printer::send(const PrintPages &pages)
{
    m_lastResult = m_output->print(pages);
    if (!m_lastResult.message.isEmpty())
        m_prompter.tell(m_lastResult.message, Prompter::appTitle(),
                        m_lastResult.ok ? Prompter::Icon::Information : Prompter::Icon::Critical);
}
