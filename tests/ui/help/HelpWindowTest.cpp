/*
 * Drives HelpWindow inside an MDI area of its own, through a Fixture that stands in for the
 * frame's side with counters and a fixed frame width of 15000 twips. Each test opens a topic with
 * showShort, showDetail or showContext, then presses the window's buttons or keys. It then checks
 * the caption, which view shows (RTB2 holds the short help, RTB1 the detailed help), which buttons
 * show, the size and place in pixels converted from twips, and the AppState fields helpTopic and
 * helpOpen. The counters show how often the window was created, closed, focused the toolbar or
 * popped up the topic menu. Printing goes to a PDF named by QUORVALE_PRINT_TO, which init clears
 * before every test.
 */
#include "FakePrompter.h"
#include "TempDataFolder.h"

#include "core/help/ContextHelp.h"
#include "core/help/HelpFiles.h"
#include "ui/kit/PanelButton.h"
#include "ui/help/HelpWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Expected left edges derive from this, e.g. 15000 - 3530 - 160 = 11310 twips for a short view at
// the right.
constexpr double kFrameWidth = 15000; // twips

// Lets expected places be written in twips and compared in pixels.
int px(double twips)
{
    return Twips::toPx(twips);
}

// A help window in an area of its own, with the frame's side recorded.
struct Fixture
{
    Fixture()
    {
        // The area is wider than the 15000 twips reported as the frame width, so a window placed
        // near that width's right edge still lies inside it.
        area.resize(Twips::toPx(16000), Twips::toPx(11000));
        area.show();
        // Its result is not checked here; unreadableTextSaysSo removes and damages files after
        // this has run.
        HelpFiles::ensureFiles(data.folder);
        HelpWindow::FrameSide side;
        // Every callback only counts or records, so the tests can compare how often the window
        // asked the frame for each thing.
        side.frameWidth = [] { return kFrameWidth; };
        side.created = [this] { ++created; };
        side.closeTutorial = [this] { ++tutorialClosed; };
        side.focusToolbar = [this] { ++toolbarFocused; };
        side.overviewShown = [this] { ++overviewLocks; };
        side.popUpTopics = [this](const QPoint &at) { popUps << at; };
        side.closing = [this] { ++closings; };
        window = new HelpWindow(state, data.folder, prompter, side);
        ChildWindow::add(&area, window, ChildWindow::Border::Tool);
    }

    QWidget *frame() const { return ChildWindow::frameOf(window); }
    QString caption() const { return frame()->windowTitle(); }
    // Sizes and places in pixels, compared with Twips::toPx of the twips expected.
    int width() const { return frame()->width(); }
    int height() const { return frame()->height(); }
    int left() const { return frame()->x(); }
    int top() const { return frame()->y(); }
    // The text up to the first line break, which is the topic's heading.
    QString firstLine(QTextEdit *view) const { return view->toPlainText().section(QLatin1Char('\n'), 0, 0); }
    // Visibility relative to the window itself, so it does not depend on whether the area is on
    // screen.
    bool shown(QWidget *w) const { return w->isVisibleTo(window); }

