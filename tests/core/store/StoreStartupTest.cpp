/*
 * Checks how the store's start-up judges data files and tidies the data folder. A data-driven
 * table gives DamagedFiles::damage raw bytes for each file name. It expects an empty string for a
 * sound file, or else the exact reason text. The other cases build a real folder with
 * TempDataFolder, let FirstRun::ensureFiles create sound files, overwrite some of them and run
 * StoreStartup::run for a fixed date. They then check the damage messages, the dated copies set
 * aside and the leftovers removed. The last case writes a journal with
 * StoreTransaction::encodeJournal and checks that start-up replays it rather than deleting it.
 */
#include "TempDataFolder.h"

#include "core/store/DamagedFiles.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FirstRun.h"
#include "core/store/StoreStartup.h"
#include "core/store/StoreTransaction.h"

#include <QTest>

class StoreStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedFilesAreRecognised_data();
    void damagedFilesAreRecognised();
    void firstRunFilesAreSound();
    void damagedFileIsNamedAndCopiedAside();
    void emptyMonthFileIsDamagedOnlyOnceItsMonthIsOpen_data();
    void emptyMonthFileIsDamagedOnlyOnceItsMonthIsOpen();
    void leftoverTemporariesAreRemoved();
};

// Builds a settings file of 35 fixed 25-byte records, 875 bytes in all: records 1 to 34 hold "0"
// and record 35 holds "0.00", each padded with spaces. The 1-based record is then overwritten by
// the text padded to 25 bytes; record 22, for example, starts at byte 21 * 25 = 525.
static QByteArray settingsWith(int record, const QByteArray &text)
{
    QByteArray bytes = QByteArray("0").leftJustified(25, ' ').repeated(34) + QByteArray("0.00").leftJustified(25, ' ');
    bytes.replace((record - 1) * 25, 25, text.leftJustified(25, ' '));
    return bytes;
}

