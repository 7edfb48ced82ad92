/*
 * Tests Printer through its PrintJob. Each print test builds a Printer on a temporary data folder
 * with a FakePrompter that records every message shown. It then prints items, calls endDocument,
 * and checks three things: lastResult, the prompter's text, and the PDF text read back by PdfText.
 * The destination comes from the constructor or, when none is given, from QUORVALE_PRINT_TO. The
 * last test checks that QtTextMetrics gives the same sizes at two printer resolutions.
 */
#include "FakePrompter.h"
#include "PdfText.h"
#include "TempDataFolder.h"
#include "ui/printing/Printer.h"
#include "ui/printing/QtTextMetrics.h"

#include <QDir>
#include <QPrinter>
#include <QTest>

class PrinterTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs cleanup after every test function, so the variable set by
    // printToVariableForcesAPdf cannot steer the destination of any later test.
    void cleanup() { qunsetenv("QUORVALE_PRINT_TO"); }
    void twoPageDocumentBecomesOnePdf();
    void printToVariableForcesAPdf();
    void pdfsUnderPrintsNeverOverwriteEachOther();
    void unwritablePdfIsReported();
    void metricsAreTwipsAtAnyResolution();
};

void PrinterTest::twoPageDocumentBecomesOnePdf()
{
    TempDataFolder data;
    const QString path = data.dir.filePath(QStringLiteral("out/report.pdf"));
    FakePrompter prompter;
    Printer printer(data.folder, prompter, PrintDestination::pdfFile(path));

    PrintJob &job = printer.job();
    job.setPosition(1000, 0);
    job.setFont(true, false, 18);
    job.printItems({"Monthly Budget:"});
    job.setFont(false, false, 12);
    int lines = 0;
    // The loop stops on the first row that makes pages() grow past one. That row is therefore on
    // page two, and lines holds its number, which the checks on page texts rely on.
    while (job.pages().size() == 1) { // until the automatic page break
        job.setX(1000);
        // The "$" goes to column 45, so every row's amount lines up. The regex below allows the
        // run of spaces this leaves before "$".
        job.printItems({QStringLiteral("Category %1").arg(++lines), PrintItem::toColumn(45), "$",
                        PrintItem::number(lines)});
    }
    // The box is drawn after the break, and the page count must still be two, so drawing a box
    // must not open a page.
    job.box(1000, 3000, 4000, 3500, PrintColor::grey, true);
    job.endDocument();

    QCOMPARE(printer.lastResult().ok, true);
    QCOMPARE(printer.lastResult().pdfPath, path);
    QCOMPARE(prompter.lastText(), QStringLiteral("The printout was saved as a PDF file:\n") + path);
    QCOMPARE(PdfText::pageCount(path), 2);
    const QStringList pages = PdfText::pageTexts(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Monthly Budget:")));
    // The optional space between "$" and the number allows the number text to be padded.
    QVERIFY(pages[0].contains(QRegularExpression(QStringLiteral("Category 1 +\\$ ?1\\n"))));
    QVERIFY(pages[1].contains(QStringLiteral("Category %1").arg(lines)));
    QVERIFY(!pages[0].contains(QStringLiteral("Category %1").arg(lines)));
}

// The user's way to a PDF: as configured, QUORVALE_PRINT_TO wins over any printer the
// machine has.
void PrinterTest::printToVariableForcesAPdf()
{
    TempDataFolder data;
    const QString path = data.dir.filePath(QStringLiteral("forced.pdf"));
    // The variable is set before a Printer is built without a destination, since that constructor
    // is where the destination is taken from the environment.
    qputenv("QUORVALE_PRINT_TO", path.toUtf8());
    FakePrompter prompter;
    Printer printer(data.folder, prompter);
    printer.job().printItems({"Savings:"});
    printer.job().endDocument();

    QCOMPARE(printer.lastResult().pdfPath, path);
    QCOMPARE(prompter.lastText(), QStringLiteral("The printout was saved as a PDF file:\n") + path);
    QVERIFY(PdfText::pageTexts(path).value(0).contains(QStringLiteral("Savings:")));
}

void PrinterTest::pdfsUnderPrintsNeverOverwriteEachOther()
{
    TempDataFolder data;
    FakePrompter prompter;
    // The same Printer serves both documents: endDocument ends one, and the next job() call prints
    // into a new one.
    Printer printer(data.folder, prompter, PrintDestination::pdfUnderPrints()); // whatever this machine has

    QStringList paths;
    for (const char *text : {"first", "second"}) {
        printer.job().printItems({text});
        printer.job().endDocument();
        QVERIFY(printer.lastResult().ok);
        paths << printer.lastResult().pdfPath;
    }
    // Both PDFs are finished within moments, so the generated names must differ even when made at
    // almost the same time.
    QVERIFY(paths[0] != paths[1]);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(QFileInfo(paths[i]).absolutePath(), data.folder.path(QStringLiteral("Prints")));
        QVERIFY(QFileInfo(paths[i]).fileName().startsWith(QStringLiteral("Quorvale-")));
        // texts() keeps every message in order, so message i must name the PDF of document i.
        QVERIFY(prompter.texts().at(i).endsWith(paths[i]));
    }
    QVERIFY(PdfText::pageTexts(paths[0]).value(0).contains(QStringLiteral("first")));
    QVERIFY(PdfText::pageTexts(paths[1]).value(0).contains(QStringLiteral("second")));
}

