/*
 * Records a printed document as pages of items rather than drawing anything. Every public
 * operation first opens a document if none is open, which starts a single empty page at (0, 0).
 * Text, lines and boxes are appended to the last page. Printed text moves x right by its measured
 * width, and line breaks move y down by the current font's line height. Text that would pass the
 * printable height goes on a new page. endDocument drops trailing empty pages and hands the rest
 * to the sink.
 */
#include "core/printing/PrintJob.h"

#include "core/printing/TextMetrics.h"
#include "core/store/Amount.h"

#include <QRegularExpression>

namespace {
// Positions are sums of font widths; keep rounding noise from moving a column to the next line.
constexpr double tolerance = 1e-6;
} // namespace

PrintJob::PrintJob(const TextMetrics &metrics, QSizeF printableArea)
    : m_metrics(metrics), m_area(printableArea)
{
}

void PrintJob::setPosition(double x, double y)
{
    // open() runs before the assignment because opening resets the position to (0, 0); the other
    // order would lose the first position set.
    open();
    m_x = x;
    m_y = y;
}

void PrintJob::setX(double x)
{
    setPosition(x, m_y);
}

void PrintJob::setY(double y)
{
    setPosition(m_x, y);
}

void PrintJob::setFont(bool bold, bool underline, double size, const QString &face)
{
    open();
    m_font = PrintFont{bold, underline, size, face};
}

void PrintJob::setBold(bool on)
{
    setFont(on, m_font.underline, m_font.size, m_font.face);
}

void PrintJob::setUnderline(bool on)
{
    setFont(m_font.bold, on, m_font.size, m_font.face);
}

void PrintJob::setFontSize(double size)
{
    setFont(m_font.bold, m_font.underline, size, m_font.face);
}

void PrintJob::setFontFace(const QString &face)
{
    setFont(m_font.bold, m_font.underline, m_font.size, face);
}

void PrintJob::printItems(const QList<PrintItem> &items, bool endLine)
{
    open();
    for (const PrintItem &item : items) {
        switch (item.kind()) {
        case PrintItem::Kind::Text:
            printText(item.text());
            break;
        case PrintItem::Kind::Number:
            printText(formatAmount(item.value(), AmountForm::BlankSignedDouble));
            break;
        case PrintItem::Kind::ToColumn:
            // The column number is truncated to an int; see moveToColumn for how it becomes an x.
            moveToColumn(int(item.value()));
            break;
        case PrintItem::Kind::Blanks:
            // A negative count moves nothing; otherwise x advances by count times the width of one
            // space in the current font.
            m_x += qMax(0.0, item.value()) * m_metrics.textWidth(m_font, QStringLiteral(" "));
            break;
        }
    }
    if (endLine)
        nextLine();
}

void PrintJob::newPage()
{
    open();
    m_pages.append(PrintPage());
    m_x = 0;
    m_y = 0;
}

void PrintJob::line(double x1, double y1, double x2, double y2, quint32 color)
{
    open();
    PrintedItem item;
    item.kind = PrintedItem::Kind::Line;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.color = color;
    addItem(item);
}

void PrintJob::box(double x1, double y1, double x2, double y2, quint32 color, bool filled)
{
    open();
    PrintedItem item;
    item.kind = PrintedItem::Kind::Box;
    // The corners are normalised so (x1, y1) is the top-left: box(10, 50, 30, 20) is stored as
    // (10, 20, 30, 50).
    item.x1 = qMin(x1, x2);
    item.y1 = qMin(y1, y2);
    item.x2 = qMax(x1, x2);
    item.y2 = qMax(y1, y2);
    item.color = color;
    item.filled = filled;
    addItem(item);
}

void PrintJob::endDocument()
{
    if (!m_open)
        return;
    m_open = false;
    // For example, a newPage() with nothing drawn after it is dropped here. If every page is empty
    // the sink is not called. m_pages keeps the ended document so pages() can still return it.
    while (!m_pages.isEmpty() && m_pages.last().items.isEmpty())
        m_pages.removeLast();
    if (!m_pages.isEmpty() && m_sink)
        m_sink(m_pages);
}

void PrintJob::open()
{
    if (m_open)
        return;
    m_open = true;
    // This is the only place the previous document's pages are discarded.
    m_pages = {PrintPage()};
    m_x = 0;
    m_y = 0;
}

void PrintJob::printText(const QString &text)
{
    // "\r\n" is tried first so that a CRLF pair counts as a single break.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            nextLine();
        // Empty pieces still advance a line but record nothing, so "a\n\nb" prints b two lines
        // below a.
        if (lines[i].isEmpty())
            continue;
        breakPageIfFull();
        PrintedItem item;
        item.x1 = m_x;
        item.y1 = m_y;
        item.text = lines[i];
        item.font = m_font;
        addItem(item);
        m_x += m_metrics.textWidth(m_font, lines[i]);
    }
}

void PrintJob::moveToColumn(int column)
{
    // Columns start at 1 and are measured in average character widths: column 1 is x 0, column 11
    // is ten widths. When x is already past the column, the print moves down a line so the texts
    // do not overlap.
    const double columnX = qMax(0, column - 1) * m_metrics.averageCharWidth(m_font);
    if (m_x > columnX + tolerance)
        m_y += m_metrics.lineHeight(m_font);
    m_x = columnX;
}

void PrintJob::nextLine()
{
    m_x = 0;
    m_y += m_metrics.lineHeight(m_font);
}

void PrintJob::breakPageIfFull()
{
    // With a height of 1000 and a line height of 240, text at y 800 breaks, because 1040 > 1000.
    // Requiring y > 0 means text at the top of a page is always placed, even when one line is
    // taller than the page.
    if (m_y > 0 && m_y + m_metrics.lineHeight(m_font) > m_area.height() + tolerance) {
        m_pages.append(PrintPage());
        // x is kept, so the text continues at the same x on the new page.
        m_y = 0;
    }
}

void PrintJob::addItem(const PrintedItem &item)
{
    // last() is always valid here because open() starts every document with one page and pages are
    // only added.
    m_pages.last().items.append(item);
}
