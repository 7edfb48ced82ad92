/*
 * Qt Test cases for SummaryWindow, the per-category budget, spending and balance view with its
 * month buttons, performance ratio and printout. Each slot gets a fresh data folder from init,
 * writes expense periods or settings records, and builds the window through makeWindow. The
 * FrameSide callbacks in makeWindow supply category names, budget text, the assigned flag and the
 * name saving. Showing the window reads the files and fills the grids and total labels. The slots
 * then check figures, button state, the ratio stored in the settings file, emitted signals and the
 * m_state fields the window updates.
 */
#include "core/expenses/ExpensePeriod.h"
#include "core/printing/PageText.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Twips.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/widgets/Grid.h"

#include "FakePrompter.h"
#include "PdfText.h"
#include "FixedClock.h"
#include "TempDataFolder.h"
#include "StoredBytes.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

bool isYellow(const QPushButton *button)
{
    return button->styleSheet().contains(QLatin1String("background: #ffff00")); // the light theme's yellow
}

bool isMarked(const QPushButton *button)
{
    return button->property("marked").toBool() && button->font().bold() && isYellow(button);
}

// The twelve month buttons as a string: E enabled, - disabled.
QString enabledMonths(const SummaryWindow &window)
{
    QString out;
    for (const QPushButton *button : window.Command2)
        out += button->isEnabledTo(button->parentWidget()) ? QLatin1Char('E') : QLatin1Char('-');
    return out;
}

QString row(const Grid *grid, int r)
{
    // An empty row yields "//", which marks a category with nothing computed.
    return grid->cellText(r, 0) + QLatin1Char('/') + grid->cellText(r, 1) + QLatin1Char('/') + grid->cellText(r, 2);
}

} // namespace

class SummaryWindowTest : public QObject
{
    Q_OBJECT

private:
    TempDataFolder *m_data = nullptr;
    AppState m_state;
    FakePrompter m_prompter;
    FixedClock m_clock{QDate(2026, 3, 5)};
    bool m_nothingAssigned = false; // 3000.00 assigned
    QString m_records;
    SummaryWindow *m_window = nullptr;
    int m_namesSaved = 0;

    const DataFolder &folder() const { return m_data->folder; }
    QString entries() const { return folder().path(QStringLiteral("Entries")); }

    SummaryWindow *makeWindow()
    {
        SummaryWindow::FrameSide side;
        // Only categories 1, 2 and 30 have names; any other index yields an empty string.
        side.categoryName = [](int c) {
            return c == 1 ? QStringLiteral("Food") : c == 2 ? QStringLiteral("Rent") : c == 30 ? QStringLiteral("Garden") : QString();
        };
        side.budgetText = [](int c) { return c == 1 ? QStringLiteral("3000.00") : QString(); };
        side.nothingAssigned = [this] { return m_nothingAssigned; };
        // Counts each call and clears namesDirty in m_state.
        side.saveCategoryNames = [this] { ++m_namesSaved; m_state.namesDirty = 0; };
        m_window = new SummaryWindow(m_state, folder(), m_prompter, m_clock, side);
        return m_window;
    }

    // The user's road: Food with 3000 initiated in March, one expense of 12.5 stored.
    void marchWithOneExpense()
    {
        // Fifty budget slots with only Food's filled. Month index 2 starts the period in March,
        // which the window then opens on.
        QStringList budgets(50);
        budgets[0] = QStringLiteral("3000.00");
        QVERIFY(!ExpensePeriod::initiate(folder(), 2, budgets));
        ExpensePeriod::StoredMonth month;
        month.category = 1;
        month.monthIndex = 2;
        month.monthBudget = QStringLiteral("3000.00");
        // 12.5 spent of 3000 leaves 2987.5; the window shows these rounded to 13 and 2988.
        month.expenditure = 12.5;
        month.balance = 2987.5;
        month.assigned = 3000;
        month.gridText = QStringLiteral("Bread\t12.50");
        QVERIFY(!ExpensePeriod::saveMonth(folder(), month));
    }

    void writeSettings(const QString &directory, const QString &start, const QString &latest, const QString &made)
    {
        const SettingsFile settings(directory);
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, start));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, latest));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, made));
    }


