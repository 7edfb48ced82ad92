/*
 * Checks RecordFile and SettingsFile. RecordFile reads and writes fixed-size records numbered from
 * 1 in a Windows-1252 file, optionally split into fixed-width fields. SettingsFile keeps settings
 * as 25-byte records in 18exp.dat. Short values are padded with blanks and long ones are cut.
 * Writing past the end fills the gap with blanks, and reading past the end or from a missing file
 * gives blanks. write changes only the record it names, while replaceAll rewrites the whole file.
 */
#include "TempDataFolder.h"

#include "core/store/RecordFile.h"
#include "core/store/SettingsFile.h"

#include <QTest>

class RecordFileTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsArePaddedAndCut();
    void writingBeyondTheEndFillsWithBlanks();
    void readingBeyondTheEndGivesBlanks();
    void missingFileIsCreatedEmptyOnRead();
    void writingKeepsOtherRecords();
    void windows1252RoundTrip();
    void failuresAreReported();
    void settingsValues();
    void resetLeavesGetStartedAndAllowance();
};

static QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

void RecordFileTest::fieldsArePaddedAndCut()
{
    TempDataFolder data;
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    QVERIFY(!settings.writeSetting(1, QStringLiteral("0")));
    // A settings record is 25 bytes: here the value 0 followed by 24 blanks.
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat")), QByteArray("0") + QByteArray(24, ' '));

    const RecordFile file(data.folder.entries(QStringLiteral("16exp.dat")), QList<int>{10, 10, 10});
    // The 11-character first field is cut to 10, and the third field, which is not given, is
    // written as blanks.
    QVERIFY(!file.write(1, {QStringLiteral("12345678901"), QStringLiteral("a")}));
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")),
             QByteArray("1234567890a") + QByteArray(19, ' '));
    // readFields splits the 30-byte record back into its three 10-character fields, padding
    // included.
    QCOMPARE(file.readFields(1).value,
             QStringList({QStringLiteral("1234567890"), QStringLiteral("a") + blanks(9), blanks(10)}));
}

void RecordFileTest::writingBeyondTheEndFillsWithBlanks()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/x.dat"), "abc"); // a cut-off first record
    const RecordFile file(data.folder.entries(QStringLiteral("x.dat")), 5);
    // Record 3 starts at byte 10. The three bytes already there are kept and padded to 10, then
    // "z" follows with four blanks.
    QVERIFY(!file.write(3, {QStringLiteral("z")}));
    QCOMPARE(data.bytes(QStringLiteral("Entries/x.dat")), QByteArray("abc       z    "));
}

void RecordFileTest::readingBeyondTheEndGivesBlanks()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/x.dat"), "12345678");
    const RecordFile file(data.folder.entries(QStringLiteral("x.dat")), 5);
    QCOMPARE(file.read(1).value, QStringLiteral("12345"));
    // The eight bytes cover one whole record and three bytes of the second, which is padded to
    // five.
    QCOMPARE(file.read(2).value, QStringLiteral("678  ")); // partial last record
    QCOMPARE(file.read(40).value, blanks(5));
}

void RecordFileTest::missingFileIsCreatedEmptyOnRead()
{
    TempDataFolder data;
    const RecordFile file(data.folder.entries(QStringLiteral("new.dat")), 25);
    const StoreResult<QString> record = file.read(7);
    QVERIFY(record.ok());
    QCOMPARE(record.value, blanks(25));
    // Reading a missing file creates it empty and returns a blank record.
    QVERIFY(data.exists(QStringLiteral("Entries/new.dat")));
    QCOMPARE(data.bytes(QStringLiteral("Entries/new.dat")).size(), 0);

    // A folder that is not there: still blanks, no error.
    const RecordFile nowhere(data.folder.path(QStringLiteral("absent/x.dat")), 25);
    // Where the file cannot be created, read still reports success.
    QVERIFY(nowhere.read(1).ok());
}

void RecordFileTest::writingKeepsOtherRecords()
{
    TempDataFolder data;
    const RecordFile file(data.folder.entries(QStringLiteral("x.dat")), 4);
    QVERIFY(!file.writeRange(1, {{QStringLiteral("aaaa")}, {QStringLiteral("bbbb")}, {QStringLiteral("cccc")}}));
    // write replaces record 2 alone, padding X to four bytes.
    QVERIFY(!file.write(2, {QStringLiteral("X")}));
    QCOMPARE(data.bytes(QStringLiteral("Entries/x.dat")), QByteArray("aaaaX   cccc"));

    QVERIFY(!file.replaceAll({{QStringLiteral("z")}}));
    // replaceAll drops the old records and leaves only the one given.
    QCOMPARE(data.bytes(QStringLiteral("Entries/x.dat")), QByteArray("z   "));
}

