#pragma once

#include <QString>

// How a printed document went out.
struct PrintResult
{
    bool ok = false;
    QString pdfPath; // the PDF written, empty when the document went to a printer
    QString message; // for the user: where the PDF lies, or what failed; empty otherwise
};
