// File > Print through the real frame: the ticked reports in their order as one PDF.
#include "../planning/PlanningFixture.h"
#include "PdfText.h"

#include "ui/printing/PrintPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

// Prints through the real frame to a PDF file and reads the pages back.
class PrintRoadTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row ticks two Check1 boxes by index. pageStarts holds, in order, text that each
    // resulting page must contain.
    void tickedReportsMakeOneDocument_data()
    {
        QTest::addColumn<QList<int>>("ticked"); // 0 Income, 1 Budgets, 2 Expenses, 3 Summary, 4 Bargraph
        QTest::addColumn<QStringList>("pageStarts");
        QTest::newRow("Budgets and Summary") << QList<int>{1, 3}
                                             << QStringList{QStringLiteral("Monthly Budget:"), QStringLiteral("Quorvale Summary")};
        QTest::newRow("Income and Bargraph") << QList<int>{0, 4}
                                             << QStringList{QStringLiteral("Monthly Income"), QStringLiteral("Budget Performance")};
    }
    void tickedReportsMakeOneDocument()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, pageStarts);
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = f.start();
        // A Rent category of 500 gives the reports content to print.
        f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Rent"), QStringLiteral("500"));
        const QString pdf = f.data.dir.filePath(QStringLiteral("run.pdf"));
        // Sends output to a PDF file so it can be read back instead of going to a printer.
        frame.setPrintDestination(PrintDestination::pdfFile(pdf));

        frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
        PrintPanel *panel = frame.printPanel();
        QVERIFY(panel->isVisible());
        for (int box : ticked)
            panel->Check1[box]->setChecked(true);
        QTest::mouseClick(panel->cmdPrnt, Qt::LeftButton);

        // Two ticked reports must give exactly two pages, the first holding the lower-numbered
        // report.
        QCOMPARE(PdfText::pageCount(pdf), 2);
        const QStringList pages = PdfText::pageTexts(pdf);
        QCOMPARE(pages.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(pages[i].contains(pageStarts[i]), qPrintable(pages[i].left(300)));
    }
};

QTEST_MAIN(PrintRoadTest)
#include "PrintRoadTest.moc"