    // Members are destroyed in reverse order, so the area, and with it the sub-window holding the
    // HelpWindow, goes before the prompter, state and folder the window was given.
    TempDataFolder data;
    AppState state;
    FakePrompter prompter;
    QMdiArea area;
    // A QPointer turns null once the window is deleted, which cancelClosesTheWindow waits for.
    QPointer<HelpWindow> window;
    int created = 0, tutorialClosed = 0, toolbarFocused = 0, overviewLocks = 0, closings = 0;
    QList<QPoint> popUps;
};

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the print target so a test that sets none cannot print to a file left from an earlier
    // test.
    void init() { qunsetenv("QUORVALE_PRINT_TO"); }

    // Short help, More Help and Back of every topic with a short help: records, captions,
    // which buttons show, and the window's width.
    void topicsWithShortHelp_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("shortCaption");
        QTest::addColumn<QString>("shortHeading");
        QTest::addColumn<QString>("detailCaption");
        QTest::addColumn<QString>("detailHeading");
        QTest::addColumn<QString>("backCaption");
        QTest::newRow("1 budgets") << 1 << "Help - Monthly Budgets" << "Monthly Budgets" << "Help - Monthly Budgets"
                                   << "Monthly Budgets" << "QV Help - Monthly Budgets";
        QTest::newRow("3 expenses") << 3 << "Help - Expenses" << "Expenses" << "Help - Expenses" << "Expenses"
                                    << "QV Help - Expenses";
        QTest::newRow("5 income") << 5 << "Help - Income" << "Income" << "Help - Income" << "Income"
                                  << "QV Help - Income";
        QTest::newRow("8 records") << 8 << "Help - Records" << "Records" << "Help - Records" << "Records"
                                   << "QV Help - Records";
        QTest::newRow("10 planning") << 10 << "Help - Financial Planning" << "Financial Planning"
                                     << "Help - Financial Planning" << "Financial Planning" << "QV Help - Planning";
        QTest::newRow("12 summary") << 12 << "Help - Summary" << "Summary" << "Help - Summary" << "Summary"
                                    << "QV Help - Summary";
        QTest::newRow("14 new budget") << 14 << "Help - New Budget Period" << "New Budget Period"
                                       << "Help - New Budget Period" << "New Budget Period"
                                       << "QV Help - New Budget Period";
    }
    void topicsWithShortHelp()
    {
        QFETCH(int, topic);
        Fixture f;
        f.window->showShort(topic);
        QCOMPARE(f.state.helpTopic, topic);
        QCOMPARE(f.state.helpOpen, 1);
        QTEST(f.caption(), "shortCaption");
        QTEST(f.firstLine(f.window->RTB2), "shortHeading");
        QVERIFY(f.shown(f.window->RTB2) && !f.shown(f.window->RTB1));
        QVERIFY(f.shown(f.window->cmdDetail) && f.shown(f.window->cmdIndex));
        QVERIFY(!f.shown(f.window->cmdBack) && !f.shown(f.window->cmdPrint));
        // The short view is 3530 x 5800 twips; More Help widens it to 5715 x 7035 below.
        QCOMPARE(f.width(), px(3530.0));
        QCOMPARE(f.height(), px(5800.0));
        QCOMPARE(f.window->cmdClose->pos(), QPoint(Twips::toPx(2500), Twips::toPx(5120)));
        QCOMPARE(f.window->cmdDetail->y(), Twips::toPx(5120));
        QCOMPARE(f.top(), px(0.0));
        // Income (topic 5) stands at the left edge; the others stand at the right, e.g. 15000 -
        // 3530 - 160 = 11310 twips.
        QCOMPARE(f.left(), px(topic == 5 ? 0.0 : kFrameWidth - 3530 - 160));
        // Opening focuses the toolbar once and reports one creation.
        QCOMPARE(f.toolbarFocused, 1);
        QCOMPARE(f.created, 1);

        QTest::mouseClick(f.window->cmdDetail, Qt::LeftButton);
        QTEST(f.caption(), "detailCaption");
        QTEST(f.firstLine(f.window->RTB1), "detailHeading");
        QVERIFY(f.shown(f.window->RTB1) && !f.shown(f.window->RTB2) && !f.shown(f.window->cmdDetail));
        QVERIFY(f.shown(f.window->cmdBack) && f.shown(f.window->cmdPrint));
        QCOMPARE(f.width(), px(5715.0));
        QCOMPARE(f.height(), px(7035.0));
        QCOMPARE(f.window->cmdClose->pos(), QPoint(Twips::toPx(2400), Twips::toPx(6290)));
        QCOMPARE(f.left(), px(topic == 5 ? 0.0 : kFrameWidth - 5715 - 160));

        // Back gives a caption of its own, with "QV Help" and a shorter name for Planning.
        QTest::mouseClick(f.window->cmdBack, Qt::LeftButton);
        QTEST(f.caption(), "backCaption");
        QTEST(f.firstLine(f.window->RTB2), "shortHeading");
        QVERIFY(f.shown(f.window->RTB2) && !f.shown(f.window->RTB1) && !f.shown(f.window->cmdBack));
        QCOMPARE(f.width(), px(3530.0));
        QCOMPARE(f.closings, 1);   // Back closes the window ...
        QCOMPARE(f.created, 2);    // ... and makes it anew
        QCOMPARE(f.state.helpOpen, 1);
    }

    // The items without a short help open wide at once, without "<< Back".
    void topicsOpeningInDetail_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("overviewLocks");
        QTest::newRow("categories") << 2 << "Help - Categories" << "Categories" << 0;
        QTest::newRow("overview locks the frame") << 4 << "Overview" << "Quorvale Overview" << 1;
        QTest::newRow("notes") << 6 << "Help - Notebook" << "Notebook" << 0;
        QTest::newRow("printing") << 7 << "Help - Printing" << "Printing" << 0;
    }
    void topicsOpeningInDetail()
    {
        QFETCH(int, topic);
        Fixture f;
        f.window->showDetail(topic);
        QTEST(f.caption(), "caption");
        QTEST(f.firstLine(f.window->RTB1), "heading");
        QVERIFY(f.shown(f.window->RTB1) && !f.shown(f.window->RTB2));
        QVERIFY(!f.shown(f.window->cmdBack) && f.shown(f.window->cmdPrint) && !f.shown(f.window->cmdDetail));
        QCOMPARE(f.width(), px(5715.0));
        // None of these topics is Income, so each opens at the right: 15000 - 5715 - 160 = 9125
        // twips.
        QCOMPARE(f.left(), px(kFrameWidth - 5715 - 160));
        QTEST(f.overviewLocks, "overviewLocks");
        QCOMPARE(f.state.helpOpen, 1);
    }

    // F1 on the summary with a category current, and on the budget sheet with the print
    // panel open.
    void contextHelp()
    {
        {
            Fixture f;
            // This context resolves to the Summary topic (12), shown in the short view.
            f.window->showContext(ContextHelp::choose({ContextHelp::ActiveWindow::Summary, 4, false, true}));
            QCOMPARE(f.caption(), QStringLiteral("Help - Summary"));
            QVERIFY(f.shown(f.window->RTB2) && !f.shown(f.window->RTB1));
            QCOMPARE(f.state.helpTopic, 12);
        }
        Fixture f;
        // This context resolves to Printing (topic 7): the wide view with the short view's buttons
        // and Close position, while the window keeps the wide size.
        f.window->showContext(ContextHelp::choose({ContextHelp::ActiveWindow::Other, 0, false, true}));
        QCOMPARE(f.caption(), QStringLiteral("Help - Printing"));
        QCOMPARE(f.firstLine(f.window->RTB1), QStringLiteral("Printing"));
        QVERIFY(f.shown(f.window->RTB1) && !f.shown(f.window->RTB2));
        QVERIFY(f.shown(f.window->cmdDetail) && !f.shown(f.window->cmdPrint) && !f.shown(f.window->cmdBack));
        QCOMPARE(f.window->cmdClose->pos(), QPoint(Twips::toPx(2500), Twips::toPx(5120)));
        QCOMPARE(f.width(), px(5715.0));
        QCOMPARE(f.height(), px(7035.0));
        QCOMPARE(f.top(), px(0.0));
        QCOMPARE(f.toolbarFocused, 1);
        QCOMPARE(f.state.helpTopic, 7);
    }

    void backOnIncomeDetailStandsAtTheLeftEdge()
    {
        Fixture f;
        f.window->showShort(5);
        // More Help on Income keeps the left edge at 0.
        f.window->moreHelp();
        QCOMPARE(f.left(), px(0.0));
        // Alt+K acts as Back, and the short view stays at the left edge and top.
        QTest::keyClick(f.window->RTB1, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(f.caption(), QStringLiteral("QV Help - Income"));
        QCOMPARE(f.width(), px(3530.0));
        QCOMPARE(f.left(), px(0.0));
        QCOMPARE(f.top(), px(0.0));
    }

    void altKOnOverviewLeavesAnEmptyShortView()
    {
        Fixture f;
        // The Overview (topic 4) has no short help, so Back leaves RTB2 empty, yet the window is
        // still closed once and narrowed to 3530 twips.
        f.window->showDetail(4);
        QVERIFY(!f.window->RTB1->toPlainText().isEmpty());
        QTest::keyClick(f.window->RTB1, Qt::Key_K, Qt::AltModifier);
        QVERIFY(f.shown(f.window->RTB2) && !f.shown(f.window->RTB1));
        QVERIFY(f.window->RTB2->toPlainText().isEmpty());
        QCOMPARE(f.width(), px(3530.0));
        QCOMPARE(f.closings, 1);
    }

    // "Topic" sets helpOpen to 0 before the menu pops up; dismissing the menu changes
    // nothing more. Alt+O pops it up leaving helpOpen as it is.
    void topicPopUp()
    {
        Fixture f;
        f.window->showShort(1);
        QTest::mouseClick(f.window->cmdIndex, Qt::LeftButton);
        QCOMPARE(f.popUps.size(), 1);
        // The menu is asked for at the frame's top-left moved 315 twips down, in global
        // coordinates.
        QCOMPARE(f.popUps[0], f.frame()->mapToGlobal(QPoint(0, Twips::toPx(315))));
        QCOMPARE(f.state.helpOpen, 0);
        QVERIFY(f.window && f.window->isVisible());
        QCOMPARE(f.caption(), QStringLiteral("Help - Monthly Budgets"));

        // Set back to 1 so the check below proves Alt+O leaves it untouched.
        f.state.helpOpen = 1;
        QTest::keyClick(f.window->RTB2, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(f.popUps.size(), 2);
        QCOMPARE(f.state.helpOpen, 1);
    }

    void keysTypedIntoAViewChangeNothing()
    {
        Fixture f;
        f.window->showDetail(2);
        QTextEdit *view = f.window->RTB1;
        const QString before = view->toHtml();
        view->setFocus();
        QTest::keyClicks(view, QStringLiteral("typed"));
        // Editing keys, Select All and Paste must all leave the view's HTML as it was, with no
        // selection.
        for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(view, Qt::Key(key));
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view->toHtml(), before);
        QVERIFY(!view->textCursor().hasSelection());
        QCOMPARE(f.caption(), QStringLiteral("Help - Categories"));
    }

    // Copy takes RTB1's selection, else RTB2's, else nothing.
    void selectedTextForCopy()
    {
        Fixture f;
        f.window->showShort(1);
        // With nothing selected in either view the result is a null string, not merely empty.
        QVERIFY(f.window->selectedText().isNull());
        QTextCursor cursor = f.window->RTB2->textCursor();
        cursor.setPosition(0);
        // Positions 0 to 7 select "Monthly" from the heading "Monthly Budgets".
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        f.window->RTB2->setTextCursor(cursor);
        QCOMPARE(f.window->selectedText(), QStringLiteral("Monthly"));
        // RTB1 is hidden in the short view, but its selection still wins over RTB2's: positions 5
        // to 9 of "wide text" give "text".
        f.window->RTB1->setPlainText(QStringLiteral("wide text"));
        QTextCursor wide = f.window->RTB1->textCursor();
        wide.setPosition(5);
        wide.setPosition(9, QTextCursor::KeepAnchor);
        f.window->RTB1->setTextCursor(wide);
        QCOMPARE(f.window->selectedText(), QStringLiteral("text"));
    }

    void cancelClosesTheWindow()
    {
        Fixture f;
        f.window->showShort(3);
        QSignalSpy closed(f.window.data(), &HelpWindow::closed);
        QTest::mouseClick(f.window->cmdClose, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.closings, 1);
        QCOMPARE(f.state.helpOpen, 0);
        // Deletion is deferred, so the test waits until the QPointer is null and the area holds no
        // sub-window.
        QTRY_VERIFY(f.window.isNull() && f.area.subWindowList().isEmpty());
    }

    void escClosesTheWindow()
    {
        Fixture f;
        f.window->showShort(3);
        // Esc goes the same way as Cancel: one closing and helpOpen back to 0.
        QTest::keyClick(f.window->RTB2, Qt::Key_Escape);
        QCOMPARE(f.closings, 1);
        QCOMPARE(f.state.helpOpen, 0);
    }

    void creatingTheWindowClosesTheTutorialOnItsFirstPage_data()
    {
        QTest::addColumn<TutorialStep>("step");
        QTest::addColumn<int>("closed");
        QTest::newRow("no tutorial") << TutorialStep::Off << 0;
        // Only the tutorial's first step, waiting for income, is closed when the window is
        // created.
        QTest::newRow("page 1") << TutorialStep::AwaitingIncome << 1;
        QTest::newRow("later page") << TutorialStep::IncomeShown << 0;
    }
    void creatingTheWindowClosesTheTutorialOnItsFirstPage()
    {
        QFETCH(TutorialStep, step);
        Fixture f;
        f.state.tutorialStep = step;
        f.window->showShort(1);
        QTEST(f.tutorialClosed, "closed");
    }

    // Every control is named for screen readers and reached with Tab.
    void keyboardAndScreenReaderAccess()
    {
        Fixture f;
        const QList<QPair<QWidget *, QString>> controls = {
            {f.window->cmdIndex, "Choose a help topic"},     {f.window->cmdBack, "Back to the short help"},
            {f.window->cmdPrint, "Print this help topic"},   {f.window->cmdClose, "Cancel: close the help"},
            {f.window->cmdDetail, "More help on this topic"}, {f.window->RTB1, "Detailed help text"},
            {f.window->RTB2, "Short help text"}};
        // Each control needs its accessible name and must accept Tab focus.
        for (const auto &[control, name] : controls) {
            QCOMPARE(control->accessibleName(), name);
            QVERIFY(control->focusPolicy() & Qt::TabFocus);
        }
        // Space presses a panel like a button.
        f.window->showShort(1);
        f.window->cmdIndex->setFocus();
        // Space on the focused panel presses it, so the topic menu is asked for once.
        QTest::keyClick(f.window->cmdIndex, Qt::Key_Space);
        QCOMPARE(f.popUps.size(), 1);
    }

    void placement()
    {
        // The right-side place is 15000 - 3530 - 160 = 11310 twips; a third argument of 1 gives
        // the left edge.
        QCOMPARE(HelpWindow::placedLeft(15000, 3530, 0), 11310.0);
        QCOMPARE(HelpWindow::placedLeft(15000, 3530, 1), 0.0);
        Fixture f;
        // With incomeFromAllowance set to 1, even topic 1 opens at the left edge.
        f.state.incomeFromAllowance = 1;
        f.window->showShort(1);
        QCOMPARE(f.left(), px(0.0));
    }

    // A help file that is missing shows a line saying so in an otherwise empty view.
    void unreadableTextSaysSo()
    {
        Fixture f;
        // The short text file is removed and the detailed one replaced by 3000 spaces, so both
        // reads fail.
        QFile::remove(f.data.folder.help(QStringLiteral("hlp2.rtf")));
        f.data.put(QStringLiteral("Help/hlp.rtf"), QByteArray(3000, ' '));
        f.window->showShort(1);
        // The failure is written into the view with the file and record, and no message is shown
        // to the user.
        QCOMPARE(f.window->RTB2->toPlainText(), QStringLiteral("The help text could not be read (Help/hlp2.rtf, record 1)."));
        f.window->moreHelp();
        QCOMPARE(f.window->RTB1->toPlainText(), QStringLiteral("The help text could not be read (Help/hlp.rtf, record 2)."));
        QCOMPARE(f.caption(), QStringLiteral("Help - Monthly Budgets"));
        QVERIFY(f.prompter.shown.isEmpty());
    }

    void hoverBevels()
    {
        Fixture f;
        f.window->showDetail(2);
        const auto moveOver = [](QWidget *widget, const QPoint &at) {
            // A move with no buttons held, sent straight to the widget, stands in for the mouse
            // hovering over it.
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        };
        moveOver(f.window->cmdPrint, QPoint(3, 3));
        QCOMPARE(f.window->cmdPrint->bevel(), PanelButton::Inset);
        QCOMPARE(f.window->cmdIndex->bevel(), PanelButton::Raised);
        // A point on the window away from every button, at 3000 x 100 twips, raises the Print
        // panel again.
        moveOver(f.window, QPoint(Twips::toPx(3000), Twips::toPx(100)));
        QCOMPARE(f.window->cmdPrint->bevel(), PanelButton::Raised);

        // Over the short view the keyboard goes to "<< More Help".
        Fixture shortView;
        shortView.window->showShort(1);
        // Hovering over the short view's viewport moves the keyboard focus to the More Help panel.
        moveOver(shortView.window->RTB2->viewport(), QPoint(20, 20));
        QCOMPARE(shortView.window->focusWidget(), shortView.window->cmdDetail);
    }

    void printsTheTopicShown()
    {
        Fixture f;
        const QString pdf = f.data.dir.filePath(QStringLiteral("topic.pdf"));
        qputenv("QUORVALE_PRINT_TO", pdf.toUtf8());
        f.window->showDetail(2);
        QSignalSpy printed(f.window.data(), &HelpWindow::printed);
        QTest::keyClick(f.window->RTB1, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(printed.count(), 1);
        // The printed signal's first argument carries the pages; only their text items are
        // gathered below.
        const PrintPages pages = printed.at(0).at(0).value<PrintPages>();
        QCOMPARE(pages.size(), 1);
        QStringList texts;
        for (const PrintedItem &item : pages[0].items)
            if (item.kind == PrintedItem::Kind::Text)
                texts << item.text.trimmed();
        QCOMPARE(texts.mid(0, 2), (QStringList{"Quorvale Help", "CATEGORIES"}));
        QVERIFY(texts.value(2).startsWith(QStringLiteral("A category is a kind of spending")));
        QVERIFY(QFileInfo::exists(pdf));
        // Cleared here as well as in init, so the target does not stay set once this test ends.
        qunsetenv("QUORVALE_PRINT_TO");
    }
};


QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
