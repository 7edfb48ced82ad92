/*
 * Checks the month files "<m>exp.dat", one for each month index from 0 to 11. Each holds fixed
 * records of 1980 bytes, numbered 1 to 50. A record holds a grid whose cells are split by tabs and
 * whose rows are split by CRs; it is passed through Scrambler::scrambleText, encoded as
 * Windows-1252 and padded with blanks. Writing replaces one record and leaves the rest of the file
 * as it was, and reading turns a record back into 60 rows of two cells. openMonthFile copies
 * System/21exp.dat over a month's file, and resetMonthFiles empties all twelve files. The files
 * live in Entries unless another records directory is given.
 */
#include "TempDataFolder.h"

#include "core/store/Cp1252.h"
#include "core/store/FirstRun.h"
#include "core/store/GridText.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/Scrambler.h"

#include <QTest>

using GridText::Rows;

class MonthExpenseFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileNames();
    void emptyGridIsPaddedWithBlanks();
    void rowsComeBackUnchanged();
    void writingOneCategoryKeepsTheOthers();
    void shortAndLongRecords();
    void resetAndOpenMonth();
    void recordsDirectory();
    void failures();
};

void MonthExpenseFilesTest::fileNames()
{
    QCOMPARE(MonthExpenseFiles::monthFileName(0), QStringLiteral("0exp.dat"));
    QCOMPARE(MonthExpenseFiles::monthFileName(11), QStringLiteral("11exp.dat"));
    TempDataFolder data;
    QCOMPARE(MonthExpenseFiles(data.folder).monthFilePath(3), data.folder.entries(QStringLiteral("3exp.dat")));
}

void MonthExpenseFilesTest::emptyGridIsPaddedWithBlanks()
{
    TempDataFolder data;
    const MonthExpenseFiles files(data.folder);
    // 60 empty rows make 60 tabs joined by 59 CRs, which is 119 bytes, so 1861 blanks fill the
    // record to 1980.
    QVERIFY(!files.writeMonthRecord(2, 1, GridText::emptyRows(60)));
    QByteArray expected;
    for (int r = 0; r < 60; ++r)
        expected += r ? "\r\t" : "\t";
    expected += QByteArray(1861, ' ');
    QCOMPARE(data.bytes(QStringLiteral("Entries/2exp.dat")), expected);

    const StoreResult<Rows> rows = files.readMonthRecord(2, 1);
    QVERIFY(rows.ok());
    QCOMPARE(rows.value.size(), 60);
    QCOMPARE(rows.value.first(), QStringList({QString(), QString()}));
    // The padding is read back as part of the final cell, so the last row's second cell holds the
    // 1861 blanks.
    QCOMPARE(rows.value.last(), QStringList({QString(), QString(1861, QLatin1Char(' '))}));
}

void MonthExpenseFilesTest::rowsComeBackUnchanged()
{
    TempDataFolder data;
    const MonthExpenseFiles files(data.folder);
    Rows rows;
    for (int r = 0; r < 60; ++r)
        rows << QStringList{QStringLiteral("Item \u00A7%1 caf\u00E9").arg(r), QStringLiteral("%1.50").arg(r)};
    const QString text = GridText::gridText(rows);
    QVERIFY(MonthExpenseFiles::fits(text));
    QVERIFY(!files.writeMonthRecord(5, 50, text));
    // Writing record 50 of a new file makes the file cover all 50 records.
    QCOMPARE(data.bytes(QStringLiteral("Entries/5exp.dat")).size(), 50 * 1980);

    Rows back = files.readMonthRecord(5, 50).value;
    QCOMPARE(back.size(), 60);
    back.last()[1] = back.last()[1].trimmed(); // the padding stays in the last cell
    QCOMPARE(back, rows);
}

void MonthExpenseFilesTest::writingOneCategoryKeepsTheOthers()
{
    TempDataFolder data;
    // ensureFiles supplies System/21exp.dat, which openMonthFile copies, so record 7 is written
    // into a file that already has records on both sides.
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    const MonthExpenseFiles files(data.folder);
    QVERIFY(!files.openMonthFile(4));
    const QByteArray before = data.bytes(QStringLiteral("Entries/4exp.dat"));

    QVERIFY(!files.writeMonthRecord(4, 7, QStringLiteral("Bread\t2.50")));
    const QByteArray after = data.bytes(QStringLiteral("Entries/4exp.dat"));
    // Record 7 spans bytes 6 × 1980 to 7 × 1980. The file size and every byte outside that span
    // must stay the same.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(6 * 1980), before.left(6 * 1980));
    QCOMPARE(after.mid(7 * 1980), before.mid(7 * 1980));
    QCOMPARE(after.mid(6 * 1980, 1980),
             Cp1252::encode(Scrambler::scrambleText(QStringLiteral("Bread\t2.50"), 4000)).leftJustified(1980, ' '));
}

