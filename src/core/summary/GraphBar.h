#pragma once

#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

class SettingsFile;

// One month's bar of the performance graph, from the month's stored ratio (settings
// record m, balance / budget). Window positions are twips within the graph window: the
// zero line lies at y 1800, 16.8 twips per percent, overruns rise above it in red,
// underruns hang below it in white. Printed positions are twips on the page.
struct GraphBar
{
    static constexpr double ZeroLine = 1800;
    static constexpr double TwipsPerPercent = 16.8;
    static constexpr double BeyondScale = 16800; // a bar beyond 100 percent runs past the window
    static constexpr double Width = 330;
    static constexpr double HoverOverrunTop = 1040;
    static constexpr double HoverUnderrunTop = 2750;
    static constexpr double HoverOutOfSight = 7000;

    QString caption;     // the ratio times 100 in plain form: -0.246 -> "-24.6"
    double percent = 0;  // the caption's value
    double left = 0;
    double top = 0;
    double height = 0;
    bool overrun = false; // red; otherwise white

    // The bar of month m (1..12) for the stored text of its ratio.
    static GraphBar forMonth(int m, const QString &ratioText);

    // What hovering a bar shows in the value label, and where.
    struct Hover
    {
        QString text;
        double top = 0;
    };
    static Hover hover(const QString &ratioText);

    // The printed bar of month index i (0 = January): a filled box from (x1, y1) to
    // (x2, y2) on the page, dark red for an overrun, grey otherwise. `drawn` is false
    // for a ratio of 0, which has no bar.
    struct Printed
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool overrun = false;
        bool drawn = false;
    };
    static Printed printed(int monthIndex, const QString &ratioText);

    // The twelve stored ratios, records 1..12, as read.
    static StoreResult<QStringList> readRatios(const SettingsFile &settings);
};
