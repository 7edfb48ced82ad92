#pragma once

#include "core/printing/PrintPage.h"
#include "core/reports/PrintRunPlan.h"
#include "core/store/DataFolder.h"
#include "ui/printing/PrintResult.h"

#include <functional>

class Prompter;

// One print run of the print panel: the ticked reports laid out on one print job, in
// their fixed order, and put out as one document (one PDF file when there is no
// printer). A run that fails, in a report or at the printer, tells the user what
// failed; a report that fails stops the run before anything is put out.
class PrintRun
{
public:
    using StepOf = std::function<PrintRunPlan::Step(PrintRunPlan::Report)>;

    PrintRun(const DataFolder &folder, Prompter &prompter);

    // True when the document went out whole. Nothing ticked: nothing happens (true).
    bool run(const PrintRunPlan &plan, const StepOf &stepOf);

    const PrintPages &pages() const { return m_pages; } // the document of the last run
    const PrintResult &result() const { return m_result; }

private:
    DataFolder m_folder;
    Prompter &m_prompter;
    PrintPages m_pages;
    PrintResult m_result;
};
