/*
 * Tests FirstRun::ensureFiles, which builds a data folder's Entries, System and Help layout. The
 * tests check the exact bytes of each new file, that the files are flushed in a group guarded by a
 * journal, that existing files are kept, and that unusable folders or files are reported. The last
 * test covers PeriodFiles::resetPeriodFiles. Every store call returns an empty StoreFailure on
 * success. The helpers field and emptyGridLine build the expected bytes.
 */
#include "FaultyFileAccess.h"
#include "FlushLog.h"
#include "TempDataFolder.h"

#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/Cp1252.h"
#include "core/store/FirstRun.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/PeriodFiles.h"
#include "core/store/SettingsFile.h"

#include <QtEndian>
#include <QTest>


class FirstRunTest : public QObject
{
    Q_OBJECT

private slots:
    void createsEveryFile();
    void createdFilesReadBack();
    void filesAreFlushedOnceAsAGroup();
    void leavesExistingFilesAlone();
    void unusableFolderIsReported();
    void unusableExistingFolderOrFileIsReported_data();
    void unusableExistingFolderOrFileIsReported();
    void missingFileInRefusedFolderIsReported();
    void resetPeriodFiles();
};

// Pads the text with blanks to the given width without cutting longer text. For example,
// field("0", 10) is "0" followed by nine blanks.
static QByteArray field(const QByteArray &text, int width)
{
    return text.leftJustified(width, ' ');
}

// Builds one tab per row, with CR between rows and CR LF at the end. emptyGridLine(3) gives
// "\t\r\t\r\t\r\n".
static QByteArray emptyGridLine(int rows)
{
    QByteArray line;
    for (int r = 0; r < rows; ++r)
        line += r ? "\r\t" : "\t";
    return line + "\r\n";
}

void FirstRunTest::createsEveryFile()
{
    QTemporaryDir dir;
    // Neither the fresh folder nor the data folder exists yet, so ensureFiles has to create the
    // parent folders too.
    const DataFolder folder(dir.path() + QStringLiteral("/fresh/data"));
    QVERIFY(!FirstRun::ensureFiles(folder));
    // A file that cannot be opened reads as "<missing>", so a missing file can never pass as an
    // empty one.
    const auto bytes = [&](const QString &relative) {
        QFile f(folder.path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };

    // The twelve month files, 0exp to 11exp, start empty.
    for (int m = 0; m <= 11; ++m)
        QCOMPARE(bytes(QStringLiteral("Entries/%1exp.dat").arg(m)), QByteArray());
    QCOMPARE(bytes(QStringLiteral("Entries/14exp.dat")), QByteArray());
    QCOMPARE(bytes(QStringLiteral("Entries/15exp.dat")), QByteArray());
    QCOMPARE(bytes(QStringLiteral("Entries/12exp.dat")), emptyGridLine(25));
    QCOMPARE(bytes(QStringLiteral("Entries/13exp.dat")), emptyGridLine(25));
    QCOMPARE(bytes(QStringLiteral("Entries/17exp.dat")), emptyGridLine(21));
    // The file holds 3 × 601 zero fields, each 10 bytes wide.
    QCOMPARE(bytes(QStringLiteral("Entries/16exp.dat")), field("0", 10).repeated(3 * 601));
    QCOMPARE(bytes(QStringLiteral("Entries/18exp.dat")),
             field("0", 25).repeated(34) + field("0.00", 25));
    QCOMPARE(bytes(QStringLiteral("Entries/19exp.dat")), QByteArray("\r\n"));
    QCOMPARE(bytes(QStringLiteral("Entries/repeating.dat")), QByteArray()); // no repeating item
    QCOMPARE(bytes(QStringLiteral("System/20exp.dat")),
             Cp1252::encode(QDir::homePath() + QStringLiteral("/QV-Records\r\n")));
    // The file holds fifty records of 1980 bytes each. Each record is a 60-row empty grid without
    // its CR LF, padded with blanks.
    QCOMPARE(bytes(QStringLiteral("System/21exp.dat")),
             field(emptyGridLine(60).chopped(2), 1980).repeated(50));
    QVERIFY(QFileInfo(folder.path(QStringLiteral("Help"))).isDir());

    const QByteArray dot = bytes(QStringLiteral("System/dot.bmp"));
    QVERIFY(dot.startsWith("BM"));
    // These are standard BMP header offsets: the file size at 2, width at 18, height at 22 and
    // bits per pixel at 28. Colours are stored blue, green, red, so 00 00 FF is red.
    QCOMPARE(qFromLittleEndian<quint32>(dot.constData() + 2), quint32(dot.size()));
    QCOMPARE(qFromLittleEndian<qint32>(dot.constData() + 18), 8); // width
    QCOMPARE(qFromLittleEndian<qint32>(dot.constData() + 22), 8); // height
    QCOMPARE(qFromLittleEndian<quint16>(dot.constData() + 28), quint16(24));
    QVERIFY(dot.contains(QByteArray("\x00\x00\xFF", 3)));  // red
    QVERIFY(dot.contains(QByteArray("\xFF\xFF\xFF", 3)));  // white
}

void FirstRunTest::filesAreFlushedOnceAsAGroup()
{
    TempDataFolder data;
    // Watching the journal makes each logged flush record whether the journal still existed at
    // that moment.
    const QString journal = data.folder.system(QStringLiteral("journal.dat"));
    FlushLog log;
    log.watch(journal);
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // The start waits for one flush, the journal's; the write checks flush nothing.
    QCOMPARE(log.paths(true), QStringList{journal});
    // Waits for background flushes to finish before the flush log is read.
    DiskFlusher::waitIdle();
    QStringList made;
    for (const QString sub : {QStringLiteral("Entries"), QStringLiteral("System")})
        for (const QString &name : QDir(data.folder.path(sub)).entryList(QDir::Files | QDir::Hidden))
            made << data.folder.path(sub + QLatin1Char('/') + name);
    QCOMPARE(made.size(), 24); // twenty-one in Entries, three in System
    QStringList flushedFiles;
    for (const FlushLog::Flush &flush : log.flushes()) {
        // Flushes that were waited on, such as the journal's, and flushes of folders are skipped,
        // leaving only the flushes of the created files.
        if (flush.waited || flush.folder)
            continue;
        QVERIFY2(flush.watchedExisted, qPrintable(flush.path)); // the journal stays until every file is on the disk
        flushedFiles << flush.path;
    }
    made.sort();
    flushedFiles.sort();
    QCOMPARE(flushedFiles, made); // each file once
    QVERIFY(!QFile::exists(journal));
}

void FirstRunTest::createdFilesReadBack()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // Reads back the first category grid, which ensureFiles wrote as an empty 25-row grid.
    const StoreResult<GridText::Rows> grid =
        CategoryFile(data.folder.entries(CategoryFile::firstGridFileName())).loadCategoryRows(data.folder);
    QCOMPARE(grid.value.size(), 26); // 25 rows and the empty line of the final CR LF
    // An empty grid, counted as both sheets, assigns nothing.
    QCOMPARE(CategoryFile::assignedBudget(grid.value, grid.value), 0.0);
    // The latest-month setting reads back as the zero that the settings template holds.
    QCOMPARE(SettingsFile::inEntries(data.folder).settingValue(SettingRecord::latestMonth).value, 0.0);

    const MonthExpenseFiles months(data.folder);
    QVERIFY(!months.openMonthFile(2));
    // The month record comes back as 60 rows, and each row holds two empty cells.
    const StoreResult<GridText::Rows> rows = months.readMonthRecord(2, 50);
    QCOMPARE(rows.value.size(), 60);
    QCOMPARE(rows.value[0], QStringList({QString(), QString()}));
}

