/*
 * Checks HelpFiles, which writes the built-in help texts into the data folder's Help subfolder as
 * fixed-length record files and reads single records back. Tests first let ensureFiles create the
 * files in a temporary folder. They then read records through readRecord, readDetail, readShort,
 * readTutorialPage or readManual, and either compare them with builtInRecordText or parse them
 * with RtfReader. The record files are hlp.rtf, hlp2.rtf and the plain-text manual 23exp.txt,
 * alongside eight separate tutorial pages. Records are numbered from 1, and record n starts at (n
 * - 1) × length in its file.
 */
#include "core/help/HelpFiles.h"
#include "core/help/RtfReader.h"

#include "TempDataFolder.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// The written file's record n read back through the reader.
RtfReader::Document readBack(const DataFolder &folder, const QString &file, int length, int n)
{
    // The record comes back whole, padding included, and the reader has to ignore that padding. A
    // failed read gives a default Document, so the checks that follow fail rather than touch a
    // missing value.
    const StoreResult<QByteArray> record = HelpFiles::readRecord(folder, file, length, n);
    return record.ok() ? RtfReader::read(record.value) : RtfReader::Document{};
}

} // namespace

class HelpFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunWritesEveryFileAtItsRecordSize()
    {
        TempDataFolder data;
        // ensureFiles returns a StoreFailure that tests false on success.
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        // Each file's size is its record count times its record length: 13 × 3000 = 39000, 7 ×
        // 1400 = 9800 and 14 × 3350 = 46900 bytes.
        QCOMPARE(data.bytes(QStringLiteral("Help/hlp.rtf")).size(), 13 * 3000);
        QCOMPARE(data.bytes(QStringLiteral("Help/hlp2.rtf")).size(), 7 * 1400);
        QCOMPARE(data.bytes(QStringLiteral("Help/23exp.txt")).size(), 14 * 3350);
        // Tutorial pages 1 to 8 are separate files named by page number, each starting with the
        // RTF header.
        for (int page = 1; page <= 8; ++page)
            QVERIFY(data.bytes(QStringLiteral("Help/22expT%1.rtf").arg(page)).startsWith("{\\rtf1"));
        // Record 12 of the detail help is not used: blank.
        QCOMPARE(data.bytes(QStringLiteral("Help/hlp.rtf")).mid(11 * 3000, 3000), QByteArray(3000, ' '));
    }

    void existingFilesAreLeftAlone()
    {
        TempDataFolder data;
        // An existing file, even one far shorter than its records would need, is kept byte for
        // byte while the missing files are still created.
        data.put(QStringLiteral("Help/hlp2.rtf"), "{\\rtf1 mine}");
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        QCOMPARE(data.bytes(QStringLiteral("Help/hlp2.rtf")), QByteArray("{\\rtf1 mine}"));
        QVERIFY(data.exists(QStringLiteral("Help/hlp.rtf")));
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        TempDataFolder data;
        // rmdir succeeds only on an empty folder; a plain file of the same name then stands where
        // ensureFiles must create the folder.
        QDir(data.dir.path()).rmdir(QStringLiteral("Help"));
        data.put(QStringLiteral("Help"), "a file where the folder belongs");
        const StoreFailure failure = HelpFiles::ensureFiles(data.folder);
        QVERIFY(failure);
        // The failure message must name Help.
        QVERIFY(failure->message.contains(QStringLiteral("Help")));
    }

    // Every shipped RTF record fits its record whole: read back from the written file it
    // is a complete document whose first paragraph is its heading.
    void everyRtfRecordReadsBackWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("heading");
        const QString detail = QStringLiteral("hlp.rtf");
        const QString brief = QStringLiteral("hlp2.rtf");
        // Record 12 is left out because it is the blank record.
        const QList<QPair<int, QString>> details = {
            {1, "Quorvale Overview"}, {2, "Monthly Budgets"},  {3, "Categories"},         {4, "Expenses"},
            {5, "Income"},            {6, "New Budget Period"}, {7, "Notebook"},          {8, "Financial Planning"},
            {9, "Printing"},          {10, "Records"},          {11, "Summary"},           {13, "Welcome to Quorvale"}};
        // addRow names each row after its file and record number, e.g. "hlp.rtf 3".
        for (const auto &[n, heading] : details)
            QTest::addRow("hlp.rtf %d", n) << detail << 3000 << n << heading;
        const QList<QPair<int, QString>> shorts = {{1, "Monthly Budgets"},   {2, "Expenses"}, {3, "Income"},
                                                   {4, "New Budget Period"}, {5, "Financial Planning"},
                                                   {6, "Records"},           {7, "Summary"}};
        for (const auto &[n, heading] : shorts)
            QTest::addRow("hlp2.rtf %d", n) << brief << 1400 << n << heading;
    }
    void everyRtfRecordReadsBackWhole()
    {
        QFETCH(QString, file);
        QFETCH(int, length);
        QFETCH(int, record);
        QFETCH(QString, heading);
        const QByteArray source = HelpFiles::builtInRecordText(file, record);
        // The built-in text must fit its record whole; when it does not, the message reports the
        // actual size.
        QVERIFY2(source.size() <= length, qPrintable(QStringLiteral("%1 bytes").arg(source.size())));
        // A closing brace last, blanks aside, shows the document group is complete in the source.
        QVERIFY(source.trimmed().endsWith('}'));

        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        // The record is read back from the written file rather than taken from the source, so
        // padding and record placement are part of the check.
        const RtfReader::Document doc = readBack(data.folder, file, length, record);
        QVERIFY(doc.isRtf);
        // The heading is the plain text up to the first line break.
        QCOMPARE(doc.plainText.section(QLatin1Char('\n'), 0, 0), heading);
        // Padding after the closing brace must not change the text: the padded record reads the
        // same as the bare source.
        QCOMPARE(doc.plainText, RtfReader::read(source).plainText);
        QVERIFY(doc.plainText.size() > 100);
        // Some bold text must be present, which shows in the HTML as weight 700.
        QVERIFY(doc.html.contains(QStringLiteral("font-weight:700")));
        // No control word may leak into the shown text.
        QVERIFY(!doc.plainText.contains(QLatin1Char('\\')));
    }

    // The texts speak of this program on this desktop, and the tutorial pages of its
    // demonstration figures.
    void textsSayWhatTheProgramDoes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("record");
        QTest::addColumn<QStringList>("phrases");
        // A record above 0 is read from hlp.rtf; rows with 0 are tutorial pages.
        QTest::newRow("overview: data folder") << QStringLiteral("hlp.rtf") << 1
                                               << QStringList{"$QUORVALE_HOME", "~/.local/share/Quorvale/Quorvale"};
        QTest::newRow("notebook: editors") << QStringLiteral("hlp.rtf") << 7
                                           << QStringList{"Entries/15exp.dat", "gedit", "QUORVALE_NOTES_EDITOR"};
        QTest::newRow("printing: PDF without a printer") << QStringLiteral("hlp.rtf") << 9
                                                         << QStringList{"CUPS", "PDF", "Prints"};
        QTest::newRow("planning: desktop calculator") << QStringLiteral("hlp.rtf") << 8 << QStringList{"gnome-calculator", "F5"};
        QTest::newRow("get started offers the tutorial") << QStringLiteral("hlp.rtf") << 13 << QStringList{"Tutorial"};
        QTest::newRow("T2 income") << QStringLiteral("22expT2.rtf") << 0 << QStringList{"Monthly Income", "3240.00"};
        QTest::newRow("T3 budget") << QStringLiteral("22expT3.rtf") << 0
                                   << QStringList{"Auto Fuel", "200.00", "3040.00"};
        QTest::newRow("T4 expense sheet") << QStringLiteral("22expT4.rtf") << 0 << QStringList{"March"};
        QTest::newRow("T5 expense") << QStringLiteral("22expT5.rtf") << 0 << QStringList{"14.25", "188.75", "Close"};
        QTest::newRow("T6 summary") << QStringLiteral("22expT6.rtf") << 0 << QStringList{"Summary", "March only"};
        QTest::newRow("T7 graph") << QStringLiteral("22expT7.rtf") << 0 << QStringList{"Graph"};
        QTest::newRow("T8 files") << QStringLiteral("22expT8.rtf") << 0 << QStringList{"data folder", "Records"};
    }
    void textsSayWhatTheProgramDoes()
    {
        QFETCH(QString, file);
        QFETCH(int, record);
        QFETCH(QStringList, phrases);
        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        // Record 0 means a tutorial page, whose number is the character at index 6 of names like
        // "22expT2.rtf", here 2; this works only for single-digit pages.
        const StoreResult<QByteArray> bytes = record > 0
                                                  ? HelpFiles::readDetail(data.folder, record)
                                                  : HelpFiles::readTutorialPage(data.folder, file.mid(6, 1).toInt());
        QVERIFY(bytes.ok());
        const RtfReader::Document doc = RtfReader::read(bytes.value);
        QVERIFY(doc.isRtf);
        for (const QString &phrase : phrases)
            QVERIFY2(doc.plainText.contains(phrase), qPrintable(phrase));
    }

    // Manual pages fit inside the printed frame: at most 34 lines of at most 80
    // characters, lines ended by CR LF.
    void manualRecordsFitTheirPage()
    {
        TempDataFolder data;
        QVERIFY(!HelpFiles::ensureFiles(data.folder));
        const StoreResult<QStringList> manual = HelpFiles::readManual(data.folder);
        QVERIFY(manual.ok());
        // readManual returns all 14 records of 23exp.txt.
        QCOMPARE(manual.value.size(), 14);
        // Records 3, 4 and 14 are not in this list; 14, the contents, has its own test, and 3 is
        // checked empty below.
        for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            const QByteArray source = HelpFiles::builtInRecordText(QStringLiteral("23exp.txt"), n);
            // More than 500 bytes keeps a near-empty page from passing; 3350 is the record length.
            QVERIFY(source.size() > 500 && source.size() <= 3350);
            // Every LF must follow a CR, so a blank line appears as CR LF CR LF and never as two
            // LFs together.
            QVERIFY(!source.contains("\n\n") && !QString::fromLatin1(source).contains(QRegularExpression("[^\r]\n")));
            // Splitting on LF leaves a CR at each line's end, which trimmed() removes before the
            // 80-character check.
            const QList<QByteArray> lines = source.split('\n');
            QVERIFY2(lines.size() <= 34, qPrintable(QString::number(n)));
            for (const QByteArray &line : lines)
                QVERIFY(line.trimmed().size() <= 80);
            // The stored record is the source followed by its padding.
            QVERIFY(manual.value[n - 1].startsWith(QString::fromLatin1(source)));
        }
        QVERIFY(HelpFiles::builtInRecordText(QStringLiteral("23exp.txt"), 3).isEmpty());
    }

    // The table of contents names every topic with the page it is printed on.
    void contentsMatchThePages()
    {
        // Record 14 holds the table of contents.
        const QString contents = QString::fromLatin1(HelpFiles::builtInRecordText(QStringLiteral("23exp.txt"), 14));
        QStringList rows;
        // A row is blanks, an upper-case title of letters and inner spaces, blanks, then a page
        // number: "   OVERVIEW   2" becomes "OVERVIEW=2". Static, so it is compiled once.
        static const QRegularExpression row(QStringLiteral("^ +([A-Z][A-Z ]*[A-Z]) +(\\d+)$"));
        for (const QString &line : contents.split(QStringLiteral("\r\n"))) {
            const QRegularExpressionMatch m = row.match(line);
            // Any line that is not a contents row must be blank, and stray text fails with that
            // line as the message.
            if (m.hasMatch())
                rows << m.captured(1) + QLatin1Char('=') + m.captured(2);
            else
                QVERIFY2(line.trimmed().isEmpty(), qPrintable(line));
        }
        // Eleven topics on pages 2 to 12; page 1 is not listed.
        QCOMPARE(rows, (QStringList{"OVERVIEW=2", "INCOME=3", "MONTHLY BUDGETS=4", "EXPENSES=5", "SUMMARY=6",
                                    "RECORDS=7", "NOTES=8", "PRINTING=9", "FINANCIAL PLANNING=10", "CATEGORIES=11",
                                    "NEW BUDGET PERIOD=12"}));
    }

    void missingFilesAndRecordsAreFailures()
    {
        TempDataFolder data;
        // On an empty folder the read fails with kind Missing.
        QCOMPARE(HelpFiles::readDetail(data.folder, 1).error->kind, StoreError::Kind::Missing);
        QVERIFY(!data.exists(QStringLiteral("Help/hlp.rtf"))); // reading creates nothing
        // The file holds 1400 blanks for record 1 and then a short record 2; it ends before a full
        // second record.
        data.put(QStringLiteral("Help/hlp2.rtf"), QByteArray(1400, ' ') + "{\\rtf1 two}");
        const StoreResult<QByteArray> second = HelpFiles::readShort(data.folder, 2);
        QVERIFY(second.ok());
        // The short tail is padded with blanks to the full 1400 bytes.
        QCOMPARE(second.value, QByteArray("{\\rtf1 two}").leftJustified(1400, ' '));
        // Record 3 lies past the end of the file and record 0 is below the first record number, so
        // both fail.
        QVERIFY(!HelpFiles::readShort(data.folder, 3).ok());
        QVERIFY(!HelpFiles::readShort(data.folder, 0).ok());
        QVERIFY(!HelpFiles::readTutorialPage(data.folder, 1).ok());
        // Thirteen records of blanks is one short of the 14 readManual needs, so the read fails.
        data.put(QStringLiteral("Help/23exp.txt"), QByteArray(3350 * 13, ' '));
        QVERIFY(!HelpFiles::readManual(data.folder).ok());
    }
};

QTEST_GUILESS_MAIN(HelpFilesTest)
#include "HelpFilesTest.moc"
