/*
 * Reads the manual through HelpFiles only after the user answers Yes, so a No touches no file.
 * HelpReport lays the lines out on the Printer's job, and the caller gets that job's pages.
 */
#include "ui/help/HelpManual.h"

#include "core/help/HelpFiles.h"
#include "core/reports/HelpReport.h"
#include "ui/printing/Printer.h"
#include "ui/kit/Prompter.h"

namespace HelpManual {

PrintPages print(const DataFolder &folder, Prompter &prompter)
{
    if (!prompter.askYesNo(HelpReport::manualQuestion(), HelpReport::manualQuestionTitle(),
                           Prompter::Icon::Exclamation))
        return {};
    const StoreResult<QStringList> manual = HelpFiles::readManual(folder);
    if (!manual.ok()) {
        prompter.tell(QStringLiteral("The help manual could not be printed.\n") + manual.error->message,
                      Prompter::appTitle(), Prompter::Icon::Exclamation);
        return {};
    }
    Printer printer(folder, prompter);
    HelpReport::printManual(printer.job(), manual.value);
    return printer.job().pages();
}

} // namespace HelpManual
