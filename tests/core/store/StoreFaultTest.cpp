// Every writer of the store against a disk that refuses, fills up or breaks off: the
// old bytes stay, the reason reaches the caller, and no temporary file is left over.
#include "FaultyFileAccess.h"
#include "StoredBytes.h"
#include "TempDataFolder.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FileBytes.h"
#include "core/store/FirstRun.h"
#include "core/store/LineFile.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/PeriodFiles.h"
#include "core/store/SettingsFile.h"
#include "core/planning/BudgetChange.h"
#include "core/store/StoreStartup.h"

#include <QDirIterator>
#include <QMap>
#include <QTest>

#include <functional>
#include <signal.h>
#include <sys/resource.h>

using Writer = std::function<StoreFailure(const DataFolder &)>;
// Registering the writer type lets QTest::addColumn and QFETCH carry a std::function through data
// rows, so each row can hold a store operation to run later.
Q_DECLARE_METATYPE(Writer)

namespace {


// A folder as the program leaves it after some use: a period started in March, names,
// a month with items. Made once, copied into each case's folder.
void fillFolder(const TempDataFolder &data)
{
    // Built once per test run in its own throwaway folder. If a QVERIFY below fails, it returns
    // before the snapshot, so the map stays empty and the next call tries again.
    static QMap<QString, QByteArray> filled;
    if (filled.isEmpty()) {
        TempDataFolder first;
        const DataFolder &folder = first.folder;
        QVERIFY(!FirstRun::ensureFiles(folder));
        QVERIFY(!CategoryFile(folder.entries(QStringLiteral("12exp.dat")))
                     .saveCategoryText(QStringLiteral("Rent\t800.00\rFood\t150.00")));
        // Starts the period at month index 2 with one budget per named category, in the order of
        // the category text above.
        QVERIFY(!ExpensePeriod::initiate(folder, 2, {QStringLiteral("800.00"), QStringLiteral("150.00")}));
        // Month 2, category 2 (Food): items of 3.50 and 1.20, totalling 4.70, the same figures the
        // "storing a month" row saves again.
        QVERIFY(!MonthExpenseFiles(folder).writeMonthRecord(2, 2, QStringLiteral("Bread\t3.50\rMilk\t1.20")));
        // Keyed by path within the folder, with each file's whole contents, so the copy below
        // recreates every file exactly.
        filled = StoredBytes::snapshot(folder.root());
    }
    for (auto it = filled.cbegin(); it != filled.cend(); ++it)
        data.put(it.key(), it.value());
}

} // namespace

// QTest runs each private slot as a case; a slot ending in _data supplies the rows that the slot
// of the same name reads with QFETCH.
class StoreFaultTest : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsOldBytes_data();
    void failedWriteKeepsOldBytes();
    void writesWithRoomSucceed();
    void realFileSizeLimitKeepsOldBytes();
    void sessionOnAFillingDisk_data();
    void sessionOnAFillingDisk();
    void failedReadIsAnError_data();
    void failedReadIsAnError();
};

