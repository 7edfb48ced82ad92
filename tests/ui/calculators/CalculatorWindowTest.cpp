/*
 * Drives the six calculators of the Planning menu inside a real MainFrame that has a fake
 * prompter, a fixed clock and a temporary data folder. Each test builds a Frame and picks a
 * calculator by the menu item's access key. It then types into the txt(k) boxes, clicks Calculate,
 * and reads the Label1(k) prompts, the Label2 result and the visibility of the Shape2 bullets. The
 * frame's state holds the calculator kind while a dialog is open. One test also shows that entered
 * values stay in the frame's state when one calculator replaces another.
 */
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "ui/calculators/CalculatorWindow.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/frame/MainFrame.h"
#include "ui/kit/Twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// A main frame with the Planning menu, driven the way the user drives it.
struct Frame
{
    // The frame is shown and made active so that menu key clicks reach it; active records whether
    // activation came in time, and some tests require it.
    Frame()
    {
        frame.show();
        QApplication::setActiveWindow(&frame);
        active = QTest::qWaitForWindowActive(&frame);
    }

    // Opens the Planning menu and picks an item by its access key.
    CalculatorWindow *choose(Qt::Key accessKey)
    {
        // The menu pops up at the origin, and the access key picks the item the way a keyboard
        // user does.
        auto *menu = frame.findChild<QMenu *>(QStringLiteral("mnuOption"));
        menu->popup(QPoint(0, 0));
        QTest::keyClick(menu, accessKey);
        return dialog();
    }

    CalculatorWindow *dialog()
    {
        // Deferred deletes run first, so a calculator that was just closed or replaced is gone
        // before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<CalculatorWindow *> open = frame.findChildren<CalculatorWindow *>();
        // Only exactly one open calculator counts; none or several gives null.
        return open.size() == 1 ? open.first() : nullptr;
    }

    bool tutorialEnabled() const { return frame.findChild<QAction *>(QStringLiteral("mnuTut"))->isEnabled(); }

    // Members are built in the order they are declared, so the data folder, prompter and clock
    // exist before frame takes them.
    TempDataFolder data;
    bool active = false;
    FakePrompter prompter;
    // The fixed date gives the loan's first payment date 04/05/26, one month on, and the result
    // dates 5 Mar 2027, twelve months on.
    FixedClock clock{QDate(2026, 3, 5)};
    MainFrame frame{data.folder, prompter, clock};
};

// Each lookup is by object name and returns null when no child has that name.
QLabel *label1(CalculatorWindow *r, int k) { return r->findChild<QLabel *>(QStringLiteral("Label1(%1)").arg(k)); }
QLineEdit *box(CalculatorWindow *r, int k) { return r->findChild<QLineEdit *>(QStringLiteral("txt(%1)").arg(k)); }
QWidget *control(CalculatorWindow *r, const QString &name) { return r->findChild<QWidget *>(name); }

void type(CalculatorWindow *r, const QStringList &entries)
{
    // An empty entry leaves its box alone, so entry k always goes to txt(k). The loan's entries
    // start with "" because its box 0 is not shown, and Savings can keep its prefilled box.
    for (int k = 0; k < entries.size(); ++k)
        if (!entries[k].isEmpty())
            QTest::keyClicks(box(r, k), entries[k]);
}

void calculate(CalculatorWindow *r) { QTest::mouseClick(r->cmdCalculate, Qt::LeftButton); }

// The visible texts of Label1(0) to Label1(6); "-" for a hidden or missing element.
QStringList promptTexts(CalculatorWindow *r)
{
    QStringList out;
    for (int k = 0; k <= 6; ++k) {
        QLabel *label = label1(r, k);
        // "-" marks a label that is hidden or missing, so it differs from a shown but empty label,
        // which reads "".
        out << (label && label->isVisible() ? label->text() : QStringLiteral("-"));
    }
    return out;
}

