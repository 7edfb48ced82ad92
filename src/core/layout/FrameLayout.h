#pragma once

#include <optional>

// Where the frame's child windows and toolbar controls stand for a frame size. All
// figures are twips; width and height are the frame's outer size. The frame applies
// the result on every resize; nothing else restates these formulas.
namespace FrameLayout {

// What the rules depend on besides the frame's size.
struct Input
{
    double width = 0;
    double height = 0;
    int incomeFromAllowance = 0;
    int tutorialStep = 0;     // 0 when no tutorial runs, 1 to 7 its step
    int currentCategory = 0;  // category of the expense sheet, 0 none
    int helpOpen = 0;
    int summaryOpen = 0;
    double tutorialHeight = 0; // the tutorial window's height
    double helpWidth = 0;      // the help window's width
    double summaryWidth = 0;
    double summaryHeight = 0;
};

// A window's new left and top; a side without a value stays where it is.
struct Place
{
    std::optional<double> left;
    std::optional<double> top;
    bool operator==(const Place &other) const { return left == other.left && top == other.top; }
};

// The toolbar's controls, all relative to the frame's middle.
struct Toolbar
{
    double dateLeft;         // Label1, and the left ends of Line5/Line6 and Line7
    double dateRight;        // right ends of Line5/Line6 and Line8
    double leftRuleFrom;     // Line3/Line9
    double leftRuleTo;
    double rightRuleFrom;    // Line4/Line10
    double rightRuleTo;
    double buttonLeft[4];    // Picture6, Picture7, Picture8, Picture9
    double recordsLeft;      // cmdExRec
};

struct Result
{
    std::optional<Place> income;       // the income sheet opened from the allowance panel
    std::optional<Place> tutorial;     // its top only
    std::optional<Place> tutorialStrip; // over the budget sheet
    Place budget;
    Place allowancePanel;
    std::optional<Place> expense;      // only with a category (or the tutorial's expense step)
    std::optional<Place> help;         // its left only
    std::optional<Place> summary;
    std::optional<Place> summaryStrip; // SummaryTutorialStrip
    Toolbar toolbar;
};

Result layout(const Input &input);

Toolbar toolbar(double frameWidth);

// Left of the expense sheet beside the budget grid of a category (1 to 25 stand right
// of the first grid, 26 to 50 over the first grid), and its top.
double expenseLeft(double frameWidth, int category);
double expenseTop(double frameHeight);

// Where the income sheet stands when opened from the allowance panel.
Place incomeFromPanel(double frameWidth, double frameHeight);

// The toolbar tip of button 0 to 3 (Summary, Notebook, Calculator, Help): its left and width.
struct Tip
{
    double left;
    double width;
};
Tip tip(int button, double frameWidth);

} // namespace FrameLayout
