/*
 * Turns a month's stored ratio text into three things: a bar on the screen graph, the text and
 * place of its hover label, and a box on the printed page. readRatios reads the twelve ratios from
 * the settings file. Each function parses the text on its own, and none of them keeps any state.
 */
#include "core/summary/GraphBar.h"

#include "core/store/Amount.h"
#include "core/store/SettingsFile.h"

#include <cmath>

GraphBar GraphBar::forMonth(int m, const QString &ratioText)
{
    GraphBar bar;
    // The caption is formatted first, and percent is then read back from it, so the bar's height
    // matches the figure shown.
    bar.caption = formatAmount(parseAmount(ratioText) * 100, AmountForm::PlainDouble);
    bar.percent = parseAmount(bar.caption);
    // Bars stand 350 twips apart from x 1000, so March starts at 1700.
    bar.left = 350.0 * (m - 1) + 1000;
    // A ratio of -0.246 gives a percent of -24.6 and a height of 24.6 * 16.8 = 413.28. Because it
    // is an overrun, its top is 1800 - 413.28 = 1386.72, above the zero line. Underruns start at
    // the zero line and hang down.
    bar.height = std::fabs(bar.percent) <= 100 ? std::fabs(bar.percent) * TwipsPerPercent : BeyondScale;
    bar.overrun = bar.percent < 0;
    bar.top = bar.overrun ? ZeroLine - bar.height : ZeroLine;
    return bar;
}

GraphBar::Hover GraphBar::hover(const QString &ratioText)
{
    const double ratio = parseAmount(ratioText);
    const double percent = ratio * 100;
    Hover hover;
    // A zero ratio keeps a placeholder text and moves the label out of sight.
    if (percent == 0)
        return {QStringLiteral("   (%)"), HoverOutOfSight};
    if (std::fabs(percent) > 100)
        hover.text = QStringLiteral(">100%");
    else
        hover.text = formatAmount(std::fabs(percent), AmountForm::PlainDouble) + QStringLiteral(" %");
    hover.top = ratio < 0 ? HoverOverrunTop : HoverUnderrunTop;
    return hover;
}

GraphBar::Printed GraphBar::printed(int monthIndex, const QString &ratioText)
{
    // A full ratio of 1 spans 3408 twips. A negative height makes y2 fall above y1, so an overrun
    // box rises from the 5410 baseline.
    const double h = parseAmount(ratioText) * 3408;
    Printed bar;
    bar.x1 = 568.0 * monthIndex + 3000;
    bar.x2 = 568.0 * (monthIndex + 1) + 3000;
    bar.y1 = 5410;
    bar.y2 = 5410 + h;
    bar.overrun = h < 0;
    bar.drawn = h != 0;
    return bar;
}

StoreResult<QStringList> GraphBar::readRatios(const SettingsFile &settings)
{
    QStringList ratios;
    for (int m = 1; m <= 12; ++m) {
        // Month m's ratio is settings record monthRatio + m - 1, the record storeRatio writes. The
        // first failed read ends the loop and returns its error.
        const StoreResult<QString> text = settings.readSetting(SettingRecord::monthRatio + m - 1);
        if (!text.ok())
            return {{}, text.error};
        ratios << text.value;
    }
    return {ratios, {}};
}