void MonthExpenseFilesTest::shortAndLongRecords()
{
    TempDataFolder data;
    const MonthExpenseFiles files(data.folder);

    // Two stored rows come back as 60.
    QVERIFY(!files.writeMonthRecord(0, 1, QStringLiteral("Bread\t2.50\rMilk\t1.00")));
    const Rows rows = files.readMonthRecord(0, 1).value;
    // Rows beyond the two that were stored come back as empty pairs, making 60 in all.
    QCOMPARE(rows.size(), 60);
    QCOMPARE(rows[0], QStringList({QStringLiteral("Bread"), QStringLiteral("2.50")}));
    QCOMPARE(rows[1][0], QStringLiteral("Milk"));
    // The cost cell is the record's last cell, so it carries the blank padding.
    QCOMPARE(rows[1][1].trimmed(), QStringLiteral("1.00"));
    QCOMPARE(rows[59], QStringList({QString(), QString()}));

    // Beyond 1980 characters the text is cut.
    const QString tooLong = QString(1990, QLatin1Char('x'));
    QVERIFY(!MonthExpenseFiles::fits(tooLong));
    // fits reports the text as too long, yet the write still succeeds and keeps only the first
    // 1980 characters.
    QVERIFY(!files.writeMonthRecord(0, 2, tooLong));
    // The file ends with record 2, so the cut text did not spill into a third record.
    QCOMPARE(data.bytes(QStringLiteral("Entries/0exp.dat")).size(), 2 * 1980);
    QCOMPARE(files.readMonthRecord(0, 2).value[0][0], QString(1980, QLatin1Char('x')));
}

void MonthExpenseFilesTest::resetAndOpenMonth()
{
    TempDataFolder data;
    const MonthExpenseFiles files(data.folder);
    const QByteArray templ = FirstRun::monthTemplate();
    data.put(QStringLiteral("System/21exp.dat"), templ);
    for (int m = 0; m <= 11; ++m)
        data.put(QStringLiteral("Entries/%1exp.dat").arg(m), "entries");

    QVERIFY(!files.openMonthFile(3));
    // openMonthFile replaces whatever the month file held with the bytes of System/21exp.dat.
    QCOMPARE(data.bytes(QStringLiteral("Entries/3exp.dat")), templ);
    QCOMPARE(files.readMonthRecord(3, 50).value.size(), 60);

    QVERIFY(!files.resetMonthFiles());
    for (int m = 0; m <= 11; ++m) {
        QVERIFY(data.exists(QStringLiteral("Entries/%1exp.dat").arg(m)));
        // resetMonthFiles keeps all twelve files but truncates each one to zero bytes.
        QCOMPARE(data.bytes(QStringLiteral("Entries/%1exp.dat").arg(m)).size(), 0);
    }
}

void MonthExpenseFilesTest::recordsDirectory()
{
    TempDataFolder data;
    QDir(data.dir.path()).mkpath(QStringLiteral("saved"));
    // The second argument moves the month files out of Entries and into the given folder.
    const MonthExpenseFiles saved(data.folder, data.folder.path(QStringLiteral("saved")));
    QVERIFY(!saved.writeMonthRecord(1, 3, QStringLiteral("Gas\t40.00")));
    QVERIFY(data.exists(QStringLiteral("saved/1exp.dat")));
    QVERIFY(!data.exists(QStringLiteral("Entries/1exp.dat")));
    QCOMPARE(saved.readMonthRecord(1, 3).value[0][0], QStringLiteral("Gas"));
}

void MonthExpenseFilesTest::failures()
{
    TempDataFolder data;
    const MonthExpenseFiles files(data.folder);
    const StoreFailure noTemplate = files.openMonthFile(0);
    QVERIFY(noTemplate);
    // Without System/21exp.dat, openMonthFile reports Missing and creates no month file.
    QCOMPARE(noTemplate->kind, StoreError::Kind::Missing);
    QVERIFY(!data.exists(QStringLiteral("Entries/0exp.dat")));

    // Month index 12 and record 51 are outside the file and refused. Month index -1 is refused on
    // reading.
    QVERIFY(files.writeMonthRecord(12, 1, QString()));
    QVERIFY(files.writeMonthRecord(0, 51, QString()));
    QVERIFY(!files.readMonthRecord(-1, 1).ok());

    QDir(data.folder.path(QStringLiteral("Entries"))).removeRecursively();
    // With Entries gone, both resetting and writing fail.
    QVERIFY(files.resetMonthFiles());
    QVERIFY(files.writeMonthRecord(0, 1, QString()));
}

QTEST_GUILESS_MAIN(MonthExpenseFilesTest)
#include "MonthExpenseFilesTest.moc"