// The shown one-line prompts whose text does not fit their width, so that letters are cut.
QStringList cutLabels(CalculatorWindow *r)
{
    QStringList out;
    for (int k = 0; k <= 6; ++k) {
        QLabel *label = label1(r, k);
        // Only single-line labels are measured, since word-wrapped ones break their text rather
        // than cut it. The text's advance in the label's own font is compared with the width
        // inside its margins.
        if (label && label->isVisible() && !label->wordWrap()
            && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            out << label->text();
    }
    return out;
}

QString visibleBoxes(CalculatorWindow *r)
{
    // The result is the indexes of the shown boxes among 0 to 3 as a string of digits, for example
    // "123" for the loan, which has no box 0.
    QString out;
    for (int k = 0; k <= 3; ++k)
        if (box(r, k) && box(r, k)->isVisible())
            out += QString::number(k);
    return out;
}

// Counts the key presses that reach a widget.
struct KeyWatcher : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        keys += event->type() == QEvent::KeyPress;
        // Returning false lets the key press go on, so the watcher only counts and changes
        // nothing.
        return false;
    }
    int keys = 0;
};

// The trailing space is part of the label text that the tests expect.
const QString explanation =
    QStringLiteral("Here, Annuity is the monthly amount you can withdraw until the capital is reduced to zero. ");

} // namespace

class CalculatorWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void eachItemLaysOutItsCalculator_data();
    void eachItemLaysOutItsCalculator();
    void loanChosenOverAnnuityStartsAfresh();
    void monthlyInterestIsShorter();
    void savingsStartsWithZeroSelected();
    void enterIsDroppedAndBoxesHoldFifteenCharacters();
    void closingReenablesTutorialAndResetsKind_data();
    void closingReenablesTutorialAndResetsKind();
    void calculateShowsTheResultLines_data();
    void calculateShowsTheResultLines();
    void missingDataMessageLeavesTheResult();
    void invalidDataEmptiesTheResultLines();
    void clear_data();
    void clear();
    void negativeBalanceCarriesIntoLaterAnnuity();
    void useAsBudgetOffersOnlyAComputedMonthlyFigure_data();
    void useAsBudgetOffersOnlyAComputedMonthlyFigure();
};

// A row holds the access key, the kind number stored in the frame's state, the window title, the
// seven prompts, the shown boxes, and the top of Line4(2) in twips.
void CalculatorWindowTest::eachItemLaysOutItsCalculator_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("frameBottom");

    QTest::newRow("annuity") << Qt::Key_A << 1 << "Annuity Calculator"
                             << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :",
                                            "Number of years ? :", "Click Calculate!", explanation, "-", "-"}
                             << "012" << 1550;
    QTest::newRow("loan") << Qt::Key_L << 2 << "Loan Calculator"
                          << QStringList{"Due date of first payment ?:", "Amount of Loan ($) ?:",
                                         "Loan length in month ?:", "Interest rate charged in %?:",
                                         "Click Calculate!", "-", "-"}
                          << "123" << 2010;
    QTest::newRow("monthly interest") << Qt::Key_I << 3 << "Monthly Interest Calculator"
                                      << QStringList{"Amount in Account ($) ? :", "Annual interest rate in % ? :",
                                                     "Click Calculate!", "-", "-", "-", "-"}
                                      << "01" << 1350;
    QTest::newRow("mortgage") << Qt::Key_M << 4 << "Mortgage Calculator"
                              << QStringList{"Home purchase price ?:", "Down payment in % ?:",
                                             "Mortgage length in years ?:", "Interest rate charged in %?:",
                                             "Click Calculate!", "-", "-"}
                              << "0123" << 2010;
    QTest::newRow("savings") << Qt::Key_S << 5 << "Savings Calculator"
                             << QStringList{"Current amount in account ($)?:", "Monthly amount saved ($)?:",
                                            "Annual interest rate in %?:", "Number of months?:",
                                            "Click Calculate!", "-", "-"}
                             << "0123" << 2010;
    QTest::newRow("withdrawal") << Qt::Key_W << 6 << "Withdrawal Calculator"
                                << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :",
                                               "Number of months ? :", "Amount widthdrawn per month ($) ? :",
                                               "Click Calculate!", "-", "-"}
                                << "0123" << 2010;
}

