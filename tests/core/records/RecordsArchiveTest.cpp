/*
 * Tests RecordsArchive, which copies a data folder's entry files into a chosen Records directory,
 * together with RecordsView, which opens such a copy, and RecordsFolderFile, which reads the
 * remembered directory from System/20exp.dat. Period builds a first-run data folder whose entry
 * files each hold their own bytes, so every copy can be compared byte for byte. The tests cover
 * the date texts put into the copy's settings, a full save, a save that fails on an unreadable
 * file and must leave an older copy untouched, a save with a missing file, the checks on a typed
 * directory, and opening a saved copy.
 */
#include "TempDataFolder.h"

#include "core/records/RecordsArchive.h"
#include "core/records/RecordsFolderFile.h"
#include "core/records/RecordsView.h"
#include "core/store/FileBytes.h"
#include "core/store/FirstRun.h"

#include <QTest>

// Needed so the enum can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(RecordsArchive::EntryProblem)

namespace {

// The names a save must produce; comparisons sort this list before matching it against a sorted
// directory listing, so its order plays no part there.
const QStringList savedFiles = {
    QStringLiteral("16exp.dat"), QStringLiteral("12exp.dat"), QStringLiteral("17exp.dat"), QStringLiteral("13exp.dat"),
    QStringLiteral("18exp.dat"), QStringLiteral("14exp.dat"), QStringLiteral("15exp.dat"), QStringLiteral("19exp.dat"),
    QStringLiteral("repeating.dat"), QStringLiteral("0exp.dat"),  QStringLiteral("1exp.dat"),  QStringLiteral("2exp.dat"),  QStringLiteral("3exp.dat"),
    QStringLiteral("4exp.dat"),  QStringLiteral("5exp.dat"),  QStringLiteral("6exp.dat"),  QStringLiteral("7exp.dat"),
    QStringLiteral("8exp.dat"),  QStringLiteral("9exp.dat"),  QStringLiteral("10exp.dat"), QStringLiteral("11exp.dat")};

// A data folder in its first state with a distinct content in every file but the settings.
struct Period
{
    Period()
    {
        // ensureFiles signals failure with a true result, and without the first-run files no test
        // here can run.
        if (FirstRun::ensureFiles(data.folder))
            qFatal("first-run files");
        for (const QString &name : savedFiles)
            if (name != QLatin1String("18exp.dat"))
                data.put(QStringLiteral("Entries/") + name, "file " + name.toLatin1() + "\r\n\xE9\x00\x01 end");
    }
    QByteArray entry(const QString &name) const { return data.bytes(QStringLiteral("Entries/") + name); }
    TempDataFolder data;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A failed open yields a marker rather than empty bytes, so a missing copy can never equal
    // empty expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString &dir)
{
    // Hidden files are listed too, so a leftover temporary copy breaks the comparison.
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Record n (25 characters) of a settings file's bytes replaced by the text, padded.
QByteArray withRecord(QByteArray bytes, int n, const QByteArray &text)
{
    // Records are counted from 1: record 24 covers bytes 575 to 599. Shorter text is padded with
    // blanks to fill the record.
    bytes.replace((n - 1) * 25, 25, text.leftJustified(25, ' '));
    return bytes;
}

} // namespace

class RecordsArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void datesOfACopy_data();
    void datesOfACopy();
    void saveCopiesEveryFileByteForByte();
    void failedMainFileLeavesOldRecordsWhole();
    void missingMonthFileIsSkippedAndNamed();
    void entryChecks_data();
    void entryChecks();
    void showChecksTheDirectory();
    void lastFolder_data();
    void lastFolder();
};

void RecordsArchiveTest::datesOfACopy_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("yearText");
    // The day keeps its leading zero and the date text starts with three blanks; the year text is
    // the four digits alone.
    QTest::newRow("two-digit day") << QDate(2026, 3, 5) << QStringLiteral("   05 March, 2026") << QStringLiteral("2026");
    QTest::newRow("last day of year") << QDate(1999, 12, 31) << QStringLiteral("   31 December, 1999")
                                      << QStringLiteral("1999");
}