// One row per store operation. Each lambda runs a single write on the prepared folder and returns
// its failure, empty on success.
void StoreFaultTest::failedWriteKeepsOldBytes_data()
{
    QTest::addColumn<Writer>("writer");
    const QString category = QStringLiteral("Rent\t900.00\rFood\t150.00\rCar\t75.00");
    QTest::newRow("replaceFile") << Writer([](const DataFolder &f) {
        // At 141 bytes the new contents outgrow both the 20 bytes of room and the 7 bytes before a
        // break, so those faults strike partway through the write.
        return FileBytes::replaceFile(f.entries(QStringLiteral("14exp.dat")), QByteArray(141, 'x'));
    });
    QTest::newRow("line file") << Writer([](const DataFolder &f) {
        return LineFile::writeLineFile(f.system(QStringLiteral("20exp.dat")), QStringLiteral("/media/stick/records"));
    });
    QTest::newRow("category file") << Writer([category](const DataFolder &f) {
        return CategoryFile(f.entries(QStringLiteral("12exp.dat"))).saveCategoryText(category);
    });
    QTest::newRow("setting") << Writer([](const DataFolder &f) {
        return SettingsFile::inEntries(f).writeSetting(SettingRecord::allowance, QStringLiteral("2500.00"));
    });
    QTest::newRow("settings reset") << Writer([](const DataFolder &f) {
        return SettingsFile::inEntries(f).resetPeriod();
    });
    QTest::newRow("monthly budget reset") << Writer([](const DataFolder &f) {
        return MonthlyBudgetFile::inEntries(f).reset();
    });
    QTest::newRow("budget change") << Writer([](const DataFolder &f) {
        // Changes category 1 from 800.00 to 900.00 from month 3 on; only the failure part of the
        // result is tested.
        return BudgetChange::changeMonths(MonthlyBudgetFile::inEntries(f), 1, QStringLiteral("900.00"),
                                          QStringLiteral("800.00"), 3)
            .error;
    });
    QTest::newRow("month record") << Writer([](const DataFolder &f) {
        return MonthExpenseFiles(f).writeMonthRecord(2, 2, QStringLiteral("Bread\t3.50"));
    });
    QTest::newRow("month from template") << Writer([](const DataFolder &f) {
        return MonthExpenseFiles(f).openMonthFile(2);
    });
    QTest::newRow("initiation") << Writer([](const DataFolder &f) {
        return ExpensePeriod::initiate(f, 3, {QStringLiteral("10.00")});
    });
    QTest::newRow("next month") << Writer([](const DataFolder &f) {
        return ExpensePeriod::openNextMonth(f, 3);
    });
    QTest::newRow("noting an entry") << Writer([](const DataFolder &f) {
        return ExpensePeriod::noteEntry(f, 3);
    });
    QTest::newRow("storing a month") << Writer([](const DataFolder &f) {
        // The balance is the assigned 150 minus the 4.70 spent, which is 145.30, matching the
        // items 3.50 + 1.20.
        ExpensePeriod::StoredMonth month;
        month.category = 2;
        month.monthIndex = 2;
        month.monthBudget = QStringLiteral("150.00");
        month.expenditure = 4.70;
        month.balance = 145.30;
        month.assigned = 150;
        month.gridText = QStringLiteral("Bread\t3.50\rMilk\t1.20");
        return ExpensePeriod::saveMonth(f, month);
    });
    QTest::newRow("new budget period") << Writer([](const DataFolder &f) {
        return PeriodFiles::resetPeriodFiles(f);
    });
}

void StoreFaultTest::failedWriteKeepsOldBytes()
{
    QFETCH(Writer, writer);
    // Each fault gives a case name, a way to arm the disk, and the text the failure message must
    // end with. Only the ending is compared, because the start of the message differs from writer
    // to writer.
    const struct
    {
        const char *name;
        std::function<void(FaultyFileAccess &)> arm;
        QString reason;
    } faults[] = {
        {"refused", [](FaultyFileAccess &d) { d.refuse(QStringLiteral("exp.dat"), FaultyFileAccess::Refusal::Write); },
         QStringLiteral("permission was denied.")},
        {"disk full at once", [](FaultyFileAccess &d) { d.setRoom(0); }, QStringLiteral("the disk is full.")},
        {"disk full after 20 bytes", [](FaultyFileAccess &d) { d.setRoom(20); }, QStringLiteral("the disk is full.")},
        {"broken after 7 bytes", [](FaultyFileAccess &d) { d.breakWritesAfter(7); },
         QStringLiteral("the disk reported an input/output error.")},
        {"sync fails", [](FaultyFileAccess &d) { d.failSync(); },
         QStringLiteral("the disk reported an input/output error.")},
    };
    for (const auto &fault : faults) {
        // A fresh copy for each fault, so bytes left by one fault cannot hide or cause a change
        // seen under the next.
        TempDataFolder data;
        fillFolder(data);
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(data.folder.root());
        StoreFailure error;
        {
            FaultyFileAccess disk;
            fault.arm(disk);
            error = writer(data.folder);
        }
        QVERIFY2(error, fault.name);
        QVERIFY2(error->message.endsWith(fault.reason), qPrintable(error->message));
        const QMap<QString, QByteArray> after = StoredBytes::snapshot(data.folder.root());
        // Equal key lists mean no file was added or removed, such as a half-written replacement.
        QCOMPARE(after.keys(), before.keys()); // no temporary left
        // Every old file must still hold exactly its old bytes, not merely still exist.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(QStringLiteral("%1 changed (%2)").arg(it.key(), QLatin1String(fault.name))));
    }
}