void CalculatorWindowTest::eachItemLaysOutItsCalculator()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, frameBottom);
    Frame f;
    // The Tutorial item is enabled before a calculator opens and disabled while one is open.
    QVERIFY(f.tutorialEnabled());
    CalculatorWindow *r = f.choose(key);
    QVERIFY(r);
    QTEST(f.frame.state().calculatorKind, "kind");
    QTEST(r->windowTitle(), "caption");
    QTEST(promptTexts(r), "prompts");
    QTEST(visibleBoxes(r), "boxes");
    QVERIFY(r->Label2->isVisible());
    QVERIFY(r->Label2->text().isEmpty());
    // Line4(2) sits at the row's frameBottom: 1550 twips for the annuity, 1350 for monthly
    // interest, and 2010 for each calculator with four boxes.
    QCOMPARE(control(r, QStringLiteral("Line4(2)"))->y(), Twips::toPx(frameBottom));
    for (int k = 0; k < 4; ++k)
        QVERIFY(control(r, QStringLiteral("Line4(%1)").arg(k))->isVisible());
    QVERIFY(!f.tutorialEnabled());
    // The calculator's frame opens at (2000, 1500) twips inside the frame's area.
    QCOMPARE(ChildWindow::frameOf(r)->pos(), QPoint(Twips::toPx(2000), Twips::toPx(1500)));
    QCOMPARE(cutLabels(r), QStringList());
    for (QPushButton *button : {r->cmdCancel, r->cmdClear, r->cmdCalculate}) {
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        QVERIFY(!button->font().bold());
    }
}

void CalculatorWindowTest::loanChosenOverAnnuityStartsAfresh()
{
    Frame f;
    QVERIFY(f.active);
    CalculatorWindow *annuity = f.choose(Qt::Key_A);
    type(annuity, {"100000", "7.5", "20"});
    calculate(annuity);
    // With 100000 at 7.5% over 20 years the annuity shows 817.43, so this first calculator really
    // computed before Loan replaces it.
    QCOMPARE(annuity->Label2->text(), QStringLiteral("817.43"));

    CalculatorWindow *loan = f.choose(Qt::Key_L);
    QVERIFY(loan);
    // Picking Loan closes the Annuity window and leaves one child window, not two.
    QCOMPARE(f.frame.area()->subWindowList().size(), 1);
    QCOMPARE(visibleBoxes(loan), QStringLiteral("123"));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(box(loan, k)->text().isEmpty());
    QCOMPARE(promptTexts(loan).at(4), QStringLiteral("Click Calculate!"));
    QVERIFY(loan->Label2->text().isEmpty());
    // The first payment date is filled in as the fixed 5 March 2026 plus one month, in
    // month/day/year form.
    QCOMPARE(loan->Label3->text(), QStringLiteral("04/05/26"));
    QVERIFY(loan->Label3->isVisible());
    // Focus starts in box 1, since the loan has no box 0.
    QCOMPARE(QApplication::focusWidget(), box(loan, 1));
    QVERIFY(!f.tutorialEnabled());
}

void CalculatorWindowTest::monthlyInterestIsShorter()
{
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_I);
    // Monthly Interest has two boxes, so its frame is 2400 twips high and its buttons sit at 1500
    // twips.
    QCOMPARE(ChildWindow::frameOf(r)->height(), Twips::toPx(2400));
    for (QPushButton *button : {r->cmdCancel, r->cmdClear, r->cmdCalculate})
        QCOMPARE(button->y(), Twips::toPx(1500));
    QVERIFY(r->cmdCalculate->geometry().bottom() < r->height());
}

void CalculatorWindowTest::savingsStartsWithZeroSelected()
{
    Frame f;
    QVERIFY(f.active);
    CalculatorWindow *r = f.choose(Qt::Key_S);
    QCOMPARE(box(r, 0)->text(), QStringLiteral("0"));
    // The prefilled "0" is selected, so the first keys typed replace it rather than add to it.
    QCOMPARE(box(r, 0)->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("250"));
    QCOMPARE(box(r, 0)->text(), QStringLiteral("250"));
}

