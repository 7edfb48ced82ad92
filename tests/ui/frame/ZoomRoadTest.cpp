// The zoom through the real frame: the layout rules' places and the windows' sizes at
// a zoom, a change with an expense entry half typed, and the choice kept for the next
// start.
#include "../planning/PlanningFixture.h"
#include "FaultyFileAccess.h"

#include "core/layout/ZoomFile.h"
#include "ui/calculators/CalculatorWindow.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/frame/Toolbar.h"
#include "ui/frame/ViewMenu.h"
#include "ui/kit/ChildWindow.h"

#include <QAction>
#include <QTableView>

namespace {

// Food with the whole allowance in row 1, its button clicked and the period started.
ExpenseSheet *openFoodMonth(PlanningFixture &f)
{
    f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Food"), QStringLiteral("3000"));
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    return f.frame->expenseSheet();
}

// A frame of the given outer size in pixels (the offscreen platform draws a 2-pixel
// frame around the window), laid out.
void sizeFrame(MainFrame &frame, int width, int height)
{
    frame.showNormal();
    frame.resize(width - 4, height - 4);
    frame.layoutChildren();
}

QPoint placeOf(QWidget *window)
{
    return ChildWindow::frameOf(window)->pos();
}

} // namespace

class ZoomRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // One frame of 1500 x 1000 pixels: 22500 x 15000 twips at 100 %, 15000 x 10000 at
    // 150 %. The rules place by the frame's twips; sizes, type and grids follow the zoom.
    void layoutRulesPlaceByTheZoomedFrame_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QPoint>("sheetAt");   // (W - 11379) x 0.3, (H - 8580) x 0.35
        QTest::addColumn<QPoint>("panelAt");   // 0.725 x W
        QTest::addColumn<QPoint>("expenseAt"); // 0.3 x (W - 12045) + 4400, 810 + (H - 8580) x 0.35
        QTest::addColumn<QSize>("sheetSize");  // 8565 x 7470
        QTest::addColumn<QSize>("expenseSize"); // 4185 x 6285
        QTest::addColumn<double>("points");    // 8.25 in whole pixels
        QTest::addColumn<int>("columnWidth");  // 2320
        QTest::addColumn<int>("rowHeight");    // 240
        QTest::newRow("100 %") << 100 << QPoint(222, 150) << QPoint(1088, 150) << QPoint(502, 204) << QSize(571, 498)
                               << QSize(279, 419) << 8.25 << 155 << 16;
        QTest::newRow("150 %") << 150 << QPoint(109, 50) << QPoint(1088, 50) << QPoint(529, 131) << QSize(857, 747)
                               << QSize(419, 629) << 12.0 << 232 << 24;
    }
    void layoutRulesPlaceByTheZoomedFrame()
    {
        QFETCH(int, percent);
        QFETCH(QPoint, sheetAt);
        QFETCH(QPoint, panelAt);
        QFETCH(QPoint, expenseAt);
        QFETCH(QSize, sheetSize);
        QFETCH(QSize, expenseSize);
        QFETCH(double, points);
        QFETCH(int, columnWidth);
        QFETCH(int, rowHeight);
        PlanningFixture f(QStringLiteral("3000.00"));
        QVERIFY(!ZoomFile::write(f.data.folder, percent));
        MainFrame &frame = f.start();
        QCOMPARE(frame.zoomPercent(), percent);
        sizeFrame(frame, 1500, 1000);
        ExpenseSheet *expense = openFoodMonth(f);
        QVERIFY(expense && frame.expenseSheetOpen());
        frame.layoutChildren();

        QCOMPARE(placeOf(&f.sheet()), sheetAt);
        QCOMPARE(placeOf(&f.panel()), panelAt);
        QCOMPARE(placeOf(expense), expenseAt);
        QCOMPARE(f.sheet().size(), sheetSize);
        QCOMPARE(expense->size(), expenseSize);
        QCOMPARE(expense->font().pointSizeF(), points);
        QCOMPARE(frame.toolbar()->cmdExRec->font().pointSizeF(), points); // the toolbar's, taken over
        const QTableView *items = expense->Grid1->findChild<QTableView *>();
        QCOMPARE(items->columnWidth(0), columnWidth);
        QCOMPARE(items->rowHeight(0), rowHeight);
    }

    // Zoom In while an amount is half typed: the item stays in its cell, the amount in
    // the box, and the box lies over the amount cell as the grid now draws it.
    void zoomChangeKeepsTheEntryInProgress()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        QCOMPARE(frame.zoomPercent(), 100); // the offscreen screen of 800 x 600 fits no more
        QVERIFY(!frame.viewMenu().mnuZoomOut->isEnabled());
        ExpenseSheet *expense = openFoodMonth(f);
        GridMouse::click(expense->Grid1, 1, 0);
        QTest::keyClicks(expense->Text1, QStringLiteral("Bread"));
        QTest::keyClick(expense->Text1, Qt::Key_Return);
        QTest::keyClicks(expense->Text1, QStringLiteral("2.5"));
        QCOMPARE(expense->Text1->geometry(), QRect(191, 16, 68, 15)); // at 100 %

        frame.viewMenu().mnuZoomIn->trigger();
        QCOMPARE(frame.zoomPercent(), 125);
        QVERIFY(frame.viewMenu().mnuZoomOut->isEnabled());
        QVERIFY(ChildWindow::isShown(expense) && expense->Text1->isVisible());
        QCOMPARE(expense->Grid1->cellText(1, 0), QStringLiteral("Bread"));
        QCOMPARE(expense->Text1->text(), QStringLiteral("2.5"));
        // Grid at 525 twips (44 pixels), header 225 (19), name column 2320 (193),
        // amount column 1035 (86), row 240 (20); one pixel in at the left and top.
        QCOMPARE(expense->Text1->geometry(), QRect(238, 20, 85, 19));
        QCOMPARE(expense->Text1->font().pointSizeF(), 9.75); // 8.25 points: 11 pixels, 13 at 125 %

        QTest::keyClick(expense->Text1, Qt::Key_Return);
        QCOMPARE(expense->Grid1->cellText(1, 1), QStringLiteral("2.50"));
    }

    // The calculator dialog is sized with its title bar (5760 x 3370 twips for the Mortgage
    // calculator, wide enough for Use as Budget) at (2000, 1500).
    void fixedSizeDialogFollowsTheZoom()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        frame.findChild<QAction *>(QStringLiteral("mnuMortgage"))->trigger();
        auto *calculator = frame.findChild<CalculatorWindow *>();
        QVERIFY(calculator);
        QWidget *dialog = ChildWindow::frameOf(calculator);
        QCOMPARE(dialog->geometry(), QRect(133, 100, 384, 225));
        const int titleAndBorders = dialog->height() - calculator->height();

        frame.viewMenu().mnuZoomIn->trigger();
        frame.viewMenu().mnuZoomIn->trigger();
        QCOMPARE(frame.zoomPercent(), 150);
        QCOMPARE(dialog->geometry(), QRect(200, 150, 576, 338));
        // The window fills its frame below the same title bar, and its buttons stay inside.
        QCOMPARE(dialog->height() - calculator->height(), titleAndBorders);
        QVERIFY(calculator->rect().contains(calculator->cmdCalculate->geometry()));
    }

    void chosenZoomSurvivesARestart()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &first = f.start();
        first.viewMenu().mnuZoomIn->trigger();
        first.viewMenu().mnuZoomIn->trigger();
        QCOMPARE(first.zoomPercent(), 150);
        QCOMPARE(f.data.bytes(QStringLiteral("System/zoom.dat")), QByteArray("150\r\n"));

        f.frame.reset();
        MainFrame &second = f.start();
        QCOMPARE(second.zoomPercent(), 150);
        QCOMPARE(f.sheet().size(), QSize(857, 747));
        second.viewMenu().mnuFitScreen->trigger();
        QCOMPARE(second.zoomPercent(), 100);
        QCOMPARE(f.sheet().size(), QSize(571, 498));
        QCOMPARE(f.data.bytes(QStringLiteral("System/zoom.dat")), QByteArray("fit\r\n"));

        f.data.put(QStringLiteral("System/zoom.dat"), QByteArray("1\xff" "50\r\n"));
        f.frame.reset();
        QCOMPARE(f.start().zoomPercent(), 100); // damaged: fit
        QVERIFY(f.prompter.shown.isEmpty());
    }

    // A disk that refuses the choice: the zoom applies for this run and the user is told
    // it will not be there next time.
    void refusedChoiceIsToldAndStillApplies()
    {
        PlanningFixture f(QStringLiteral("3000.00"));
        MainFrame &frame = f.start();
        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("zoom.dat"), FaultyFileAccess::Refusal::Write);
        frame.viewMenu().mnuZoomIn->trigger();
        QCOMPARE(frame.zoomPercent(), 125);
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY2(f.prompter.shown[0].text.startsWith(QStringLiteral("The zoom could not be kept for the next start.\n")),
                 qPrintable(f.prompter.shown[0].text));
        QVERIFY(f.prompter.shown[0].text.contains(QStringLiteral("zoom.dat")));
        QVERIFY(!f.data.exists(QStringLiteral("System/zoom.dat")));
    }

    void viewMenuItemsAndKeys()
    {
        PlanningFixture f;
        MainFrame &frame = f.start();
        const ViewMenu &view = frame.viewMenu();
        QCOMPARE(view.mnuZoomIn->text(), QStringLiteral("Zoom &In"));
        QCOMPARE(view.mnuZoomOut->text(), QStringLiteral("Zoom &Out"));
        QCOMPARE(view.mnuFitScreen->text(), QStringLiteral("&Fit to Screen"));
        QCOMPARE(view.mnuZoomIn->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
        QCOMPARE(view.mnuZoomOut->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
        QCOMPARE(view.mnuFitScreen->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
        // The keys work from the frame, wherever the focus is.
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl++")));
        QCOMPARE(frame.zoomPercent(), 125);
        QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+0")));
        QCOMPARE(frame.zoomPercent(), 100);
    }
};

QTEST_MAIN(ZoomRoadTest)
#include "ZoomRoadTest.moc"
