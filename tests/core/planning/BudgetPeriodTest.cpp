// The budget period read from settings records 21 to 23: one rule for every stored form,
// damaged ones included, the store's error for a file that cannot be read, and the
// planning model telling its listeners only when the period changed.
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include "core/planning/BudgetPeriod.h"
#include "core/planning/PlanningModel.h"
#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"

#include <QSignalSpy>
#include <QTest>

class BudgetPeriodTest : public QObject
{
    Q_OBJECT

private slots:
    // The forms a record can hold. The old readers parted on the damaged ones: "3.7" was
    // no month to a budget change, "13" was 13 to the expense sheet and 12 to the summary,
    // "1E99" overflowed the summary's conversion, and an entries flag of "0.6" was set for
    // the summary's printout but not for its window.
    void storedForms_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("startMonth");
        QTest::addColumn<int>("latestMonth");
        QTest::addColumn<bool>("entriesMade");
        QTest::newRow("as written: blank-signed") << " 2" << " 3" << "1" << 2 << 3 << true;
        QTest::newRow("as written: padded record") << " 2                       " << " 12                      "
                                                   << "1                        " << 2 << 12 << true;
        QTest::newRow("after a reset") << "0" << "0" << "0" << 0 << 0 << false;
        QTest::newRow("never written") << "" << "" << "" << 0 << 0 << false;
        QTest::newRow("fraction cut toward zero") << "2.9" << "3.7" << "1.5" << 2 << 3 << true;
        QTest::newRow("beyond the year held in it") << "12" << "13" << "1" << 11 << 12 << true;
        QTest::newRow("negative is no month") << "-1" << "-3" << "0" << 0 << 0 << false;
        QTest::newRow("flag cut, not rounded") << " 0" << " 1" << "0.6" << 0 << 1 << false;
        QTest::newRow("flag set otherwise than 1") << " 0" << " 1" << "-1" << 0 << 1 << true;
        QTest::newRow("damaged: huge") << "1E99" << "1E99" << "1E99" << 0 << 0 << false;
        QTest::newRow("damaged: no number") << "abc" << "x3" << "yes" << 0 << 0 << false;
        QTest::newRow("hexadecimal form") << "&H2" << "&HC" << "&H1" << 2 << 12 << true;
    }
    void storedForms()
    {
        QFETCH(QString, start);
        QFETCH(QString, latest);
        QFETCH(QString, made);
        QFETCH(int, startMonth);
        QFETCH(int, latestMonth);
        QFETCH(bool, entriesMade);

        const BudgetPeriod period = BudgetPeriod::of(start, latest, made);
        QCOMPARE(period.startMonth, startMonth);
        QCOMPARE(period.latestMonth, latestMonth);
        QCOMPARE(period.entriesMade, entriesMade);
        QCOMPARE(period.running(), latestMonth > 0);

        // Read from the file, the same.
        TempDataFolder data;
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, start));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, latest));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, made));
        const StoreResult<BudgetPeriod> read = BudgetPeriod::read(settings);
        QVERIFY(read.ok());
        QVERIFY(read.value == period);
    }

    void unreadableFile()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        FaultyFileAccess disk;
        disk.refuse(QStringLiteral("18exp.dat"), FaultyFileAccess::Refusal::Read);
        const StoreResult<BudgetPeriod> read = BudgetPeriod::read(SettingsFile::inEntries(data.folder));
        QVERIFY(!read.ok());
        QVERIFY2(read.error->message.contains(QStringLiteral("18exp.dat")), qPrintable(read.error->message));
    }

    // The model reads the period with the allowance, begins and resets it, and reads it
    // anew when told the files moved on; its listeners hear of each change once.
    void modelOwnsThePeriod()
    {
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        const SettingsFile settings = SettingsFile::inEntries(data.folder);
        QVERIFY(!settings.writeSetting(SettingRecord::allowance, QStringLiteral("100.00")));
        QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 4")));
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 6")));
        QVERIFY(!settings.writeSetting(SettingRecord::entriesMade, QStringLiteral("1")));
        PlanningModel model(data.folder);
        QSignalSpy changed(&model, &PlanningModel::periodChanged);

        model.loadAllowance();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.period().startMonth, 4);
        QCOMPARE(model.period().latestMonth, 6);
        QVERIFY(model.period().entriesMade);

        model.readPeriod(); // nothing moved on
        QCOMPARE(changed.count(), 1);
        QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 7")));
        model.readPeriod();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.period().latestMonth, 7);

        QVERIFY(!model.newBudgetPeriod());
        QCOMPARE(changed.count(), 3);
        QVERIFY(!model.period().running());
        QVERIFY(!model.initiatePeriod(QDate(2026, 3, 5)));
        QCOMPARE(changed.count(), 4);
        QCOMPARE(model.period().startMonth, 2);
        QCOMPARE(model.period().latestMonth, 3);
        QVERIFY(model.period().entriesMade);
    }
};

QTEST_GUILESS_MAIN(BudgetPeriodTest)
#include "BudgetPeriodTest.moc"