void CalculatorWindowTest::enterIsDroppedAndBoxesHoldFifteenCharacters()
{
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_I);
    type(r, {"12345678901234567890", "6"});
    // Twenty characters are typed and fifteen are kept, so the box limits its length to 15.
    QCOMPARE(box(r, 0)->text(), QStringLiteral("123456789012345"));
    // Enter goes nowhere: not even on to the dialog.
    KeyWatcher watcher;
    // The filter sits on the dialog itself; a count of 0 shows that the box took Return and Enter
    // without passing them up.
    r->installEventFilter(&watcher);
    QTest::keyClick(box(r, 1), Qt::Key_Return);
    QTest::keyClick(box(r, 1), Qt::Key_Enter);
    QCOMPARE(watcher.keys, 0);
    QCOMPARE(box(r, 1)->text(), QStringLiteral("6"));
    QVERIFY(r->Label2->text().isEmpty());
    QVERIFY(f.prompter.shown.isEmpty());
    // The dialog is still open after Enter and Return.
    QCOMPARE(f.dialog(), r);
}

void CalculatorWindowTest::closingReenablesTutorialAndResetsKind_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("close box") << "close box";
    // Opening the Planning menu also closes the open calculator.
    QTest::newRow("planning menu opened") << "menu";
}

void CalculatorWindowTest::closingReenablesTutorialAndResetsKind()
{
    QFETCH(QString, how);
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_W);
    // Non-zero values for other windows' state, so the test can check that closing leaves them.
    f.frame.state().helpOpen = 1;
    f.frame.state().currentCategory = 7;
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(r->cmdCancel, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(box(r, 2), Qt::Key_Escape);
    else if (how == QLatin1String("close box"))
        ChildWindow::frameOf(r)->close();
    else
        f.frame.findChild<QMenu *>(QStringLiteral("mnuOption"))->popup(QPoint(0, 0));
    QVERIFY(!f.dialog());
    QCOMPARE(f.frame.state().calculatorKind, 0);
    QVERIFY(f.tutorialEnabled());
    // Only the calculators' own state goes; the other windows keep theirs.
    QCOMPARE(f.frame.state().helpOpen, 1);
    QCOMPARE(f.frame.state().currentCategory, 7);
}

void CalculatorWindowTest::calculateShowsTheResultLines_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("prompts");
    // The bullets column says whether both Shape2 bullets show beside the result lines; only Loan
    // and Mortgage show them.
    QTest::addColumn<bool>("bullets");

    // Dates show in the short form of the test's C locale.
    QTest::newRow("loan") << Qt::Key_L << QStringList{"", "10000", "12", "12"} << "888.49"
                          << QStringList{"Due date of first payment ?:", "Amount of Loan ($) ?:",
                                         "Loan length in month ?:", "Interest rate charged in %?:",
                                         "Monthly payment is ($):", "Last payment due 5 Mar 2027",
                                         "Total interest paid $661.86"}
                          << true;
    // With a 20% down payment on 200000, the mortgage is 200000 × 0.8 = 160000, as the fifth
    // result line says.
    QTest::newRow("mortgage") << Qt::Key_M << QStringList{"200000", "20", "30", "7"} << "1064.48"
                              << QStringList{"Home purchase price ?:", "Down payment in % ?:",
                                             "Mortgage length in years ?:", "Interest rate charged in %?:",
                                             "Monthly mortgage payment ($):", "Mortgage amount = $160000.",
                                             "Total mortgage payment = $423213.67"}
                              << true;
    QTest::newRow("annuity") << Qt::Key_A << QStringList{"100000", "7.5", "20"} << "817.43"
                             << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :",
                                            "Number of years ? :", "The Annuity is ($) :", explanation, "-", "-"}
                             << false;
    // 1000 at 6% a year earns 1000 × 0.06 / 12 = 5 a month, which shows as "5.".
    QTest::newRow("monthly interest") << Qt::Key_I << QStringList{"1000", "6"} << "5."
                                      << QStringList{"Amount in Account ($) ? :", "Annual interest rate in % ? :",
                                                     "Monthly amount from interest is ($) :", "-", "-", "-", "-"}
                                      << false;
    QTest::newRow("savings") << Qt::Key_S << QStringList{"1000", "100", "6", "12"} << "2295.23"
                             << QStringList{"01000", "Monthly amount saved ($)?:", "Annual interest rate in %?:",
                                            "Number of months?:", "Amount saved by", "5 Mar 2027", "is ($) :"}
                             << false;
    // Taking 1000 a month for 12 months from 10000 takes out more than the capital and its
    // interest, so the result reads Overdrawn! while the other lines stay as they are.
    QTest::newRow("withdrawal overdrawn keeps its lines")
        << Qt::Key_W << QStringList{"10000", "6", "12", "1000"} << "Overdrawn!"
        << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :", "Number of months ? :",
                       "Amount widthdrawn per month ($) ? :", "By", "5 Mar 2027", "remaining capital is ($) :"}
        << false;
}

