// Help through the real frame: Help Topics, F1 by the window in use, Copy.
#include "../planning/PlanningFixture.h"

#include "core/help/HelpFiles.h"
#include "ui/help/HelpWindow.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

namespace {
// Reads the caption from the frame that ChildWindow::frameOf returns for the help window, not from
// the help window itself.
QString caption(HelpWindow *window)
{
    return ChildWindow::frameOf(window)->windowTitle();
}
// Picks a menu item by its QAction object name, as a user's menu choice would. The name must match
// an action in the frame, or findChild returns null.
void trigger(MainFrame &frame, const char *name)
{
    frame.findChild<QAction *>(QString::fromLatin1(name))->trigger();
}
} // namespace

class HelpRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void topicsAndContextHelp()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        // A false result means the help files were written. They must exist before the start,
        // because the frame shows its topics from them.
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder)); // as the program's start writes them
        MainFrame &frame = f.start();

        trigger(frame, "mnuBudg");
        HelpWindow *window = frame.helpWindow();
        QVERIFY(window && ChildWindow::isShown(window));
        // One Help Topics pick leaves exactly one help window counted as open.
        QCOMPARE(frame.state().helpOpen, 1);
        QCOMPARE(caption(window), QStringLiteral("Help - Monthly Budgets"));
        auto *shortView = window->findChild<QTextEdit *>(QStringLiteral("RTB2"));
        QVERIFY(shortView);
        QVERIFY(!shortView->toPlainText().trimmed().isEmpty());
        // The short view must show plain text, with no raw rich-text paragraph marks left over
        // from the help file.
        QVERIFY(!shortView->toPlainText().contains(QLatin1String("\\par")));

        // Copy takes the help view's selection.
        shortView->selectAll();
        // With the whole view selected, Copy puts the entire topic on the clipboard, with
        // paragraphs joined by blank lines.
        trigger(frame, "mnuCopy");
        QVERIFY(!window->selectedText().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Monthly Budgets\n\n"
                                "Double-click a cell of the budget sheet, type the category name, Enter, then its "
                                "monthly budget, Enter.\n\n"
                                "The allowance panel shows the assigned and the unassigned budget. Expenses can be "
                                "entered once the unassigned budget is 0.00.\n\n"
                                "The numbered button beside a category opens its expense sheet."));

        // F1 while the summary is the active window: the summary's help.
        frame.openSummary();
        // The summary just opened is the active window, so the fast-help key chooses its topic.
        trigger(frame, "mnuFasthlp");
        window = frame.helpWindow();
        QVERIFY(window);
        QCOMPARE(caption(window), QStringLiteral("Help - Summary"));

        // Categories opens its detail straight away.
        trigger(frame, "mnuCat");
        // This reuses the open help window and only changes its topic and caption.
        QCOMPARE(caption(frame.helpWindow()), QStringLiteral("Help - Categories"));
    }
};

QTEST_MAIN(HelpRoadTest)
#include "HelpRoadTest.moc"
