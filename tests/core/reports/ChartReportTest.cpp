// The charts printout and the charts' CSV tables, from the files of a period.
#include "core/export/CsvTables.h"
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ChartReport.h"
#include "core/store/FirstRun.h"

#include "ChartYear.h"
#include "FixedTextMetrics.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include <QTest>

class ChartReportTest : public QObject
{
    Q_OBJECT

private:
    FixedTextMetrics m_metrics;

    static ChartFigures spring(const TempDataFolder &data)
    {
        const QString entries = data.folder.path(QStringLiteral("Entries"));
        if (FirstRun::ensureFiles(data.folder) || !writeChartSpring(entries))
            qFatal("the period could not be written");
        ChartFigures::Source source;
        source.directory = entries;
        source.categoryName = chartSpringName;
        return ChartFigures::read(source).value;
    }

private slots:
    // Three pages: the period to date by category, the whole budget month by month and
    // the outlook, each bar in its palette colour beside its figures; the document stays
    // open for a print run.
    void printout()
    {
        TempDataFolder data;
        ChartReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: June 12, 2026");
        sheet.figures = spring(data);
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        ChartReport::print(job, sheet, false);
        QCOMPARE(documents, 0);
        QVERIFY(job.isOpen());
        QCOMPARE(PageText::render(job.pages()), StoredBytes::goldenText(QStringLiteral("charts/charts.expected")));
    }

    // The window's choices: April's spending and Fun month by month; on a short page the
    // rows go on over the page break, each bar on the page of its row.
    void chosenMonthAndCategory()
    {
        TempDataFolder data;
        ChartReport::Sheet sheet;
        sheet.figures = spring(data);
        sheet.month = 4;
        sheet.category = 3;
        PrintJob job(m_metrics, QSizeF(11000, 2400));
        ChartReport::print(job, sheet, true);
        const QString text = PageText::render(job.pages());
        QVERIFY(text.contains(QStringLiteral("[b14] Where the money went in April")));
        QVERIFY(text.contains(QStringLiteral("[b14] Month by month: Fun")));
        QVERIFY(!job.isOpen());
        for (const PrintPage &page : job.pages()) {
            QVERIFY(!page.items.isEmpty());
            for (const PrintedItem &item : page.items)
                QVERIFY2(item.y2 <= 2400 && item.y1 < 2400, qPrintable(item.text));
        }
        QVERIFY(job.pages().size() > 3);
    }

    // Before a period runs the printout says why it is empty.
    void withoutAPeriod()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        ChartReport::Sheet sheet;
        sheet.figures = ChartFigures::read({data.folder.path(QStringLiteral("Entries")), false, {}}).value;
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        ChartReport::print(job, sheet, true);
        QCOMPARE(job.pages().size(), 1);
        QVERIFY(PageText::render(job.pages()).contains(QStringLiteral("No budget period runs yet")));
    }

    void csvTables()
    {
        TempDataFolder data;
        const ChartFigures figures = spring(data);
        QCOMPARE(CsvTables::spending(figures, 0, 2026), StoredBytes::golden(QStringLiteral("csv/spending.csv")));
        QCOMPARE(CsvTables::monthByMonth(figures, 0, 2026), StoredBytes::golden(QStringLiteral("csv/months.csv")));
        QCOMPARE(CsvTables::outlook(figures, 2026), StoredBytes::golden(QStringLiteral("csv/outlook.csv")));
        QCOMPARE(CsvTables::spending(figures, 4, 2026).split('\n').value(1),
                 QByteArray("2026-04,Rent,800.00,46.0\r"));
    }
};

QTEST_GUILESS_MAIN(ChartReportTest)
#include "ChartReportTest.moc"