void CalculatorWindowTest::calculateShowsTheResultLines()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, prompts);
    QFETCH(bool, bullets);
    Frame f;
    CalculatorWindow *r = f.choose(key);
    // Savings opens with "0" selected in box 0. The amount is typed there directly, its data entry
    // is blanked so type() skips it, and the first expected prompt is set here.
    if (key == Qt::Key_S) {
        // The selected "0" is replaced by typing.
        entries[0] = QString();
        QTest::keyClicks(box(r, 0), QStringLiteral("1000"));
        prompts[0] = QStringLiteral("Current amount in account ($)?:");
    }
    type(r, entries);
    calculate(r);
    QTEST(r->Label2->text(), "result");
    QCOMPARE(promptTexts(r), prompts);
    QCOMPARE(cutLabels(r), QStringList());
    QCOMPARE(control(r, QStringLiteral("Shape2(0)"))->isVisible(), bullets);
    QCOMPARE(control(r, QStringLiteral("Shape2(1)"))->isVisible(), bullets);
    QVERIFY(f.prompter.shown.isEmpty());
}

void CalculatorWindowTest::missingDataMessageLeavesTheResult()
{
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_A);
    type(r, {"100000", "7.5", "20"});
    calculate(r);
    box(r, 0)->clear();
    calculate(r);
    // One message follows the second Calculate; the first, with every box filled, showed none.
    QCOMPARE(f.prompter.shown.size(), 1);
    const FakePrompter::Shown &shown = f.prompter.shown.first();
    // The expected message text ends with "\n\r", in that order.
    QCOMPARE(shown.text, QStringLiteral("Some data is missing! Please complete all entries.\n\r"));
    QCOMPARE(shown.title, QStringLiteral("Annuity Calculator"));
    QCOMPARE(shown.buttons, Prompter::Buttons::Ok);
    QCOMPARE(shown.icon, Prompter::Icon::None);
    // The missing-data message leaves the earlier result in place.
    QCOMPARE(r->Label2->text(), QStringLiteral("817.43"));
}

void CalculatorWindowTest::invalidDataEmptiesTheResultLines()
{
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_L);
    type(r, {"", "10000", "12", "12"});
    calculate(r);
    // setText replaces the rate that was typed before with a negative one.
    box(r, 3)->setText(QStringLiteral("-1200"));
    calculate(r);
    QCOMPARE(r->Label2->text(), QStringLiteral("Invalid Data!"));
    const QStringList prompts = promptTexts(r);
    // The three result lines read "" rather than "-": they stay shown but hold no text.
    QCOMPARE(prompts.mid(4), (QStringList{"", "", ""}));
    QVERIFY(!control(r, QStringLiteral("Shape2(0)"))->isVisible());
    QVERIFY(!control(r, QStringLiteral("Shape2(1)"))->isVisible());
    QVERIFY(f.prompter.shown.isEmpty());
}

void CalculatorWindowTest::clear_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("entries"); // empty: Clear before any calculation
    QTest::addColumn<QStringList>("afterClear");

    QTest::newRow("annuity") << Qt::Key_A << QStringList{"100000", "7.5", "20"}
                             << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :",
                                            "Number of years ? :", "Click Calculate!", explanation, "-", "-"};
    QTest::newRow("loan") << Qt::Key_L << QStringList{"", "10000", "12", "12"}
                          << QStringList{"Due date of first payment ?:", "Amount of Loan ($) ?:",
                                         "Loan length in month ?:", "Interest rate charged in %?:",
                                         "Click Calculate!", "", ""};
    QTest::newRow("monthly interest") << Qt::Key_I << QStringList{"1000", "6"}
                                      << QStringList{"Amount in Account ($) ? :", "Annual interest rate in % ? :",
                                                     "Click Calculate!", "-", "-", "-", "-"};
    // After Clear the Savings prompt is indented by four spaces, and the lines below it are shown
    // empty.
    QTest::newRow("savings") << Qt::Key_S << QStringList{"", "100", "6", "12"}
                             << QStringList{"Current amount in account ($)?:", "Monthly amount saved ($)?:",
                                            "Annual interest rate in %?:", "Number of months?:",
                                            "    Click Calculate!", "", ""};
    QTest::newRow("withdrawal after a calculation")
        << Qt::Key_W << QStringList{"10000", "6", "12", "500"}
        << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :", "Number of months ? :",
                       "Amount widthdrawn per month ($) ? :", "-", "-", "Click Calculate!"};
    // Clear before any calculation leaves Label1(6) hidden, while after a calculation it shows
    // Click Calculate!.
    QTest::newRow("withdrawal before any calculation shows no Click Calculate!")
        << Qt::Key_W << QStringList{}
        << QStringList{"Initial capital ($) ? :", "Annual interest rate in % ? :", "Number of months ? :",
                       "Amount widthdrawn per month ($) ? :", "-", "-", "-"};
}

