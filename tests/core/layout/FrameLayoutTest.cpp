/*
 * Checks the positions FrameLayout gives the sheets, the optional windows, the toolbar and the
 * tips against fixed expected numbers. Each data-driven test builds an Input, runs one layout call
 * and compares the resulting positions. A Place is optional, and each of its two sides is optional
 * too, so the helpers compare presence as well as value. Data functions feed their rows through
 * QFETCH to the test function of the same name.
 */
#include "core/layout/FrameLayout.h"

#include <QTest>

#include <cmath>

using FrameLayout::Input;
using FrameLayout::Place;

// Registering these types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<Place>)
Q_DECLARE_METATYPE(Input)

namespace {
// Builds a Place with both sides set; at, leftOnly and topOnly give the three shapes an expected
// position takes in the data rows.
std::optional<Place> at(double left, double top)
{
    return Place{left, top};
}
std::optional<Place> leftOnly(double left)
{
    return Place{left, std::nullopt};
}
std::optional<Place> topOnly(double top)
{
    return Place{std::nullopt, top};
}
// An empty optional: the window is expected not to be placed at all.
const std::optional<Place> none;

// Two sides match when both are absent, or both are present and within 1e-6; a side that is set
// where none is expected fails however close its number is.
bool near(const std::optional<double> &a, const std::optional<double> &b)
{
    return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-6);
}
// Renders a Place for failure messages: three decimals per side, '-' for an unset side, 'not
// placed' for an empty optional.
QString text(const std::optional<Place> &p)
{
    auto side = [](const std::optional<double> &v) { return v ? QString::number(*v, 'f', 3) : QStringLiteral("-"); };
    return p ? QStringLiteral("(%1, %2)").arg(side(p->left), side(p->top)) : QStringLiteral("not placed");
}
// Fails the running test with both positions printed. The what label names the window because the
// reported file and line are the ones inside this helper, not the caller's.
void comparePlace(const std::optional<Place> &actual, const std::optional<Place> &expected, const char *what)
{
    const bool same = actual.has_value() == expected.has_value()
                      && (!actual || (near(actual->left, expected->left) && near(actual->top, expected->top)));
    if (!same)
        QTest::qFail(qPrintable(QStringLiteral("%1: got %2, expected %3").arg(what, text(actual), text(expected))),
                     __FILE__, __LINE__);
}
} // namespace

class FrameLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    // The sheets and the panel at the design size and at a large frame.
    void sheetsFollowTheFrame_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("budgetLeft");
        QTest::addColumn<double>("budgetTop");
        QTest::addColumn<double>("panelLeft");
        QTest::addColumn<double>("panelTop");
        // At the design size both tops come out negative (-162.75), and the budget and panel tops
        // are equal in each row.
        QTest::newRow("design size") << 11910.0 << 8115.0 << 159.3 << -162.75 << 8634.75 << -162.75;
        QTest::newRow("1600x1000 screen") << 24000.0 << 15000.0 << 3786.3 << 2247.0 << 17400.0 << 2247.0;
    }
    void sheetsFollowTheFrame()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, budgetLeft);
        QFETCH(double, budgetTop);
        QFETCH(double, panelLeft);
        QFETCH(double, panelTop);
        // The panel's left is 0.725 of the width in both rows: 0.725 × 11910 = 8634.75 and 0.725 ×
        // 24000 = 17400.
        const FrameLayout::Result r = FrameLayout::layout({width, height});
        // Both sides are dereferenced without a check, so these rows need layout to give the
        // budget sheet and the allowance panel both sides.
        QCOMPARE(*r.budget.left, budgetLeft);
        QCOMPARE(*r.budget.top, budgetTop);
        QCOMPARE(*r.allowancePanel.left, panelLeft);
        QCOMPARE(*r.allowancePanel.top, panelTop);
    }

    // Each optional window is placed only in the state that shows it.
    void windowsByState_data()
    {
        QTest::addColumn<Input>("input");
        QTest::addColumn<std::optional<Place>>("income");
        QTest::addColumn<std::optional<Place>>("expense");
        QTest::addColumn<std::optional<Place>>("help");
        QTest::addColumn<std::optional<Place>>("summary");

        // Every row starts from the same 24000 × 15000 frame with nothing open and changes only
        // the fields under test; the flag fields use 1 for on.
        Input plain{24000, 15000};
        QTest::newRow("nothing open") << plain << none << none << none << none;

        Input income = plain;
        income.incomeFromAllowance = 1;
        income.helpOpen = 1;
        income.helpWidth = 6000;
        // With the income sheet opened from the panel, help stands at left 0. Without it (next
        // row), the same 6000-wide help moves to 17840. Help gets only a left side; its top stays
        // unset.
        QTest::newRow("income from the panel, help at the left edge")
            << income << at(17520, 3047) << none << leftOnly(0) << none;

        Input help = plain;
        help.helpOpen = 1;
        help.helpWidth = 6000;
        QTest::newRow("help at the right edge") << help << none << none << leftOnly(17840) << none;

        Input first = plain;
        first.currentCategory = 25;
        // Category 25, the last of the first grid, puts the expense sheet at 7986.5. Category 26,
        // the first of the second grid, moves it left to 3836.5 over the first grid, with the same
        // top 3057.
        QTest::newRow("category 25 right of the first grid") << first << none << at(7986.5, 3057) << none << none;

        Input second = plain;
        second.currentCategory = 26;
        QTest::newRow("category 26 over the first grid") << second << none << at(3836.5, 3057) << none << none;

        Input tutorial = plain;
        tutorial.tutorialStep = 4;
        // Tutorial step 4 with no current category places the expense sheet where category 25
        // does.
        QTest::newRow("tutorial expense step without category") << tutorial << none << at(7986.5, 3057) << none << none;

        Input summary = plain;
        summary.summaryOpen = 1;
        summary.summaryWidth = 9000;
        summary.summaryHeight = 7000;
        QTest::newRow("summary centred") << summary << none << none << none << at(7420, 3340);
    }
    void windowsByState()
    {
        QFETCH(Input, input);
        QFETCH(std::optional<Place>, income);
        QFETCH(std::optional<Place>, expense);
        QFETCH(std::optional<Place>, help);
        QFETCH(std::optional<Place>, summary);
        // One layout call gives all four windows, so each row also checks that the windows it does
        // not open stay absent.
        const FrameLayout::Result r = FrameLayout::layout(input);
        comparePlace(r.income, income, "income sheet");
        comparePlace(r.expense, expense, "expense sheet");
        comparePlace(r.help, help, "help window");
        comparePlace(r.summary, summary, "summary");
    }

    // The tutorial's window and strips by step.
    void tutorialByStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("summaryOpen");
        QTest::addColumn<std::optional<Place>>("tutorial");
        QTest::addColumn<std::optional<Place>>("strip");
        QTest::addColumn<std::optional<Place>>("summaryStrip");
        QTest::newRow("no tutorial") << 0 << 0 << none << none << none;
        // The tutorial window gets only a top, the same 3527.8 at every step from 1 on, with
        // tutorialHeight held at 4290 in the test.
        QTest::newRow("step 1: window only") << 1 << 0 << topOnly(3527.8) << none << none;
        QTest::newRow("step 2: the strip") << 2 << 0 << topOnly(3527.8) << at(3922, 3326) << none;
        // The summary strip appears only at steps 5 and 6 with the summary open. Step 7 keeps the
        // summary open but has no strip, while the tutorial strip stays from step 2 on.
        QTest::newRow("step 5 with the summary") << 5 << 1 << topOnly(3527.8) << at(3922, 3326) << at(13767, 3455);
        QTest::newRow("step 6 with the summary") << 6 << 1 << topOnly(3527.8) << at(3922, 3326) << at(13767, 3455);
        QTest::newRow("step 7: no summary strip") << 7 << 1 << topOnly(3527.8) << at(3922, 3326) << none;
    }
    void tutorialByStep()
    {
        QFETCH(int, step);
        QFETCH(int, summaryOpen);
        Input in{24000, 15000};
        in.tutorialStep = step;
        // The summary size is set in every row, so summaryOpen alone decides whether the summary
        // is open.
        in.summaryOpen = summaryOpen;
        in.tutorialHeight = 4290;
        in.summaryWidth = 9000;
        in.summaryHeight = 7000;
        QFETCH(std::optional<Place>, tutorial);
        QFETCH(std::optional<Place>, strip);
        QFETCH(std::optional<Place>, summaryStrip);
        const FrameLayout::Result r = FrameLayout::layout(in);
        comparePlace(r.tutorial, tutorial, "tutorial window");
        comparePlace(r.tutorialStrip, strip, "TutPic");
        comparePlace(r.summaryStrip, summaryStrip, "TutPic2");
    }

    void toolbarAndTips()
    {
        const FrameLayout::Toolbar t = FrameLayout::toolbar(24000);
        // The date span is 1575 wide and both rules are 2200 wide; the buttons stand 540 apart
        // except the last, which comes 545 after the third.
        QCOMPARE(t.dateLeft, 6353.0);
        QCOMPARE(t.dateRight, 7928.0);
        QCOMPARE(t.leftRuleFrom, 8398.0);
        QCOMPARE(t.leftRuleTo, 10598.0);
        QCOMPARE(t.rightRuleFrom, 13278.0);
        QCOMPARE(t.rightRuleTo, 15478.0);
        QCOMPARE(t.buttonLeft[0], 10938.0);
        QCOMPARE(t.buttonLeft[1], 11478.0);
        QCOMPARE(t.buttonLeft[2], 12018.0);
        QCOMPARE(t.buttonLeft[3], 12563.0);
        QCOMPARE(t.recordsLeft, 15878.0);

        // Up to a frame 12045 wide the tips stand at fixed places, beyond it by the middle.
        QCOMPARE(FrameLayout::tip(0, 12045).left, 4300.0);
        QCOMPARE(FrameLayout::tip(3, 12045).left, 6970.0);
        // A frame of 12046 already moves tip 0 from 4300 to 4273, so the bound 12045 itself still
        // uses the fixed places.
        QCOMPARE(FrameLayout::tip(0, 12046).left, 4273.0);
        // At 24000, tips 2 and 3 stand 1650 apart; the width is checked only for tip 1.
        QCOMPARE(FrameLayout::tip(2, 24000).left, 11300.0);
        QCOMPARE(FrameLayout::tip(3, 24000).left, 12950.0);
        QCOMPARE(FrameLayout::tip(1, 24000).width, 735.0);
    }
};

QTEST_GUILESS_MAIN(FrameLayoutTest)
#include "FrameLayoutTest.moc"
