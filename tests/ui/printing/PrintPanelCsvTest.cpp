/*
 * Checks the panel's Save as CSV path from start to finish. A fake frame hands the panel fixed
 * income, summary and graph sheets, and expenses are written into a temporary data folder. Each
 * test ticks boxes, clicks a button, then inspects the files on disk and the prompter's messages.
 * The main test prints a PDF and saves CSV from the same data, then matches each CSV figure
 * against the number found after the same label on the printed page. The other tests cover
 * existing files, cancelled and unwritable folders, a frame lacking a sheet, and the Records view,
 * whose file names carry the Records' year.
 */
#include "../../core/export/CsvReader.h"
#include "FakePrompter.h"
#include "FixedClock.h"
#include "PdfText.h"
#include "TempDataFolder.h"
#include "core/printing/PrintJob.h"
#include "core/reports/ChartReport.h"
#include "core/store/Amount.h"
#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"
#include "core/store/GridText.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"
#include "ui/printing/PrintPanel.h"
#include "ui/kit/AppState.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

namespace {

// The frame as the panel sees it: a budget sheet with Food (1, 150.00), Rent (2, no
// budget) and "Car, repairs" (3, 80); income, summary and graph sheets whose printouts
// are made from the very sheets handed out for CSV, as the windows do.
struct FakeFrame
{
    // Each call to chooseCsvFolder appends its start folder here, in order, so a test can see
    // whether the folder chosen last time was offered again.
    QStringList folders; // the start folder of every folder choice
    // What the fake folder dialog returns. Left empty, it stands for a cancelled choice, which the
    // panel answers by writing nothing and staying open.
    QString chosen;
    QString pdf; // where a run's document goes; empty: a new PDF under Prints/

    // The income rows mix three cases: a comma inside a name, which the CSV must quote; an amount
    // with one decimal, which the CSV pads to 35.50; and a name passed through Cp1252::decode,
    // which the CSV must keep. 2500 + 35.5 + 12.25 gives the total 2547.75.
    IncomeReport::Sheet income() const
    {
        IncomeReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: March 05, 2026");
        sheet.rows = {{QStringLiteral("Salary"), QStringLiteral("2500.00")},
                      {QStringLiteral("Gifts, cards"), QStringLiteral("35.5")},
                      {Cp1252::decode("Caf\xE9 tips"), QStringLiteral("12.25")}};
        sheet.total = QStringLiteral("2547.75");
        return sheet;
    }
    // Fifty rows are made but only the first and third are filled, so the empty second row (Rent's
    // place) must not reach summary.csv. The totals agree with the rows: 150 + 80 = 230 budget, 12
    // + 95.5 = 107.5 spent, and 230 - 107.5 = 122.5 balance.
    SummaryReport::Sheet summary() const
    {
        SummaryReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: March 05, 2026");
        sheet.rows.resize(50);
        sheet.rows[0] = {QStringLiteral("Food"), QStringLiteral("150"), QStringLiteral("12"), QStringLiteral("138")};
        sheet.rows[2] = {QStringLiteral("Car, repairs"), QStringLiteral("80"), QStringLiteral("95.5"),
                         QStringLiteral("-15.5")};
        sheet.totalsLabel = QStringLiteral("Totals through");
        sheet.monthLine = QStringLiteral(" March:");
        sheet.budget = QStringLiteral("230");
        sheet.spent = QStringLiteral("107.5");
        sheet.balance = QStringLiteral("122.5");
        sheet.performance = QStringLiteral("Budget Performance:");
        sheet.percent = QStringLiteral("53.3%");
        sheet.run = QStringLiteral("Underrun");
        return sheet;
    }
    // The twelve monthly ratios are all 0 except the third, -0.246. performance.csv must therefore
    // show that one month as 2026-03 and every other month as zero.
    GraphReport::Sheet graph() const
    {
        GraphReport::Sheet sheet;
        sheet.dateLine = QStringLiteral("Date: March 05, 2026");
        sheet.ratios = QStringList(12, QStringLiteral("0"));
        sheet.ratios[2] = QStringLiteral("-0.246");
        sheet.year = QStringLiteral("2026");
        return sheet;
    }