void StoreFaultTest::writesWithRoomSucceed()
{
    // The same disk with room enough: the faults above come from the disk, not the writers.
    TempDataFolder data;
    fillFolder(data);
    FaultyFileAccess disk;
    // 1 << 20 is 1,048,576 bytes, far more than these two steps write.
    disk.setRoom(1 << 20);
    QVERIFY(!ExpensePeriod::openNextMonth(data.folder, 3));
    // Opening after month 3 creates the month file as an exact copy of the first-run template.
    QCOMPARE(data.bytes(QStringLiteral("Entries/3exp.dat")), FirstRun::monthTemplate());
    // A nonzero count shows the writes passed through the faulty disk, so the success is not down
    // to bypassing it.
    QVERIFY(disk.writes() > 0);
    QVERIFY(!ExpensePeriod::noteEntry(data.folder, 3));
    const SettingsFile settings = SettingsFile::inEntries(data.folder);
    // After opening from month 3 the latest month reads " 4", stored padded to a 25-character
    // field.
    QCOMPARE(settings.readSetting(SettingRecord::latestMonth).value, QStringLiteral(" 4").leftJustified(25, QLatin1Char(' ')));
    QCOMPARE(settings.readSetting(SettingRecord::entriesMade).value.trimmed(), QStringLiteral("1"));
}

void StoreFaultTest::realFileSizeLimitKeepsOldBytes()
{
    // A real device that takes no more bytes: the process's file size limit. A buffered
    // write would take the 141 bytes into memory and lose them at the final flush.
    TempDataFolder data;
    data.put(QStringLiteral("Entries/12exp.dat"), QByteArray(100, 'o'));
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of the signal
    // ending the test process.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 120 bytes lets the old 100-byte file stand but stops the new 141 bytes after 120 of them.
    small.rlim_cur = 120;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const StoreFailure error = FileBytes::replaceFile(data.folder.entries(QStringLiteral("12exp.dat")), QByteArray(141, 'n'));
    // The limit and the handler are restored before any check, since a failing QVERIFY returns at
    // once and would leave later tests under the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    QVERIFY(error);
    QVERIFY2(error->message.endsWith(QStringLiteral("the file has grown beyond what the disk allows.")),
             qPrintable(error->message));
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")), QByteArray(100, 'o'));
    // The old file alone remains in Entries, so the failed replacement left no temporary beside
    // it.
    QCOMPARE(QDir(data.folder.path(QStringLiteral("Entries"))).entryList(QDir::Files), QStringList{QStringLiteral("12exp.dat")});
}

void StoreFaultTest::sessionOnAFillingDisk_data()
{
    QTest::addColumn<qint64>("room"); // bytes the disk takes before it is full
    // The values run from nothing at all to more than the whole session writes. The check below
    // expects failures only under 400000.
    for (qint64 room : {0, 60, 5000, 20000, 120000, 200000, 260000, 400000, 800000})
        QTest::addRow("%lld bytes", room) << room;
}