void RecordsArchiveTest::datesOfACopy()
{
    QFETCH(QDate, date);
    QFETCH(QString, dateText);
    QFETCH(QString, yearText);
    QCOMPARE(RecordsArchive::recordsDateText(date), dateText);
    QCOMPARE(RecordsArchive::recordsYearText(date), yearText);
}

void RecordsArchiveTest::saveCopiesEveryFileByteForByte()
{
    Period period;
    QTemporaryDir target;
    const QString dir = target.path() + QStringLiteral("/Records");
    // A false result means the directory was made, which lets checkEntry then find no problem with
    // it.
    QVERIFY(!RecordsArchive::createDirectory(dir));
    QCOMPARE(RecordsArchive::checkEntry(period.data.folder, dir + QStringLiteral("/"), true).problem,
             RecordsArchive::EntryProblem::None);

    const RecordsArchive::SaveOutcome outcome = RecordsArchive::saveRecords(
        period.data.folder, dir + QStringLiteral("/"), dir, QStringLiteral("1234.50"), QDate(2026, 3, 5));
    QVERIFY2(!outcome.failure, outcome.failure ? qPrintable(outcome.failure->message) : "");
    QVERIFY(outcome.skipped.isEmpty());

    // The allowance shown is stored first, so the copy carries it too.
    const QByteArray settings = period.entry(QStringLiteral("18exp.dat"));
    // Record 35 of the data folder's own settings holds the allowance text, padded to 25
    // characters.
    QCOMPARE(settings.mid(34 * 25, 25), QByteArray("1234.50").leftJustified(25, ' '));

    QCOMPARE(entriesOf(dir), sorted(savedFiles)); // nothing else, no temporary copies left
    for (const QString &name : savedFiles) {
        QByteArray expected = period.entry(name);
        if (name == QLatin1String("18exp.dat"))
            expected = withRecord(withRecord(expected, 24, "   05 March, 2026"), 25, "2026");
        QCOMPARE(readAll(dir + QLatin1Char('/') + name), expected);
    }
    // The directory is remembered without the slash that was typed, followed by CR LF, and
    // lastFolder reads it back.
    QCOMPARE(period.data.bytes(QStringLiteral("System/20exp.dat")), dir.toUtf8() + "\r\n");
    QCOMPARE(RecordsFolderFile::lastFolder(period.data.folder).value, dir);
}

void RecordsArchiveTest::failedMainFileLeavesOldRecordsWhole()
{
    Period period;
    QTemporaryDir target;
    for (const QString &name : savedFiles)
        QVERIFY(!FileBytes::replaceFile(target.path() + QLatin1Char('/') + name, "old " + name.toLatin1()));
    const QByteArray remembered = period.data.bytes(QStringLiteral("System/20exp.dat"));
    // The income file cannot be read: a folder stands in its place.
    QVERIFY(QFile::remove(period.data.folder.entries(QStringLiteral("17exp.dat"))));
    // A folder under the file's name makes reading fail while a path still exists there; a plainly
    // missing file is only skipped, as the next test shows.
    QVERIFY(QDir().mkdir(period.data.folder.entries(QStringLiteral("17exp.dat"))));

    const RecordsArchive::SaveOutcome outcome = RecordsArchive::saveRecords(
        period.data.folder, target.path(), target.path(), QStringLiteral("0.00"), QDate(2026, 3, 5));
    QVERIFY(outcome.failure);
    QVERIFY2(outcome.failure->message.contains(QLatin1String("17exp.dat")), qPrintable(outcome.failure->message));
    QVERIFY(!outcome.diskNotReady);

    // After the failure the target holds the same names and old bytes, and the remembered folder
    // stays as it was.
    QCOMPARE(entriesOf(target.path()), sorted(savedFiles));
    for (const QString &name : savedFiles)
        QCOMPARE(readAll(target.path() + QLatin1Char('/') + name), "old " + name.toLatin1());
    QCOMPARE(period.data.bytes(QStringLiteral("System/20exp.dat")), remembered);
}

