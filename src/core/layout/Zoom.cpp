/*
 * Moves a zoom percentage through the 25-point steps from 100 to 200 and picks the largest step at
 * which the design frame, scaled, fits a given area.
 */
#include "core/layout/Zoom.h"

namespace Zoom {

double factor(int percent)
{
    return percent / 100.0;
}

int fit(double widthTwips, double heightTwips)
{
    // Example: 20000 by 15000 twips fails 200 and 175 (175 needs 21078 by 15015) and fits 150
    // (18067 by 12870).
    for (int percent = Largest; percent > Smallest; percent -= Step)
        if (widthTwips >= LayoutWidth * factor(percent) && heightTwips >= LayoutHeight * factor(percent))
            return percent;
    return Smallest;
}

int larger(int percent)
{
    if (percent < Smallest)
        return Smallest;
    // Rounds down to a step and adds one step: 130 gives 150, and 125 gives 150 as well.
    const int next = (percent / Step + 1) * Step;
    return next > Largest ? Largest : next;
}

int smaller(int percent)
{
    if (percent > Largest)
        return Largest;
    // Rounds up to a step and takes one step off: 130 gives 125, and 125 gives 100.
    const int previous = ((percent + Step - 1) / Step - 1) * Step;
    return previous < Smallest ? Smallest : previous;
}

bool isStep(int percent)
{
    return percent >= Smallest && percent <= Largest && percent % Step == 0;
}

} // namespace Zoom