void RecordFileTest::windows1252RoundTrip()
{
    TempDataFolder data;
    const RecordFile file(data.folder.entries(QStringLiteral("x.dat")), 10);
    const QString text = QStringLiteral("Caf\u00E9 \u20AC5\u00FF");
    QVERIFY(!file.write(1, {text}));
    // Each character takes one byte, the euro sign included, so eight characters leave two blanks.
    QCOMPARE(data.bytes(QStringLiteral("Entries/x.dat")), QByteArray("Caf\xE9 \x80" "5\xFF  "));
    QCOMPARE(file.read(1).value, text + blanks(2));
}

void RecordFileTest::failuresAreReported()
{
    TempDataFolder data;
    const RecordFile inMissingFolder(data.folder.path(QStringLiteral("absent/x.dat")), 5);
    const StoreFailure error = inMissingFolder.write(1, {QStringLiteral("a")});
    QVERIFY(error);
    QCOMPARE(error->kind, StoreError::Kind::Failed);
    // Writing into an absent folder fails with kind Failed, and the message names the file.
    QVERIFY(error->message.contains(QStringLiteral("x.dat")));

    const RecordFile folderNotFile(data.folder.path(QStringLiteral("Entries")), 5);
    // A path that is a folder fails for write, read and replaceAll; with a missing folder, read
    // still succeeds.
    QVERIFY(folderNotFile.write(1, {QStringLiteral("a")}));
    QVERIFY(!folderNotFile.read(1).ok());
    QVERIFY(folderNotFile.replaceAll({{QStringLiteral("a")}}));

    const RecordFile file(data.folder.entries(QStringLiteral("x.dat")), 5);
    // Records are numbered from 1, so record 0 is refused both for writing and for reading.
    QVERIFY(file.write(0, {QStringLiteral("a")}));
    QVERIFY(!file.read(0).ok());
}

void RecordFileTest::settingsValues()
{
    TempDataFolder data;
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    QVERIFY(!settings.writeSetting(SettingRecord::periodStartMonth, QStringLiteral(" 2")));
    QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 3")));
    QVERIFY(!settings.writeSetting(SettingRecord::allowance, QStringLiteral("150.00")));

    // periodStartMonth and latestMonth are records 21 and 22, the 50 bytes starting at offset 20 ×
    // 25.
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat")).mid(20 * 25, 50),
             QByteArray(" 2") + QByteArray(23, ' ') + " 3" + QByteArray(23, ' '));
    QCOMPARE(settings.readSetting(SettingRecord::allowance).value, QStringLiteral("150.00") + blanks(19));
    // settingValue reads the record as a number, ignoring the leading blank.
    QCOMPARE(settings.settingValue(SettingRecord::periodStartMonth).value, 2.0);
    QCOMPARE(settings.settingValue(SettingRecord::latestMonth).value, 3.0);
    QCOMPARE(settings.settingValue(SettingRecord::allowance).value, 150.0);
    QCOMPARE(settings.settingValue(SettingRecord::entriesMade).value, 0.0); // never written
    QCOMPARE(settings.settingValue(50).value, 0.0);                          // beyond the end

    // A records directory holds its own copy.
    QDir(data.dir.path()).mkpath(QStringLiteral("records"));
    // Built from a folder path, SettingsFile keeps its own 18exp.dat there.
    const SettingsFile copy(data.folder.path(QStringLiteral("records")));
    QVERIFY(!copy.writeSetting(SettingRecord::recordsYear, QStringLiteral("2026")));
    QVERIFY(data.exists(QStringLiteral("records/18exp.dat")));
    // The Entries file is untouched by the write to the records folder.
    QCOMPARE(settings.readSetting(SettingRecord::recordsYear).value, blanks(25));
}

void RecordFileTest::resetLeavesGetStartedAndAllowance()
{
    TempDataFolder data;
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    for (int n = 1; n <= 35; ++n)
        QVERIFY(!settings.writeSetting(n, QStringLiteral("x%1").arg(n)));
    QVERIFY(!settings.writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1")));
    QVERIFY(!settings.writeSetting(SettingRecord::allowance, QStringLiteral("2500.00")));

    QVERIFY(!settings.resetPeriod());
    const QByteArray bytes = data.bytes(QStringLiteral("Entries/18exp.dat"));
    // resetPeriod keeps all 35 records in place.
    QCOMPARE(bytes.size(), 35 * 25);
    // Records 1 to 33 become 0, while records 34 and 35, written last as skipGetStarted and
    // allowance, keep their values.
    QCOMPARE(bytes.left(33 * 25), (QByteArray("0") + QByteArray(24, ' ')).repeated(33));
    QCOMPARE(settings.readSetting(34).value.trimmed(), QStringLiteral("1"));
    QCOMPARE(settings.readSetting(35).value.trimmed(), QStringLiteral("2500.00"));
}

QTEST_GUILESS_MAIN(RecordFileTest)
#include "RecordFileTest.moc"
