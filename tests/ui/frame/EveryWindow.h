#pragma once

// Opens every window of the program on the frame in turn and hands `look` each state in
// which a new window shows: the frame with its toolbar, budget sheet and allowance panel;
// the records box and the print panel; the get-started dialog; an expense month (Food,
// 2500.00, in row 1) with the income sheet and help; each calculator; the summary with
// the graph; the password window; the tutorial; the tutorial's strips and About on
// their own. Fails the running test where a window does not open.
#include "../planning/PlanningFixture.h"

#include "ui/expenses/ExpenseSheet.h"
#include "ui/frame/About.h"
#include "ui/kit/AllowanceDisplay.h"
#include "ui/records/RecordsBox.h"
#include "ui/summary/SummaryTutorialStrip.h"
#include "ui/tutorial/TutorialStrip.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <functional>

inline void visitEveryWindow(PlanningFixture &f, MainFrame &frame, const std::function<void(QWidget *)> &look)
{
    look(&frame);
    frame.recordsBox()->show();
    frame.findChild<QAction *>(QStringLiteral("mnuPrinting"))->trigger();
    look(&frame);
    frame.closeChildren({WindowId::help});
    f.sheet().Command1->click(); // get-started dialog
    look(&frame);

    // The expense sheet of a month, its captions naming the month, and the income sheet.
    f.typeCategory(f.sheet().leftPane.grid, 1, QStringLiteral("Food"), QStringLiteral("2500"));
    f.prompter.answers = {Prompter::Answer::Yes};
    QTest::mouseClick(f.sheet().Command3[1], Qt::LeftButton);
    QVERIFY2(frame.expenseSheetOpen(), "the expense sheet did not open");
    frame.openIncomeSheet();
    frame.findChild<QAction *>(QStringLiteral("mnuBudg"))->trigger();
    look(&frame);
    QTest::mouseClick(frame.expenseSheet()->Command1[frame.state().currentMonth], Qt::LeftButton);

    for (const char *item : {"mnuAnnuity", "mnuLoan", "mnuMoIntr", "mnuMortgage", "mnuSavings", "mnuWithdrawal"}) {
        frame.findChild<QAction *>(QString::fromLatin1(item))->trigger();
        look(&frame);
    }
    frame.openSummary();
    frame.openGraph(4000);
    look(&frame);
    frame.openPasswordWindow();
    look(&frame);
    frame.startTutorial();
    QVERIFY2(frame.tutorialWindow(), "the tutorial did not open");
    look(&frame);
    TutorialStrip::FrameSide stripSide;
    stripSide.allowance = [&f]() -> AllowanceDisplay & { return f.panel(); };
    stripSide.openExpenseDemo = [] {};
    stripSide.reportDone = [](TutorialSteps::Report) {};
    TutorialStrip strip(frame.state(), stripSide);
    look(&strip);
    SummaryTutorialStrip summaryStrip(frame.state());
    look(&summaryStrip);
    About about;
    look(&about);
}