void FirstRunTest::leavesExistingFilesAlone()
{
    TempDataFolder data;
    // These files exist before the call. They must keep their bytes while the files that are
    // missing, such as 13exp, are still created.
    data.put(QStringLiteral("Entries/18exp.dat"), "mine");
    data.put(QStringLiteral("Entries/12exp.dat"), "grid");
    data.put(QStringLiteral("System/20exp.dat"), "/media/stick\r\n");
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat")), QByteArray("mine"));
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")), QByteArray("grid"));
    QCOMPARE(data.bytes(QStringLiteral("System/20exp.dat")), QByteArray("/media/stick\r\n"));
    QVERIFY(data.exists(QStringLiteral("Entries/13exp.dat")));
}

void FirstRunTest::unusableFolderIsReported()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("plainfile")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The data folder's parent is a file: nothing can be created.
    const StoreFailure error = FirstRun::ensureFiles(DataFolder(blocker.fileName() + QStringLiteral("/data")));
    QVERIFY(error);
    QCOMPARE(error->kind, StoreError::Kind::Failed);
    QVERIFY(!error->message.isEmpty());

    // Entries is a file where a folder should be.
    TempDataFolder data;
    // The Entries folder is replaced by a plain file, so ensureFiles must return a failure.
    QDir(data.folder.path(QStringLiteral("Entries"))).removeRecursively();
    data.put(QStringLiteral("Entries"), "x");
    QVERIFY(FirstRun::ensureFiles(data.folder));
}

void FirstRunTest::unusableExistingFolderOrFileIsReported_data()
{
    QTest::addColumn<QString>("blocked");  // made unusable before the check
    QTest::addColumn<QString>("how");      // "folder": a folder where a file belongs; "nowrite"; "noread"
    QTest::addColumn<QString>("reported"); // the path the check names; empty: the check passes
    QTest::newRow("category file is a folder") << "Entries/12exp.dat" << "folder" << "Entries/12exp.dat";
    QTest::newRow("unreadable category file") << "Entries/13exp.dat" << "noread" << "Entries/13exp.dat";
    QTest::newRow("unreadable settings file") << "Entries/18exp.dat" << "noread" << "Entries/18exp.dat";
    QTest::newRow("read-only Entries folder") << "Entries/" << "nowrite" << "Entries";
    QTest::newRow("read-only System folder") << "System/" << "nowrite" << "System";
    // Reading a stored grid no longer goes through the scratch file, so a scratch file
    // that cannot be written stops nothing.
    QTest::newRow("unwritable scratch file") << "System/temp.dat" << "nowrite" << "";
    QTest::newRow("scratch file is a folder") << "System/temp.dat" << "folder" << "";
}

