// Every window states what it asks of the frame in its FrameSide. The frame hands each
// window every slot it asks for, and a window refuses to be built on a FrameSide with a
// slot unset, naming itself and the slot.
#include "../planning/PlanningFixture.h"

#include "core/printing/PrintJob.h"
#include "core/planning/PlanningModel.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/help/HelpWindow.h"
#include "ui/income/IncomeSheet.h"
#include "ui/kit/ChildWindow.h"
#include "ui/printing/PrintPanel.h"
#include "ui/records/RecordsBox.h"
#include "ui/summary/GraphWindow.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/tutorial/TutorialStrip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/tutorial/GetStartedDialog.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>

#include <functional>
#include <stdexcept>

namespace {

// What the window's constructor threw, or an empty text when it was built.
QString refusal(const std::function<void()> &build)
{
    try {
        build();
    } catch (const std::logic_error &error) {
        return QString::fromLatin1(error.what());
    }
    return QString();
}

} // namespace

class FrameSideTest : public QObject
{
    Q_OBJECT

private slots:
    // The frame builds every window, each on a complete FrameSide: the planning windows at
    // the start, the get-started dialog, the income, expense, summary, graph, help and
    // password windows, the records box, the print panel with its report sheets, the
    // tutorial and its strips.
    void everyWindowIsBuiltThroughTheFrame()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        QString problem;
        try {
            MainFrame &frame = f.start();
            QVERIFY(frame.childWindow(WindowId::getstarted));
            QVERIFY(frame.openIncomeSheet());
            frame.closeChildren({WindowId::Income});
            QVERIFY(frame.openExpenseSheet());
            QVERIFY(frame.openSummary());
            QVERIFY(frame.openGraph(GraphWindow::DefaultLeftTwips));
            QVERIFY(frame.openHelp());
            QVERIFY(frame.openPasswordWindow());
            frame.closeChildren({WindowId::password});
            QVERIFY(frame.recordsBox());

            // The income list of a print run comes from the report sheets the frame makes.
            const QString pdf = f.data.dir.filePath(QStringLiteral("run.pdf"));
            frame.setPrintDestination(PrintDestination::pdfFile(pdf));
            PrintPanel *panel = frame.printPanel();
            panel->open();
            panel->Check1[0]->setChecked(true);
            panel->cmdPrnt->click();
            QCOMPARE(f.prompter.lastText(), QStringLiteral("The printout was saved as a PDF file:\n") + pdf);

            // The tutorial, its strip over the budget sheet (page 3) and, through the
            // summary, the summary strip.
            frame.startTutorial();
            TutorialWindow *tutorial = frame.tutorialWindow();
            QVERIFY(tutorial);
            tutorial->next();
            frame.openIncomeSheet();
            frame.closeChildren({WindowId::Income});
            QCOMPARE(frame.state().tutorialStep, TutorialStep::IncomeShown);
            tutorial->next();
            QVERIFY(frame.childWindow(WindowId::TutPic));
        } catch (const std::logic_error &error) {
            problem = QString::fromLatin1(error.what());
        }
        QCOMPARE(problem, QString());
    }

    // A window given a FrameSide with slots unset is not built; what it says names the
    // window and every slot left unset, in the order of its FrameSide.
    void incompleteSideIsRefused()
    {
        TempDataFolder data;
        AppState state;
        FakePrompter prompter;
        FixedClock clock;
        const auto noText = [] { return QString(); };
        struct Case
        {
            const char *tag;
            std::function<void()> build;
            QString expected;
        };
        const QList<Case> cases = {
            {"expense sheet without category names",
             [&] {
                 ExpenseSheet::FrameSide side;
                 side.budgetText = [](int) { return QString(); };
                 side.periodChanged = [] {};
                 side.period = [] { return BudgetPeriod(); };
                 ExpenseSheet window(state, data.folder, prompter, clock, side);
             },
             QStringLiteral("Expense was given no categoryName by the frame")},
            {"summary without saving names",
             [&] {
                 SummaryWindow::FrameSide side;
                 side.categoryName = [](int) { return QString(); };
                 side.budgetText = [](int) { return QString(); };
                 side.nothingAssigned = [] { return false; };
                 SummaryWindow window(state, data.folder, prompter, clock, side);
             },
             QStringLiteral("sum was given no saveCategoryNames by the frame")},
            {"help without its close",
             [&] {
                 HelpWindow::FrameSide side;
                 side.frameWidth = [] { return 12000.0; };
                 side.created = [] {};
                 side.closeTutorial = [] {};
                 side.focusToolbar = [] {};
                 side.overviewShown = [] {};
                 side.popUpTopics = [](const QPoint &) {};
                 HelpWindow window(state, data.folder, prompter, side);
             },
             QStringLiteral("help was given no closing by the frame")},
            {"tutorial strip without its report",
             [&] {
                 TutorialStrip::FrameSide side;
                 side.openExpenseDemo = [] {};
                 TutorialStrip window(state, side);
             },
             QStringLiteral("TutPic was given no allowance, reportDone by the frame")},
            {"get-started dialog with nothing",
             [&] { GetStartedDialog window(state, data.folder, prompter, {}); },
             QStringLiteral("getstarted was given no frameSize by the frame")},
        };
        for (const Case &c : cases)
            QVERIFY2(refusal(c.build) == c.expected, qPrintable(QStringLiteral("%1: %2").arg(c.tag, refusal(c.build))));
    }
};

QTEST_MAIN(FrameSideTest)
#include "FrameSideTest.moc"