void RecordsArchiveTest::missingMonthFileIsSkippedAndNamed()
{
    Period period;
    QVERIFY(QFile::remove(period.data.folder.entries(QStringLiteral("3exp.dat"))));
    QTemporaryDir target; // holding an older April from an earlier save
    QVERIFY(!FileBytes::replaceFile(target.path() + QStringLiteral("/3exp.dat"), "older April"));
    const RecordsArchive::SaveOutcome outcome = RecordsArchive::saveRecords(
        period.data.folder, target.path(), target.path(), QStringLiteral("0.00"), QDate(2026, 3, 5));
    QVERIFY(!outcome.failure);
    // The save still succeeds; the missing file is only reported in skipped.
    QCOMPARE(outcome.skipped.size(), 1);
    QVERIFY(outcome.skipped.first().contains(QLatin1String("3exp.dat")));
    QStringList expected = savedFiles;
    expected.removeOne(QStringLiteral("3exp.dat"));
    // The older 3exp.dat is gone as well, so the target holds no stale file beside the new ones.
    QCOMPARE(entriesOf(target.path()), sorted(expected));
}

// {data} is the data folder, {base} the folder holding it; HOME is {base} for "~".
void RecordsArchiveTest::entryChecks_data()
{
    using P = RecordsArchive::EntryProblem;
    QTest::addColumn<QString>("typed");
    QTest::addColumn<P>("problem");

    QTest::newRow("data folder") << QStringLiteral("{data}") << P::DataFolder;
    QTest::newRow("trailing slash") << QStringLiteral("{data}/") << P::DataFolder;
    QTest::newRow("doubled slashes") << QStringLiteral("{data}//Entries//") << P::DataFolder;
    QTest::newRow("folder inside") << QStringLiteral("{data}/Entries") << P::DataFolder;
    // Lying inside the data folder outranks Missing: such paths are refused even when they do not
    // exist yet.
    QTest::newRow("new folder inside") << QStringLiteral("{data}/Entries/new/deeper") << P::DataFolder;
    QTest::newRow("dot-dot back into it") << QStringLiteral("{base}/other/../data/System") << P::DataFolder;
    // Even through a folder that does not exist, the path still ends at the data folder and is
    // refused.
    QTest::newRow("dot-dot out of a new folder") << QStringLiteral("{base}/new/../data") << P::DataFolder;
    QTest::newRow("symbolic link to it") << QStringLiteral("{base}/link") << P::DataFolder;
    QTest::newRow("inside through a link") << QStringLiteral("{base}/link/Help") << P::DataFolder;
    QTest::newRow("dot-dot after a link into it") << QStringLiteral("{base}/entries-link/..") << P::DataFolder;
    QTest::newRow("dot-dot after a link elsewhere") << QStringLiteral("{base}/deep-link/../data") << P::None;
    QTest::newRow("home folder form") << QStringLiteral("~/data/Entries") << P::DataFolder;
    // The match is by whole folder names, not by text prefix, so data2 passes.
    QTest::newRow("sibling with the same prefix") << QStringLiteral("{data}2") << P::None;
    QTest::newRow("folder beside") << QStringLiteral("{base}/other") << P::None;
    QTest::newRow("home folder form beside") << QStringLiteral("~/other/") << P::None;
    QTest::newRow("dot-dot out of it") << QStringLiteral("{data}/../other") << P::None;
    QTest::newRow("missing") << QStringLiteral("{base}/new/Records") << P::Missing;
    QTest::newRow("a file") << QStringLiteral("{base}/plain.txt") << P::NotDirectory;
    QTest::newRow("relative") << QStringLiteral("Records") << P::NotAbsolute;
    QTest::newRow("empty") << QString() << P::NotAbsolute;
}