void CalculatorWindowTest::clear()
{
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, entries);
    Frame f;
    CalculatorWindow *r = f.choose(key);
    type(r, entries);
    // Calculate runs only when there are entries, and it must give a result so that Clear has
    // something to empty.
    if (!entries.isEmpty()) {
        calculate(r);
        QVERIFY(!r->Label2->text().isEmpty());
    }
    QTest::mouseClick(r->cmdClear, Qt::LeftButton);
    QTEST(promptTexts(r), "afterClear");
    QCOMPARE(cutLabels(r), QStringList());
    QVERIFY(r->Label2->text().isEmpty());
    for (int k = 0; k <= 3; ++k)
        QVERIFY(!box(r, k) || box(r, k)->text().isEmpty());
    QVERIFY(!control(r, QStringLiteral("Shape2(0)"))->isVisible());
    QVERIFY(!control(r, QStringLiteral("Shape2(1)"))->isVisible());
    if (key == Qt::Key_W && !entries.isEmpty())
        QCOMPARE(label1(r, 6)->x(), Twips::toPx(1500));
}

void CalculatorWindowTest::negativeBalanceCarriesIntoLaterAnnuity()
{
    Frame f;
    CalculatorWindow *r = f.choose(Qt::Key_S);
    // setText puts the negative amount in box 0 directly, and the "" entry then leaves it alone.
    box(r, 0)->setText(QStringLiteral("-1000"));
    type(r, {"", "100", "6", "12"});
    calculate(r);
    QCOMPARE(r->Label2->text(), QStringLiteral("Invalid Data!"));
    QCOMPARE(promptTexts(r).mid(4), (QStringList{"", "", ""}));

    // The values outlive the dialog: a valid annuity still fails the final check.
    r = f.choose(Qt::Key_A);
    type(r, {"100000", "7.5", "20"});
    calculate(r);
    QCOMPARE(r->Label2->text(), QStringLiteral("Invalid Data!"));
    // The annuity's result lines stay shown even though the result is Invalid Data!.
    QCOMPARE(label1(r, 3)->text(), QStringLiteral("The Annuity is ($) :"));
    QCOMPARE(label1(r, 4)->text(), explanation);

    // Clear leaves the values alone; the next Savings calculation reads the amount again.
    QTest::mouseClick(r->cmdClear, Qt::LeftButton);
    // This calculation's result is not checked; the step only shows that Clear and Calculate do
    // not reset the stored values.
    calculate(r);
    r = f.choose(Qt::Key_S);
    type(r, {"", "100", "6", "12"});
    calculate(r);
    // Box 0 keeps its prefilled 0, so 1233.56 is 100 a month at 6% alone; with 1000 at the start
    // the result was 2295.23.
    QCOMPARE(r->Label2->text(), QStringLiteral("1233.56"));
    r = f.choose(Qt::Key_A);
    type(r, {"100000", "7.5", "20"});
    calculate(r);
    // After a valid Savings run, the same annuity entries give 817.43 again.
    QCOMPARE(r->Label2->text(), QStringLiteral("817.43"));
}