    // The lambdas that capture this read this FakeFrame and record into it, so the frame must
    // outlive the panel. The print and sheet callbacks both build from the same income(),
    // summary() and graph(). That shared source is what lets the main test compare PDF text with
    // CSV.
    PrintPanel::FrameSide side()
    {
        PrintPanel::FrameSide side;
        side.closeWindows = [](const WindowIds &) {};
        side.setFileMenuEnabled = [](bool) {};
        side.printDestination = [this] {
            return pdf.isEmpty() ? PrintDestination::pdfUnderPrints() : PrintDestination::pdfFile(pdf);
        };
        // Category 2 has a name but no budget text, so it has no row in budgets.csv. Any number
        // other than 1, 2 or 3 gives an empty name.
        side.categoryName = [](int c) {
            return c == 1 ? QStringLiteral("Food") : c == 2 ? QStringLiteral("Rent")
                                                 : c == 3 ? QStringLiteral("Car, repairs") : QString();
        };
        side.budgetText = [](int c) {
            return c == 1 ? QStringLiteral("150.00") : c == 3 ? QStringLiteral("80") : QString();
        };
        side.printIncome = [this](PrintJob &job) { IncomeReport::print(job, income(), false); return true; };
        side.printSummary = [this](PrintJob &job, int column) {
            SummaryReport::print(job, summary(), column, false);
            return true;
        };
        side.printGraph = [this](PrintJob &job) { GraphReport::print(job, graph()); return true; };
        side.incomeSheet = [this] { return std::optional<IncomeReport::Sheet>(income()); };
        side.summarySheet = [this] { return std::optional<SummaryReport::Sheet>(summary()); };
        side.graphSheet = [this] { return std::optional<GraphReport::Sheet>(graph()); };
        // The charts print and hand over an empty ChartReport::Sheet. The chart CSV files are
        // still expected in allFiles, so they are written even from an empty sheet.
        side.printCharts = [](PrintJob &job) { ChartReport::print(job, {}, false); return true; };
        side.chartSheet = [] { return std::optional<ChartReport::Sheet>(ChartReport::Sheet()); };
        side.chooseCsvFolder = [this](const QString &start) {
            folders << start;
            return chosen;
        };
        return side;
    }
};

// Boxes are held through QPointer. After a run or a cancel the panel drops every box but Income,
// so null entries are skipped rather than dereferenced.
void tickAll(PrintPanel &panel)
{
    for (const QPointer<QCheckBox> &box : panel.Check1)
        if (box)
            box->setChecked(true);
}

// A file that cannot be opened reads as no records, so a missing file fails the comparison instead
// of crashing the test.
QVector<QStringList> readCsv(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return CsvReader::read(QString::fromUtf8(file.readAll()));
}

// The figures of the first printed line that holds the text, as numbers.
QList<double> printedFigures(const QString &pdfText, const QString &text)
{
    // The pattern is an optional minus, optional digits, an optional point, then digits. So
    // "$4.50" yields 4.5 and "-15.5" keeps its sign. Only the text after the label is searched, so
    // digits inside a label are never taken.
    static const QRegularExpression number(QStringLiteral("-?\\d*\\.?\\d+"));
    for (const QString &line : pdfText.split(QLatin1Char('\n'))) {
        const int at = line.indexOf(text);
        if (at < 0)
            continue;
        QList<double> figures;
        auto matches = number.globalMatch(line.mid(at + text.size()));
        while (matches.hasNext())
            figures << matches.next().captured().toDouble();
        return figures;
    }
    return {};
}

// Reads fields from..to inclusive as doubles. This makes the CSV's "4.50" equal the printed 4.5. A
// field past the end of the record reads as an empty string, which converts to 0.
QList<double> csvFigures(const QStringList &record, int from, int to)
{
    QList<double> figures;
    for (int i = from; i <= to; ++i)
        figures << record.value(i).toDouble();
    return figures;
}

// Sets the period's start month to 2 and its latest month to 3. It then writes one month record
// for category 1, holding Bread and an item with embedded double quotes, which the CSV must
// escape. The expected CSV shows month record 2 coming out as 2026-03 under Food; the other 58
// grid rows stay empty.
void writeExpenses(const DataFolder &folder)
{
    const SettingsFile settings(folder.path(QStringLiteral("Entries")));
    QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
    QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3")));
    GridText::Rows rows(60, QStringList{QString(), QString()});
    rows[0] = {QStringLiteral("Bread"), QStringLiteral("4.5")};
    rows[1] = {QStringLiteral("Milk \"organic\""), QStringLiteral("7.5")};
    QVERIFY(!MonthExpenseFiles(folder).writeMonthRecord(2, 1, GridText::gridText(rows)));
}

// The eight names are in the order QDir::Name lists them. Comparing a folder's entryList with this
// list therefore also proves no other file was written.
const QStringList allFiles = {QStringLiteral("budgets.csv"),     QStringLiteral("expenses.csv"),
                              QStringLiteral("income.csv"),      QStringLiteral("months.csv"),
                              QStringLiteral("outlook.csv"),     QStringLiteral("performance.csv"),
                              QStringLiteral("spending.csv"),    QStringLiteral("summary.csv")};

} // namespace

