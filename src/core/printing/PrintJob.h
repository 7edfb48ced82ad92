#pragma once

#include "core/printing/PrintFont.h"
#include "core/printing/PrintItem.h"
#include "core/printing/PrintPage.h"

#include <QList>
#include <QSizeF>

#include <functional>

class TextMetrics;

// The printer as the reports see it: one document of pages at a time, a current
// position in twips from the top-left corner of the printable area, a current font,
// print columns and automatic page breaks. Everything is recorded as pages; when the
// document ends they go to the sink (the UI paints them on a printer).
class PrintJob
{
public:
    using Sink = std::function<void(const PrintPages &pages)>;

    // printableArea: width and height of the page's printable area in twips.
    PrintJob(const TextMetrics &metrics, QSizeF printableArea);

    void setSink(Sink sink) { m_sink = std::move(sink); }
    QSizeF printableArea() const { return m_area; }

    void setPosition(double x, double y);
    void setX(double x);
    void setY(double y);
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }

    const PrintFont &font() const { return m_font; }
    void setFont(bool bold, bool underline, double size, const QString &face = QString());
    void setBold(bool on);
    void setUnderline(bool on);
    void setFontSize(double size);
    void setFontFace(const QString &face); // empty: the printer's default face

    // Prints the items one after the other from the current position. With endLine the
    // position then moves to x 0 one line lower; without it, it stays behind the last
    // item. A text's own line breaks continue at x 0 on the following lines.
    void printItems(const QList<PrintItem> &items, bool endLine = true);

    void newPage();
    void line(double x1, double y1, double x2, double y2, quint32 color = PrintColor::black);
    void box(double x1, double y1, double x2, double y2, quint32 color = PrintColor::black,
             bool filled = false);

    // Ends the document: its pages go to the sink, without trailing empty pages. Ending
    // a document that has nothing new does nothing; the next operation opens a new one.
    void endDocument();

    bool isOpen() const { return m_open; }
    // The pages of the open document, or of the one ended last.
    const PrintPages &pages() const { return m_pages; }

private:
    void open();
    void printText(const QString &text);
    void moveToColumn(int column);
    void nextLine();
    void breakPageIfFull();
    void addItem(const PrintedItem &item);

    const TextMetrics &m_metrics;
    QSizeF m_area;
    Sink m_sink;
    PrintPages m_pages;
    bool m_open = false;
    double m_x = 0;
    double m_y = 0;
    PrintFont m_font;
};
