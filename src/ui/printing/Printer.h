#pragma once

#include "core/printing/PrintJob.h"
#include "core/store/DataFolder.h"
#include "ui/printing/PrintOutput.h"
#include "ui/printing/PrintResult.h"

#include <memory>

class Prompter;

// The program's printer. Reports draw on job(); each document they end goes out through
// PrintOutput, and the user is told where a PDF was saved or what failed.
class Printer
{
public:
    Printer(const DataFolder &folder, Prompter &prompter,
            const PrintDestination &destination = PrintDestination::asConfigured());
    ~Printer();

    PrintJob &job(); // the output is chosen on first use
    const PrintResult &lastResult() const { return m_lastResult; }

private:
    void send(const PrintPages &pages);

    DataFolder m_folder;
    Prompter &m_prompter;
    PrintDestination m_destination;
    std::unique_ptr<PrintOutput> m_output;
    std::unique_ptr<PrintJob> m_job;
    PrintResult m_lastResult;
};
