/*
 * Checks the two list printouts: the budget list built from sheet names and budgets, and the
 * expense list that reads the period's settings and month files from a temporary data folder. Page
 * text from fixed metrics is compared with stored golden files or searched line by line. Both
 * lists leave the document open for a longer print run. The expense list reports a file it cannot
 * read as a failure carrying that file's path.
 */
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/BudgetListReport.h"
#include "core/reports/ExpenseListReport.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"

#include "FaultyFileAccess.h"
#include "FixedTextMetrics.h"
#include "SparseGrid.h"
#include "TempDataFolder.h"
#include "StoredBytes.h"

#include <QTest>

namespace {

// Loads the expected page text stored under printrun/ with the .expected suffix.
QString golden(const QString &name)
{
    return StoredBytes::goldenText(QStringLiteral("printrun/") + name + QStringLiteral(".expected"));
}

// Food (1) and Garden (26) with budgets, Rent (2) empty, Holidays (3) "0", Gifts (4)
// "abc": the list leaves out 2, 3 and 4.
void fillSheet(QStringList &names, QStringList &budgets)
{
    // Fifty slots each, empty unless set; index 0 is category 1, so index 25 is Garden, category
    // 26.
    names = QStringList(50);
    budgets = QStringList(50);
    names[0] = QStringLiteral("Food");
    budgets[0] = QStringLiteral("150.00");
    names[1] = QStringLiteral("Rent");
    names[2] = QStringLiteral("Holidays");
    budgets[2] = QStringLiteral("0");
    names[3] = QStringLiteral("Gifts");
    budgets[3] = QStringLiteral("abc");
    names[25] = QStringLiteral("Garden");
    budgets[25] = QStringLiteral("20.50");
}

// Writes the period's start and latest month into the settings of the given directory, padded as
// the settings hold them; a failed write marks the calling test failed.
void writeSettings(const QString &directory, const QString &start, const QString &latest)
{
    const SettingsFile settings(directory);
    QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, start));
    QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, latest));
}

// Lines of a rendered page text that hold the text.
QStringList linesWith(const QString &pageText, const QString &text)
{
    QStringList found;
    for (const QString &line : pageText.split(QLatin1Char('\n')))
        if (line.contains(text))
            found << line;
    return found;
}

} // namespace

class ListReportTest : public QObject
{
    Q_OBJECT

private:
    FixedTextMetrics m_metrics;

private slots:
    // Only categories whose budget reads other than 0 print, 1 to 25 before 26 to 50,
    // each with "$" and the budget as shown; no closing rule; the document stays open.
    void budgetList()
    {
        BudgetListReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: April 07, 2026");
        fillSheet(sheet.names, sheet.budgets);
        // Category 50's ".50" reads as other than 0, so it prints last, after Garden.
        sheet.names[49] = QStringLiteral("Last");
        sheet.budgets[49] = QStringLiteral(".50");
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        int documents = 0;
        job.setSink([&documents](const PrintPages &) { ++documents; });
        BudgetListReport::print(job, sheet);
        QCOMPARE(documents, 0);
        QVERIFY(job.isOpen());
        QCOMPARE(PageText::render(job.pages()), golden(QStringLiteral("budget_list")));
    }

    // A period begun in March with April as latest month: exactly the March and April
    // headings; items with an amount of 0, empty or not a number, and row 61, stay out;
    // a category without items prints only its name line; Garden (26) after Food.
    void expenseListMarchToApril()
    {
        TempDataFolder data;
        const QString entries = data.folder.path(QStringLiteral("Entries"));
        // Start 2 and latest 4 print months 2 and 3, March and April with January as 0; as the
        // Records test also shows, the latest setting itself is left out.
        writeSettings(entries, QStringLiteral(" 2"), QStringLiteral(" 4"));
        const MonthExpenseFiles months(data.folder);
        // The second argument is the category, 1 for Food; the grid keys are sheet rows from 1, so
        // 60 is the last row read and 61 is beyond.
        QVERIFY(!months.writeMonthRecord(2, 1, sparseGridText({{1, {"Bread", "4.50"}},
                                                     {2, {"Milk", "0"}},
                                                     {3, {"Eggs", ""}},
                                                     {4, {"Cheese", "abc"}},
                                                     {60, {"Butter", "2.10"}},
                                                     {61, {"Beyond", "9.00"}}})));
        QVERIFY(!months.writeMonthRecord(3, 1, sparseGridText({{2, {"Rice", "3.00"}}})));
        QVERIFY(!months.writeMonthRecord(3, 26, sparseGridText({{1, {"Seeds", "12.00"}}})));
        QVERIFY(!months.writeMonthRecord(4, 1, sparseGridText({{1, {"May item", "1.00"}}}))); // after the latest month

        ExpenseListReport::Sources sources;
        sources.dateLine = QStringLiteral("Date: April 07, 2026");
        fillSheet(sources.names, sources.budgets);
        sources.directory = entries;
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        const ExpenseListReport::Outcome outcome = ExpenseListReport::print(job, data.folder, sources);

        // On failure the message is printed with the check.
        QVERIFY2(!outcome.failure, qPrintable(outcome.failure ? outcome.failure->message : QString()));
        QVERIFY(job.isOpen());
        const QString text = PageText::render(job.pages());
        // Only heading lines are picked first, so a wrong month shows by name before the whole
        // golden comparison; March's heading is at y 600, April's at 1800.
        QCOMPARE(linesWith(text, QStringLiteral("Expenses in")),
                 QStringList({QStringLiteral("600 1000 [u12] Expenses in March"),
                              QStringLiteral("1800 1000 [u12] Expenses in April")}));
        QCOMPARE(text, golden(QStringLiteral("expense_list")));
    }

