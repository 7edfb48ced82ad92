/*
 * Loads the bar graph's sheet from the settings file and prints it as one page. read first makes
 * sure, while Records are shown, that the settings file itself can be read, then takes the twelve
 * stored ratios from GraphBar and the year label from thisYear or the stored Records year. print
 * draws the title and date, the square frame with month ticks and the percent scale, the side
 * labels and month names, then one box per bar that GraphBar marks as drawn, and ends the
 * document.
 */
#include "core/reports/GraphReport.h"

#include "core/expenses/MonthNames.h"
#include "core/printing/PrintJob.h"
#include "core/store/FileBytes.h"
#include "core/store/SettingsFile.h"
#include "core/summary/GraphBar.h"

namespace {

constexpr double kFrameLeft = 3000;
constexpr double kFrameTop = 2000;
constexpr double kFrameSize = 6816;
constexpr double kFrameRight = kFrameLeft + kFrameSize;  // 9816
constexpr double kFrameBottom = kFrameTop + kFrameSize;  // 8816
constexpr double kZeroLine = 5410;
constexpr double kSlot = 568;  // one month
constexpr double kStep = 682;  // 20 percent

} // namespace

namespace GraphReport {

Read read(const QString &directory, bool records, const QString &dateLine, int thisYear)
{
    const SettingsFile settings(directory);
    // Starts without an error, so outside Records the ratios are read straight away.
    StoreResult<QStringList> ratios;
    if (records) {
        // Records on removed media or in a folder that is gone draw no bar of 0.
        const StoreResult<QByteArray> bytes = FileBytes::readFile(settings.path());
        if (!bytes.ok())
            ratios.error = bytes.error;
    }
    if (ratios.ok())
        ratios = GraphBar::readRatios(settings);
    if (!ratios.ok())
        return {std::nullopt, QStringLiteral("The monthly performance could not be read, so no bar is drawn.\n")
                                  + ratios.error->message};
    Sheet sheet;
    sheet.dateLine = dateLine;
    sheet.ratios = ratios.value;
    sheet.year = QString::number(thisYear);
    if (records) {
        const StoreResult<QString> stored = settings.readSetting(SettingRecord::recordsYear);
        // A Records year that cannot be read leaves the year label empty rather than failing the
        // sheet.
        sheet.year = stored.ok() ? stored.value : QString();
    }
    return {sheet, QString()};
}

void print(PrintJob &job, const Sheet &sheet)
{
    job.setPosition(1000, 1000);
    job.setFont(true, false, 18);
    job.printItems({QStringLiteral("Budget Performance:")});
    job.setFont(false, false, 12);
    job.setX(1000);
    job.printItems({sheet.dateLine});

    job.box(kFrameLeft, kFrameTop, kFrameRight, kFrameBottom);
    // Thirteen ticks bound the twelve month slots: i = 1 gives 568 + 2432 = 3000, the frame's left
    // side, and i = 13 gives 9816, its right side.
    for (int i = 1; i <= 13; ++i)
        job.line(kSlot * i + 2432, kFrameBottom, kSlot * i + 2432, kFrameBottom + 120);
    for (int i = 0; i <= 10; ++i)
        job.line(2880, kStep * i + kFrameTop, kFrameLeft, kStep * i + kFrameTop);
    job.line(kFrameLeft, kZeroLine, kFrameRight, kZeroLine);
    for (int i = 0; i <= 10; ++i) {
        job.setPosition(2350, kStep * i + 1900);
        // Labels run 100, 80 ... 0 for i = 0 to 5 and back up to 100 at i = 10, so 0 stands at
        // 2000 + 5 * 682 = 5410, the zero line.
        job.printItems({PrintItem::number(i <= 5 ? 100 - 20 * i : 20 * i - 100)}, false);
    }

    job.setPosition(1000, 3605);
    job.setBold(true);
    job.printItems({QStringLiteral("OVERRUN (%)")}, false);
    job.setPosition(900, 7015);
    job.printItems({QStringLiteral("UNDERRUN (%)")}, false);

    // The month names stand under their slots. Placed by tab columns they would start a
    // new line whenever the printer's columns are narrower than the slots.
    job.setBold(false);
    for (int i = 0; i < 12; ++i) {
        job.setPosition(kSlot * i + kFrameLeft + 104, 9000);
        job.printItems({MonthNames::shortName(i)}, false);
    }
    // Two empty lines come between the month names and the year.
    job.printItems({});
    job.printItems({});
    job.setX(5800);
    job.printItems({sheet.year});

    for (int i = 0; i < 12; ++i) {
        const GraphBar::Printed bar = GraphBar::printed(i, sheet.ratios.value(i));
        if (bar.drawn)
            job.box(bar.x1, bar.y1, bar.x2, bar.y2, bar.overrun ? PrintColor::darkRed : PrintColor::grey, true);
    }
    job.endDocument();
}

} // namespace GraphReport
