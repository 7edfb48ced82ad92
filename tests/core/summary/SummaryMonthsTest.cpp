// The summary's month buttons and the month it opens on, from the period and the
// program's situation; and what is said when the period cannot be read.
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"
#include "core/summary/SummaryMonths.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// "E" for a month that may be chosen, "-" for one that may not, January first.
QString buttons(const SummaryMonths &months)
{
    // Builds one character per entry of enabled, in order; every expected string below has twelve
    // characters, one per month.
    QString text;
    for (bool on : months.enabled)
        text += on ? QLatin1Char('E') : QLatin1Char('-');
    return text;
}

} // namespace

class SummaryMonthsTest : public QObject
{
    Q_OBJECT

private slots:
    void buttons_data()
    {
        // Each row sets the period's start month, its latest month and whether entries were made,
        // then the situation's current month, nothing-assigned flag and Records flag, and gives
        // the expected buttons and opening month.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("latest");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("currentMonth");
        QTest::addColumn<bool>("nothingAssigned");
        QTest::addColumn<bool>("records");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<int>("opening");
        // Start 2 and latest 5 enable indices 2 to 4, which are March to May, and the summary
        // opens on month 5.
        QTest::newRow("March to May") << 2 << 5 << true << 0 << false << false << "--EEE-------" << 5;
        // The same period with the Records flag set keeps the buttons but opens on no month, 0.
        QTest::newRow("Records open no month") << 2 << 5 << true << 0 << false << true << "--EEE-------" << 0;
        // With nothing assigned, start 0 and latest 12 leave only the last button, December, and
        // open on 12.
        QTest::newRow("nothing assigned leaves December") << 0 << 12 << true << 0 << true << false << "-----------E"
                                                          << 12;
        // Nothing assigned and a latest month of 5 leave every button off.
        QTest::newRow("nothing assigned before December") << 0 << 5 << true << 0 << true << false << "------------"
                                                          << 0;
        QTest::newRow("no period initiated") << 0 << 0 << false << 0 << false << false << "------------" << 0;
        // Without entries the current month decides: 0 leaves every button off, while 3 enables
        // every month from the start, index 2, to December and opens on 3.
        QTest::newRow("no entries, no current month") << 2 << 3 << false << 0 << false << false << "------------" << 0;
        QTest::newRow("no entries, a current month") << 2 << 3 << false << 3 << false << false << "--EEEEEEEEEE" << 3;
        // A latest month of 3 before a start of 4 gives no buttons and no opening.
        QTest::newRow("latest before the start") << 4 << 3 << true << 0 << false << false << "------------" << 0;
    }
    void buttons()
    {
        QFETCH(int, start);
        QFETCH(int, latest);
        QFETCH(bool, made);
        QFETCH(int, currentMonth);
        QFETCH(bool, nothingAssigned);
        QFETCH(bool, records);
        QFETCH(QString, enabled);
        QFETCH(int, opening);
        BudgetPeriod period;
        period.startMonth = start;
        period.latestMonth = latest;
        period.entriesMade = made;
        // The braced situation lists the Records flag, the current month and the nothing-assigned
        // flag in that order, as in the read calls below.
        const SummaryMonths months = SummaryMonths::of(period, {records, currentMonth, nothingAssigned});
        QCOMPARE(::buttons(months), enabled);
        QCOMPARE(months.opening, opening);
        // firstMonth repeats the start in every row, even where no button is enabled.
        QCOMPARE(months.firstMonth, start);
        QVERIFY(!months.failure);
    }

    void unreadable_data()
    {
        QTest::addColumn<bool>("records");
        QTest::addColumn<QString>("said");
        QTest::newRow("settings refused")
            << false << "The budget period could not be read, so no month can be shown.\nThe file ";
        QTest::newRow("Records folder gone")
            << true << "The Records could not be read, so no month can be shown.\nThe file ";
    }
    void unreadable()
    {
        QFETCH(bool, records);
        QFETCH(QString, said);
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        QTemporaryDir parent;
        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("18exp.dat"), FaultyFileAccess::Refusal::Read);
        // With the Records flag set, the folder does not exist; otherwise it is the real Entries
        // folder, whose settings file cannot be read. Both messages still name 18exp.dat.
        const QString directory =
            records ? parent.path() + QStringLiteral("/gone") : data.folder.path(QStringLiteral("Entries"));
        // Even with current month 3, a failure leaves all twelve buttons off and the opening at 0.
        const SummaryMonths months = SummaryMonths::read(directory, {records, 3, false});
        QVERIFY(months.failure);
        QVERIFY2(months.failure->startsWith(said), qPrintable(*months.failure));
        QVERIFY(months.failure->contains(QStringLiteral("18exp.dat")));
        QCOMPARE(::buttons(months), QStringLiteral("------------"));
        QCOMPARE(months.opening, 0);
    }

    void readFromTheFile()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        // The values are written as text with a leading blank; read must parse them back to start
        // 2 and latest 5, the period of the first data row.
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 5")));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")));
        const SummaryMonths months = SummaryMonths::read(data.folder.path(QStringLiteral("Entries")), {false, 0, false});
        QVERIFY(!months.failure);
        QCOMPARE(::buttons(months), QStringLiteral("--EEE-------"));
        QCOMPARE(months.opening, 5);
    }
};

QTEST_GUILESS_MAIN(SummaryMonthsTest)
#include "SummaryMonthsTest.moc"
