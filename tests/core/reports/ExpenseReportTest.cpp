/*
 * Checks the expense report two ways: the date line it picks, and the full printed page for one
 * category's month. Text metrics are fixed and the page is 11000 by 15000, so every item's y, x
 * and style tag can be compared as plain text. A sink that counts delivered documents shows
 * whether printing ended the document.
 */
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ExpenseReport.h"

#include "FixedTextMetrics.h"

#include <QTest>

class ExpenseReportTest : public QObject
{
    Q_OBJECT

private slots:
    // The records flag alone chooses the line: false formats the given day, true puts the label
    // after "Records from:" unchanged.
    void dateLine_data()
    {
        QTest::addColumn<bool>("records");
        QTest::addColumn<QString>("expected");
        QTest::newRow("today") << false << QStringLiteral("Date: March 05, 2026");
        QTest::newRow("records view uses the date label") << true << QStringLiteral("Records from: 12 December, 2025");
    }
    void dateLine()
    {
        QFETCH(bool, records);
        QTEST(ExpenseReport::dateLine(records, QDate(2026, 3, 5), QStringLiteral("12 December, 2025")), "expected");
    }

    // Rows 2 (abc), 3 (0.00), 4 (empty) and 61 stay out; the rule and the figures start
    // at x 1000 also after the last item; the budget prints in its ".00" form.
    void printsItemsAndFigures()
    {
        ExpenseReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: March 05, 2026");
        // Index 2 prints as March in the heading, so months count from 0 for January.
        sheet.monthIndex = 2;
        sheet.categoryName = QStringLiteral("Car");
        sheet.rows = GridText::Rows(61, QStringList{QString(), QString()});
        sheet.rows[0] = {QStringLiteral("Fuel"), QStringLiteral("45.50")};
        sheet.rows[1] = {QStringLiteral("Wash"), QStringLiteral("abc")};
        sheet.rows[2] = {QStringLiteral("Free"), QStringLiteral("0.00")};
        sheet.rows[59] = {QStringLiteral("Oil"), QStringLiteral("4.50")};
        sheet.rows[60] = {QStringLiteral("Beyond"), QStringLiteral("9.00")};
        sheet.expenditure = QStringLiteral("50.00");
        // Each figure prints as the text given, unchanged; none is recomputed from the rows.
        sheet.assigned = QStringLiteral(".00");
        sheet.total = QStringLiteral("0.00");
        sheet.balance = QStringLiteral("-50.00");

        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        ExpenseReport::print(job, sheet);

        // One delivered document: print called without a third argument ends the document.
        QCOMPARE(documents, 1);
        QCOMPARE(PageText::render(job.pages()), QStringLiteral(R"(--- page 1
0 1000 [b18] Expenses:
360 1000 [12] Date: March 05, 2026
840 1000 [bu12] Expenses in March
840 5280 [bu12] Car($)
1320 1000 [12] Fuel
1320 5880 [12] 45.50
1560 1000 [12] Oil
1560 5880 [12] 4.50
1800 1000 [12] __________________________________________________________
2040 1000 [12] Expenditure this month:
2040 5880 [12] 50.00
2280 1000 [12] Monthly Budget:
2280 5880 [12] .00
2520 1000 [12] Total budget this month:
2520 5880 [12] 0.00
2760 1000 [12] Balance this month:
2760 5880 [12] -50.00
)"));
    }
};

QTEST_GUILESS_MAIN(ExpenseReportTest)
#include "ExpenseReportTest.moc"