void FirstRunTest::unusableExistingFolderOrFileIsReported()
{
    QFETCH(QString, blocked);
    QFETCH(QString, how);
    QFETCH(QString, reported);
    TempDataFolder data;
    // The first call builds every file, so in the second call only the blocked item can be at
    // fault.
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // The scratch file is created so the two scratch rows have an existing file to block.
    data.put(QStringLiteral("System/temp.dat"), "\r\n");
    // The settings bytes are saved here so the last check can show that a failed check leaves
    // 18exp.dat untouched.
    const QByteArray settings = data.bytes(QStringLiteral("Entries/18exp.dat"));
    const QString path = data.folder.path(blocked);
    // The disk refuses through the store's file access, which binds the superuser too.
    FaultyFileAccess disk;
    if (how == QLatin1String("folder")) {
        // The folder rows delete the file and put a folder of the same name in its place.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    } else {
        disk.refuse(path, how == QLatin1String("noread") ? FaultyFileAccess::Refusal::Read
                                                           : FaultyFileAccess::Refusal::Write);
    }

    const StoreFailure error = FirstRun::ensureFiles(data.folder);
    // An empty reported column means the check must pass. If it fails, the failure message is
    // printed.
    if (reported.isEmpty()) {
        QVERIFY2(!error, error ? qPrintable(error->message) : "");
        return;
    }
    QVERIFY(error);
    const QString named = data.folder.path(reported);
    // The error names the blocked path exactly, and its message shows that path with native
    // separators.
    QCOMPARE(error->path, named);
    QVERIFY2(error->message.contains(QDir::toNativeSeparators(named)), qPrintable(error->message));
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat")), settings);
}

void FirstRunTest::missingFileInRefusedFolderIsReported()
{
    // A folder that refuses writes cannot take a missing file either.
    TempDataFolder data;
    FaultyFileAccess disk;
    // The write refusal is set on a file that ensureFiles has not yet created.
    disk.refuse(data.folder.path(QStringLiteral("Entries/16exp.dat")), FaultyFileAccess::Refusal::Write);
    const StoreFailure error = FirstRun::ensureFiles(data.folder);
    QVERIFY(error);
    QCOMPARE(error->path, data.folder.entries(QStringLiteral("16exp.dat")));
    QVERIFY2(error->message.endsWith(QStringLiteral("permission was denied.")), qPrintable(error->message));
}

void FirstRunTest::resetPeriodFiles()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    // Settings are changed first so the reset can be seen to restore some of them and keep others.
    QVERIFY(!settings.writeSetting(SettingRecord::latestMonth, QStringLiteral(" 5")));
    QVERIFY(!settings.writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1")));
    QVERIFY(!settings.writeSetting(SettingRecord::allowance, QStringLiteral("2500.00")));
    // 16exp and a month file are changed so the reset can be seen to restore them.
    data.put(QStringLiteral("Entries/16exp.dat"), "changed");
    data.put(QStringLiteral("Entries/4exp.dat"), FirstRun::monthTemplate());
    data.put(QStringLiteral("System/20exp.dat"), "/media/stick\r\n");
    const QByteArray names = data.bytes(QStringLiteral("Entries/12exp.dat"));

    // The reset refills 16exp from its template, empties the month file and sets the latest month
    // back to 0. It keeps skipGetStarted and the allowance, restores the default records folder
    // and leaves the category names in 12exp untouched.
    QVERIFY(!PeriodFiles::resetPeriodFiles(data.folder));
    QCOMPARE(data.bytes(QStringLiteral("Entries/16exp.dat")), field("0", 10).repeated(3 * 601));
    QCOMPARE(data.bytes(QStringLiteral("Entries/4exp.dat")).size(), 0);
    QCOMPARE(settings.readSetting(SettingRecord::latestMonth).value.trimmed(), QStringLiteral("0"));
    QCOMPARE(settings.readSetting(SettingRecord::skipGetStarted).value.trimmed(), QStringLiteral("1"));
    QCOMPARE(settings.readSetting(SettingRecord::allowance).value.trimmed(), QStringLiteral("2500.00"));
    QCOMPARE(data.bytes(QStringLiteral("System/20exp.dat")),
             Cp1252::encode(FirstRun::defaultRecordsFolder() + QStringLiteral("\r\n")));
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")), names);
}

QTEST_GUILESS_MAIN(FirstRunTest)
#include "FirstRunTest.moc"