class PrintPanelCsvTest : public QObject
{
    Q_OBJECT

private slots:
    // All six ticked, printed as a PDF and saved as CSV from the same data: a file for
    // each report and three for the charts, each with the figures of its printout; the
    // folder is remembered for next time.
    void everyFileHoldsThePrintedFigures()
    {
        TempDataFolder data;
        writeExpenses(data.folder);
        // A fixed PDF path lets the test read the run's pages back with PdfText.
        const QString pdf = data.dir.filePath(QStringLiteral("run.pdf"));
        const QString out = data.dir.filePath(QStringLiteral("csv"));
        QVERIFY(QDir().mkpath(out));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.chosen = out;
        frame.pdf = pdf;
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        panel.open();
        tickAll(panel);
        // The print run comes first so the CSV figures below can be checked against its pages.
        // There is one page per ticked report, in the panel's order: income, budgets, expenses,
        // summary, graph, charts.
        panel.cmdPrnt->click();
        const QStringList pages = PdfText::pageTexts(pdf);
        QCOMPARE(pages.size(), 6);

        // The run hides the panel and drops the ticks, so it is opened and ticked again before
        // saving CSV.
        panel.open();
        tickAll(panel);
        panel.cmdCsv->click();
        QVERIFY(panel.isHidden());
        // Only one folder choice was made. With nothing remembered yet, its start folder is an
        // empty string.
        QCOMPARE(frame.folders, QStringList{QString()});
        QCOMPARE(prompter.lastText(), QStringLiteral("8 CSV file(s) saved in %1.").arg(QDir::toNativeSeparators(out)));
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), allFiles);

        const QVector<QStringList> income = readCsv(out + QStringLiteral("/income.csv"));
        QCOMPARE(income, (QVector<QStringList>{{"item", "amount"},
                                               {"Salary", "2500.00"},
                                               {"Gifts, cards", "35.50"},
                                               {Cp1252::decode("Caf\xE9 tips"), "12.25"},
                                               {"Total Monthly Income", "2547.75"}}));
        // Each data row's label finds its line on the income page, and the figure printed after it
        // must equal the CSV amount. The last row checks the 2547.75 total the same way.
        for (int r = 1; r < income.size(); ++r)
            QCOMPARE(printedFigures(pages[0], income[r][0]), csvFigures(income[r], 1, 1));

        const QVector<QStringList> budgets = readCsv(out + QStringLiteral("/budgets.csv"));
        // Rent is absent because it has no budget text, and 80 is padded to 80.00.
        QCOMPARE(budgets, (QVector<QStringList>{{"category", "budget"}, {"Food", "150.00"}, {"Car, repairs", "80.00"}}));
        for (int r = 1; r < budgets.size(); ++r)
            QCOMPARE(printedFigures(pages[1], budgets[r][0]), csvFigures(budgets[r], 1, 1));

        const QVector<QStringList> expenses = readCsv(out + QStringLiteral("/expenses.csv"));
        QCOMPARE(expenses, (QVector<QStringList>{{"month", "category", "item", "amount"},
                                                 {"2026-03", "Food", "Bread", "4.50"},
                                                 {"2026-03", "Food", "Milk \"organic\"", "7.50"}}));
        QVERIFY(pages[2].contains(QStringLiteral("Expenses in March")));
        // The item name in field 2 is the label looked up on the page; the amount in field 3 is
        // the figure compared.
        for (int r = 1; r < expenses.size(); ++r)
            QCOMPARE(printedFigures(pages[2], expenses[r][2]), csvFigures(expenses[r], 3, 3));

        const QVector<QStringList> summary = readCsv(out + QStringLiteral("/summary.csv"));
        QCOMPARE(summary, (QVector<QStringList>{{"category", "budget", "spent", "balance", "verdict"},
                                                {"Food", "150.00", "12.00", "138.00", ""},
                                                {"Car, repairs", "80.00", "95.50", "-15.50", ""},
                                                {"Totals through March", "230.00", "107.50", "122.50",
                                                 "Budget Performance: 53.3% Underrun"}}));
        // The totals row is left out of this loop. Its CSV label has one space between "Totals
        // through" and "March", while the page may set several there. It is checked by the month
        // alone below.
        for (int r = 1; r < summary.size() - 1; ++r)
            QCOMPARE(printedFigures(pages[3], summary[r][0]), csvFigures(summary[r], 1, 3));
        // The three figures after "March:" on the page must be 230, 107.5 and 122.5, the totals
        // row's budget, spent and balance.
        QCOMPARE(printedFigures(pages[3], QStringLiteral("March:")), csvFigures(summary.last(), 1, 3));
        QVERIFY(pages[3].contains(QStringLiteral("Budget Performance: 53.3% Underrun")));

        // The graph prints its bars, not their figures: its year, and the same bar.
        const QVector<QStringList> performance = readCsv(out + QStringLiteral("/performance.csv"));
        // One header row plus one row for each of the twelve months.
        QCOMPARE(performance.size(), 13);
        QCOMPARE(performance[0], (QStringList{"month", "ratio", "percent"}));
        // Ratio index 2 is the third month, which sits in row 3 after the header. The percent is
        // the ratio times 100, so -0.246 becomes -24.6.
        QCOMPARE(performance[3], (QStringList{"2026-03", "-0.246", "-24.6"}));
        QCOMPARE(performance[4], (QStringList{"2026-04", "0", "0"}));
        QVERIFY(pages[4].contains(QStringLiteral("2026")));

        // Next time the dialog starts from that folder.
        QCOMPARE(LineFile::readLines(data.folder.system(QStringLiteral("csvdir.dat"))).value, QStringList{out});
        // Yes answers the replace question for budgets.csv, which the first save already wrote
        // into the remembered folder.
        prompter.answers = {Prompter::Answer::Yes};
        panel.open();
        // Only the second box (Budgets) is ticked. This second folder choice must start from out,
        // as read back from csvdir.dat above.
        panel.Check1[1]->setChecked(true);
        panel.cmdCsv->click();
        QCOMPARE(frame.folders, (QStringList{QString(), out}));
        QVERIFY(prompter.unexpected.isEmpty());
    }

    // An existing file is replaced only after Yes; No keeps it byte for byte and the
    // other files are still written. A cancelled folder choice writes nothing and keeps
    // the panel open; a folder that cannot be written gets a message and no file.
    void existingFilesAndFailures()
    {
        TempDataFolder data;
        writeExpenses(data.folder);
        const QString out = data.dir.filePath(QStringLiteral("csv"));
        QVERIFY(QDir().mkpath(out));
        // Two files exist before the save, holding text that is not CSV. This makes keeping or
        // replacing each one visible afterwards.
        QVERIFY(!FileBytes::replaceFileOnDisk(out + QStringLiteral("/income.csv"), "mine"));
        QVERIFY(!FileBytes::replaceFileOnDisk(out + QStringLiteral("/budgets.csv"), "mine too"));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        // frame.chosen stays empty, so the first folder choice comes back empty: the cancelled
        // case.
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());

        panel.open();
        tickAll(panel);
        panel.cmdCsv->click(); // the dialog cancelled
        // A cancelled choice leaves the panel open and shows no message at all.
        QVERIFY(!panel.isHidden());
        QVERIFY(prompter.shown.isEmpty());

        frame.chosen = out;
        // Answers are taken in the order the files are met: No for income.csv, then Yes for
        // budgets.csv. The panel is still open and ticked, so it is clicked again without
        // reopening.
        prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
        panel.cmdCsv->click();
        QCOMPARE(prompter.texts().mid(0, 2),
                 (QStringList{QStringLiteral("income.csv already exists in %1.\n\nReplace it?").arg(QDir::toNativeSeparators(out)),
                              QStringLiteral("budgets.csv already exists in %1.\n\nReplace it?").arg(QDir::toNativeSeparators(out))}));
        QCOMPARE(FileBytes::readFile(out + QStringLiteral("/income.csv")).value, QByteArray("mine"));
        // budgets.csv was replaced with real CSV, while income.csv kept its old bytes.
        QCOMPARE(readCsv(out + QStringLiteral("/budgets.csv")).value(1), (QStringList{"Food", "150.00"}));
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), allFiles);
        // All eight files are on disk, but only seven were written by this save; income.csv is the
        // one kept.
        QCOMPARE(prompter.lastText(), QStringLiteral("7 CSV file(s) saved in %1.").arg(QDir::toNativeSeparators(out)));

        // A folder that does not exist (cannot be written): told, nothing left there.
        const QString missing = data.dir.filePath(QStringLiteral("gone/away"));
        frame.chosen = missing;
        // Clearing the shown messages lets the count below cover only this save.
        prompter.shown.clear();
        panel.open();
        tickAll(panel);
        panel.cmdCsv->click();
        // Exactly one message is shown: the failure on income.csv, with no success message after
        // it.
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY2(prompter.lastText().startsWith(QStringLiteral("income.csv could not be saved.\n\n")),
                 qPrintable(prompter.lastText()));
        // The save does not create the missing folder on its way.
        QVERIFY(!QDir(missing).exists());
        QVERIFY(prompter.unexpected.isEmpty());
    }

    // Save as CSV is always offered: a frame that hands over no graph figures cannot
    // make the panel at all.
    void refusedWithoutTheFiguresOfEveryReport()
    {
        TempDataFolder data;
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        // The same side is used twice, first whole and then with graphSheet cleared, so that
        // callback is the only difference.
        PrintPanel::FrameSide side = frame.side();
        PrintPanel full(state, data.folder, prompter, clock, side);
        full.open();
        // With every sheet callback set, the CSV button is shown as soon as the panel opens.
        QVERIFY(full.cmdCsv->isVisible());
        side.graphSheet = nullptr;
        // refusal stays empty if the constructor does not throw, and the comparison below then
        // fails.
        QString refusal;
        try {
            PrintPanel partial(state, data.folder, prompter, clock, side);
        } catch (const std::logic_error &error) {
            refusal = QString::fromLatin1(error.what());
        }
        QCOMPARE(refusal, QStringLiteral("PrintPanel was given no graphSheet by the frame"));
    }

    // While Records are shown the files come from the Records and carry their year;
    // there is no summary of Records.
    void recordsCarryTheirYear()
    {
        TempDataFolder data;
        const QString records = data.dir.filePath(QStringLiteral("Records"));
        QVERIFY(QDir().mkpath(records));
        const SettingsFile saved(records);
        // The Records folder has its own settings, months 10 to 11, and one month record for
        // category 3 (Car, repairs). As the expected CSV shows, record 10 comes out as 2025-11,
        // just as record 2 came out as 2026-03 in the Entries.
        QVERIFY(!saved.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 10")));
        QVERIFY(!saved.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 11")));
        GridText::Rows rows(60, QStringList{QString(), QString()});
        rows[0] = {QStringLiteral("Oil"), QStringLiteral("40")};
        QVERIFY(!MonthExpenseFiles(data.folder, records).writeMonthRecord(10, 3, GridText::gridText(rows)));
        const QString out = data.dir.filePath(QStringLiteral("csv"));
        QVERIFY(QDir().mkpath(out));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        // The Records' date line supplies the year 2025 that every file name carries.
        state.records.show(records, QStringLiteral("   12 December, 2025"));
        frame.chosen = out;
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        panel.open();
        tickAll(panel);
        panel.cmdCsv->click();
        // Seven files: summary is missing, since the Records have no summary.
        QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
                 (QStringList{"budgets-2025.csv", "expenses-2025.csv", "income-2025.csv", "months-2025.csv",
                              "outlook-2025.csv", "performance-2025.csv", "spending-2025.csv"}));
        QCOMPARE(readCsv(out + QStringLiteral("/expenses-2025.csv")),
                 (QVector<QStringList>{{"month", "category", "item", "amount"}, {"2025-11", "Car, repairs", "Oil", "40.00"}}));
    }
};

QTEST_MAIN(PrintPanelCsvTest)
#include "PrintPanelCsvTest.moc"
