/*
 * Exercises the print panel's opening, cancelling and PDF runs through a fake frame. The frame
 * records the windows closed, each File menu switch and every printout asked of it, while budgets
 * and expenses come from files in a temporary data folder. Runs go to real PDF files whose pages
 * are read back, and one test plugs real IncomeSheet, SummaryWindow and GraphWindow objects into
 * the frame to show their pages join a single document. Other tests check that ReportSheets prints
 * what the windows print, that the Records view reads the Records' files, that failed runs leave
 * no PDF, and that the output's text measures equal the printer's.
 */
#include "FakePrompter.h"
#include "PdfText.h"
#include "FixedClock.h"
#include "FixedTextMetrics.h"
#include "TempDataFolder.h"
#include "core/planning/PlanningModel.h"
#include "core/printing/PageText.h"
#include "core/printing/PrintJob.h"
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"
#include "core/store/CategoryFile.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/SettingsFile.h"
#include "ui/income/IncomeSheet.h"
#include "ui/printing/PrintOutput.h"
#include "ui/printing/PrintPanel.h"
#include "ui/printing/ReportSheets.h"
#include "ui/printing/QtTextMetrics.h"
#include "ui/kit/AppState.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using PdfText::run;

// The frame as the panel sees it: a budget sheet with Food (1, 150.00), Rent (2, no
// budget) and Garden (26, 20.50), and the income, summary and graph printouts made
// from fixed sheets, as the windows would print them.
struct FakeFrame
{
    // Each closeWindows call appends the whole list it was given, so one call shows up as one
    // entry.
    QList<WindowIds> closed;
    QList<bool> fileMenu; // every switch of the File menu
    QStringList printed;  // the window printouts asked for, in order
    // The column passed to the last printSummary call, which the tests compare with 57.
    int summaryColumn = 0;
    // When set, printGraph logs its name and then reports failure, so a run that stops partway can
    // be tested.
    bool graphFails = false;
    QString pdf; // where a run's document goes; empty: a new PDF under Prints/

    PrintPanel::FrameSide side()
    {
        PrintPanel::FrameSide side;
        side.printDestination = [this] {
            return pdf.isEmpty() ? PrintDestination::pdfUnderPrints() : PrintDestination::pdfFile(pdf);
        };
        side.closeWindows = [this](const WindowIds &ids) { closed << ids; };
        side.setFileMenuEnabled = [this](bool on) { fileMenu << on; };
        // Category 26 is named and has a budget of 20.50. Category 2 has a name but no budget
        // text, so its budget line must not be printed.
        side.categoryName = [](int c) {
            return c == 1 ? QStringLiteral("Food") : c == 2 ? QStringLiteral("Rent")
                                                 : c == 26 ? QStringLiteral("Garden") : QString();
        };
        side.budgetText = [](int c) {
            return c == 1 ? QStringLiteral("150.00") : c == 26 ? QStringLiteral("20.50") : QString();
        };
        // Each print callback appends its name before anything else, so even a failing graph shows
        // in printed. It then prints a fixed sheet straight into the run's job.
        side.printIncome = [this](PrintJob &job) {
            printed << QStringLiteral("income");
            IncomeReport::Sheet sheet;
            sheet.dateLine = QStringLiteral("Date: March 05, 2026");
            sheet.rows = {{QStringLiteral("Salary"), QStringLiteral("2500.00")}};
            sheet.total = QStringLiteral("2500.00");
            IncomeReport::print(job, sheet, false);
            return true;
        };
        side.printSummary = [this](PrintJob &job, int column) {
            printed << QStringLiteral("summary");
            summaryColumn = column;
            SummaryReport::Sheet sheet;
            sheet.dateLine = QStringLiteral("Date: March 05, 2026");
            sheet.rows.resize(50);
            sheet.rows[0] = {QStringLiteral("Food"), QStringLiteral("150"), QStringLiteral("12"), QStringLiteral("138")};
            sheet.totalsLabel = QStringLiteral("Totals through");
            sheet.monthLine = QStringLiteral(" March:");
            SummaryReport::print(job, sheet, column, false);
            return true;
        };
        side.printGraph = [this](PrintJob &job) {
            printed << QStringLiteral("graph");
            if (graphFails)
                return false;
            GraphReport::Sheet sheet;
            sheet.dateLine = QStringLiteral("Date: March 05, 2026");
            sheet.ratios = QStringList(12, QStringLiteral("0"));
            sheet.ratios[2] = QStringLiteral("-0.246");
            sheet.year = QStringLiteral("2026");
            GraphReport::print(job, sheet);
            return true;
        };
        // The charts print a single item, "Charts", which runToPdf takes as that page's title.
        side.printCharts = [this](PrintJob &job) {
            printed << QStringLiteral("charts");
            job.printItems({QStringLiteral("Charts")});
            return true;
        };
        // The sheet callbacks are set, since the constructor refuses a side without them, but they
        // hand out no sheets; no test here saves CSV.
        side.incomeSheet = [] { return std::nullopt; };
        side.summarySheet = [] { return std::nullopt; };
        side.graphSheet = [] { return std::nullopt; };
        side.chartSheet = [] { return std::nullopt; };
        return side;
    }
};

