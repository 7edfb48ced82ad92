/*
 * Tests StoreTransaction, which gathers the FileBytes writes made while it lives and puts them on
 * disk only at commit. A change to more than one file goes through a journal in the System folder.
 * The journal is flushed first, the files and their folders are flushed behind the user by
 * DiskFlusher, and only then is the journal removed, so StoreTransaction::recover can replay it
 * after a failure. FaultyFileAccess and FlushLog are used to fail writes, limit room, and record
 * writes and flushes. The last cases check that operations writing several files change all of
 * them or none.
 */
#include "FaultyFileAccess.h"
#include "FlushLog.h"
#include "TempDataFolder.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/planning/BudgetChange.h"
#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FileBytes.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/PeriodFiles.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreTransaction.h"

#include <QTest>

class StoreTransactionTest : public QObject
{
    Q_OBJECT

private slots:
    void writesNothingUntilCommit();
    void userWaitsForOneFlush();
    void unflushedFilesKeepTheJournal();
    void refusedFileChangesNothing();
    void failureAfterTheJournalPutsOldFilesBack_data();
    void failureAfterTheJournalPutsOldFilesBack();
    void tooLittleRoomChangesNothing();
    void journalThatDoesNotReadWholeIsDiscarded_data();
    void journalThatDoesNotReadWholeIsDiscarded();
    void budgetChangeStoresItsCategoryFile();
    void clearAllEmptiesBudgetsAndPeriod();
};

// Full path of the journal, which lives in the System folder.
static QString journal(const TempDataFolder &data)
{
    return data.folder.system(StoreTransaction::journalFileName());
}

void StoreTransactionTest::writesNothingUntilCommit()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), "old a");
    const QString a = data.folder.entries(QStringLiteral("a.dat"));
    const QString b = data.folder.entries(QStringLiteral("b.dat"));
    {
        StoreTransaction outer(data.folder);
        // replaceFile returns an empty failure when the change is taken into the transaction.
        QVERIFY(!FileBytes::replaceFile(a, "new a"));
        {
            StoreTransaction inner(data.folder); // joins the outer one
            QVERIFY(!FileBytes::replaceFile(b, "new b"));
            // An inner commit only hands its change to the outer transaction; nothing reaches the
            // disk until the outer one commits.
            QVERIFY(!inner.commit());
        }
        QCOMPARE(FileBytes::readFile(a).value, QByteArray("new a")); // reads see the change
        // Reads inside the transaction see pending bytes: "new b" read from offset 4 for up to 10
        // bytes yields just "b".
        QCOMPARE(FileBytes::readRange(b, 4, 10).value, QByteArray("b"));
        // The disk itself still holds the old contents.
        QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("old a"));
        QVERIFY(!data.exists(QStringLiteral("Entries/b.dat")));
    } // dropped without commit
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("old a"));
    QVERIFY(!data.exists(QStringLiteral("Entries/b.dat")));

    StoreTransaction transaction(data.folder);
    QVERIFY(!FileBytes::replaceFile(a, "new a"));
    QVERIFY(!FileBytes::replaceFile(b, "new b"));
    // At the top level, commit writes both files. The journal outlives the commit until the
    // background flushes are done.
    QVERIFY(!transaction.commit());
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("new a"));
    QCOMPARE(data.bytes(QStringLiteral("Entries/b.dat")), QByteArray("new b"));
    DiskFlusher::waitIdle(); // the journal goes once the files are on the disk
    QVERIFY(!QFile::exists(journal(data)));
}

