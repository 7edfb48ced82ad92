/*
 * Checks the income report's printed page: which rows print, where the rules, "$" signs and
 * amounts sit, and whether printing ends the document. Fixed text metrics make the rendered page
 * text exact, and a sink counts the documents handed on.
 */
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/IncomeReport.h"

#include "FixedTextMetrics.h"

#include <QTest>

class IncomeReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Amounts only in rows 2 and 5 print exactly those two lines; abc, 0.00, an empty
    // amount and row 20 stay out; both rules and the total start at x 1000.
    void printsItemsWithAnAmountAndTheTotal()
    {
        IncomeReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: March 05, 2026");
        // Twenty-one rows of two empty cells, the size IncomeReport::read returns; the item at
        // index 19 is there only to show it stays out.
        sheet.rows = GridText::Rows(21, QStringList{QString(), QString()});
        sheet.rows[0] = {QStringLiteral("Gift"), QStringLiteral("abc")};
        sheet.rows[1] = {QStringLiteral("Salary"), QStringLiteral("2500.00")};
        sheet.rows[2] = {QStringLiteral("Bonus"), QStringLiteral("0.00")};
        sheet.rows[3] = {QStringLiteral("Lottery"), QString()};
        sheet.rows[4] = {QStringLiteral("Pension"), QStringLiteral("250.50")};
        sheet.rows[19] = {QStringLiteral("Row twenty"), QStringLiteral("99.00")};
        // The total line prints this text as given.
        sheet.total = QStringLiteral("2750.50");

        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        IncomeReport::print(job, sheet);

        QCOMPARE(documents, 1);
        QVERIFY(!job.isOpen());
        // Each line sits 240 below the last; the "$" goes at x 5280 and the amount at 5400, on
        // item rows and the total alike.
        QCOMPARE(PageText::render(job.pages()), QStringLiteral(R"(--- page 1
0 1000 [b18] Income:
360 1000 [12] Date: March 05, 2026
600 1000 [12] __________________________________________________________
840 1000 [12] Salary
840 5280 [12] $
840 5400 [12] 2500.00
1080 1000 [12] Pension
1080 5280 [12] $
1080 5400 [12] 250.50
1320 1000 [12] __________________________________________________________
1560 1000 [12] Total Monthly Income:
1560 5280 [12] $
1560 5400 [12] 2750.50
)"));
    }

    // The print run that continues with further reports keeps the document open.
    void leavesTheDocumentOpenWhenAskedTo()
    {
        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        // The third argument false keeps the document open; an empty sheet is enough, as only the
        // ending is checked.
        IncomeReport::print(job, IncomeReport::Sheet{}, false);
        QCOMPARE(documents, 0);
        QVERIFY(job.isOpen());
    }
};

QTEST_GUILESS_MAIN(IncomeReportTest)
#include "IncomeReportTest.moc"
