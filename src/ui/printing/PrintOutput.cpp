#include "ui/printing/PrintOutput.h"

#include "app/HeapPolicy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <vector>

namespace {

QColor toColor(quint32 rgb)
{
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

quint32 item0Color(const PrintPage &page)
{
    return page.items.isEmpty() ? PrintColor::black : page.items.first().color;
}

// A PDF is painted into this file beside its place and renamed onto it only when it
// was written whole, so a failed printout never leaves a half file under the name the
// user is given (nor spoils an older file of that name).
QString partPath(const QString &pdfPath)
{
    return pdfPath + QStringLiteral(".part");
}

bool moveOnto(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// The measures of QtTextMetrics with the Qt font and its metrics made once per printer
// font: a long report asks for the same few fonts tens of thousands of times, and
// making a font and its metrics costs far more than measuring a text with them. The
// font skips shaping where the script does not need it (kerning is off already): a
// Latin text is then the sum of its characters, as the print columns assume, and is
// measured and painted several times faster. Painting uses the same font.
class PrintOutputMeasures : public TextMetrics
{
public:
    explicit PrintOutputMeasures(const QPaintDevice *device)
        : m_device(device), m_metrics(device), m_dpiX(device->logicalDpiX() > 0 ? device->logicalDpiX() : 72)
    {
    }

    double averageCharWidth(const PrintFont &font) const override { return entry(font).averageCharWidth; }
    double textWidth(const PrintFont &font, const QString &text) const override
    {
        return entry(font).metrics.horizontalAdvance(text) * 1440.0 / m_dpiX;
    }
    double lineHeight(const PrintFont &font) const override { return entry(font).lineHeight; }
    double ascent(const PrintFont &font) const { return entry(font).ascent; }
    const QFont &qtFont(const PrintFont &font) const { return entry(font).qtFont; }

private:
    struct Entry
    {
        PrintFont font;
        QFont qtFont;
        QFontMetricsF metrics;
        double averageCharWidth;
        double lineHeight;
        double ascent;
    };

    const Entry &entry(const PrintFont &font) const
    {
        if (m_last && m_last->font == font)
            return *m_last;
        for (const std::unique_ptr<Entry> &known : m_entries)
            if (known->font == font)
                return *(m_last = known.get());
        QFont qt = QtTextMetrics::qtFont(font);
        qt.setStyleStrategy(QFont::PreferNoShaping);
        // The average width, line height and ascent do not depend on shaping.
        m_entries.push_back(std::make_unique<Entry>(Entry{font, qt, QFontMetricsF(qt, m_device),
                                                          m_metrics.averageCharWidth(font),
                                                          m_metrics.lineHeight(font), m_metrics.ascent(font)}));
        return *(m_last = m_entries.back().get());
    }

    const QPaintDevice *m_device;
    QtTextMetrics m_metrics;
    double m_dpiX;
    mutable std::vector<std::unique_ptr<Entry>> m_entries;
    mutable const Entry *m_last = nullptr;
};

PrintOutput::PrintOutput(const DataFolder &folder, const PrintDestination &destination)
    : m_folder(folder)
{
    const bool configured = destination.kind() == PrintDestination::Kind::AsConfigured;
    if (configured)
        m_forcedPath = qEnvironmentVariable("QUORVALE_PRINT_TO");
    else if (destination.kind() == PrintDestination::Kind::PdfFile)
        m_forcedPath = destination.pdfPath();
    const QPrinterInfo system = configured && m_forcedPath.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    m_toPdf = !m_forcedPath.isEmpty() || system.isNull();
    if (m_toPdf) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        // a quarter inch all round, as a desktop printer leaves unprinted
        m_printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    } else {
        m_printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    }
    m_printer->setFullPage(false);
    m_printer->setDocName(QStringLiteral("Quorvale"));
    m_metrics = std::make_unique<PrintOutputMeasures>(m_printer.get());
}

PrintOutput::~PrintOutput() = default;

const TextMetrics &PrintOutput::metrics() const
{
    return *m_metrics;
}

QSizeF PrintOutput::printableArea() const
{
    return m_printer->pageRect(QPrinter::Inch).size() * 1440.0;
}

PrintResult PrintOutput::print(const PrintPages &pages)
{
    PrintResult result;
    if (m_toPdf) {
        result.pdfPath = m_forcedPath.isEmpty() ? nextPdfPath() : m_forcedPath;
        const QString failed = QStringLiteral("The printout could not be saved as %1.")
                                   .arg(QDir::toNativeSeparators(result.pdfPath));
        if (!QDir().mkpath(QFileInfo(result.pdfPath).absolutePath())) {
            result.message = failed;
            return result;
        }
        m_printer->setOutputFileName(partPath(result.pdfPath));
        result.message = failed; // until the file is written
    } else {
        result.message = QStringLiteral("The printer %1 could not print the document.")
                             .arg(m_printer->printerName());
    }

    const auto dropPart = [&] {
        if (m_toPdf)
            QFile::remove(partPath(result.pdfPath));
    };
    // Painting pages grows and frees the page's buffers over and over: while the run
    // paints, freed memory stays for the next page.
    const HeapPolicy::Painting keptHeap;
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        dropPart();
        return result;
    }
    bool pagesStarted = true;
    for (int i = 0; i < pages.size() && pagesStarted; ++i) {
        if (i > 0)
            pagesStarted = m_printer->newPage();
        if (pagesStarted)
            paintPage(painter, pages[i]);
    }
    painter.end();
    if (!pagesStarted || m_printer->printerState() == QPrinter::Error) {
        dropPart();
        return result;
    }
    if (m_toPdf
        && (QFileInfo(partPath(result.pdfPath)).size() == 0 || !moveOnto(partPath(result.pdfPath), result.pdfPath))) {
        dropPart();
        return result;
    }

    result.ok = true;
    result.message = m_toPdf ? QStringLiteral("The printout was saved as a PDF file:\n%1")
                                   .arg(QDir::toNativeSeparators(result.pdfPath))
                             : QString();
    return result;
}

QString PrintOutput::nextPdfPath() const
{
    const QString stem = m_folder.path(QStringLiteral("Prints/Quorvale-"))
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString path = stem + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.pdf").arg(n);
    return path;
}

void PrintOutput::paintPage(QPainter &painter, const PrintPage &page) const
{
    const double sx = m_printer->logicalDpiX() / 1440.0;
    const double sy = m_printer->logicalDpiY() / 1440.0;
    const auto at = [&](double x, double y) { return QPointF(x * sx, y * sy); };
    QPen pen;
    pen.setWidthF(15 * sx); // one screen pixel
    quint32 penColor = item0Color(page);
    pen.setColor(toColor(penColor));
    painter.setPen(pen);
    const PrintFont *painterFont = nullptr;
    for (const PrintedItem &item : page.items) {
        if (item.color != penColor) {
            penColor = item.color;
            pen.setColor(toColor(penColor));
            painter.setPen(pen);
        }
        switch (item.kind) {
        case PrintedItem::Kind::Text:
            if (!painterFont || *painterFont != item.font) {
                painter.setFont(m_metrics->qtFont(item.font));
                painterFont = &item.font;
            }
            painter.drawText(at(item.x1, item.y1 + m_metrics->ascent(item.font)), item.text);
            break;
        case PrintedItem::Kind::Line:
            painter.drawLine(at(item.x1, item.y1), at(item.x2, item.y2));
            break;
        case PrintedItem::Kind::Box: {
            const QRectF rect(at(item.x1, item.y1), at(item.x2, item.y2));
            if (item.filled)
                painter.fillRect(rect, toColor(item.color));
            else
                painter.drawRect(rect);
            break;
        }
        }
    }
}
