#pragma once

#include "core/printing/PrintPage.h"
#include "core/store/DataFolder.h"

class Prompter;

// Help > Print: the 12-page help manual.
namespace HelpManual {

// Asks first; on Yes prints the manual from Help/23exp.txt. A manual file that cannot be
// read is reported and nothing is printed. Gives the pages printed (none when declined).
PrintPages print(const DataFolder &folder, Prompter &prompter);

} // namespace HelpManual
