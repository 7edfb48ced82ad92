#include "ui/kit/AppState.h"
#include "ui/summary/SummaryTutorialStrip.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class SummaryTutorialStripTest : public QObject
{
    Q_OBJECT

private slots:
    // Shown in its accumulated state: the first click shows March alone and switches
    // Graph off, the second shows the accumulated figures again, switches Graph on and
    // enables the tutorial's Next.
    void marchOnlyToggles()
    {
        AppState state;
        state.tutorialMonthOnlyToggle = 1;
        SummaryTutorialStrip strip(state);
        QSignalSpy accumulated(&strip, &SummaryTutorialStrip::showDemoAccumulated);
        QSignalSpy monthOnly(&strip, &SummaryTutorialStrip::showDemoMonthOnly);
        QSignalSpy next(&strip, &SummaryTutorialStrip::tutorialNextEnabled);
        QSignalSpy graph(&strip, &SummaryTutorialStrip::graphWanted);

        strip.cmdMarchOnly->click();
        QCOMPARE(monthOnly.count(), 1);
        QCOMPARE(strip.cmdMarchOnly->text(), QStringLiteral("Accumulate"));
        QVERIFY(!strip.cmdGraph->isEnabled());
        QCOMPARE(state.tutorialMonthOnlyToggle, 0);
        QCOMPARE(next.count(), 0);

        strip.cmdMarchOnly->click();
        QCOMPARE(accumulated.count(), 1);
        QCOMPARE(strip.cmdMarchOnly->text(), QStringLiteral("March only"));
        QVERIFY(strip.cmdGraph->isEnabled());
        QCOMPARE(state.tutorialMonthOnlyToggle, 1);
        QCOMPARE(next.count(), 1);

        strip.cmdGraph->click();
        QCOMPARE(graph.count(), 1);
    }
};

QTEST_MAIN(SummaryTutorialStripTest)
#include "SummaryTutorialStripTest.moc"