// Only Loan, Mortgage and Savings give a monthly figure that can be used as a budget. Their button
// is on only after a valid result over whole months, and only while Records are not shown and no
// tutorial is running.
void CalculatorWindowTest::useAsBudgetOffersOnlyAComputedMonthlyFigure_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("state");      // 0 in use, 1 Records shown, 2 tutorial
    QTest::addColumn<QString>("button"); // after Calculate: "-" not there, "off", "on"

    QTest::newRow("loan payment") << Qt::Key_L << QStringList{"", "10000", "12", "12"} << 0 << "on";
    QTest::newRow("mortgage payment") << Qt::Key_M << QStringList{"200000", "20", "30", "7"} << 0 << "on";
    QTest::newRow("savings per month") << Qt::Key_S << QStringList{"1000", "100", "6", "12"} << 0 << "on";
    QTest::newRow("loan with data missing") << Qt::Key_L << QStringList{"", "10000", "", "12"} << 0 << "off";
    QTest::newRow("savings, invalid data") << Qt::Key_S << QStringList{"1000", "-100", "6", "12"} << 0 << "off";
    // 12.5 months is not a whole number of months, so the button stays off.
    QTest::newRow("savings over part of a month") << Qt::Key_S << QStringList{"1000", "100", "6", "12.5"} << 0 << "off";
    QTest::newRow("loan while Records are shown") << Qt::Key_L << QStringList{"", "10000", "12", "12"} << 1 << "off";
    QTest::newRow("loan in the tutorial") << Qt::Key_L << QStringList{"", "10000", "12", "12"} << 2 << "off";
    QTest::newRow("annuity: income") << Qt::Key_A << QStringList{"100000", "7.5", "20"} << 0 << "-";
    QTest::newRow("monthly interest: income") << Qt::Key_I << QStringList{"1000", "6"} << 0 << "-";
    QTest::newRow("withdrawal: a balance") << Qt::Key_W << QStringList{"10000", "6", "12", "500"} << 0 << "-";
}

void CalculatorWindowTest::useAsBudgetOffersOnlyAComputedMonthlyFigure()
{
    QFETCH(QStringList, entries);
    QFETCH(int, state);
    QFETCH(QString, button);
    Frame f;
    if (state == 1)
        f.frame.state().records.show(QString(), QString());
    f.frame.state().tutorialStep = state == 2 ? TutorialStep::AwaitingIncome : TutorialStep::Off;
    QFETCH(Qt::Key, key);
    CalculatorWindow *r = f.choose(key);
    // The button is disabled before anything is computed, whatever the row says.
    QVERIFY(!r->cmdUseBudget->isEnabled()); // nothing computed yet
    type(r, entries);
    calculate(r);
    // The button's condition as a row's button column reads it: "-" when hidden, otherwise "on" or
    // "off" by whether it is enabled.
    const auto shown = [r] {
        return !r->cmdUseBudget->isVisible() ? QStringLiteral("-") : r->cmdUseBudget->isEnabled() ? QStringLiteral("on")
                                                                                                   : QStringLiteral("off");
    };
    QCOMPARE(shown(), button);
    // Calculators that give income or a balance have no button to check further.
    if (button == QLatin1String("-"))
        return;
    // Beside Calculate, whole, inside the dialog, named and reached by Tab.
    QCOMPARE(r->cmdUseBudget->text(), QStringLiteral("&Use as Budget..."));
    QCOMPARE(r->cmdUseBudget->y(), r->cmdCalculate->y());
    QVERIFY(r->cmdUseBudget->x() > r->cmdCalculate->geometry().right());
    QVERIFY(r->rect().contains(r->cmdUseBudget->geometry()));
    // The whole caption, without its access-key mark, fits inside the button's width.
    QVERIFY(r->cmdUseBudget->fontMetrics().horizontalAdvance(QStringLiteral("Use as Budget...")) < r->cmdUseBudget->width());
    // The accessible name drops the access-key mark and the dots.
    QCOMPARE(r->cmdUseBudget->accessibleName(), QStringLiteral("Use as Budget"));
    // Tab goes from Calculate straight to Use as Budget.
    QCOMPARE(r->cmdCalculate->nextInFocusChain(), r->cmdUseBudget);
    if (button == QLatin1String("on")) {
        // Clear removes the computed figure, so an enabled button turns off again.
        QTest::mouseClick(r->cmdClear, Qt::LeftButton);
        QCOMPARE(shown(), QStringLiteral("off"));
    }
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(CalculatorWindowTest)
#include "CalculatorWindowTest.moc"