void StoreTransactionTest::userWaitsForOneFlush()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), "old a");
    data.put(QStringLiteral("Entries/b.dat"), "old b");
    const QString a = data.folder.entries(QStringLiteral("a.dat"));
    const QString b = data.folder.entries(QStringLiteral("b.dat"));
    const QString entries = data.folder.path(QStringLiteral("Entries"));
    const QString system = data.folder.path(QStringLiteral("System"));
    FlushLog log;
    // FlushLog records each flush and whether the watched journal existed at that moment.
    log.watch(journal(data));
    const auto change = [&](const QByteArray &toA, const QByteArray &toB) {
        StoreTransaction transaction(data.folder);
        FileBytes::replaceFile(a, toA);
        FileBytes::replaceFile(b, toB);
        const StoreFailure error = transaction.commit();
        DiskFlusher::waitIdle();
        return !error;
    };

    // Two files: the journal's flush on the way; behind it each file and their folder,
    // all while the journal is there, then the journal goes and its folder is flushed.
    QVERIFY(change("new a", "new b"));
    // The caller waits only for the journal's flush, the true list. The files, then Entries, then
    // System are flushed behind it, the false list.
    QCOMPARE(log.paths(true), QStringList{journal(data)});
    QCOMPARE(log.paths(false), QStringList({a, b, entries, system}));
    const QList<FlushLog::Flush> flushes = log.flushes();
    // Flushes 1 to 3 (a, b, Entries) come while the journal still exists; flush 4, of System,
    // comes after its removal.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(flushes[i].watchedExisted, qPrintable(flushes[i].path));
    QVERIFY(!flushes[4].watchedExisted);
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("new a"));

    // One file changed: its own temporary is flushed and renamed, no journal.
    log.clear();
    // Only b differs from what is stored, so this is a one-file change with no journal. b's own
    // temporary, b plus a dot and a suffix, is flushed and renamed over it, and only Entries is
    // flushed after.
    QVERIFY(change("new a", "newer b"));
    QCOMPARE(log.paths(true).size(), 1);
    QVERIFY2(log.paths(true).first().startsWith(b + QLatin1Char('.')), qPrintable(log.paths(true).first()));
    QCOMPARE(log.paths(false), QStringList{entries});
    QVERIFY(!log.flushes().first().watchedExisted);
    QCOMPARE(data.bytes(QStringLiteral("Entries/b.dat")), QByteArray("newer b"));
    // No temporary is left beside the two files.
    QCOMPARE(QDir(entries).entryList(QDir::Files), QStringList({QStringLiteral("a.dat"), QStringLiteral("b.dat")}));

    // Nothing changed, in a transaction or alone: nothing written, nothing flushed.
    log.clear();
    // The same contents again: neither the transaction nor a lone replaceFile writes or flushes
    // anything.
    QVERIFY(change("new a", "newer b"));
    QVERIFY(!FileBytes::replaceFile(a, "new a"));
    DiskFlusher::waitIdle();
    QCOMPARE(log.writes(), 0);
    QCOMPARE(log.flushes().size(), 0);
}

void StoreTransactionTest::unflushedFilesKeepTheJournal()
{
    // Files that could not be brought onto the disk behind the user keep the journal,
    // and the next change replays it before its own.
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), "old a");
    const QString a = data.folder.entries(QStringLiteral("a.dat"));
    const QString b = data.folder.entries(QStringLiteral("b.dat"));
    {
        FlushLog log;
        // From here every flush done behind the caller fails, while the commit itself still
        // succeeds.
        log.failFlushesBehind();
        StoreTransaction transaction(data.folder);
        FileBytes::replaceFile(a, "new a");
        FileBytes::replaceFile(b, "new b");
        QVERIFY(!transaction.commit());
        DiskFlusher::waitIdle();
        // The files are not known to be on the disk, so the journal must stay.
        QVERIFY(QFile::exists(journal(data)));
    }
    FlushLog log;
    // recover replays the journal, flushes a, b and both folders in the caller's path, then
    // removes the journal.
    QVERIFY(!StoreTransaction::recover(data.folder));
    QCOMPARE(log.paths(true), QStringList({a, b, data.folder.path(QStringLiteral("Entries")),
                                           data.folder.path(QStringLiteral("System"))}));
    QVERIFY(!QFile::exists(journal(data)));
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("new a"));
    QCOMPARE(data.bytes(QStringLiteral("Entries/b.dat")), QByteArray("new b"));
}

void StoreTransactionTest::refusedFileChangesNothing()
{
    // Storing a month whose expense file takes no writes leaves the monthly budget file
    // as it was too.
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    QVERIFY(!ExpensePeriod::initiate(data.folder, 0, {QStringLiteral("100.00")}));
    const QByteArray budgets = data.bytes(QStringLiteral("Entries/16exp.dat"));
    FaultyFileAccess disk;
    // Writes to month file 0exp.dat are refused, so saving month 0 must fail.
    disk.refuse(QStringLiteral("Entries/0exp.dat"), FaultyFileAccess::Refusal::Write);
    ExpensePeriod::StoredMonth month;
    month.category = 1;
    month.monthBudget = QStringLiteral("100.00");
    month.expenditure = 12.5;
    month.gridText = QStringLiteral("Bread\t12.50");
    // The month is saved together with the monthly budget file. Refusing one file must leave the
    // other as it was, with no journal left behind.
    const StoreFailure error = ExpensePeriod::saveMonth(data.folder, month);
    QVERIFY(error);
    QCOMPARE(error->path, data.folder.entries(QStringLiteral("0exp.dat")));
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), budgets);
    QVERIFY(!QFile::exists(journal(data)));
}