void PrinterTest::unwritablePdfIsReported()
{
    TempDataFolder data;
    // A regular file named blocker stands where the PDF's folder would have to be created, so
    // writing report.pdf cannot succeed.
    data.put(QStringLiteral("blocker"), "a file where a folder would have to be");
    const QString path = data.folder.path(QStringLiteral("blocker/report.pdf"));
    FakePrompter prompter;
    Printer printer(data.folder, prompter, PrintDestination::pdfFile(path));

    printer.job().printItems({"Income:"});
    printer.job().endDocument();
    QVERIFY(!printer.lastResult().ok);
    QCOMPARE(prompter.lastText(), QStringLiteral("The printout could not be saved as %1.").arg(path));
    QCOMPARE(prompter.shown.last().icon, Prompter::Icon::Critical);
}

void PrinterTest::metricsAreTwipsAtAnyResolution()
{
    QPrinter coarse(QPrinter::ScreenResolution);
    QPrinter fine(QPrinter::HighResolution);
    coarse.setOutputFormat(QPrinter::PdfFormat);
    fine.setOutputFormat(QPrinter::PdfFormat);
    // ScreenResolution and HighResolution must really differ in DPI, or the comparisons below
    // would prove nothing.
    QVERIFY(coarse.logicalDpiX() != fine.logicalDpiX());
    const QtTextMetrics low(&coarse);
    const QtTextMetrics high(&fine);
    const PrintFont font{false, false, 12, QString()};

    const double width = high.averageCharWidth(font);
    // A point is 20 twips, so a 12-point line is at least 240 twips high; an average character of
    // 60 to 200 twips is a plausible width for that size.
    QVERIFY2(width > 60 && width < 200, qPrintable(QString::number(width))); // a 12-point font
    QVERIFY(qAbs(low.averageCharWidth(font) - width) < width * 0.1);
    const double height = high.lineHeight(font);
    QVERIFY2(height >= 240 && height < 400, qPrintable(QString::number(height)));
    QVERIFY(qAbs(low.lineHeight(font) - height) < height * 0.1);
    QVERIFY(high.textWidth(font, QStringLiteral("Balance")) > 4 * width);
    // Doubling the size to 24 points should roughly double the line height; the 1.8 factor leaves
    // room for leading and rounding.
    QVERIFY(high.lineHeight(PrintFont{true, false, 24, QString()}) > 1.8 * height);
}

QTEST_MAIN(PrinterTest)
#include "PrinterTest.moc"
