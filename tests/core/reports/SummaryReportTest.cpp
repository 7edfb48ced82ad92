#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/GraphReport.h"
#include "core/reports/SummaryReport.h"

#include "FixedTextMetrics.h"
#include "StoredBytes.h"

#include <QTest>

namespace {

QString golden(const QString &name)
{
    return StoredBytes::goldenText(QStringLiteral("summary/") + name + QStringLiteral(".expected"));
}

// Budgets in categories 2 and 30 only; category 5 has a name but no budget.
SummaryReport::Sheet twoCategories()
{
    SummaryReport::Sheet sheet;
    sheet.dateLine = QStringLiteral("Date: May 05, 2026");
    sheet.rows.resize(50);
    sheet.rows[1] = {QStringLiteral("Food"), QStringLiteral("900"), QStringLiteral("1046"), QStringLiteral("-146")};
    sheet.rows[4] = {QStringLiteral("Holidays"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    sheet.rows[29] = {QStringLiteral("Garden"), QStringLiteral("650.5"), QStringLiteral("612"), QStringLiteral("39")};
    sheet.totalsLabel = QStringLiteral("Totals through");
    sheet.monthLine = QStringLiteral(" May:");
    sheet.budget = QStringLiteral("1550.5");
    sheet.spent = QStringLiteral(" 1658");
    sheet.balance = QStringLiteral("-107");
    sheet.performance = QStringLiteral("Budget Performance:");
    sheet.percent = QStringLiteral("6.90%");
    sheet.run = QStringLiteral("Overrun");
    return sheet;
}

} // namespace

class SummaryReportTest : public QObject
{
    Q_OBJECT

private:
    FixedTextMetrics m_metrics;

private slots:
    // Only categories with a budget print, category 2 before 30; the totals line keeps
    // the month line's own blank ("Totals through  May:") and the spent total stands at
    // column 58 from the window, 57 from a print run, which keeps the document open.
    void summary_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("from the window") << SummaryReport::WindowSpentColumn << true << "summary_window";
        QTest::newRow("from a print run") << SummaryReport::PrintRunSpentColumn << false << "summary_printrun";
    }
    void summary()
    {
        QFETCH(int, column);
        QFETCH(bool, end);
        QFETCH(QString, expected);
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        SummaryReport::print(job, twoCategories(), column, end);
        QCOMPARE(documents, end ? 1 : 0);
        QCOMPARE(job.isOpen(), !end);
        QCOMPARE(PageText::render(job.pages()), golden(expected));
    }

    // The month-only view has no verdict: its line holds two blanks.
    void monthOnlyVerdictLine()
    {
        SummaryReport::Sheet sheet = twoCategories();
        sheet.performance.clear();
        sheet.percent.clear();
        sheet.run.clear();
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        SummaryReport::print(job, sheet, SummaryReport::WindowSpentColumn, true);
        QVERIFY(PageText::render(job.pages()).endsWith(QStringLiteral("2680 1000 [b12]   \n")));
    }

    // March overrun -0.246 (dark red, up to about y 4572), January 1.5 (grey, past the
    // frame), a month never written and a 0 draw no bar; the Records' year.
    void graph()
    {
        GraphReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Records from: 12 December, 2025");
        sheet.ratios = QStringList(12, QString(25, QLatin1Char(' ')));
        sheet.ratios[0] = QStringLiteral("1.500");
        sheet.ratios[2] = QStringLiteral("-0.246");
        sheet.ratios[3] = QStringLiteral("0");
        sheet.ratios[11] = QStringLiteral("0.150");
        sheet.year = QStringLiteral("2025");
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        GraphReport::print(job, sheet);
        QCOMPARE(documents, 1);
        QCOMPARE(PageText::render(job.pages()), golden(QStringLiteral("graph")));
    }
};

QTEST_GUILESS_MAIN(SummaryReportTest)
#include "SummaryReportTest.moc"