void StoreFaultTest::sessionOnAFillingDisk()
{
    // A user's way through the store from the first start to a new period, on a disk
    // that fills up somewhere on the way: each step either completes or changes no file
    // and says the disk is full, and what is left on the disk reads as sound at the next start.
    QFETCH(qint64, room);
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    // Builds month index 4 of a category with a 150 budget; for a total of 4.70 the balance is
    // 145.30.
    const auto month = [](int category, const QString &items, double total) {
        ExpensePeriod::StoredMonth stored;
        stored.category = category;
        stored.monthIndex = 4;
        stored.monthBudget = QStringLiteral("150.00");
        stored.expenditure = total;
        stored.assigned = 150;
        stored.balance = 150 - total;
        stored.gridText = items;
        return stored;
    };
    // The order matters: each step works on files the earlier ones made, from the first start to
    // the budget change from month 5 and a new period.
    const QList<std::function<StoreFailure()>> steps{
        [&] { return FirstRun::ensureFiles(folder); },
        [&] { return CategoryFile(folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t800.00\rFood\t150.00")); },
        [&] { return ExpensePeriod::initiate(folder, 4, {QStringLiteral("800.00"), QStringLiteral("150.00")}); },
        [&] { return ExpensePeriod::saveMonth(folder, month(2, QStringLiteral("Bread\t3.50\rMilk\t1.20"), 4.70)); },
        [&] { return BudgetChange::apply(folder, 2, QStringLiteral("175.00"), QStringLiteral("150.00"), 5,
                                         QStringLiteral("Rent\t800.00\rFood\t175.00")).error; },
        [&] { return ExpensePeriod::openNextMonth(folder, 5); },
        [&] { return SettingsFile::inEntries(folder).writeSetting(SettingRecord::allowance, QStringLiteral("2500.00")); },
        [&] { return PeriodFiles::resetPeriodFiles(folder); },
    };
    FaultyFileAccess disk;
    disk.setRoom(room);
    int failed = 0;
    // A failed step does not stop the session, so the later steps also meet the full disk and must
    // each fail without changing anything.
    for (int i = 0; i < steps.size(); ++i) {
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(folder.root());
        const StoreFailure error = steps[i]();
        if (!error)
            continue;
        ++failed;
        QVERIFY2(error->message.endsWith(QStringLiteral("the disk is full.")), qPrintable(error->message));
        if (i == 0)
            break; // a first start that could not make its files goes no further
        // Comparing whole snapshots catches both changed bytes and files added or left behind.
        QVERIFY2(StoredBytes::snapshot(folder.root()) == before, qPrintable(QStringLiteral("step %1 changed files").arg(i)));
    }
    if (room < 400000)
        QVERIFY(failed > 0); // the disk did fill up on the way
    // The faulty disk is still in scope here, so file access is reset by hand before the startup
    // reads the folder.
    FileAccess::install(nullptr);
    // A fixed date keeps the startup's outcome the same from run to run.
    const StoreStartup::Report report = StoreStartup::run(folder, QDate(2026, 12, 13));
    QVERIFY(!report.failure);
    // Any files the startup finds damaged are joined into the failure message.
    QVERIFY2(report.damaged.isEmpty(), qPrintable(report.damaged.join(QLatin1Char('\n'))));
}

void StoreFaultTest::failedReadIsAnError_data()
{
    QTest::addColumn<bool>("shortRead"); // otherwise the open is refused
    QTest::newRow("read ends early") << true;
    QTest::newRow("open refused") << false;
}

void StoreFaultTest::failedReadIsAnError()
{
    QFETCH(bool, shortRead);
    TempDataFolder data;
    fillFolder(data);
    FaultyFileAccess disk;
    // Both faults are set before any read, and every read below must report them rather than
    // return partial data.
    if (shortRead)
        disk.shortReads();
    else
        disk.refuse(QStringLiteral("exp.dat"), FaultyFileAccess::Refusal::Read);

    const StoreResult<GridText::Rows> names =
        CategoryFile(data.folder.entries(QStringLiteral("12exp.dat"))).loadCategoryRows(data.folder);
    // On a failed load no rows come back, not even those read before the failure, and the error's
    // kind is Failed.
    QVERIFY(!names.ok());
    QVERIFY(names.value.isEmpty());
    QCOMPARE(names.error->kind, StoreError::Kind::Failed);
    // Records that lie beyond the half a short read gives.
    QVERIFY(!LineFile::readLines(data.folder.entries(QStringLiteral("12exp.dat"))).ok());
    // Category 50 in month 2 and category 50 in month 12 sit near the ends of their files, so they
    // lie past what a short read returns.
    QVERIFY(!MonthExpenseFiles(data.folder).readMonthRecord(2, 50).ok());
    QVERIFY(!MonthlyBudgetFile::inEntries(data.folder).read(50, 12).ok());
    QVERIFY(!SettingsFile::inEntries(data.folder).settingValue(SettingRecord::latestMonth).ok());
}

// Runs the cases under a QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(StoreFaultTest)
#include "StoreFaultTest.moc"
