#pragma once

// How much larger than the design the windows are drawn: one of the steps 100, 125, 150,
// 175 and 200 percent. Every twip position and size, every font and every grid is
// multiplied by the same factor, so the layout rules keep their proportions.
namespace Zoom {

constexpr int Smallest = 100;
constexpr int Largest = 200;
constexpr int Step = 25;

// The layout rules' offsets refer to a frame of this size (twips): at it the budget
// sheet stands at the top of the frame and the expense sheet at its design place.
constexpr double LayoutWidth = 12045;
constexpr double LayoutHeight = 8580;

// 1.0 for 100 percent.
double factor(int percent);

// The largest step at which the layout's frame still fits a screen area of the given
// size, in twips at 100 percent (pixels times twips per pixel); 100 when none is larger.
int fit(double widthTwips, double heightTwips);

// The next step up or down from any percentage; the ends stay where they are.
int larger(int percent);
int smaller(int percent);

// Whether the percentage is one of the steps.
bool isStep(int percent);

} // namespace Zoom