    // Title, date line and closing rule only: a period never initiated, and a damaged
    // start month after the latest one. In the Records view the settings come from the
    // records directory and the date line is the Records'.
    void expenseListWithoutMonths_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("latest");
        // Start equal to latest, both 0, gives no month.
        QTest::newRow("never initiated") << QStringLiteral("0") << QStringLiteral("0");
        // Empty texts skip writing the settings at all; print still reports no failure.
        QTest::newRow("settings never written") << QString() << QString();
        QTest::newRow("start after latest") << QStringLiteral(" 8") << QStringLiteral(" 3");
    }
    void expenseListWithoutMonths()
    {
        QFETCH(QString, start);
        QFETCH(QString, latest);
        TempDataFolder data;
        const QString entries = data.folder.path(QStringLiteral("Entries"));
        if (!start.isEmpty())
            writeSettings(entries, start, latest);
        ExpenseListReport::Sources sources;
        sources.dateLine = QStringLiteral("Date: April 07, 2026");
        fillSheet(sources.names, sources.budgets);
        sources.directory = entries;
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        QVERIFY(!ExpenseListReport::print(job, data.folder, sources).failure);
        // With no month the only rule starts at x 1200, not at 1000 like the title and date line.
        QCOMPARE(PageText::render(job.pages()), QStringLiteral("--- page 1\n"
                                                               "0 1000 [b18] Expenses:\n"
                                                               "360 1000 [12] Date: April 07, 2026\n"
                                                               "600 1200 [12] "
                                                               "__________________________________________________________________\n"));
    }

    void expenseListFromRecords()
    {
        TempDataFolder data;
        // The Entries settings would give March alone; the November heading proves the list used
        // the records directory's settings.
        writeSettings(data.folder.path(QStringLiteral("Entries")), QStringLiteral(" 2"), QStringLiteral(" 3"));
        const QString records = data.dir.filePath(QStringLiteral("Records"));
        QVERIFY(QDir().mkpath(records));
        // Start 10 and latest 11 leave November, month 10, as the only month.
        writeSettings(records, QStringLiteral(" 10"), QStringLiteral(" 11"));
        // Given the records path, MonthExpenseFiles writes month 10's Garden file there rather
        // than into Entries.
        QVERIFY(!MonthExpenseFiles(data.folder, records).writeMonthRecord(10, 26, sparseGridText({{5, {"Bulbs", "7.25"}}})));

        ExpenseListReport::Sources sources;
        sources.dateLine = QStringLiteral("Records from:    12 December, 2025");
        fillSheet(sources.names, sources.budgets);
        sources.directory = records;
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        const ExpenseListReport::Outcome outcome = ExpenseListReport::print(job, data.folder, sources);
        QVERIFY(!outcome.failure);
        const QString text = PageText::render(job.pages());
        QCOMPARE(linesWith(text, QStringLiteral("Expenses in")),
                 QStringList({QStringLiteral("600 1000 [u12] Expenses in November")}));
        // The date line prints exactly as given, inner spaces kept.
        QVERIFY(text.contains(QStringLiteral("360 1000 [12] Records from:    12 December, 2025\n")));
        QVERIFY(text.contains(QStringLiteral("[12] Bulbs\n")));
        // In the expense list the "$" is joined to the amount in one item.
        QVERIFY(text.contains(QStringLiteral("[12] $7.25\n")));
    }

    // A month file that cannot be read stops the list with the reason.
    void expenseListUnreadableMonth()
    {
        TempDataFolder data;
        const QString entries = data.folder.path(QStringLiteral("Entries"));
        writeSettings(entries, QStringLiteral(" 2"), QStringLiteral(" 3"));
        QVERIFY(!MonthExpenseFiles(data.folder).writeMonthRecord(2, 1, sparseGridText({{1, {"Bread", "4.50"}}})));
        FaultyFileAccess disk;
        // Reads of 2exp.dat, the file of month 2 as the failure path shows, are refused with a
        // permission error.
        disk.refuse(QStringLiteral("2exp.dat"), FaultyFileAccess::Refusal::Read);
        ExpenseListReport::Sources sources;
        sources.dateLine = QStringLiteral("Date: April 07, 2026");
        fillSheet(sources.names, sources.budgets);
        sources.directory = entries;
        PrintJob job(m_metrics, QSizeF(11000, 15000));
        const ExpenseListReport::Outcome outcome = ExpenseListReport::print(job, data.folder, sources);
        // The failure carries the refused file's path and the reason text.
        QVERIFY(outcome.failure);
        // The path is checked with forward slashes at its end.
        QVERIFY2(outcome.failure->path.endsWith(QStringLiteral("Entries/2exp.dat")), qPrintable(outcome.failure->path));
        QVERIFY2(outcome.failure->message.contains(QStringLiteral("permission was denied.")),
                 qPrintable(outcome.failure->message));
    }
};

QTEST_GUILESS_MAIN(ListReportTest)
#include "ListReportTest.moc"
