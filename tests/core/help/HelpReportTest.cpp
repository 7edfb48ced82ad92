#include "core/help/HelpFiles.h"
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/HelpReport.h"

#include "FixedTextMetrics.h"
#include "TempDataFolder.h"
#include "StoredBytes.h"

#include <QTest>

namespace {

// Short records: "Text n" and a second line, padded as in the file; record 14 two rows
// of contents.
QStringList fixtureRecords()
{
    QStringList records;
    for (int n = 1; n <= 13; ++n)
        records << QStringLiteral("Text %1\r\nsecond line of %1").arg(n).leftJustified(3350, QLatin1Char(' '));
    records << QStringLiteral("\r\n   OVERVIEW   2\r\n   INCOME   3").leftJustified(3350, QLatin1Char(' '));
    return records;
}

// The golden text. The printed text is left in the temp folder as name.actual, to be
// looked at when the two differ.
QString expected(const QString &name, const QString &actual)
{
    QFile out(QDir::temp().filePath(name + QStringLiteral(".actual")));
    if (out.open(QIODevice::WriteOnly))
        out.write(actual.toUtf8());
    return StoredBytes::goldenText(QStringLiteral("help/") + name);
}

} // namespace

class HelpReportTest : public QObject
{
    Q_OBJECT

private slots:
    void question()
    {
        QCOMPARE(HelpReport::manualQuestion(),
                 QStringLiteral("This will print a 12 page Help Manual. Do you want to proceed?\n\r"));
        QCOMPARE(HelpReport::manualQuestionTitle(), QStringLiteral("Help Manual"));
    }

    // Cover with contents, then eleven framed topic pages in the manual's order, each
    // with its label; no page after the twelfth.
    void manualPages()
    {
        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        HelpReport::printManual(job, fixtureRecords());
        QCOMPARE(documents, 1);
        QCOMPARE(job.pages().size(), 12);
        const QString text = PageText::render(job.pages());
        QCOMPARE(text, expected(QStringLiteral("manual.expected"), text));
    }

    void topicPrintout_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("golden");
        QTest::newRow("categories: heading and record 12 in a black frame") << 2 << QStringLiteral("topic_categories.expected");
        QTest::newRow("unused topic value: the title alone") << 9 << QStringLiteral("topic_unused.expected");
    }
    void topicPrintout()
    {
        QFETCH(int, topic);
        QFETCH(QString, golden);
        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        HelpReport::printTopic(job, topic, fixtureRecords());
        QCOMPARE(documents, 1);
        const QString text = PageText::render(job.pages());
        QCOMPARE(text, expected(golden, text));
    }

    // The shipped manual text stays inside the frames and above the page labels on every
    // page: nothing spills onto a thirteenth page.
    void shippedManualStaysOnTwelvePages()
    {
        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        const StoreResult<QStringList> records = HelpFiles::readManual(data.folder);
        QVERIFY(records.ok());
        FixedTextMetrics metrics;
        PrintJob job(metrics, QSizeF(11000, 15000));
        HelpReport::printManual(job, records.value);
        QCOMPARE(job.pages().size(), 12);
        for (int p = 1; p < 12; ++p) {
            const QList<PrintedItem> &items = job.pages()[p].items;
            QCOMPARE(items.last().text, QStringLiteral("-%1-").arg(p + 1));
            for (const PrintedItem &item : items) {
                if (item.kind != PrintedItem::Kind::Text || item.y1 >= 14400)
                    continue;
                QVERIFY2(item.y1 >= 350 && item.y1 + 240 <= 13000, qPrintable(item.text));
                const double start = item.x1 + 120 * (item.text.size() - item.text.trimmed().size());
                QVERIFY2(start > 1100 && item.x1 + metrics.textWidth(item.font, item.text) < 10000, qPrintable(item.text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(HelpReportTest)
#include "HelpReportTest.moc"
