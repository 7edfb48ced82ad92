/*
 * Checks how a month's stored overrun ratio becomes a bar: on screen through forMonth and hover
 * (caption, position, height, side of the zero line, hover text), on paper through printed. It
 * also checks how readRatios takes the twelve monthly ratios from the settings file. Negative
 * ratios are overruns drawn upward, and positive ones are underruns hanging down. Stored strings
 * go in as they sit in the settings records, blanks included.
 */
#include "core/store/SettingsFile.h"
#include "core/summary/GraphBar.h"

#include "TempDataFolder.h"

#include <QTest>

class GraphBarTest : public QObject
{
    Q_OBJECT

private slots:
    // Bars in the window: overruns rise red from the zero line at y 1800, underruns
    // hang white from it, 16.8 twips per percent; beyond 100 percent the bar is 16800
    // high and runs past the window. The hover shows the size of the value.
    void bars_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("overrun");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<double>("hoverTop");
        // −0.246 is 24.6 percent, giving a height of 24.6 × 16.8 = 413.28 and a top of 1800 −
        // 413.28. Left edges step 350 per month, from 1000 for January to 4850 for December, so
        // March starts at 1700.
        QTest::newRow("March overrun") << 3 << "-0.246" << "-24.6" << 1700.0 << 1800 - 413.28 << 413.28 << true
                                       << "24.6 %" << 1040.0;
        // An underrun's top sits on the zero line. 0.150 is captioned 15 with trailing zeros
        // dropped, and its hover sits at 2750 rather than an overrun's 1040.
        QTest::newRow("January underrun") << 1 << "0.150" << "15" << 1000.0 << 1800.0 << 252.0 << false << "15 %"
                                          << 2750.0;
        QTest::newRow("150 percent underrun") << 5 << "1.500" << "150" << 2400.0 << 1800.0 << 16800.0 << false
                                              << ">100%" << 2750.0;
        // Exactly 100 percent is 1680 high and tops out at 120; past 100 the height jumps to 16800
        // and the hover reads >100%.
        QTest::newRow("100 percent overrun reaches the top") << 12 << "-1.000" << "-100" << 4850.0 << 120.0 << 1680.0
                                                             << true << "100 %" << 1040.0;
        QTest::newRow("beyond 100 percent overrun") << 2 << "-2.5" << "-250" << 1350.0 << 1800 - 16800.0 << 16800.0
                                                    << true << ">100%" << 1040.0;
        // A zero ratio and a record of 25 blanks both get caption 0, no height and the hover at
        // 7000.
        QTest::newRow("zero has no bar") << 4 << "0" << "0" << 2050.0 << 1800.0 << 0.0 << false << "   (%)" << 7000.0;
        QTest::newRow("never written") << 6 << QString(25, QLatin1Char(' ')) << "0" << 2750.0 << 1800.0 << 0.0 << false
                                       << "   (%)" << 7000.0;
    }
    void bars()
    {
        QFETCH(int, month);
        QFETCH(QString, stored);
        const GraphBar bar = GraphBar::forMonth(month, stored);
        QTEST(bar.caption, "caption");
        QTEST(bar.left, "left");
        QFETCH(double, top);
        QFETCH(double, height);
        QVERIFY2(qAbs(bar.top - top) < 1e-6, qPrintable(QString::number(bar.top)));
        QVERIFY2(qAbs(bar.height - height) < 1e-6, qPrintable(QString::number(bar.height)));
        QTEST(bar.overrun, "overrun");
        const GraphBar::Hover hover = GraphBar::hover(stored);
        QTEST(hover.text, "hover");
        QTEST(hover.top, "hoverTop");
    }

    // Bars on paper: 3408 twips for a ratio of 1 from the zero line at y 5410, one slot
    // of 568 per month from x 3000.
    void printedBars_data()
    {
        QTest::addColumn<int>("monthIndex");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<bool>("overrun");
        QTest::addColumn<bool>("drawn");
        // y2 is 5410 + 3408 × ratio: −0.246 gives 5410 − 838.368, and 1.5 gives 5410 + 5112. x1 is
        // 3000 + 568 × index, so index 2 starts at 4136 and ends one slot later at 4704.
        QTest::newRow("March overrun") << 2 << "-0.246" << 4136.0 << 4704.0 << 5410 - 838.368 << true << true;
        QTest::newRow("150 percent past the frame") << 0 << "1.500" << 3000.0 << 3568.0 << 5410 + 5112.0 << false << true;
        // A zero ratio is placed in its slot but not drawn.
        QTest::newRow("December zero") << 11 << "0" << 9248.0 << 9816.0 << 5410.0 << false << false;
    }
    void printedBars()
    {
        QFETCH(int, monthIndex);
        QFETCH(QString, stored);
        const GraphBar::Printed bar = GraphBar::printed(monthIndex, stored);
        QTEST(bar.x1, "x1");
        QTEST(bar.x2, "x2");
        QCOMPARE(bar.y1, 5410.0);
        QFETCH(double, y2);
        QVERIFY2(qAbs(bar.y2 - y2) < 1e-6, qPrintable(QString::number(bar.y2)));
        QTEST(bar.overrun, "overrun");
        QTEST(bar.drawn, "drawn");
    }

    void readsTheTwelveRatios()
    {
        TempDataFolder data;
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        // writeSetting returns an error only on failure. Record 3 holds March's ratio, and record
        // 13 is past the twelve read into the list.
        QVERIFY(!settings.writeSetting(3, QStringLiteral("-0.246")));
        QVERIFY(!settings.writeSetting(13, QStringLiteral("9")));
        const StoreResult<QStringList> ratios = GraphBar::readRatios(settings);
        QVERIFY(ratios.ok());
        QCOMPARE(ratios.value.size(), 12);
        QCOMPARE(ratios.value.at(2).trimmed(), QStringLiteral("-0.246"));
        // December was never written, so its entry is blank once trimmed.
        QCOMPARE(ratios.value.at(11).trimmed(), QString());
    }
};

QTEST_GUILESS_MAIN(GraphBarTest)
#include "GraphBarTest.moc"
