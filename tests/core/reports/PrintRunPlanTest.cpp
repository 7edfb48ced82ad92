#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/PrintRunPlan.h"

#include "FixedTextMetrics.h"

#include <QTest>

using Report = PrintRunPlan::Report;

namespace {

const QStringList names = {"Income", "Budgets", "Expenses", "Summary", "Bargraph", "Charts"};

PrintRunPlan planOf(const QString &ticks)
{
    PrintRunPlan plan;
    for (int i = 0; i < PrintRunPlan::ReportCount; ++i)
        plan.tick(Report(i), ticks.contains(names[i]));
    return plan;
}

// Each report prints its name at y 500; the graph, as its printout does, ends the
// document; `failing` fails with a reason, `ending` ends the document as well.
struct FakeReports
{
    QString failing;
    QString ending = QStringLiteral("Bargraph");
    QStringList called;

    PrintRunPlan::Step operator()(Report report)
    {
        const QString name = names[int(report)];
        return [this, name](PrintJob &job) -> std::optional<QString> {
            called << name;
            if (name == failing)
                return QStringLiteral("%1 could not be read.").arg(name);
            job.setPosition(1000, 500);
            job.printItems({name});
            if (name == ending)
                job.endDocument();
            return std::nullopt;
        };
    }
};

} // namespace

class PrintRunPlanTest : public QObject
{
    Q_OBJECT

private:
    FixedTextMetrics m_metrics;

private slots:
    // Whatever order the boxes are ticked in, the reports come Income, Budgets,
    // Expenses, Summary, Bargraph, Charts, each on a page of its own, as one document; a
    // report that ends the document itself does not split the run.
    void order_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("budgets and summary") << "Summary Budgets" << "Bargraph" << QStringList{"Budgets", "Summary"};
        QTest::newRow("income and bargraph") << "Bargraph Income" << "Bargraph" << QStringList{"Income", "Bargraph"};
        QTest::newRow("all six") << "Charts Bargraph Summary Expenses Budgets Income" << "Bargraph" << names;
        QTest::newRow("charts after the bar graph's own end")
            << "Charts Bargraph" << "Bargraph" << QStringList{"Bargraph", "Charts"};
        QTest::newRow("one") << "Expenses" << "Bargraph" << QStringList{"Expenses"};
        QTest::newRow("income ends its document") << "Income Expenses" << "Income"
                                                  << QStringList{"Income", "Expenses"};
    }
    void order()
    {
        QFETCH(QString, ticks);
        QFETCH(QString, ending);
        QFETCH(QStringList, pages);
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        PrintPages delivered;
        job.setSink([&delivered](const PrintPages &document) { delivered += document; });
        FakeReports reports;
        reports.ending = ending;

        const PrintRunPlan plan = planOf(ticks);
        QVERIFY(!plan.isEmpty());
        QVERIFY(!plan.run(job, std::ref(reports)));

        QCOMPARE(reports.called, pages);
        QVERIFY(!job.isOpen());
        QString expected;
        for (int i = 0; i < pages.size(); ++i)
            expected += QStringLiteral("--- page %1\n500 1000 [10] %2\n").arg(i + 1).arg(pages[i]);
        QCOMPARE(PageText::render(delivered), expected);
    }

    // The first report that fails stops the run: nothing later runs, the document is
    // not ended and the failure names the report.
    void failureStopsTheRun()
    {
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        FakeReports reports;
        reports.failing = QStringLiteral("Expenses");

        const std::optional<PrintRunPlan::Failure> failure = planOf("Budgets Expenses Bargraph").run(job, std::ref(reports));

        QVERIFY(failure);
        QCOMPARE(failure->report, Report::Expenses);
        QCOMPARE(failure->reason, QStringLiteral("Expenses could not be read."));
        QCOMPARE(PrintRunPlan::reportName(failure->report), QStringLiteral("the expense list"));
        QCOMPARE(reports.called, (QStringList{"Budgets", "Expenses"}));
        QCOMPARE(documents, 0);
    }

    void nothingTicked()
    {
        const PrintRunPlan plan = planOf(QString());
        QVERIFY(plan.isEmpty());
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        FakeReports reports;
        QVERIFY(!plan.run(job, std::ref(reports)));
        QVERIFY(reports.called.isEmpty());
        QCOMPARE(documents, 0);
    }
};

QTEST_GUILESS_MAIN(PrintRunPlanTest)
#include "PrintRunPlanTest.moc"
