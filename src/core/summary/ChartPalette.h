#pragma once

#include <QtGlobal>

#include <array>

// The colours of the charts, on screen and on paper, as 0xRRGGBB: Okabe and Ito's
// palette, whose colours people with any common colour blindness tell apart. Every
// slice and bar also carries its name and figure, so no figure is told by colour alone.
namespace ChartPalette {

constexpr quint32 orange = 0xE69F00;
constexpr quint32 skyBlue = 0x56B4E9;
constexpr quint32 bluishGreen = 0x009E73;
constexpr quint32 yellow = 0xF0E442;
constexpr quint32 blue = 0x0072B2;
constexpr quint32 vermillion = 0xD55E00;
constexpr quint32 reddishPurple = 0xCC79A7;
constexpr quint32 black = 0x000000;
constexpr quint32 grey = 0x999999;

// The slices of spending by category, largest first; the colours repeat after eight.
constexpr std::array<quint32, 8> slices = {orange, skyBlue, bluishGreen, yellow, blue, vermillion, reddishPurple, black};
constexpr quint32 other = grey; // the smallest shares gathered

// Spent against budget, month by month.
constexpr quint32 budget = skyBlue;
constexpr quint32 spent = orange;
constexpr quint32 balance = black;

// The year-end outlook: a balance that lasts, and one that runs out.
constexpr quint32 lasts = bluishGreen;
constexpr quint32 runsOut = vermillion;

// The colour of slice `index` (0 the largest); `gathered` for the "Other" slice.
inline quint32 slice(int index, bool gathered)
{
    return gathered ? other : slices[size_t(index) % slices.size()];
}

} // namespace ChartPalette