void StoreStartupTest::damagedFilesAreRecognised_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("damage"); // empty: sound

    // Month files are whole 1980-byte records. The garbage pattern is 15 bytes, so 132 repeats
    // fill exactly one record and only the content is wrong, not the size.
    const QByteArray record(1980, ' ');
    const QByteArray garbage("\x13\x02\xff\x7f\x05 rubbish \x01\x10", 15);
    QTest::newRow("month: empty (not opened)") << "3exp.dat" << QByteArray() << "";
    // Two records plus three bytes is 2 * 1980 + 3 = 3963 bytes, the size the message must name.
    QTest::newRow("month: cut inside a record") << "3exp.dat" << record.repeated(2) + "abc"
                                                << "its size of 3963 bytes is not a whole number of 1980-byte records";
    QTest::newRow("month: garbage") << "3exp.dat" << garbage.repeated(132)
                                    << "it holds control characters where text belongs";
    QTest::newRow("month: NUL") << "11exp.dat" << QByteArray(1980, '\0') << "it holds NUL bytes where text belongs";
    // A month file holds at most 50 records, so 51 whole records are too many even though the size
    // divides evenly. The template 21exp.dat, unlike an unopened month, must hold all 50, so an
    // empty template is damaged too.
    QTest::newRow("month: a record too many") << "0exp.dat" << record.repeated(51) << "it holds 51 of its 50 records";
    QTest::newRow("template: truncated") << "21exp.dat" << record.repeated(49) << "it holds 49 of its 50 records";
    QTest::newRow("template: empty") << "21exp.dat" << QByteArray() << "it holds 0 of its 50 records";

    // The monthly budget file is 601 records of three 10-byte fields, 18030 bytes. Cutting 30
    // bytes drops one record, and adding one byte breaks the record size (18031).
    const QByteArray budgets = QByteArray("0").leftJustified(10, ' ').repeated(3 * 601);
    QTest::newRow("monthly budget: sound") << "16exp.dat" << budgets << "";
    QTest::newRow("monthly budget: empty") << "16exp.dat" << QByteArray() << "it holds 0 of its 601 records";
    QTest::newRow("monthly budget: truncated") << "16exp.dat" << budgets.chopped(30) << "it holds 600 of its 601 records";
    QTest::newRow("monthly budget: wrong record size") << "16exp.dat" << budgets + " "
                                                       << "its size of 18031 bytes is not a whole number of 30-byte records";
    // Byte 120 is the first field of the fifth record (120 / 30 = 4, counted from zero), hence
    // "record 5"; the message shows the field trimmed.
    QTest::newRow("monthly budget: garbage amount")
        << "16exp.dat" << QByteArray(budgets).replace(120, 10, "12abc     ")
        << "record 5 holds \"12abc\" where an amount belongs";
    // Every form the program writes or an older file may hold is an amount; nothing else.
    const struct { const char *field; bool sound; } amounts[] = {
        {"  150.5   ", true}, {"-.5       ", true}, {"+3.       ", true}, {" 1.5D2    ", true}, {"2e-3      ", true},
        {"          ", true}, {".         ", false}, {"1E        ", false}, {"1 2       ", false}, {"--1       ", false},
        {"1E10      ", false}, {"5\t        ", false},
    };
    // Each field is already 10 bytes and goes into record 5. Sound fields must leave the file
    // sound, and the others must name their trimmed text. A blank field counts as an amount, and
    // so do E and D exponents. A bare dot, an exponent without digits, inner spaces, a doubled
    // sign, a tab and "1E10" do not.
    for (const auto &amount : amounts)
        QTest::addRow("monthly budget: amount \"%s\"", amount.field)
            << "16exp.dat" << QByteArray(budgets).replace(120, 10, amount.field)
            << (amount.sound ? QString()
                             : QStringLiteral("record 5 holds \"%1\" where an amount belongs")
                                   .arg(QString::fromLatin1(amount.field).trimmed()));
    // Byte 0x80 is the euro sign in Windows-1252, and the message must decode it that way.
    QTest::newRow("monthly budget: a Windows-1252 letter, shown as such")
        << "16exp.dat" << QByteArray(budgets).replace(120, 10, "12\x80       ")
        << QStringLiteral("record 5 holds \"12\u20AC\" where an amount belongs");
    QTest::newRow("monthly budget: NUL") << "16exp.dat" << QByteArray(budgets).replace(40, 3, QByteArray(3, '\0'))
                                         << "it holds NUL bytes where text belongs";

    // As the messages below name them, record 22 is the latest month and record 21 the period's
    // start month. Record 35 is the monthly allowance, which may be blank but not "1E99" or
    // garbage.
    QTest::newRow("settings: sound") << "18exp.dat" << settingsWith(22, " 5") << "";
    QTest::newRow("settings: empty") << "18exp.dat" << QByteArray() << "it holds 0 of its 35 settings records";
    // 20 records of 25 bytes is 500 bytes, short of the 35 records needed.
    QTest::newRow("settings: truncated") << "18exp.dat" << settingsWith(1, "0").left(20 * 25)
                                         << "it holds 20 of its 35 settings records";
    // 876 = 875 + 1, one byte beyond whole records.
    QTest::newRow("settings: wrong record size") << "18exp.dat" << settingsWith(1, "0") + "x"
                                                 << "its size of 876 bytes is not a whole number of 25-byte records";
    QTest::newRow("settings: blank latest month") << "18exp.dat" << settingsWith(22, "") << "the latest month is not a month";
    QTest::newRow("settings: latest month 13") << "18exp.dat" << settingsWith(22, " 13") << "the latest month is not a month";
    // A record of 25 NUL bytes reports NUL bytes rather than a bad month, so the NUL message wins
    // over the month check.
    QTest::newRow("settings: NUL latest month") << "18exp.dat" << settingsWith(22, QByteArray(25, '\0'))
                                                << "it holds NUL bytes where text belongs";
    QTest::newRow("settings: start month 1.5") << "18exp.dat" << settingsWith(21, "1.5")
                                               << "the period's start month is not a month";
    QTest::newRow("settings: blank allowance, as a cleared income sheet stores it") << "18exp.dat" << settingsWith(35, "") << "";
    QTest::newRow("settings: allowance 1E99") << "18exp.dat" << settingsWith(35, "1E99")
                                              << "the monthly allowance is not an amount";
    QTest::newRow("settings: allowance garbage") << "18exp.dat" << settingsWith(35, "\xa4\xa4 lots")
                                                 << "the monthly allowance is not an amount";
    QTest::newRow("settings: month ratio not a number") << "18exp.dat" << settingsWith(4, "0.1x")
                                                        << "settings record 4 is not a number";

    // The text files expected to be sound end in "\r\n", while the cut-off ones stop before it; an
    // empty text file is damaged.
    QTest::newRow("category file: empty") << "12exp.dat" << QByteArray() << "it is empty";
    QTest::newRow("category file: cut off") << "12exp.dat" << QByteArray("\t\r\t\r\t") << "it is cut off before its end";
    QTest::newRow("category file: NUL") << "13exp.dat" << QByteArray("\t\0\0\r\n", 5) << "it holds NUL bytes where text belongs";
    QTest::newRow("category file: garbage") << "13exp.dat" << garbage + "\r\n" << "it holds control characters where text belongs";
    QTest::newRow("income file: empty") << "17exp.dat" << QByteArray() << "it is empty";
    QTest::newRow("income file: sound") << "17exp.dat" << QByteArray("\t\r\t\r\n") << "";
    QTest::newRow("password file: NUL") << "19exp.dat" << QByteArray("\0\0\r\n", 4) << "it holds NUL bytes where text belongs";
    QTest::newRow("password file: cut off") << "19exp.dat" << QByteArray("$argon2id$v=19$m=6553") << "it is cut off before its end";
    QTest::newRow("records folder file: empty") << "20exp.dat" << QByteArray() << "it is empty";
    // The notes file 15exp.dat is not judged: NUL and control bytes still count as sound.
    QTest::newRow("notes are the user's") << "15exp.dat" << QByteArray("\0\x01", 2) << "";
}

