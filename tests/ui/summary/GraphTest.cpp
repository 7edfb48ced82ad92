/*
 * Qt Test cases for GraphWindow, the bar graph of twelve monthly budget ratios. Each slot gets a
 * fresh data folder from init and writes ratios into a settings file with storeRatios. It then
 * opens the window through openGraph and reads back the placed labels, the hover label and the
 * emitted signals. The bars are Label2[14] to Label2[25] for January to December, and Label3 is
 * the hover text. The window updates m_state, which the slots read back, so init resets it and
 * cleanup deletes the window before its folder.
 */
#include "core/printing/PageText.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"
#include "ui/kit/AppState.h"
#include "ui/kit/Twips.h"
#include "ui/summary/GraphWindow.h"
#include "ui/tutorial/TutorialController.h"

#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A bar's place in twips as "top height", rounded to whole pixels as shown.
QString barPlace(const QLabel *bar)
{
    return QStringLiteral("%1 %2").arg(bar->y()).arg(bar->height());
}

// Expected pixels for a bar given in twips, e.g. March's top 1386.72 and height 413.28. The height
// comes from converting the whole rectangle with Twips::rect, not from a plain toPx of the height.
QString expectedPlace(double top, double height)
{
    return QStringLiteral("%1 %2").arg(Twips::toPx(top)).arg(Twips::rect(0, top, 1, height).height());
}

} // namespace

class GraphTest : public QObject
{
    Q_OBJECT

private:
    TempDataFolder *m_data = nullptr;
    AppState m_state;
    FakePrompter m_prompter;
    FixedClock m_clock{QDate(2026, 3, 5)};
    QString m_records;
    GraphWindow *m_graph = nullptr;

    QString entries() const { return m_data->folder.path(QStringLiteral("Entries")); }

    GraphWindow *openGraph()
    {
        m_graph = new GraphWindow(m_state, m_data->folder, m_prompter, m_clock);
        m_graph->openAt(GraphWindow::DefaultLeftTwips);
        return m_graph;
    }

    void storeRatios(const QString &directory)
    {
        // Ratios go in as text into settings records 1, 3, 4, 5 and 12. The graph reads record n
        // as month n, so these become January, March, April, May and December, and every other
        // month gets no bar. Each check expects writeSetting to return false.
        const SettingsFile settings(directory);
        QVERIFY(!settings.writeSetting(1, QStringLiteral("0.150")));
        QVERIFY(!settings.writeSetting(3, QStringLiteral("-0.246")));
        QVERIFY(!settings.writeSetting(4, QStringLiteral("0")));
        QVERIFY(!settings.writeSetting(5, QStringLiteral("1.500")));
        QVERIFY(!settings.writeSetting(12, QStringLiteral("-1.000")));
    }