void StoreTransactionTest::failureAfterTheJournalPutsOldFilesBack_data()
{
    QTest::addColumn<int>("undoFails"); // whether putting a.dat back fails too
    QTest::newRow("old files back") << 0;
    QTest::newRow("putting back fails: completed at start") << 1;
}

void StoreTransactionTest::failureAfterTheJournalPutsOldFilesBack()
{
    QFETCH(int, undoFails);
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), QByteArray(100, 'a'));
    data.put(QStringLiteral("Entries/b.dat"), QByteArray(100, 'b'));
    {
        FaultyFileAccess disk;
        // Writes to b.dat fail, so the commit fails after the journal and a.dat have been written.
        disk.failWritesTo(QStringLiteral("b.dat"));
        // When the undo fails too, the old bytes cannot be put back. The journal stays, and the
        // message says the change completes at the next start.
        if (undoFails)
            disk.failWritesTo(QStringLiteral(".dat"), 2); // the journal and a.dat, then nothing
        StoreTransaction transaction(data.folder);
        QVERIFY(!FileBytes::replaceFile(data.folder.entries(QStringLiteral("a.dat")), QByteArray(100, 'A')));
        QVERIFY(!FileBytes::replaceFile(data.folder.entries(QStringLiteral("b.dat")), QByteArray(100, 'B')));
        const StoreFailure error = transaction.commit();
        QVERIFY(error);
        QCOMPARE(error->path, data.folder.entries(QStringLiteral("b.dat")));
        QVERIFY2(error->message.endsWith(undoFails ? QStringLiteral("error. The change is completed when Quorvale starts next time.")
                                                   : QStringLiteral("the disk reported an input/output error.")),
                 qPrintable(error->message));
    }
    QCOMPARE(data.bytes(QStringLiteral("Entries/b.dat")), QByteArray(100, 'b'));
    // When the undo works, both files hold their old bytes and the journal is gone.
    if (!undoFails) {
        QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray(100, 'a'));
        QVERIFY(!QFile::exists(journal(data)));
        return;
    }
    // Otherwise a.dat holds the new bytes and b.dat the old ones, until recover replays the
    // journal and completes b.dat.
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray(100, 'A'));
    QVERIFY(QFile::exists(journal(data)));
    QVERIFY(!StoreTransaction::recover(data.folder));
    QCOMPARE(data.bytes(QStringLiteral("Entries/b.dat")), QByteArray(100, 'B'));
    QVERIFY(!QFile::exists(journal(data)));
}

void StoreTransactionTest::tooLittleRoomChangesNothing()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), "old");
    FaultyFileAccess disk;
    // There are only 1000 bytes of room. The new contents come to 600 bytes, yet the commit is
    // refused with no write made, so the room check counts more than the files' own bytes and runs
    // before writing.
    disk.setRoom(1000);
    StoreTransaction transaction(data.folder);
    QVERIFY(!FileBytes::replaceFile(data.folder.entries(QStringLiteral("a.dat")), QByteArray(300, 'A')));
    QVERIFY(!FileBytes::replaceFile(data.folder.entries(QStringLiteral("b.dat")), QByteArray(300, 'B')));
    const StoreFailure error = transaction.commit();
    QVERIFY(error);
    QVERIFY2(error->message.endsWith(QStringLiteral("the disk is full.")), qPrintable(error->message));
    QCOMPARE(disk.writes(), 0);
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("old"));
    QVERIFY(!data.exists(QStringLiteral("Entries/b.dat")));
}

void StoreTransactionTest::journalThatDoesNotReadWholeIsDiscarded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A sound journal for one file; each row below spoils it in one way.
    const QByteArray whole = StoreTransaction::encodeJournal({{QStringLiteral("Entries/a.dat"), "new"}});
    QByteArray flipped = whole;
    // XOR with 0x20 flips one bit of the middle byte and keeps the size right.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x20);
    QTest::newRow("cut off") << whole.chopped(3);
    QTest::newRow("one byte changed") << flipped;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("QVJOURNAL1\n\xff\xff\xff\xff\xff\xff\xff\xff garbage");
    // Well-formed journals whose path climbs out of the folder or is absolute are discarded too.
    QTest::newRow("path out of the folder") << StoreTransaction::encodeJournal({{QStringLiteral("../a.dat"), "new"}});
    QTest::newRow("absolute path") << StoreTransaction::encodeJournal({{QStringLiteral("/tmp/a.dat"), "new"}});
}

