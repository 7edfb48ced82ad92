#include "FixedTextMetrics.h"
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "StoredBytes.h"

#include <QFile>
#include <QTest>

namespace {

using Kind = PrintedItem::Kind;

// Texts of a page as "x,y:text".
QStringList texts(const PrintPage &page)
{
    // Only text items are listed; lines and boxes are skipped, so graphics never affect these
    // comparisons.
    QStringList out;
    for (const PrintedItem &item : page.items)
        if (item.kind == Kind::Text)
            out << QStringLiteral("%1,%2:%3").arg(item.x1).arg(item.y1).arg(item.text);
    return out;
}

} // namespace

class PrintJobTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void itemsFollowEachOtherAndLinesEnd();
    void toColumn_data();
    void toColumn();
    void textLineBreaksContinueAtTheLeftEdge();
    void lineThatWouldPassTheBottomGoesToANewPage();
    void newPageAndEndDocument();
    void linesAndBoxes();
    void pageTextMatchesExpected();

private:
    FixedTextMetrics m_metrics;
    std::unique_ptr<PrintJob> m_job;
};

// Qt Test runs init before each test function, so no test sees the position, font or pages left by
// another.
void PrintJobTest::init()
{
    m_job = std::make_unique<PrintJob>(m_metrics, QSizeF(11000, 15000));
    m_job->setFont(false, false, 12);
}

void PrintJobTest::itemsFollowEachOtherAndLinesEnd()
{
    PrintJob &job = *m_job;
    job.setPosition(1000, 500);
    job.printItems({"Rent", PrintItem::blanks(2), "$", PrintItem::number(150)}, false);
    // Trace: "Rent" 4, two blanks, "$" 1, " 150" 4 gives 11 characters × 120 = 1320, so x ends at
    // 2320; with false the line stays open.
    QCOMPARE(job.currentX(), 1000 + (4 + 2 + 1 + 4) * 120.0); // " 150" keeps its blank
    QCOMPARE(job.currentY(), 500.0);

    // With no second argument the line ends after the item: x returns to 0 and y moves one
    // 240-twip line, from 500 to 740.
    job.printItems({PrintItem::number(-37.5)});
    QCOMPARE(job.currentX(), 0.0);
    QCOMPARE(job.currentY(), 740.0);
    job.printItems({}); // an empty line
    QCOMPARE(job.currentY(), 980.0);
    job.setFontSize(18);
    job.printItems({"Big"});
    // "Big" is placed at y 980 and the line end then moves y by 360, the height of the new
    // 18-point size.
    QCOMPARE(job.currentY(), 980.0 + 360);

    QCOMPARE(texts(job.pages().at(0)),
             QStringList({"1000,500:Rent", "1720,500:$", "1840,500: 150", "2320,500:-37.5", "0,980:Big"}));
    QCOMPARE(job.pages().at(0).items.last().font.size, 18.0);
}

void PrintJobTest::toColumn_data()
{
    QTest::addColumn<double>("startX");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("expectedX");
    QTest::addColumn<double>("expectedY"); // the line starts at y 1000

    // 12 points: column n starts at (n - 1) x 120
    QTest::newRow("ahead of the column") << 1000.0 << 45 << 5280.0 << 1000.0;
    QTest::newRow("exactly on the column") << 5280.0 << 45 << 5280.0 << 1000.0;
    QTest::newRow("beyond the column: next line") << 5281.0 << 45 << 5280.0 << 1240.0;
    QTest::newRow("column 1 is the left edge") << 0.0 << 1 << 0.0 << 1000.0;
    QTest::newRow("column 1 from x 1000: next line") << 1000.0 << 1 << 0.0 << 1240.0;
    QTest::newRow("column 0 counts as column 1") << 0.0 << 0 << 0.0 << 1000.0;
}

void PrintJobTest::toColumn()
{
    QFETCH(double, startX);
    QFETCH(int, column);
    QFETCH(double, expectedX);
    QFETCH(double, expectedY);

    m_job->setPosition(startX, 1000);
    m_job->printItems({PrintItem::toColumn(column)}, false);
    QCOMPARE(m_job->currentX(), expectedX);
    QCOMPARE(m_job->currentY(), expectedY);
}

void PrintJobTest::textLineBreaksContinueAtTheLeftEdge()
{
    m_job->setPosition(2200, 0);
    // The first piece keeps x 2200; each break sends the next piece to x 0 one line lower, and the
    // empty pieces between the final breaks add no text item.
    m_job->printItems({"one\r\ntwo\nthree\r\r\n"});
    QCOMPARE(texts(m_job->pages().at(0)), QStringList({"2200,0:one", "0,240:two", "0,480:three"}));
    QCOMPARE(m_job->currentY(), 240.0 * 5); // CR and CR LF end two lines, then the line's own end
}