void StoreStartupTest::damagedFilesAreRecognised()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, damage);
    // The file name picks the rules, so the same bytes can be sound for one file and damaged for
    // another.
    QCOMPARE(DamagedFiles::damage(file, bytes), damage);
}

void StoreStartupTest::firstRunFilesAreSound()
{
    TempDataFolder data;
    // ensureFiles returns an empty failure on success, so the negation asserts that it worked.
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    const StoreStartup::Report report = StoreStartup::run(data.folder, QDate(2026, 12, 13));
    QVERIFY(!report.failure);
    QCOMPARE(report.damaged, QStringList());
    QCOMPARE(report.removed, QStringList());
}

void StoreStartupTest::damagedFileIsNamedAndCopiedAside()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    const QByteArray blank = settingsWith(22, "");
    data.put(QStringLiteral("Entries/18exp.dat"), blank);
    // 500 NUL bytes are both the wrong size and NUL text. The expected message names the size, so
    // the size check comes first.
    data.put(QStringLiteral("Entries/7exp.dat"), QByteArray(500, '\0'));
    const QDate today(2026, 12, 13);

    const QStringList messages = StoreStartup::run(data.folder, today).damaged;
    // Each message names the full path, plus a copy beside it named with ".damaged-" and the run's
    // date in ISO form.
    QCOMPARE(messages, QStringList({
        QStringLiteral("The file %1 is damaged: its size of 500 bytes is not a whole number of 1980-byte records. "
                       "A copy of it as it was is kept as %1.damaged-2026-12-13.")
            .arg(data.folder.entries(QStringLiteral("7exp.dat"))),
        QStringLiteral("The file %1 is damaged: the latest month is not a month. "
                       "A copy of it as it was is kept as %1.damaged-2026-12-13.")
            .arg(data.folder.entries(QStringLiteral("18exp.dat"))),
    }));
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat.damaged-2026-12-13")), blank);
    QCOMPARE(data.bytes(QStringLiteral("Entries/7exp.dat.damaged-2026-12-13")), QByteArray(500, '\0'));

    // The same damage found again keeps the one copy; other damage on the same day gets its own.
    QCOMPARE(StoreStartup::run(data.folder, today).damaged.size(), 2);
    // A second run on the same damage must not make a "-2" copy. Changing the damage on the same
    // day must make one, and must leave the first copy as it was.
    QVERIFY(!data.exists(QStringLiteral("Entries/18exp.dat.damaged-2026-12-13-2")));
    data.put(QStringLiteral("Entries/18exp.dat"), settingsWith(22, " 99"));
    StoreStartup::run(data.folder, today);
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat.damaged-2026-12-13-2")), settingsWith(22, " 99"));
    QCOMPARE(data.bytes(QStringLiteral("Entries/18exp.dat.damaged-2026-12-13")), blank);
    // The copies themselves are no data files: no message about them.
    QCOMPARE(StoreStartup::run(data.folder, today).damaged.size(), 2);
}