void StoreTransactionTest::journalThatDoesNotReadWholeIsDiscarded()
{
    QFETCH(QByteArray, bytes);
    TempDataFolder data;
    data.put(QStringLiteral("Entries/a.dat"), "old");
    data.put(QStringLiteral("System/") + StoreTransaction::journalFileName(), bytes);
    // recover reports no failure for a journal it cannot use: it deletes the journal and leaves
    // a.dat untouched.
    QVERIFY(!StoreTransaction::recover(data.folder));
    QCOMPARE(data.bytes(QStringLiteral("Entries/a.dat")), QByteArray("old"));
    QVERIFY(!QFile::exists(journal(data)));
    // Nothing is written to a.dat in data.dir either.
    QVERIFY(!QFile::exists(data.dir.filePath(QStringLiteral("a.dat"))));
}

void StoreTransactionTest::budgetChangeStoresItsCategoryFile()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // A period starts at month 0 with 27 categories of 100.00 each.
    QVERIFY(!ExpensePeriod::initiate(data.folder, 0, QStringList(27, QStringLiteral("100.00"))));
    // Category 27 moves from 100.00 to 150.00 at month 3, and the category grid text is stored in
    // the same change.
    const StoreResult<double> adjusted = BudgetChange::apply(data.folder, 27, QStringLiteral("150.00"),
                                                             QStringLiteral("100.00"), 3,
                                                             QStringLiteral("Rent\t\rCar\t150.00"));
    QVERIFY(adjusted.ok());
    QCOMPARE(adjusted.value, 350.0); // 3 * 100 + 150 - 100
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(data.folder);
    // Month 2 keeps 100.00 and month 3 takes 150.00.
    QCOMPARE(budgets.read(27, 2).value.monthBudget.trimmed(), QStringLiteral("100.00"));
    QCOMPARE(budgets.read(27, 3).value.monthBudget.trimmed(), QStringLiteral("150.00"));
    QCOMPARE(budgets.read(27, 12).value.balanceToDate.trimmed(), QStringLiteral("1700"));
    // Rows are split on "\r" and cells on "\t", so row 1 is Car with 150.00; this grid is read
    // from 13exp.dat.
    const GridText::Rows rows =
        CategoryFile(data.folder.entries(QStringLiteral("13exp.dat"))).loadCategoryRows(data.folder).value;
    QCOMPARE(rows.value(1), QStringList({QStringLiteral("Car"), QStringLiteral("150.00")}));
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")).size(), 51); // the other grid untouched: 25 empty rows
}

void StoreTransactionTest::clearAllEmptiesBudgetsAndPeriod()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // A period started at month 4 fills 4exp.dat to 99000 bytes, 50 records of 1980.
    QVERIFY(!ExpensePeriod::initiate(data.folder, 4, {QStringLiteral("100.00")}));
    const QByteArray budgets = data.bytes(QStringLiteral("Entries/16exp.dat"));
    const QByteArray names = data.bytes(QStringLiteral("Entries/12exp.dat"));
    {
        FaultyFileAccess disk;
        // Refusing the one write to System/20exp.dat must make the whole clear fail and change
        // nothing.
        disk.refuse(QStringLiteral("System/20exp.dat"), FaultyFileAccess::Refusal::Write);
        QVERIFY(PeriodFiles::clearAll(data.folder, QStringLiteral("Rent\t"), QStringLiteral("\t")));
    }
    // Nothing of it happened.
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), budgets);
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")), names);
    QCOMPARE(data.bytes(QStringLiteral("Entries/4exp.dat")).size(), 99000);

    // Without the refusal the clear goes through. The given grid text is stored, the opened month
    // file is emptied, the latest month returns to 0 and every budget field becomes "0".
    QVERIFY(!PeriodFiles::clearAll(data.folder, QStringLiteral("Rent\t"), QStringLiteral("\t")));
    QCOMPARE(CategoryFile(data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(data.folder).value,
             GridText::Rows({{QStringLiteral("Rent"), QString()}, {QString()}}));
    QCOMPARE(data.bytes(QStringLiteral("Entries/4exp.dat")).size(), 0);
    QCOMPARE(SettingsFile::inEntries(data.folder).readSetting(SettingRecord::latestMonth).value.trimmed(),
             QStringLiteral("0"));
    // 3 * 601 fields of "0" padded to 10 bytes, 18030 bytes, is the budget file's cleared form.
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), QByteArray("0         ").repeated(3 * 601));
}

QTEST_GUILESS_MAIN(StoreTransactionTest)
#include "StoreTransactionTest.moc"