void PrintJobTest::lineThatWouldPassTheBottomGoesToANewPage()
{
    PrintJob job(m_metrics, QSizeF(11000, 1000)); // four 240-twip lines fit, a fifth does not
    job.setFont(true, false, 12);
    // Line five would start at 960 and end at 1200, past the 1000-twip page, so it opens page two
    // at y 0.
    for (int i = 1; i <= 5; ++i) {
        job.setX(1000);
        job.printItems({QStringLiteral("line %1").arg(i), PrintItem::toColumn(45), "$1"});
    }
    job.setX(1000);
    // After "long item" x is 1000 + 9 × 120 = 2080, already past column 3 at 240, so "wraps"
    // starts at 240 one line lower, y 480.
    job.printItems({"long item", PrintItem::toColumn(3), "wraps"}); // the column falls on the next line
    job.endDocument();

    QCOMPARE(job.pages().size(), 2);
    QCOMPARE(texts(job.pages().at(0)),
             QStringList({"1000,0:line 1", "5280,0:$1", "1000,240:line 2", "5280,240:$1", "1000,480:line 3",
                          "5280,480:$1", "1000,720:line 4", "5280,720:$1"}));
    QCOMPARE(texts(job.pages().at(1)),
             QStringList({"1000,0:line 5", "5280,0:$1", "1000,240:long item", "240,480:wraps"}));
    // The bold font set before the loop carries across the page break.
    QVERIFY(job.pages().at(1).items.first().font.bold);
}

void PrintJobTest::newPageAndEndDocument()
{
    QList<int> delivered; // page counts handed to the printer
    // The sink is called once per finished document with all of that document's pages.
    m_job->setSink([&](const PrintPages &pages) { delivered << pages.size(); });

    m_job->endDocument(); // nothing printed yet: nothing goes out
    QVERIFY(delivered.isEmpty());

    m_job->setPosition(1000, 3000);
    m_job->printItems({"Income:"});
    m_job->newPage();
    QCOMPARE(m_job->currentX(), 0.0);
    QCOMPARE(m_job->currentY(), 0.0);
    m_job->printItems({"Budgets"});
    m_job->newPage();
    m_job->endDocument(); // no empty sheet after the last page
    // The page opened by the last newPage holds nothing, so only two pages go out.
    QCOMPARE(delivered, QList<int>{2});
    QVERIFY(!m_job->isOpen());
    // pages() still holds the ended document after delivery, so its text can be checked.
    QCOMPARE(texts(m_job->pages().at(1)), QStringList{"0,0:Budgets"});

    m_job->endDocument(); // already ended: nothing more goes out
    QCOMPARE(delivered, QList<int>{2});

    m_job->printItems({"Summary"}); // a new document, from the top of its first page
    QVERIFY(m_job->isOpen());
    m_job->endDocument();
    QCOMPARE(delivered, QList<int>({2, 1}));
    // The new document's pages replace the old ones, so page 0 now holds only Summary.
    QCOMPARE(texts(m_job->pages().at(0)), QStringList{"0,0:Summary"});
}

void PrintJobTest::linesAndBoxes()
{
    PrintJob job(m_metrics, QSizeF(11000, 1000));
    job.setPosition(100, 900);
    job.line(3000, 500, 3000, 5000, PrintColor::grey); // graphics never break the page
    // The corners are given right to left and bottom to top; the stored box is x1 4136, y1 5410 −
    // 838 = 4572, x2 4704, y2 5410, a 568 by 838 rectangle.
    job.box(4704, 5410, 4136, 5410 - 838, PrintColor::darkRed, true);
    QCOMPARE(job.pages().size(), 1);
    QCOMPARE(job.currentX(), 100.0);
    QCOMPARE(job.currentY(), 900.0);

    // Items are kept in call order, so item 0 is the line and item 1 the box.
    const PrintedItem bar = job.pages().at(0).items.at(1);
    QCOMPARE(bar.kind, Kind::Box);
    QCOMPARE(QRectF(QPointF(bar.x1, bar.y1), QPointF(bar.x2, bar.y2)), QRectF(4136, 4572, 568, 838));
    QVERIFY(bar.filled);
    QCOMPARE(bar.color, PrintColor::darkRed);
}

void PrintJobTest::pageTextMatchesExpected()
{
    PrintJob &job = *m_job;
    job.setPosition(1000, 0);
    job.setFont(true, false, 18);
    job.printItems({"Budget Performance:"});
    job.setFont(false, false, 12, QStringLiteral("Arial"));
    job.setX(1000);
    job.printItems({"Date: March 05, 2026"});
    job.box(3000, 2000, 9816, 8816);
    job.line(2880, 2000, 3000, 2000);
    job.setPosition(2350, 1900);
    job.printItems({PrintItem::number(100)});
    job.box(3568, 5410, 4136, 6000, PrintColor::grey, true);
    job.newPage();
    job.setUnderline(true);
    job.printItems({"Expenses in March"});
    job.endDocument();

    // The whole two-page output, including font family, underline and graphics, must match the
    // stored text exactly.
    QCOMPARE(PageText::render(job.pages()), StoredBytes::goldenText(QStringLiteral("printing/pagetext.expected")));
}

QTEST_GUILESS_MAIN(PrintJobTest)
#include "PrintJobTest.moc"