private slots:
    void init()
    {
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(folder()));
        m_state = AppState();
        m_prompter = FakePrompter();
        m_nothingAssigned = false;
        m_records.clear();
        m_namesSaved = 0;
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        delete m_data;
    }

    // Opens on the latest month: the figures of the road, the verdict, the ratio in
    // settings record 3, and the month-only toggle there and back.
    void opensOnTheLatestMonth()
    {
        marchWithOneExpense();
        m_state.namesDirty = 1;
        makeWindow();
        // Spies are attached before show because opened and tutorialItemEnabled are emitted while
        // showing.
        QSignalSpy opened(m_window, &SummaryWindow::opened);
        QSignalSpy tutorialItem(m_window, &SummaryWindow::tutorialItemEnabled);
        m_window->show();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(tutorialItem.count(), 1);
        QCOMPARE(tutorialItem.first().first().toBool(), false);
        // namesDirty was set, so showing asks the frame to save the names once.
        QCOMPARE(m_namesSaved, 1);

        QCOMPARE(m_window->windowTitle(), QStringLiteral("Accumulative budget through March"));
        QCOMPARE(m_state.summaryMonth, 3);
        QCOMPARE(m_window->Grid1->cellText(1, 0), QStringLiteral("Food"));
        QCOMPARE(m_window->Grid4->cellText(5, 0), QStringLiteral("Garden"));
        // Food's row reads budget, spent and balance, with 12.5 and 2987.5 rounded half up.
        QCOMPARE(row(m_window->Grid2, 1), QStringLiteral("3001/13/2988"));
        QCOMPARE(row(m_window->Grid2, 2), QStringLiteral("0/0/0"));
        QCOMPARE(m_window->lblBudget->text(), QStringLiteral("3001"));
        QCOMPARE(m_window->lblSpent->text(), QStringLiteral(" 13"));
        QCOMPARE(m_window->lblBalance->text(), QStringLiteral(" 2988"));
        QCOMPARE(m_window->lblBudget->accessibleName(), QStringLiteral("Total budget: 3001"));
        // 99.57% is the balance over the budget of the shown figures: 2988 / 3001 = 0.99567. A
        // positive balance reads Underrun, while the negative one in monthButtons reads Overrun.
        QCOMPARE(m_window->lblPercent->text(), QStringLiteral("99.57%"));
        QCOMPARE(m_window->lblPercent->accessibleName(), QStringLiteral("Budget performance: 99.57%"));
        QCOMPARE(m_window->lblRun->text(), QStringLiteral("Underrun"));
        QVERIFY(m_window->lblPercent->isVisible() && m_window->lblRun->isVisible());
        QCOMPARE(m_window->lblMo->text(), QStringLiteral(" March:"));
        QCOMPARE(m_window->Label2->text(), QStringLiteral("Totals through"));
        // The same ratio goes into settings record 3, March's, rounded to three places and padded
        // to the 25-byte record.
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), QByteArray("0.996").leftJustified(25, ' '));
        QVERIFY(m_window->cmdPlot->isEnabled() && m_window->cmdPrint->isEnabled());
        // Only March, the period's single month, can be chosen.
        QCOMPARE(enabledMonths(*m_window), QStringLiteral("--E---------"));
        QVERIFY(isMarked(m_window->Command2[2]));
        QCOMPARE(m_window->Command2[2]->accessibleName(), QStringLiteral("Mar (March)"));

        QCOMPARE(m_window->cmdMonthOnly->text(), QStringLiteral("March only"));
        // Month-only mode blanks the ratio and verdict and disables Plot. The row figures stay the
        // same because the period starts in March, so through March and in March cover the same
        // data.
        m_window->cmdMonthOnly->click();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Budget in March"));
        QCOMPARE(m_window->cmdMonthOnly->text(), QStringLiteral("Accumulate"));
        QCOMPARE(m_window->Label2->text(), QStringLiteral("Totals in"));
        QCOMPARE(m_window->Label1->text(), QString());
        QCOMPARE(m_window->lblPercent->text(), QString());
        QCOMPARE(m_window->lblRun->text(), QString());
        QVERIFY(!m_window->cmdPlot->isEnabled());
        QCOMPARE(row(m_window->Grid2, 1), QStringLiteral("3001/13/2988"));

        // Record 3 is spoiled so the switch back can be seen to recompute and rewrite it.
        QVERIFY(!settings(entries()).writeSetting(3, QStringLiteral("x")));
        m_window->cmdMonthOnly->click();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Accumulative budget through March"));
        QCOMPARE(m_window->lblPercent->text(), QStringLiteral("99.57%"));
        QCOMPARE(StoredBytes::settingBytes(entries(), 3), QByteArray("0.996").leftJustified(25, ' '));
    }

    // Period begun in March, latest month May: the months before and after are off,
    // May is marked and March's yellow goes; with Records shown the same buttons are off,
    // March stays yellow and nothing is computed until a month is pressed, whose ratio
    // goes into the Records' settings file.
    void monthButtons_data()
    {
        QTest::addColumn<bool>("records");
        QTest::newRow("entries") << false;
        QTest::newRow("records") << true;
    }
    void monthButtons()
    {
        QFETCH(bool, records);
        QTemporaryDir recordsDir;
        // The same files go either into Entries or into a Records folder, so both rows check the
        // same figures.
        const QString directory = records ? recordsDir.path() : entries();
        writeSettings(directory, QStringLiteral(" 2"), QStringLiteral(" 5"), QStringLiteral("1"));
        const RecordFile budgets(directory + QStringLiteral("/16exp.dat"), QList<int>{10, 10, 10});
        // A monthly budget record holding 9797 and -1937, which the April figures of row 2 must
        // show.
        QVERIFY(!budgets.write(MonthlyBudgetFile::budgetRecordNumber(2, 4), {QStringLiteral("0"), QStringLiteral(" 9797"), QStringLiteral("-1937")}));
        if (records) {
            m_records = recordsDir.path();
            m_state.records.show(m_records, QStringLiteral("12 December, 2025"));
        }
        makeWindow();
        m_window->show();
        QCOMPARE(enabledMonths(*m_window), QStringLiteral("--EEE-------"));
        if (records) {
            // In Records mode no month is chosen on opening. summaryMonth stays 0, the start month
            // keeps its yellow, and the grid and Print and Plot stay empty or off until a month is
            // pressed.
            QCOMPARE(m_state.summaryMonth, 0);
            QVERIFY(isYellow(m_window->Command2[2]));
            QCOMPARE(row(m_window->Grid2, 2), QStringLiteral("//"));
            QVERIFY(!m_window->cmdPrint->isEnabled() && !m_window->cmdPlot->isEnabled());
            m_window->Command2[3]->click();
        } else {
            QCOMPARE(m_window->windowTitle(), QStringLiteral("Accumulative budget through May"));
            QVERIFY(isMarked(m_window->Command2[4]));
            QVERIFY(!isYellow(m_window->Command2[2]));
            m_window->Command2[3]->click();
        }
        QVERIFY(isMarked(m_window->Command2[3]));
        // A budget of 7860 with 9797 spent leaves -1937. The ratio -1937 / 7860 = -0.2464 shows as
        // 24.64% Overrun and is stored as -0.246 in record 4, April's.
        QCOMPARE(row(m_window->Grid2, 2), QStringLiteral("7860/9797/-1937"));
        // Only the overrun balance cell gets a picture; row 1's balance cell has none.
        QVERIFY(!m_window->Grid2->cellPicture(2, 2).isNull());
        QVERIFY(m_window->Grid2->cellPicture(1, 2).isNull());
        QCOMPARE(m_window->lblPercent->text(), QStringLiteral("24.64%"));
        QCOMPARE(m_window->lblRun->text(), QStringLiteral("Overrun"));
        QCOMPARE(m_window->lblBalance->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(m_window->lblRun->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(StoredBytes::settingBytes(directory, 4), QByteArray("-0.246").leftJustified(25, ' '));
        // In Records mode the ratio goes only to the Records' file, and Entries' record 4 keeps
        // its starting 0.
        if (records)
            QCOMPARE(StoredBytes::settingBytes(entries(), 4).trimmed(), QByteArray("0"));
    }

    void buttonsWithoutAPeriod_data()
    {
        QTest::addColumn<bool>("nothingAssigned");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("enabled");
        // With nothing assigned, a latest month of December leaves only December to choose. With
        // no entries made, no month can be chosen.
        QTest::newRow("nothing assigned leaves December") << true << " 12" << "1" << "-----------E";
        QTest::newRow("no period initiated") << false << "0" << "0" << "------------";
    }
    void buttonsWithoutAPeriod()
    {
        QFETCH(bool, nothingAssigned);
        QFETCH(QString, latest);
        QFETCH(QString, made);
        m_nothingAssigned = nothingAssigned;
        writeSettings(entries(), QStringLiteral("0"), latest, made);
        makeWindow();
        m_window->show();
        QTEST(enabledMonths(*m_window), "enabled");
        QVERIFY(m_prompter.shown.isEmpty());
    }

    // A monthly budget file that cannot be read: the user is told which file, no
    // figure is shown and no ratio is stored.
    void unreadableBudgetFile()
    {
        writeSettings(entries(), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral("1"));
        QFile::remove(entries() + QStringLiteral("/16exp.dat"));
        // A directory in place of 16exp.dat makes the monthly budget file unreadable.
        QVERIFY(QDir(entries()).mkdir(QStringLiteral("16exp.dat")));
        makeWindow();
        m_window->show();
        QCOMPARE(m_prompter.shown.size(), 1);
        QVERIFY(m_prompter.lastText().startsWith(QStringLiteral("The summary of March could not be computed.")));
        QVERIFY(m_prompter.lastText().contains(QStringLiteral("16exp.dat")));
        QCOMPARE(m_window->lblBudget->text(), QString());
        QCOMPARE(row(m_window->Grid2, 1), QStringLiteral("//"));
        QVERIFY(!m_window->cmdPrint->isEnabled());
        // Record 3 keeps its starting 0, so no ratio was written for the failed month.
        QCOMPARE(StoredBytes::settingBytes(entries(), 3).trimmed(), QByteArray("0"));
    }

    // Records whose folder is gone: the user is told which file is missing, every month
    // stays off, and nothing is written there.
    void recordsFolderGone()
    {
        QTemporaryDir parent;
        // A path inside a temporary parent that is never created.
        m_records = parent.path() + QStringLiteral("/QV-Records");
        m_state.records.show(m_records, QStringLiteral("12 December, 2025"));
        makeWindow();
        m_window->show();
        QCOMPARE(m_prompter.shown.size(), 1);
        QVERIFY(m_prompter.lastText().contains(QStringLiteral("18exp.dat")));
        QCOMPARE(enabledMonths(*m_window), QStringLiteral("------------"));
        // The window must not create the missing Records folder.
        QVERIFY(!QFile::exists(m_records));
    }

    // Graph opens at 660 (0 with help open) and is rebuilt at 2100 on a month change
    // while it came from the summary; closing clears both flags and hands back to the frame.
    void graphAndClose()
    {
        marchWithOneExpense();
        makeWindow();
        QSignalSpy show(m_window, &SummaryWindow::showGraph);
        QSignalSpy closeGraph(m_window, &SummaryWindow::closeGraph);
        QSignalSpy closed(m_window, &SummaryWindow::closed);
        // The frame closes an open graph before it shows the new one; that close must not
        // end graphFromSummary, or the next month would close the graph instead.
        connect(m_window, &SummaryWindow::showGraph, this, [this] { m_state.graphFromSummary = 0; });
        m_state.summaryOpen = 1;
        m_window->show();
        // Showing the window emits closeGraph once, before any graph is asked for.
        QCOMPARE(closeGraph.count(), 1);
        m_window->cmdPlot->click();
        QCOMPARE(m_state.graphFromSummary, 1);
        QCOMPARE(show.count(), 1);
        // The signal's first argument is the graph's left edge in twips, 660 for the Plot button.
        QCOMPARE(show.last().first().toDouble(), 660.0);
        m_window->Command2[2]->click();
        QCOMPARE(show.count(), 2);
        // A month press while graphFromSummary is set rebuilds the graph at 2100.
        QCOMPARE(show.last().first().toDouble(), 2100.0);
        // Pressing the same month again still rebuilds. This shows the flag was set again after
        // the connected slot cleared it during the previous showGraph.
        m_window->Command2[2]->click();
        QCOMPARE(show.count(), 3);
        QCOMPARE(m_state.graphFromSummary, 1);
        m_state.helpOpen = 1;
        // Created after the Plot click, so it counts only the raise from the month press.
        QSignalSpy help(m_window, &SummaryWindow::raiseHelp);
        m_window->cmdPlot->click();
        QCOMPARE(show.last().first().toDouble(), 0.0);
        m_window->Command2[2]->click();
        QCOMPARE(help.count(), 1);

        // Esc closes the summary, emits closed and clears both graphFromSummary and summaryOpen.
        QTest::keyClick(m_window, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(m_state.graphFromSummary, 0);
        QCOMPARE(m_state.summaryOpen, 0);
    }

    // Tutorial step 5: the canned March, April to December off, the window disabled,
    // nothing read; the month-only demonstration and back.
    void tutorialDemonstration()
    {
        m_state.tutorialStep = TutorialStep::ExpenseShown;
        makeWindow();
        QSignalSpy raise(m_window, &SummaryWindow::raiseTutorial);
        m_window->show();
        QCOMPARE(raise.count(), 1);
        // January to March can be chosen although the window itself is disabled, since
        // enabledMonths reads each button relative to its parent.
        QCOMPARE(enabledMonths(*m_window), QStringLiteral("EEE---------"));
        QVERIFY(!m_window->isEnabled());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Accumulative budget through March"));
        QCOMPARE(m_window->lblMo->text(), QStringLiteral(" March :"));
        // Canned figures, not read from disk; -146 on 900 gives row 2 its balance picture.
        QCOMPARE(row(m_window->Grid2, 2), QStringLiteral("900/1046/-146"));
        QVERIFY(!m_window->Grid2->cellPicture(2, 2).isNull());
        QCOMPARE(row(m_window->Grid3, 11), QStringLiteral("180/180/150"));
        QCOMPARE(m_window->lblSpent->text(), QStringLiteral("9797"));
        QCOMPARE(m_window->lblPercent->text(), QStringLiteral("24.64%"));
        QVERIFY(isMarked(m_window->Command2[2]));
        QCOMPARE(m_window->Line5->x(), Twips::toPx(1810));
        // Record 3 still holds its starting 0, so the demonstration stores no ratio.
        QCOMPARE(StoredBytes::settingBytes(entries(), 3).trimmed(), QByteArray("0"));

        m_window->showDemoMonthOnly();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Budget in March"));
        QCOMPARE(row(m_window->Grid3, 10), QStringLiteral("100/128/-28"));
        QCOMPARE(m_window->lblBalance->text(), QStringLiteral("552"));
        // Month-only here hides the ratio and Label1 rather than blanking their text.
        QVERIFY(m_window->lblPercent->isHidden() && m_window->Label1->isHidden());
        QVERIFY(!m_window->cmdPlot->isEnabled());
        QSignalSpy closed(m_window, &SummaryWindow::closed);
        m_window->close();
        // A close during the tutorial emits no closed.
        QCOMPARE(closed.count(), 0);
    }

    // Print: the printout of what the window shows, through the real PDF path.
    void printsThroughThePdfPath()
    {
        marchWithOneExpense();
        const QString pdf = m_data->dir.filePath(QStringLiteral("summary.pdf"));
        // Printing writes a real PDF to this path. The variable is unset after the click so later
        // slots print normally.
        qputenv("QUORVALE_PRINT_TO", pdf.toUtf8());
        makeWindow();
        m_window->show();
        QSignalSpy printed(m_window, &SummaryWindow::printed);
        m_window->cmdPrint->click();
        qunsetenv("QUORVALE_PRINT_TO");
        QCOMPARE(printed.count(), 1);
        // The PrintPages value is checked as rendered text, and the PDF file's own text
        // afterwards, so both the page model and the written file are covered.
        const QString pages = PageText::render(printed.first().first().value<PrintPages>());
        QVERIFY(pages.contains(QStringLiteral("[12] Date: March 05, 2026")));
        QVERIFY(pages.contains(QStringLiteral("[b12] Totals through  March:")));
        QVERIFY(pages.contains(QStringLiteral("[b12] Budget Performance: 99.57% Underrun")));

        const QString text = PdfText::pageTexts(pdf).join(QLatin1Char('\f'));
        QVERIFY(!text.isEmpty());
        QVERIFY2(text.contains(QStringLiteral("Quorvale Summary")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Food")) && text.contains(QStringLiteral("3001"))
                     && text.contains(QStringLiteral("2988")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("99.57% Underrun")), qPrintable(text));
        // Rent, whose figures are all zero here, does not reach the printout.
        QVERIFY(!text.contains(QStringLiteral("Rent")));
    }

private:
    // Returns a SettingsFile for a folder; opensOnTheLatestMonth uses it to spoil record 3.
    static SettingsFile settings(const QString &directory) { return SettingsFile(directory); }
};

QTEST_MAIN(SummaryWindowTest)
#include "SummaryWindowTest.moc"
