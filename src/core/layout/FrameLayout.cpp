/*
 * Computes where the frame's child windows and toolbar controls stand from its size and state.
 * layout calls the other functions and always places the budget sheet, the allowance panel and the
 * toolbar; the other windows are placed only when their window, category or tutorial step calls
 * for it. Most offsets grow with the frame's excess over 12045 by 8580 twips, vertically by 35
 * percent of it.
 */
#include "core/layout/FrameLayout.h"

namespace FrameLayout {

namespace {
constexpr double kNarrowFrame = 12045; // the design's frame width the offsets refer to
constexpr double kSheetHeight = 8580;  // the height the vertical offsets refer to
} // namespace

double expenseLeft(double frameWidth, int category)
{
    // Example: a frame 14045 wide places category 30 at 0.3 * 2000 + 250 = 850 and category 5 at
    // 600 + 4400 = 5000.
    return 0.3 * (frameWidth - kNarrowFrame) + (category >= 26 ? 250 : 4400);
}

double expenseTop(double frameHeight)
{
    // At height 8580 the top is 810; each extra 100 twips of height moves it down 35.
    return 810 + (frameHeight - kSheetHeight) * 0.35;
}

Place incomeFromPanel(double frameWidth, double frameHeight)
{
    return {0.73 * frameWidth, 800 + (frameHeight - kSheetHeight) * 0.35};
}

Toolbar toolbar(double frameWidth)
{
    const double m = frameWidth / 2;
    // Every entry is an offset from the middle m; a frame 12000 wide gives dateLeft 6000 - 5647 =
    // 353.
    return {m - 5647, m - 4072, m - 3602, m - 1402, m + 1278, m + 3478, {m - 1062, m - 522, m + 18, m + 563}, m + 3878};
}

Tip tip(int button, double frameWidth)
{
    struct Row {
        double width;
        double fixedLeft;
        double fromMiddle;
    };
    static const Row rows[] = {{690, 4300, -1750}, {735, 4800, -1250}, {750, 5330, -700}, {400, 6970, 950}};
    // Any button number outside 0 to 3 uses the last row.
    const Row &row = rows[button < 0 || button > 3 ? 3 : button];
    // Up to the design width a tip keeps a fixed left; wider, it follows the middle, e.g. button 0
    // at width 14000 stands at 7000 - 1750 = 5250.
    return {frameWidth <= kNarrowFrame ? row.fixedLeft : frameWidth / 2 + row.fromMiddle, row.width};
}

Result layout(const Input &in)
{
    const double w = in.width;
    const double h = in.height;
    Result r;
    if (in.incomeFromAllowance == 1)
        r.income = incomeFromPanel(w, h);
    if (in.tutorialStep > 0)
        r.tutorial = Place{std::nullopt, 1600 + (h - in.tutorialHeight) * 0.18};
    if (in.tutorialStep >= 2)
        r.tutorialStrip = Place{0.303 * w - 3350, 0.352 * h - 1954};
    r.budget = {(w - 11379) * 0.3, (h - kSheetHeight) * 0.35};
    r.allowancePanel = {0.725 * w, (h - kSheetHeight) * 0.35};
    r.toolbar = toolbar(w);
    // Tutorial step 4 places the expense sheet at the first grid's place even without a category.
    if ((in.currentCategory >= 1 && in.currentCategory <= 25) || in.tutorialStep == 4)
        r.expense = Place{expenseLeft(w, 1), expenseTop(h)};
    else if (in.currentCategory >= 26)
        r.expense = Place{expenseLeft(w, 26), expenseTop(h)};
    if (in.helpOpen == 1)
        r.help = Place{in.incomeFromAllowance == 0 ? w - in.helpWidth - 160 : 0, std::nullopt};
    if (in.summaryOpen == 1) {
        r.summary = Place{(w - in.summaryWidth) / 2 - 80, (h - in.summaryHeight) / 2 - 660};
        if (in.tutorialStep == 5 || in.tutorialStep == 6)
            r.summaryStrip = Place{1527 + 0.51 * w, 0.495 * h - 3970};
    }
    return r;
}

} // namespace FrameLayout