// Ticks only the boxes whose caption is listed. The ticks follow the panel's box order, not the
// order of the list.
void tick(PrintPanel &panel, const QStringList &captions)
{
    for (const QPointer<QCheckBox> &box : panel.Check1)
        if (box && captions.contains(box->text()))
            box->setChecked(true);
}

} // namespace

class PrintPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Opening closes the windows a run reuses and disables the File menu; six unticked
    // boxes, Summary hidden while Records are shown; Cancel and Esc enable the File menu,
    // hide the panel and leave only the Income box.
    void openAndCancel_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << 0 << false;
        // The second row shows the Records view and leaves by Esc, so both the hidden Summary box
        // and the key path are covered.
        QTest::newRow("Esc in the Records view") << 1 << true;
    }
    void openAndCancel()
    {
        QFETCH(int, records);
        QFETCH(bool, escape);
        TempDataFolder data;
        AppState state;
        if (records == 1)
            state.records.show(QStringLiteral("/nowhere"), QStringLiteral("   12 December, 2025"));
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        QWidget sheet;
        sheet.resize(800, 600);
        // The panel sits on a shown, active 800 by 600 parent, so its position and focus are
        // checked inside a real window.
        PrintPanel panel(state, data.folder, prompter, clock, frame.side(), &sheet);
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        QVERIFY(panel.isHidden());

        panel.open();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.pos(), QPoint(1, 1)); // 20 twips
        // All seven windows are closed in one call, so the list holds a single WindowIds.
        QCOMPARE(frame.closed, (QList<WindowIds>{{WindowId::Retire, WindowId::getstarted, WindowId::graph, WindowId::help,
                                                   WindowId::Income, WindowId::password, WindowId::sum}}));
        QCOMPARE(frame.fileMenu, QList<bool>{false});
        QCOMPARE(panel.Label6->text(), QStringLiteral(" QV-Printing"));
        QStringList captions;
        for (const QPointer<QCheckBox> &box : panel.Check1) {
            QVERIFY(box);
            QVERIFY(!box->isChecked());
            if (!box->isHidden())
                captions << box->text();
        }
        // Summary is the fourth caption, and it is the only box hidden in the Records view.
        QCOMPARE(captions, records ? QStringList({"Income", "Budgets", "Expenses", "Bargraph", "Charts"})
                                   : QStringList({"Income", "Budgets", "Expenses", "Summary", "Bargraph", "Charts"}));
        QCOMPARE(panel.Check1[2]->geometry().top(), 48); // 240 x 2 + 240 twips
        // Every child widget must carry a non-empty accessible name; the object name identifies
        // any widget that fails.
        for (QWidget *control : panel.findChildren<QWidget *>()) {
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(item && !item->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(panel.cmdPrnt)->text(QAccessible::Name),
                 QStringLiteral("Print the ticked reports"));
        QVERIFY(panel.Check1[0]->hasFocus());

        // A tick on Budgets before leaving shows that cancelling keeps no tick, because that box
        // is destroyed afterwards.
        panel.Check1[1]->setChecked(true);
        if (escape)
            QTest::keyClick(panel.Check1[1], Qt::Key_Escape);
        else
            panel.cmdCancelPrint->click();
        QVERIFY(panel.isHidden());
        // The File menu is switched back on exactly once, after its one switch off at opening.
        QCOMPARE(frame.fileMenu, (QList<bool>{false, true}));
        QVERIFY(panel.Check1[0]);
        // Every box but Income is destroyed, so its QPointer reads null.
        for (int i = 1; i < PrintPanel::Boxes; ++i)
            QVERIFY(!panel.Check1[i]);
        QVERIFY(prompter.shown.isEmpty());
        QVERIFY(frame.printed.isEmpty());
    }

    // Print with no box ticked does nothing: the panel stays open, the File menu off.
    void printWithNothingTicked()
    {
        TempDataFolder data;
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.pdf = data.dir.filePath(QStringLiteral("run.pdf"));
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        panel.open();
        // The spy is attached before the click so any emission of printed is counted.
        QSignalSpy printed(&panel, &PrintPanel::printed);
        panel.cmdPrnt->click();
        QVERIFY(panel.isVisible());
        QCOMPARE(frame.fileMenu, QList<bool>{false});
        QCOMPARE(printed.count(), 0);
        QVERIFY(prompter.shown.isEmpty());
        // No PDF was written, at the frame's path or anywhere else the test looks.
        QVERIFY(!data.exists(QStringLiteral("../run.pdf")) && !QFile::exists(data.dir.filePath(QStringLiteral("run.pdf"))));
    }

    // The run through the real PDF path: the ticked reports in the fixed order, each on
    // a page of its own, in one PDF; the summary with its totals-spent column 57.
    void runToPdf_data()
    {
        QTest::addColumn<QStringList>("ticks");
        QTest::addColumn<QStringList>("pageTitles");
        QTest::addColumn<QStringList>("windowPrintouts");
        // Ticks are listed out of order to show that pages follow the panel's order, not the order
        // of ticking. Only the reports the frame prints appear in windowPrintouts; the frame has
        // no callback for budgets or expenses.
        QTest::newRow("budgets and summary") << QStringList{"Summary", "Budgets"}
                                             << QStringList{"Monthly Budget:", "Quorvale Summary"}
                                             << QStringList{"summary"};
        QTest::newRow("income and bargraph") << QStringList{"Bargraph", "Income"}
                                             << QStringList{"Income:", "Budget Performance:"}
                                             << QStringList{"income", "graph"};
        QTest::newRow("all six") << QStringList{"Income", "Budgets", "Expenses", "Summary", "Bargraph", "Charts"}
                                 << QStringList{"Income:", "Monthly Budget:", "Expenses:", "Quorvale Summary",
                                                "Budget Performance:", "Charts"}
                                 << QStringList{"income", "summary", "graph", "charts"};
    }
    void runToPdf()
    {
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, pageTitles);
        QFETCH(QStringList, windowPrintouts);
        TempDataFolder data;
        // The test does not create the out folder, so the run's save must make it.
        const QString path = data.dir.filePath(QStringLiteral("out/run.pdf"));
        const SettingsFile settings(data.folder.path(QStringLiteral("Entries")));
        // These settings and one month record give the Expenses page a Bread line at 4.50 under
        // March.
        QVERIFY(!settings.writeSetting(21, QStringLiteral(" 2")));
        QVERIFY(!settings.writeSetting(22, QStringLiteral(" 3")));
        GridText::Rows rows(60, QStringList{QString(), QString()});
        rows[0] = {QStringLiteral("Bread"), QStringLiteral("4.50")};
        QVERIFY(!MonthExpenseFiles(data.folder).writeMonthRecord(2, 1, GridText::gridText(rows)));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.pdf = path;
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        QSignalSpy printed(&panel, &PrintPanel::printed);
        panel.open();
        tick(panel, ticks);
        panel.cmdPrnt->click();

        // After the run the panel is hidden, the File menu goes off then on, and printed fires
        // once with true as its second argument.
        QVERIFY(panel.isHidden());
        QCOMPARE(frame.fileMenu, (QList<bool>{false, true}));
        QCOMPARE(frame.printed, windowPrintouts);
        if (windowPrintouts.contains(QStringLiteral("summary")))
            QCOMPARE(frame.summaryColumn, 57);
        QCOMPARE(printed.count(), 1);
        QCOMPARE(printed.at(0).at(1).toBool(), true);
        // Exactly one message, naming the path the PDF was saved to.
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("The printout was saved as a PDF file:\n") + path});
        // No .part file is left beside the PDF once the save has finished.
        QVERIFY(!QFile::exists(path + QStringLiteral(".part")));

        QCOMPARE(PdfText::pageCount(path), pageTitles.size());
        const QStringList pages = PdfText::pageTexts(path);
        QCOMPARE(pages.size(), pageTitles.size());
        // Each page must open with its own title and hold no other report's title. Together this
        // proves one report per page, in the expected order.
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].trimmed().startsWith(pageTitles[i]), qPrintable(pages[i].left(200)));
            for (int j = 0; j < pageTitles.size(); ++j)
                QVERIFY2(i == j || !pages[i].contains(pageTitles[j]), qPrintable(pages[i].left(200)));
        }
        const int expensePage = pageTitles.indexOf(QStringLiteral("Expenses:"));
        if (expensePage >= 0) {
            QVERIFY(pages[expensePage].contains(QStringLiteral("Expenses in March")));
            QVERIFY(pages[expensePage].contains(QRegularExpression(QStringLiteral("Bread +\\$4\\.50"))));
        }
        const int budgetPage = pageTitles.indexOf(QStringLiteral("Monthly Budget:"));
        if (budgetPage >= 0) {
            // Garden's 20.50 is printed, and Rent, which has no budget text, is not.
            QVERIFY(pages[budgetPage].contains(QRegularExpression(QStringLiteral("Garden +\\$20\\.50"))));
            QVERIFY(!pages[budgetPage].contains(QStringLiteral("Rent")));
        }

        // The Income box keeps its tick after the run; opening the panel clears it.
        QCOMPARE(panel.incomeTicked(), ticks.contains(QStringLiteral("Income")));
        for (int i = 1; i < PrintPanel::Boxes; ++i)
            QVERIFY(!panel.Check1[i]);
        // Reopening the panel clears the Income tick that survived the run.
        panel.open();
        QVERIFY(!panel.incomeTicked());
    }

    // The windows' own printouts in a run: the income sheet, the summary and the graph
    // made out of sight, loaded, printed into the run's job and dropped. Their pages
    // follow one another in one PDF, and making them stores nothing but the ratio the
    // summary's latest month always stores.
    void runWithTheWindows()
    {
        TempDataFolder data;
        // Creates the first-run files, opens a period at month 2 with one budget of 150.00, sets
        // months 2 to 3 and marks entries as made. This gives the windows data to load.
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        QVERIFY(!MonthlyBudgetFile::inEntries(data.folder).initiatePeriod(2, {QStringLiteral("150.00")}));
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3")));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")));
        // Read before the run so the comparison at the end can show the run left this file
        // unchanged.
        const QByteArray income = data.bytes(QStringLiteral("Entries/17exp.dat"));
        const QString path = data.dir.filePath(QStringLiteral("windows.pdf"));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.pdf = path;
        PrintPanel::FrameSide side = frame.side();
        // Each callback builds its window out of sight, loads it and prints into the run's job.
        // The window is destroyed when the lambda returns.
        side.printIncome = [&](PrintJob &job) {
            PlanningModel planning(data.folder);
            IncomeSheet sheet(state, data.folder, prompter, clock, planning);
            sheet.printIncome(job, false);
            return true;
        };
        side.printSummary = [&](PrintJob &job, int column) {
            SummaryWindow::FrameSide sumSide;
            sumSide.categoryName = side.categoryName;
            sumSide.budgetText = side.budgetText;
            sumSide.nothingAssigned = [] { return false; }; // 170.50 assigned
            sumSide.saveCategoryNames = [] {};
            SummaryWindow summary(state, data.folder, prompter, clock, sumSide);
            summary.load();
            summary.printInto(job, column, false);
            return true;
        };
        // The graph window's own result is passed on, so a graph that cannot print would stop the
        // run.
        side.printGraph = [&](PrintJob &job) {
            GraphWindow bars(state, data.folder, prompter, clock);
            bars.load();
            return bars.printInto(job);
        };
        PrintPanel panel(state, data.folder, prompter, clock, side);
        panel.open();
        tick(panel, {"Income", "Summary", "Bargraph"});
        panel.cmdPrnt->click();

        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("The printout was saved as a PDF file:\n") + path});
        const QStringList pages = PdfText::pageTexts(path);
        QCOMPARE(pages.size(), 3);
        QVERIFY2(pages[0].trimmed().startsWith(QStringLiteral("Income:")), qPrintable(pages[0]));
        QVERIFY2(pages[1].trimmed().startsWith(QStringLiteral("Quorvale Summary")), qPrintable(pages[1]));
        // The pattern allows several spaces between the totals label and the month.
        QVERIFY(pages[1].contains(QRegularExpression(QStringLiteral("Totals through +March:"))));
        QVERIFY2(pages[2].trimmed().startsWith(QStringLiteral("Budget Performance:")), qPrintable(pages[2]));
        QCOMPARE(data.bytes(QStringLiteral("Entries/17exp.dat")), income);
    }

    // The income list, the summary and the graph read from the files for a run print
    // what the windows print when they open on the same folder.
    void reportsFromTheFilesMatchTheWindows()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        // Budgets of 150.00 and 75.25 are set, with an empty budget between them. The latest month
        // of 4 makes the summary reach April, and the income list includes Gift with no amount.
        QVERIFY(!MonthlyBudgetFile::inEntries(data.folder).initiatePeriod(2, {QStringLiteral("150.00"), QString(), QStringLiteral("75.25")}));
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 4")));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")));
        // A stored month ratio gives the graph a non-zero bar, so the two graph printouts are not
        // both blank.
        QVERIFY(!settings.writeSetting(SettingRecord::monthRatio + 1, QStringLiteral("-0.246")));
        QVERIFY(!CategoryFile(data.folder.entries(CategoryFile::incomeFileName()))
                     .saveCategoryText(GridText::gridText({{QStringLiteral("Salary"), QStringLiteral("2500.00")},
                                                           {QStringLiteral("Gift"), QString()},
                                                           {QStringLiteral("Pension"), QStringLiteral("250.5")}})));
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        const PrintPanel::FrameSide panelSide = frame.side();
        ReportSheets::FrameSide side;
        side.categoryName = panelSide.categoryName;
        side.budgetText = panelSide.budgetText;
        // Food's 150.00 plus Garden's 20.50 gives the 170.50 noted here, so nothingAssigned
        // answers false.
        side.nothingAssigned = [] { return false; }; // 170.50 assigned
        ReportSheets reports(state, data.folder, prompter, clock, side);
        FixedTextMetrics metrics;
        // Prints one report into a fresh job with fixed text metrics and an 11000 by 15000 page,
        // ends the document and renders the pages as text. Two printouts can then be compared as
        // plain strings.
        const auto printed = [&metrics](const std::function<void(PrintJob &)> &print) {
            PrintJob job(metrics, QSizeF(11000, 15000));
            print(job);
            job.endDocument();
            return PageText::render(job.pages());
        };

        PlanningModel planning(data.folder);
        IncomeSheet sheet(state, data.folder, prompter, clock, planning);
        QCOMPARE(printed([&](PrintJob &job) { reports.printIncome(job); }),
                 printed([&](PrintJob &job) { sheet.printIncome(job, false); }));

        SummaryWindow::FrameSide sumSide;
        sumSide.categoryName = side.categoryName;
        sumSide.budgetText = side.budgetText;
        sumSide.nothingAssigned = [] { return false; }; // 170.50 assigned
        sumSide.saveCategoryNames = [] {};
        SummaryWindow summary(state, data.folder, prompter, clock, sumSide);
        summary.load();
        const QString fromWindow = printed([&](PrintJob &job) { summary.printInto(job, 57, false); });
        // "April" confirms the window loaded the settings, so the comparison below is not between
        // two empty summaries.
        QVERIFY2(fromWindow.contains(QStringLiteral("April")), qPrintable(fromWindow));
        QCOMPARE(printed([&](PrintJob &job) { reports.printSummary(job, 57); }), fromWindow);

        GraphWindow bars(state, data.folder, prompter, clock);
        bars.load();
        QCOMPARE(printed([&](PrintJob &job) { reports.printGraph(job); }),
                 printed([&](PrintJob &job) { bars.printInto(job); }));
        // Neither the ReportSheets nor the windows raised a message while printing.
        QCOMPARE(prompter.texts(), QStringList());
    }

    // In the Records view the lists read the Records' settings and month files and head
    // their date line with the Records' date.
    void recordsView()
    {
        TempDataFolder data;
        // The Entries give March as the latest month while the Records give November, so any line
        // taken from the Entries would show March.
        QVERIFY(!SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3")));
        const QString records = data.dir.filePath(QStringLiteral("Records"));
        QVERIFY(QDir().mkpath(records));
        const SettingsFile saved(records);
        QVERIFY(!saved.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 10")));
        QVERIFY(!saved.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 11")));
        GridText::Rows rows(60, QStringList{QString(), QString()});
        rows[0] = {QStringLiteral("Bulbs"), QStringLiteral("7.25")};
        // Month record 10 for category 26 (Garden) holds Bulbs at 7.25.
        QVERIFY(!MonthExpenseFiles(data.folder, records).writeMonthRecord(10, 26, GridText::gridText(rows)));

        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.pdf = data.dir.filePath(QStringLiteral("records.pdf"));
        state.records.show(records, QStringLiteral("   12 December, 2025"));
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        QSignalSpy printed(&panel, &PrintPanel::printed);
        panel.open();
        tick(panel, {"Budgets", "Expenses"});
        panel.cmdPrnt->click();

        QCOMPARE(printed.count(), 1);
        // The signal's first argument carries the run's pages, which PageText renders with its
        // tags in square brackets.
        const QString text = PageText::render(printed.at(0).at(0).value<PrintPages>());
        // The Records' date heads both ticked pages, Budgets and Expenses, so it appears twice.
        QCOMPARE(text.count(QStringLiteral("[12] Records from:    12 December, 2025\n")), 2);
        QVERIFY(text.contains(QStringLiteral("[u12] Expenses in November\n")));
        QVERIFY(!text.contains(QStringLiteral("Expenses in March")));
        QVERIFY(text.contains(QStringLiteral("[12] Bulbs\n")));
    }

    // A failed run tells the user what failed and leaves no document that passes for
    // whole: a report that cannot be made stops the run before anything is written; a
    // PDF that cannot be saved is reported and leaves no file.
    void failedRun_data()
    {
        QTest::addColumn<bool>("graphFails");
        QTest::addColumn<bool>("blockFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("bar graph unreadable")
            << true << false
            << QStringLiteral("The print run was stopped: the bar graph could not be printed.\nNothing was printed.");
        // The first row fails the graph after the budgets have been laid out; the second row fails
        // only when the PDF is saved.
        QTest::newRow("PDF folder not writable") << false << true << QStringLiteral("The printout could not be saved as %1.");
    }
    void failedRun()
    {
        QFETCH(bool, graphFails);
        QFETCH(bool, blockFolder);
        QFETCH(QString, message);
        TempDataFolder data;
        // A plain file named blocker sits where the PDF's folder would have to be, so saving under
        // blocker/ fails.
        if (blockFolder)
            data.put(QStringLiteral("blocker"), "a file where a folder would have to be");
        const QString path = data.folder.path(blockFolder ? QStringLiteral("blocker/run.pdf") : QStringLiteral("run.pdf"));
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        FakeFrame frame;
        frame.pdf = path;
        frame.graphFails = graphFails;
        PrintPanel panel(state, data.folder, prompter, clock, frame.side());
        QSignalSpy printed(&panel, &PrintPanel::printed);
        panel.open();
        tick(panel, {"Budgets", "Bargraph"});
        panel.cmdPrnt->click();

        // In both cases printed fires once, with false as its second argument.
        QCOMPARE(printed.count(), 1);
        QCOMPARE(printed.at(0).at(1).toBool(), false);
        // The expected message receives the path only when it holds a %1 placeholder.
        QCOMPARE(prompter.texts(), QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
        QVERIFY(prompter.shown.last().icon != Prompter::Icon::Information);
        // Neither the PDF nor its .part file is left behind.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
        QVERIFY(panel.isHidden());
    }

    // The run lays out with the output's measures, kept per font: they are those of
    // QtTextMetrics on the same printer, so columns and page breaks stay where they were.
    void outputMeasuresAreThePrinters()
    {
        TempDataFolder data;
        // The destination is never written to; only the output's metrics are used.
        const PrintOutput output(data.folder, PrintDestination::pdfFile(data.dir.filePath(QStringLiteral("unused.pdf"))));
        // A high-resolution PDF printer gives the reference measures, through a QtTextMetrics made
        // on it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QtTextMetrics direct(&printer);
        // Four fonts that differ in their two flags, their size and, for the last, their face.
        const QList<PrintFont> fonts = {{false, false, 12, QString()}, {true, false, 18, QString()},
                                        {false, true, 12, QString()}, {true, false, 10, QStringLiteral("Arial")}};
        for (int round = 0; round < 2; ++round) { // made, then kept
            for (const PrintFont &font : fonts) {
                // Average character width, line height and the width of a sample string must all
                // agree for each font, on both rounds.
                QCOMPARE(output.metrics().averageCharWidth(font), direct.averageCharWidth(font));
                QCOMPARE(output.metrics().lineHeight(font), direct.lineHeight(font));
                QCOMPARE(output.metrics().textWidth(font, QStringLiteral("Expenses in March")),
                         direct.textWidth(font, QStringLiteral("Expenses in March")));
            }
        }
    }
};

QTEST_MAIN(PrintPanelTest)
#include "PrintPanelTest.moc"
