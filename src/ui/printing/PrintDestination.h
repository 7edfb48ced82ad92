#pragma once

#include <QString>

// Where printed documents go. The program prints as the machine is set up; a test (or a
// caller that must not reach a real printer) names a PDF file or the Prints/ folder.
class PrintDestination
{
public:
    enum class Kind {
        AsConfigured,   // the default system printer, or a new PDF under Prints/ without one;
                        // QUORVALE_PRINT_TO=/path.pdf forces a PDF at that path
        PdfUnderPrints, // always a new PDF under Prints/, as on a machine without a printer
        PdfFile,        // always the PDF file pdfPath(), replaced by each document
    };

    static PrintDestination asConfigured() { return PrintDestination(Kind::AsConfigured, QString()); }
    static PrintDestination pdfUnderPrints() { return PrintDestination(Kind::PdfUnderPrints, QString()); }
    static PrintDestination pdfFile(const QString &path) { return PrintDestination(Kind::PdfFile, path); }

    Kind kind() const { return m_kind; }
    const QString &pdfPath() const { return m_pdfPath; } // PdfFile only

private:
    PrintDestination(Kind kind, const QString &pdfPath) : m_kind(kind), m_pdfPath(pdfPath) {}

    Kind m_kind;
    QString m_pdfPath;
};