    void moveOver(QWidget *widget)
    {
        // The synthetic move is sent straight to the widget, so its hover handling runs at once
        // without moving the real pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

private slots:
    void init()
    {
        m_data = new TempDataFolder;
        QVERIFY(!FirstRun::ensureFiles(m_data->folder));
        // AppState and FakePrompter are given fresh values because the test object lives across
        // all slots; a flag or recorded prompt would otherwise leak into the next slot.
        m_state = AppState();
        m_prompter = FakePrompter();
        m_records.clear();
    }
    void cleanup()
    {
        delete m_graph;
        m_graph = nullptr;
        delete m_data;
    }

    // Bars from the stored ratios: red rising for an overrun, white hanging for an
    // underrun, 16800 high beyond 100 percent; the hover shows the exact value over the
    // legend's "(%)", and nothing for a month without a bar.
    void barsAndHover()
    {
        storeRatios(entries());
        openGraph();
        QCOMPARE(m_graph->windowTitle(), QStringLiteral("Budget Performance in Precent"));
        // Each case traces a stored ratio at 1680 twips per 100 percent from a baseline at 1800.
        // March's -0.246 gives 413.28 rising red to 1386.72, and January's 0.150 gives 252 hanging
        // white. December's -1.000 gives 1680 with its top at 120, and May's 1.5 is drawn 16800
        // high. April's 0 has no height and hovers the legend text. Red bars hover at 1040, white
        // ones at 2750.
        struct Case { int month; const char *caption; double top; double height; bool red; const char *hover; double hoverTop; };
        const Case cases[] = {{3, "-24.6", 1800 - 413.28, 413.28, true, "24.6 %", 1040},
                              {1, "15", 1800, 252, false, "15 %", 2750},
                              {5, "150", 1800, 16800, false, ">100%", 2750},
                              {12, "-100", 120, 1680, true, "100 %", 1040},
                              {4, "0", 1800, 0, false, "   (%)", 7000}};
        for (const Case &c : cases) {
            // Label2[13 + month] is that month's bar, so March is Label2[16].
            const QLabel *bar = m_graph->Label2[13 + c.month];
            QCOMPARE(bar->text(), QString::fromLatin1(c.caption));
            QCOMPARE(barPlace(bar), expectedPlace(c.top, c.height));
            // Bars stand 350 twips apart from 1000 on, so March is at 1700.
            QCOMPARE(bar->x(), Twips::toPx(350 * (c.month - 1) + 1000));
            QCOMPARE(bar->palette().color(QPalette::Window), c.red ? QColor(Qt::red) : QColor(Qt::white));
            // The caption's text colour equals the bar colour, so the number sits in the label
            // without showing against the bar.
            QCOMPARE(bar->palette().color(QPalette::WindowText), bar->palette().color(QPalette::Window));
            moveOver(m_graph->Label2[13 + c.month]);
            QCOMPARE(m_graph->Label3->text(), QString::fromLatin1(c.hover));
            QCOMPARE(m_graph->Label3->y(), Twips::toPx(c.hoverTop));
        }
        QCOMPARE(m_graph->Label3->accessibleName(), QStringLiteral("Exact percentage: (%)"));
        // Label2[0] is the legend's first line, not a month bar, so the hover falls back to the
        // legend text with its own padding.
        moveOver(m_graph->Label2[0]);
        QCOMPARE(m_graph->Label3->text(), QStringLiteral("     (%)"));
        QCOMPARE(m_graph->Label2[0]->text(), QStringLiteral("Overrun         (%)"));
        QCOMPARE(m_graph->Label2[1]->text(), QStringLiteral("Underrun        (%)"));
        QCOMPARE(m_graph->Label2[3]->text(), QStringLiteral("100"));
        QCOMPARE(m_graph->Label2[8]->text(), QStringLiteral("0"));
        QCOMPARE(m_graph->Label2[2]->text(), QStringLiteral("2026"));
        QCOMPARE(m_graph->Line1[18]->width(), Twips::toPx(4200));
        QVERIFY(m_prompter.shown.isEmpty());
    }

    // With the help window open the graph stands at the left edge and brings help forward.
    void helpOpen()
    {
        m_state.helpOpen = 1;
        m_graph = new GraphWindow(m_state, m_data->folder, m_prompter, m_clock);
        // The spy is attached before openAt because the raise is emitted while opening.
        QSignalSpy help(m_graph, &GraphWindow::raiseHelp);
        m_graph->openAt(GraphWindow::DefaultLeftTwips);
        QCOMPARE(help.count(), 1);
        QCOMPARE(m_graph->x(), 0);
        QCOMPARE(m_graph->y(), Twips::toPx(600));
    }

    // While Records are shown the bars and the year come from the Records' settings file.
    void recordsYear()
    {
        QTemporaryDir records;
        m_records = records.path();
        m_state.records.show(m_records, QStringLiteral("12 December, 2025"));
        storeRatios(records.path());
        QVERIFY(!SettingsFile(records.path()).writeSetting(SettingRecord::recordsYear, QStringLiteral("2024")));
        openGraph();
        QCOMPARE(m_graph->Label2[2]->text().trimmed(), QStringLiteral("2024"));
        QCOMPARE(m_graph->Label2[16]->text(), QStringLiteral("-24.6"));
    }

    // Closing clears graphFromSummary, but not when the summary closes it to rebuild it;
    // the Tutorial item comes back either way.
    void closing()
    {
        openGraph();
        // The spy is bound to this first graph only. The graph opened after it is deleted is not
        // watched, so the last check reads the emission from closeForRebuild.
        QSignalSpy tutorialItem(m_graph, &GraphWindow::tutorialItemEnabled);
        m_state.graphFromSummary = 1;
        // A rebuild close must leave graphFromSummary set so the summary can show the graph again
        // for a new month, yet it still emits tutorialItemEnabled once.
        m_graph->closeForRebuild();
        QCOMPARE(m_state.graphFromSummary, 1);
        QCOMPARE(tutorialItem.count(), 1);
        delete m_graph;
        openGraph();
        QTest::keyClick(m_graph, Qt::Key_Escape);
        QCOMPARE(m_state.graphFromSummary, 0);
        QCOMPARE(tutorialItem.first().first().toBool(), true);
    }

    // The tutorial's graph: three bars of fixed height, April to December hidden, Print
    // off, step 7, and fixed hover values.
    void tutorialBars()
    {
        m_state.tutorialStep = TutorialStep::SummaryShown;
        openGraph();
        TutorialController tutorial(m_state); // told by the frame, as in the program
        // The controller's report moves m_state.tutorialStep, so wiring it as the frame does lets
        // the step change be checked.
        connect(m_graph, &GraphWindow::tutorialGraphShown, [&tutorial] { tutorial.report(TutorialSteps::Report::GraphShown); });
        QSignalSpy next(m_graph, &GraphWindow::tutorialGraphShown);
        m_graph->showTutorialBars();
        QCOMPARE(next.count(), 1);
        QCOMPARE(m_state.tutorialStep, TutorialStep::GraphShown);
        // Fixed tutorial heights, all from the 1800 baseline and not from stored ratios: 420 and
        // 252 hang white for January and February, and 415 rises red for March.
        QCOMPARE(barPlace(m_graph->Label2[14]), expectedPlace(1800, 420));
        QCOMPARE(barPlace(m_graph->Label2[15]), expectedPlace(1800, 252));
        QCOMPARE(barPlace(m_graph->Label2[16]), expectedPlace(1800 - 415, 415));
        QCOMPARE(m_graph->Label2[16]->palette().color(QPalette::Window), QColor(Qt::red));
        QVERIFY(m_graph->Label2[17]->isHidden() && m_graph->Label2[25]->isHidden());
        QVERIFY(!m_graph->cmdPrint->isEnabled());
        moveOver(m_graph->Label2[16]);
        QCOMPARE(m_graph->Label3->text(), QStringLiteral("24.64%"));
        QCOMPARE(m_graph->Label3->y(), Twips::toPx(1040));
        moveOver(m_graph->Label2[14]);
        QCOMPARE(m_graph->Label3->text(), QStringLiteral("25%"));
        QSignalSpy tutorialItem(m_graph, &GraphWindow::tutorialItemEnabled);
        m_graph->close();
        QCOMPARE(tutorialItem.count(), 0);
    }

    // Print: the bars of the stored ratios on the page, the date line.
    void printsTheStoredRatios()
    {
        storeRatios(entries());
        // The window prints to the file named in QUORVALE_PRINT_TO. The variable is unset right
        // after the click so no later slot prints there.
        qputenv("QUORVALE_PRINT_TO", m_data->dir.filePath(QStringLiteral("graph.pdf")).toUtf8());
        openGraph();
        QSignalSpy printed(m_graph, &GraphWindow::printed);
        m_graph->cmdPrint->click();
        qunsetenv("QUORVALE_PRINT_TO");
        QCOMPARE(printed.count(), 1);
        const QString pages = PageText::render(printed.first().first().value<PrintPages>());
        QVERIFY(pages.contains(QStringLiteral("Date: March 05, 2026")));
        QVERIFY(pages.contains(QStringLiteral("4572 4136 box 4704 5410 #800000 filled")));
        QVERIFY(pages.contains(QStringLiteral("5410 5272 box 5840 10522 #808080 filled")));
        QVERIFY(pages.contains(QStringLiteral("] 2026")));
    }

    // A settings file that cannot be read, or Records whose folder is gone: the user is
    // told which file, and no bar is drawn.
    void unreadableSettings_data()
    {
        QTest::addColumn<bool>("recordsGone");
        QTest::newRow("unreadable settings file") << false;
        QTest::newRow("records folder gone") << true;
    }
    void unreadableSettings()
    {
        QFETCH(bool, recordsGone);
        QTemporaryDir parent;
        if (recordsGone) {
            m_records = parent.path() + QStringLiteral("/QV-Records");
            m_state.records.show(m_records, QStringLiteral("12 December, 2025"));
        } else {
            // A directory in place of the file keeps the name on disk but makes the settings file
            // unreadable.
            QFile::remove(entries() + QStringLiteral("/18exp.dat"));
            QVERIFY(QDir(entries()).mkdir(QStringLiteral("18exp.dat")));
        }
        openGraph();
        QCOMPARE(m_prompter.shown.size(), 1);
        QVERIFY(m_prompter.lastText().contains(QStringLiteral("18exp.dat")));
        // No bar from January to December is shown.
        for (int e = 14; e <= 25; ++e)
            QVERIFY(m_graph->Label2[e]->isHidden());
    }
};

QTEST_MAIN(GraphTest)
#include "GraphTest.moc"