// A period that began in March (2) and has reached May (latest month 5) has opened the
// files of March, April and May; the others are empty by rights.
void StoreStartupTest::emptyMonthFileIsDamagedOnlyOnceItsMonthIsOpen_data()
{
    QTest::addColumn<QByteArray>("latestMonth");
    QTest::addColumn<int>("emptied");
    QTest::addColumn<bool>("damaged");
    // Start month " 2" and latest month " 5" open files 2, 3 and 4, since month files count from
    // 0. Emptying file 4 or 2 is damage, emptying file 1 or 5 is not, and with latest month "0" no
    // file is open.
    QTest::newRow("the latest month") << QByteArray(" 5") << 4 << true;
    QTest::newRow("the start month") << QByteArray(" 5") << 2 << true;
    QTest::newRow("before the start") << QByteArray(" 5") << 1 << false;
    QTest::newRow("after the latest month") << QByteArray(" 5") << 5 << false;
    QTest::newRow("no period running") << QByteArray("0") << 2 << false;
}

void StoreStartupTest::emptyMonthFileIsDamagedOnlyOnceItsMonthIsOpen()
{
    QFETCH(QByteArray, latestMonth);
    QFETCH(int, emptied);
    QFETCH(bool, damaged);
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    QByteArray settings = settingsWith(22, latestMonth);
    // Record 21, the start month, begins at byte 20 * 25 = 500.
    settings.replace(20 * 25, 25, QByteArray(" 2").leftJustified(25, ' '));
    data.put(QStringLiteral("Entries/18exp.dat"), settings);
    // The freshly made template 21exp.dat serves as the contents of an opened month.
    const QByteArray opened = data.bytes(QStringLiteral("System/21exp.dat"));
    // Files 2 to 4 get the template, except the emptied one and except when no period runs. All
    // other files stay empty, so only the emptied file can be reported.
    for (int m = 0; m <= 11; ++m)
        data.put(QStringLiteral("Entries/%1exp.dat").arg(m),
                 m >= 2 && m <= 4 && m != emptied && latestMonth != "0" ? opened : QByteArray());

    const QStringList messages = StoreStartup::run(data.folder, QDate(2026, 5, 20)).damaged;
    const QString path = data.folder.entries(QStringLiteral("%1exp.dat").arg(emptied));
    if (damaged)
        QCOMPARE(messages, QStringList(QStringLiteral("The file %1 is damaged: it is empty, though the budget period has "
                                                      "opened its month. A copy of it as it was is kept as "
                                                      "%1.damaged-2026-05-20.").arg(path)));
    else
        QCOMPARE(messages, QStringList());
}

void StoreStartupTest::leftoverTemporariesAreRemoved()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    // The leftovers are data or journal files with a six-character suffix and the write-check
    // files, in Entries or at the top of the folder.
    const QStringList leftovers{QStringLiteral("Entries/12exp.dat.aB3dE9"), QStringLiteral("Entries/16exp.dat.Q1w2E3"),
                                QStringLiteral("System/journal.dat.zzzzzz"), QStringLiteral("Entries/.quorvale-write-check"),
                                QStringLiteral(".quorvale-write-check.Ab12Cd")};
    // Kept are a live data file, a suffixed file whose base is not a .dat, a dated damage copy,
    // and a .dat with only a three-character suffix.
    const QStringList kept{QStringLiteral("Entries/15exp.dat"), QStringLiteral("Entries/notes.txt.aB3dE9"),
                           QStringLiteral("Entries/12exp.dat.damaged-2026-12-13"), QStringLiteral("Entries/12exp.dat.abc")};
    for (const QString &name : leftovers + kept)
        data.put(name, "x");
    QStringList expected;
    for (const QString &name : leftovers)
        expected << data.folder.path(name);
    // The result is full paths in no order the test relies on, so both lists are sorted before
    // comparing.
    QStringList removed = StoreStartup::removeLeftoverTemporaries(data.folder);
    removed.sort();
    expected.sort();
    QCOMPARE(removed, expected);
    for (const QString &name : kept)
        QVERIFY2(data.exists(name), qPrintable(name));
    // A journal of a change that was under way is replayed, not removed as a leftover
    // (once the first start's own journal has gone).
    DiskFlusher::waitIdle();
    // The journal names 14exp.dat by a relative path with the bytes to put there. Start-up must
    // write them and report no failure.
    data.put(QStringLiteral("System/journal.dat"),
             StoreTransaction::encodeJournal({{QStringLiteral("Entries/14exp.dat"), "replayed"}}));
    QVERIFY(!StoreStartup::run(data.folder, QDate(2026, 12, 13)).failure);
    QCOMPARE(data.bytes(QStringLiteral("Entries/14exp.dat")), QByteArray("replayed"));
}

QTEST_GUILESS_MAIN(StoreStartupTest)
#include "StoreStartupTest.moc"
