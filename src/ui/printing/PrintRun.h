#pragma once

#include "core/printing/PrintPage.h"
#include "core/reports/PrintRunPlan.h"
#include "core/store/DataFolder.h"
#include "ui/printing/PrintDestination.h"
#include "ui/printing/PrintResult.h"

#include <functional>
#include <memory>
#include <optional>

class PrintOutput;
class Prompter;

// One print run of the print panel: the ticked reports laid out on one print job, in
// their fixed order, and put out as one document (one PDF file when there is no
// printer). A run that fails, in a report or at the printer, tells the user what
// failed; a report that fails stops the run before anything is put out. The output
// (printer or PDF, as the destination says) is settled when the run is made.
class PrintRun
{
public:
    using StepOf = std::function<PrintRunPlan::Step(PrintRunPlan::Report)>;

    PrintRun(const DataFolder &folder, Prompter &prompter, const PrintDestination &destination);
    ~PrintRun();

    // Lays out and puts out; true when the document went out whole. Nothing ticked:
    // nothing happens (true).
    bool run(const PrintRunPlan &plan, const StepOf &stepOf);

    // The two halves of run(), without telling the user: the pages made on the job
    // with the output's measures, and the painting of those pages.
    std::optional<PrintRunPlan::Failure> layOut(const PrintRunPlan &plan, const StepOf &stepOf);
    PrintResult putOut();

    const PrintPages &pages() const { return m_pages; } // the document of the last run
    const PrintResult &result() const { return m_result; }

private:
    Prompter &m_prompter;
    std::unique_ptr<PrintOutput> m_output;
    PrintPages m_pages;
    PrintResult m_result;
};
