#pragma once

#include "core/printing/PrintPage.h"
#include "core/store/DataFolder.h"
#include "ui/printing/PrintDestination.h"
#include "ui/printing/PrintResult.h"
#include "ui/printing/QtTextMetrics.h"

#include <QSizeF>

#include <memory>

class PrintOutputMeasures;
class QPainter;
class QPrinter;

// Puts finished pages on paper: the default system printer when one is configured,
// otherwise a new PDF file under Prints/ in the data folder. QUORVALE_PRINT_TO=/path.pdf
// forces a PDF at that path. The destination (PrintDestination) is settled when the
// object is made.
class PrintOutput
{
public:
    explicit PrintOutput(const DataFolder &folder,
                         const PrintDestination &destination = PrintDestination::asConfigured());
    ~PrintOutput();

    // The printer's font measures (those of QtTextMetrics), kept per font.
    const TextMetrics &metrics() const;
    QSizeF printableArea() const; // twips
    bool printsToPdf() const { return m_toPdf; }

    PrintResult print(const PrintPages &pages);

private:
    QString nextPdfPath() const;
    void paintPage(QPainter &painter, const PrintPage &page) const;

    DataFolder m_folder;
    QString m_forcedPath;
    bool m_toPdf = true;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintOutputMeasures> m_metrics;
};
