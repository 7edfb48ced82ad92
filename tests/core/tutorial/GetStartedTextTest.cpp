/*
 * Checks the get-started flag and text in the data folder. The flag is record 34 of the 25-byte
 * records in Entries/18exp.dat: shownAtStart reads that record's text, and switchOff rewrites only
 * that record. The text is record 13 of Help/hlp.rtf, whose records are kRecord bytes long. write
 * cuts or pads the text to that length and writes it in place, and read returns it. Both fail on a
 * help file too short to hold record 13.
 */
#include "TempDataFolder.h"

#include "core/help/HelpFiles.h"
#include "core/tutorial/GetStartedText.h"

#include <QTest>

namespace {
const QString kHelp = QStringLiteral("Help/hlp.rtf");
const QString kSettings = QStringLiteral("Entries/18exp.dat");
constexpr int kRecord = 3000;
} // namespace

class GetStartedTextTest : public QObject
{
    Q_OBJECT

private slots:
    void shownAtStart_data()
    {
        QTest::addColumn<QString>("record34");
        QTest::addColumn<bool>("shown");
        // Only a record that reads as 1 hides the text; empty, blank, zero or non-numeric text
        // leaves it shown.
        QTest::newRow("never written") << "" << true;
        QTest::newRow("blank") << QString(25, QLatin1Char(' ')) << true;
        QTest::newRow("zero") << "0                        " << true;
        QTest::newRow("one") << "1                        " << false;
        // A leading blank before the 1 still counts as 1.
        QTest::newRow("blank-signed one") << " 1" << false;
        QTest::newRow("not a number") << "x" << true;
    }
    void shownAtStart()
    {
        QFETCH(QString, record34);
        QTEST(GetStartedText::shownAtStart(record34), "shown");
    }

    // Record 34 becomes "1" and 24 blanks; the records around it stay as they were.
    void switchOffWritesRecord34Only()
    {
        TempDataFolder data;
        QByteArray before;
        // Thirty-five distinct records, each its number padded with dots to 25 bytes, so a write
        // in the wrong place shows.
        for (int n = 1; n <= 35; ++n)
            before += QByteArray::number(n).leftJustified(25, '.');
        data.put(kSettings, before);

        QVERIFY(!GetStartedText::switchOff(data.folder));

        QByteArray expected = before;
        // Records count from 1, so record 34 starts at 33 × 25 = 825 and is replaced by 1 and 24
        // blanks.
        expected.replace(33 * 25, 25, "1                        ");
        QCOMPARE(data.bytes(kSettings), expected);
        QVERIFY(!GetStartedText::shownAtStart(QString::fromLatin1(data.bytes(kSettings).mid(33 * 25, 25))));
    }

    // The text goes back as record 13 at exactly 3000 bytes, whatever its length; the
    // other records and the file's size stay.
    void writeCutsOrPads_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("record");
        const QByteArray rtf = "{\\rtf1 Welcome\\par}";
        // Text shorter than kRecord is padded with spaces, longer text is cut to kRecord bytes,
        // and bytes above 127 are kept as they are.
        QTest::newRow("short, padded") << rtf << rtf + QByteArray(kRecord - rtf.size(), ' ');
        QTest::newRow("too long, cut") << QByteArray(3500, 'x') << QByteArray(kRecord, 'x');
        QTest::newRow("exact") << QByteArray(kRecord, 'y') << QByteArray(kRecord, 'y');
        QTest::newRow("high bytes kept") << QByteArray("{\\rtf1 caf\xe9\x80}") << QByteArray("{\\rtf1 caf\xe9\x80}").leftJustified(kRecord, ' ');
    }
    void writeCutsOrPads()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, record);
        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        const QByteArray before = data.bytes(kHelp);
        // Record 13 needs 13 × 3000 = 39000 bytes.
        QVERIFY(before.size() >= 13 * kRecord);

        QVERIFY(!GetStartedText::write(data.folder, text));

        const QByteArray after = data.bytes(kHelp);
        QCOMPARE(after.size(), before.size());
        // Record 13 spans bytes 36000 to 38999; everything before and after it must be unchanged.
        QCOMPARE(after.left(12 * kRecord), before.left(12 * kRecord));
        QCOMPARE(after.mid(12 * kRecord, kRecord), record);
        QCOMPARE(after.mid(13 * kRecord), before.mid(13 * kRecord));
        // read returns the stored record, padding included, not the text passed to write.
        QCOMPARE(GetStartedText::read(data.folder).value, record);
    }

    // No help file, or one too short to hold record 13: a failure, and nothing written.
    void writeRefusesWithoutRecord13()
    {
        TempDataFolder data;
        // write returns a failure when the help file is missing and does not create it.
        QVERIFY(GetStartedText::write(data.folder, "{\\rtf1 x}").has_value());
        QVERIFY(!data.exists(kHelp));

        // 6000 bytes hold only records 1 and 2.
        const QByteArray shortFile(2 * kRecord, ' ');
        data.put(kHelp, shortFile);
        QVERIFY(GetStartedText::write(data.folder, "{\\rtf1 x}").has_value());
        QCOMPARE(data.bytes(kHelp), shortFile);
        // read also fails on the same short file.
        QVERIFY(!GetStartedText::read(data.folder).ok());
    }
};

QTEST_GUILESS_MAIN(GetStartedTextTest)
#include "GetStartedTextTest.moc"