void RecordsArchiveTest::entryChecks()
{
    QFETCH(QString, typed);
    QFETCH(RecordsArchive::EntryProblem, problem);

    QTemporaryDir temp;
    const QString base = temp.path();
    QDir(base).mkpath(QStringLiteral("data/Entries"));
    QDir(base).mkpath(QStringLiteral("data/System"));
    QDir(base).mkpath(QStringLiteral("data/Help"));
    QDir(base).mkpath(QStringLiteral("data2"));
    QDir(base).mkpath(QStringLiteral("other"));
    QDir(base).mkpath(QStringLiteral("deep/inner"));
    // Symbolic links must be creatable here, since the link rows depend on them.
    QVERIFY(QFile::link(base + QStringLiteral("/data"), base + QStringLiteral("/link")));
    // deep-link/.. is deep/, so deep-link/../data does not exist: resolved as the disk does,
    // not as written. Written cleaning would give {base}/data.
    QVERIFY(QFile::link(base + QStringLiteral("/deep/inner"), base + QStringLiteral("/deep-link")));
    // deep/data exists, so the deep-link row reaches a real folder beside the data folder and
    // gives None rather than Missing.
    QDir(base).mkpath(QStringLiteral("deep/data"));
    QVERIFY(QFile::link(base + QStringLiteral("/data/Entries"), base + QStringLiteral("/entries-link")));
    QVERIFY(!FileBytes::replaceFile(base + QStringLiteral("/plain.txt"), "x"));

    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at base so "~/data" and "~/other" expand inside the temporary folder.
    qputenv("HOME", base.toUtf8());
    const DataFolder folder(base + QStringLiteral("/data"));
    typed.replace(QStringLiteral("{data}"), base + QStringLiteral("/data"));
    typed.replace(QStringLiteral("{base}"), base);
    const RecordsArchive::EntryCheck check = RecordsArchive::checkEntry(folder, typed, true);
    // HOME is restored before the comparison, because a failing QCOMPARE returns at once and would
    // leave HOME changed for later tests.
    qputenv("HOME", oldHome);
    QCOMPARE(check.problem, problem);
}

void RecordsArchiveTest::showChecksTheDirectory()
{
    Period period;
    QTemporaryDir target;
    QVERIFY(!RecordsArchive::saveRecords(period.data.folder, target.path(), target.path(), QStringLiteral("0.00"),
                                         QDate(2026, 3, 5))
                 .failure);
    // The view reads the date text from the saved settings and reports the directory in canonical
    // form, without the slash that was passed.
    const StoreResult<RecordsView> view = RecordsView::open(period.data.folder, target.path() + QStringLiteral("/"));
    QVERIFY(view.ok());
    QCOMPARE(view.value.dateText, QStringLiteral("   05 March, 2026"));
    QCOMPARE(view.value.directory, QFileInfo(target.path()).canonicalFilePath());

    QTemporaryDir empty;
    const StoreResult<RecordsView> none = RecordsView::open(period.data.folder, empty.path());
    QVERIFY(!none.ok());
    // An empty directory is refused with a message naming these five files in this order, not
    // every name in savedFiles.
    QCOMPARE(none.error->message,
             QStringLiteral("No saved Records were found in %1 (missing: 18exp.dat, 12exp.dat, 13exp.dat, "
                            "17exp.dat, 16exp.dat).")
                 .arg(QFileInfo(empty.path()).canonicalFilePath()));
    QVERIFY(entriesOf(empty.path()).isEmpty()); // looking writes nothing

    QCOMPARE(RecordsView::open(period.data.folder, empty.path() + QStringLiteral("/gone")).error->message,
             QStringLiteral("Directory does not exist!"));
    // The data folder's own root is refused as a Records directory.
    QCOMPARE(RecordsView::open(period.data.folder, period.data.folder.root()).error->message,
             QStringLiteral("The Quorvale directory is not allowed!"));
}

void RecordsArchiveTest::lastFolder_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("offered");
    // The stored line is offered without its CR LF.
    QTest::newRow("remembered") << true << QByteArray("/media/stick/QV\r\n") << QStringLiteral("/media/stick/QV");
    // An empty line counts as no folder and the default is offered, the same as when the file is
    // absent.
    QTest::newRow("empty line") << true << QByteArray("\r\n") << FirstRun::defaultRecordsFolder();
    QTest::newRow("missing") << false << QByteArray() << FirstRun::defaultRecordsFolder();
}

void RecordsArchiveTest::lastFolder()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, offered);
    TempDataFolder data;
    if (present)
        data.put(QStringLiteral("System/20exp.dat"), bytes);
    QCOMPARE(RecordsFolderFile::lastFolder(data.folder).value, offered);
}

QTEST_GUILESS_MAIN(RecordsArchiveTest)
#include "RecordsArchiveTest.moc"
