// The store against other processes: a program killed at random points while it
// stores, and a second program on the same data folder.
#include "TempDataFolder.h"
#include "StoredBytes.h"

#include "core/expenses/ExpensePeriod.h"
#include "core/history/UndoHistory.h"
#include "core/store/Amount.h"
#include "core/store/CategoryFile.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FirstRun.h"
#include "core/store/FolderLock.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreStartup.h"
#include "core/store/StoreTransaction.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>

namespace {


bool startHelper(QProcess &process, const QStringList &args)
{
    process.start(QStringLiteral(STORE_HELPER), args);
    return process.waitForStarted(10000) && process.waitForReadyRead(10000);
}

double itemsTotal(const GridText::Rows &rows)
{
    double total = 0;
    for (const QStringList &row : rows)
        total += parseAmount(row.value(1));
    return total;
}

// Whether the files of the folder agree after a start: empty string when they do.
QString disagreement(const DataFolder &folder)
{
    const SettingsFile settings = SettingsFile::inEntries(folder);
    const MonthlyBudgetFile budgets = MonthlyBudgetFile::inEntries(folder);
    const MonthExpenseFiles months(folder);
    const int latest = int(settings.settingValue(SettingRecord::latestMonth).value);
    const int start = int(settings.settingValue(SettingRecord::periodStartMonth).value);
    const auto monthSize = [&](int m) { return QFileInfo(months.monthFilePath(m)).size(); };
    if (latest == 0) {
        for (int m = 0; m <= 11; ++m)
            if (monthSize(m) != 0)
                return QStringLiteral("no period, but month %1 holds %2 bytes").arg(m).arg(monthSize(m));
        return {};
    }
    if (start < 0 || start >= latest)
        return QStringLiteral("start month %1, latest month %2").arg(start).arg(latest);
    for (int m = 0; m <= 11; ++m) {
        const bool open = m >= start && m < latest;
        if (monthSize(m) != (open ? MonthExpenseFiles::Categories * MonthExpenseFiles::RecordLength : 0))
            return QStringLiteral("month %1 holds %2 bytes (start %3, latest %4)").arg(m).arg(monthSize(m)).arg(start).arg(latest);
    }
    const GridText::Rows names[] = {
        CategoryFile(folder.entries(CategoryFile::firstGridFileName())).loadCategoryRows(folder).value,
        CategoryFile(folder.entries(CategoryFile::secondGridFileName())).loadCategoryRows(folder).value};
    for (int c = 1; c <= MonthExpenseFiles::Categories; ++c) {
        const double budget = parseAmount(names[(c - 1) / CategoryFile::BudgetRows].value((c - 1) % CategoryFile::BudgetRows).value(1));
        for (int k = latest; k <= 12; ++k) {
            const QString stored = budgets.read(c, k).value.monthBudget;
            if (parseAmount(stored) != budget)
                return QStringLiteral("category %1: budget %2 in the category file, %3 in month %4")
                    .arg(c).arg(budget).arg(stored.trimmed()).arg(k);
        }
    }
    for (int c = 1; c <= MonthExpenseFiles::Categories; ++c) {
        for (int m = start; m < latest; ++m) {
            const double spent = parseAmount(budgets.read(c, m + 1).value.spentToDate);
            const double before = m == start ? 0 : parseAmount(budgets.read(c, m).value.spentToDate);
            const double total = itemsTotal(months.readMonthRecord(m, c).value);
            if (std::fabs(spent - before - total) > 0.005)
                return QStringLiteral("category %1, month %2: items total %3, spent to date %4 after %5")
                    .arg(c).arg(m).arg(total).arg(spent).arg(before);
        }
    }
    return {};
}

} // namespace

class StoreProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void killsLeaveFilesThatAgree();
    void killsDuringNameEditsAndInitiationLeaveFilesThatAgree();
    void incomeCloseKillsLeaveListAndAllowanceAgreeing();
    void undoAndRedoKillsLeaveFilesAndHistoryAgreeing_data();
    void undoAndRedoKillsLeaveFilesAndHistoryAgreeing();
    void secondProgramOnTheFolderIsRefused();
    void changeJustBeforeExitIsFlushedWhole();
};

// Kills the helper running `mode` at random points, 200 times; after each kill a start
// must leave files that agree (`check` gives what disagrees, empty when nothing does).
// Gives how many kills came while a change replaced files.
int killRepeatedly(const TempDataFolder &data, const QString &mode, quint32 seed,
                   const std::function<QString(const DataFolder &)> &check = disagreement)
{
    const DataFolder &folder = data.folder;
    constexpr int Kills = 200;
    int replayed = 0;
    QRandomGenerator random(seed);
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess helper;
        if (!startHelper(helper, {mode, folder.root(), QString::number(random.generate())})) {
            QTest::qFail("the helper did not start", __FILE__, __LINE__);
            return -1;
        }
        const QByteArray said = helper.readLine().trimmed();
        QTest::qWait(int(random.bounded(2, 60)));
        if (said != "ready" || helper.state() != QProcess::Running) {
            QTest::qFail(qPrintable(QString::fromLocal8Bit(said + helper.readAll())), __FILE__, __LINE__);
            return -1;
        }
        helper.kill();
        helper.waitForFinished(10000);

        if (data.exists(QStringLiteral("System/") + StoreTransaction::journalFileName()))
            ++replayed;
        FolderLock lock(folder);
        const bool locked = lock.tryLock() == FolderLock::Outcome::Locked; // the killed program's lock is stale
        const StoreStartup::Report report = StoreStartup::run(folder, QDate(2026, 12, 13));
        QString problem = !locked ? QStringLiteral("the lock is held")
                          : report.failure ? report.failure->message
                                           : report.damaged.join(QLatin1Char('\n'));
        if (problem.isEmpty() && data.exists(QStringLiteral("System/") + StoreTransaction::journalFileName()))
            problem = QStringLiteral("the journal is still there");
        if (problem.isEmpty())
            problem = check(folder);
        if (!problem.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("after kill %1: %2").arg(kill + 1).arg(problem)), __FILE__, __LINE__);
            return -1;
        }
    }
    qInfo("%d kills, %d of them during a change's replacement of files", Kills, replayed);
    return replayed;
}

void StoreProcessTest::killsLeaveFilesThatAgree()
{
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    QVERIFY(!FirstRun::ensureFiles(folder));
    GridText::Rows names;
    for (int c = 1; c <= CategoryFile::BudgetRows; ++c)
        names << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("%1.00").arg(10 * c)};
    QVERIFY(!CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(names)));
    // Items that repeat in three categories, one of them without a budget: every Next
    // enters them and stores their months with the opening.
    data.put(QStringLiteral("Entries/repeating.dat"),
             "3\t0\t1045.00\tRent\r\n7\t0\t45.00\tCar insurance\r\n7\t0\t20.50\tHome\r\n28\t0\t9.99\tStream\r\n");
    bool rentEntered = false;
    const auto agrees = [&rentEntered](const DataFolder &f) {
        const int latest = int(SettingsFile::inEntries(f).settingValue(SettingRecord::latestMonth).value);
        for (int m = 0; m < latest; ++m)
            for (const QStringList &row : MonthExpenseFiles(f).readMonthRecord(m, 3).value)
                rentEntered = rentEntered || row.value(0) == QLatin1String("Rent");
        return disagreement(f);
    };
    QVERIFY(killRepeatedly(data, QStringLiteral("loop"), 20261213, agrees) > 0);
    QVERIFY(rentEntered); // the kills came after months were opened with their repeating items
}

// Names and budgets stored as they are typed, each followed by an initiation from them
// or a new period: the category files and the monthly budget file never disagree.
void StoreProcessTest::killsDuringNameEditsAndInitiationLeaveFilesThatAgree()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    QVERIFY(killRepeatedly(data, QStringLiteral("names"), 20260305) > 0);
}

// The income close stores the list and the allowance made of it: after any kill the
// list's total is the allowance.
void StoreProcessTest::incomeCloseKillsLeaveListAndAllowanceAgreeing()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    QSet<QString> allowances;
    const auto listAgrees = [&allowances](const DataFolder &folder) {
        const StoreResult<GridText::Rows> list =
            CategoryFile(folder.entries(CategoryFile::incomeFileName())).loadCategoryRows(folder);
        if (!list.ok())
            return list.error->message;
        const QString allowance =
            SettingsFile::inEntries(folder).readSetting(SettingRecord::allowance).value.trimmed();
        allowances << allowance;
        if (std::fabs(itemsTotal(list.value) - parseAmount(allowance)) < 0.005)
            return QString();
        return QStringLiteral("the income list totals %1, the allowance is %2")
            .arg(itemsTotal(list.value), 0, 'f', 2)
            .arg(allowance);
    };
    QVERIFY(killRepeatedly(data, QStringLiteral("income"), 20261214, listAgrees) > 0);
    QVERIFY(allowances.size() > 100); // the kills came while different lists were stored
}

void StoreProcessTest::undoAndRedoKillsLeaveFilesAndHistoryAgreeing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("initiation") << QStringLiteral("undo-initiation") << 20260306u;
    QTest::newRow("500-item import") << QStringLiteral("undo-import") << 20260331u;
}

// Initiation or a 500-item import made, undone and redone while the program is killed:
// after each start the files agree, the history reads back whole, the files hold what
// its step to undo left and what its step to redo found, and steps were taken.
void StoreProcessTest::undoAndRedoKillsLeaveFilesAndHistoryAgreeing()
{
    QFETCH(QString, mode);
    QFETCH(quint32, seed);
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    QVERIFY(!FirstRun::ensureFiles(folder));
    if (mode == QLatin1String("undo-import")) {
        QProcess prepare;
        prepare.start(QStringLiteral(STORE_HELPER), {QStringLiteral("prepare-import"), folder.root()});
        QVERIFY(prepare.waitForFinished(60000));
        QCOMPARE(prepare.readAllStandardOutput().trimmed(), QByteArray("prepared"));
    } else {
        GridText::Rows names;
        for (int c = 1; c <= CategoryFile::BudgetRows; ++c)
            names << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("%1.00").arg(10 * c)};
        QVERIFY(!CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(names)));
    }
    QSet<QPair<int, int>> positions;
    const auto historyAgrees = [&positions](const DataFolder &f) {
        const QString files = disagreement(f);
        if (!files.isEmpty())
            return files;
        UndoHistory history(f);
        const QString said = history.load(false); // missing until the first step is made
        if (!said.isEmpty())
            return said;
        positions << qMakePair(history.stepCount(), history.doneCount());
        const QString file = history.disagreement();
        return file.isEmpty() ? QString() : QStringLiteral("the history disagrees with ") + file;
    };
    const int replacing = killRepeatedly(data, mode, seed, historyAgrees);
#ifdef __SANITIZE_ADDRESS__
    // Under the sanitizers the 500 items take so long to prepare that the kills may all come
    // before the step begins; after each the files and the history must agree all the same.
    Q_UNUSED(replacing);
#else
    QVERIFY(replacing > 0);
    // The kills came with the step done and undone.
    QVERIFY(positions.contains(qMakePair(1, 1)));
    QVERIFY(positions.contains(qMakePair(1, 0)));
#endif
}

void StoreProcessTest::secondProgramOnTheFolderIsRefused()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    DiskFlusher::waitIdle(); // the first start's journal is gone before the snapshot
    QProcess first;
    QVERIFY(startHelper(first, {QStringLiteral("hold"), data.folder.root()}));
    QCOMPARE(first.readLine().trimmed(), QByteArray("locked"));
    const QMap<QString, QByteArray> before = StoredBytes::snapshot(data.folder.root());

    QProcess second;
    QVERIFY(startHelper(second, {QStringLiteral("hold"), data.folder.root()}));
    const QString said = QString::fromLocal8Bit(second.readLine().trimmed());
    QVERIFY2(said.startsWith(QStringLiteral("refused Quorvale is already running with the data folder ") +
                             QDir::toNativeSeparators(data.folder.root())),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("(process %1)").arg(first.processId())), qPrintable(said));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(10000));
    FolderLock here(data.folder);
    QCOMPARE(here.tryLock(), FolderLock::Outcome::HeldByOther);
    QCOMPARE(StoredBytes::snapshot(data.folder.root()), before);

    // Once the first program is gone, even killed, the folder is free.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(here.tryLock(), FolderLock::Outcome::Locked);
    QVERIFY(here.message().isEmpty());

    // A folder that cannot hold the lock file is no folder to work in.
    FolderLock nowhere(DataFolder(data.folder.path(QStringLiteral("absent"))));
    QCOMPARE(nowhere.tryLock(), FolderLock::Outcome::Failed);
    QVERIFY2(nowhere.message().startsWith(QStringLiteral("The data folder %1 could not be locked for this program: ")
                                              .arg(QDir::toNativeSeparators(data.folder.path(QStringLiteral("absent"))))),
             qPrintable(nowhere.message()));
}

// A program that ends with a flush still queued runs it on the way out, through the
// plain disk access, which outlives every other part of the program.
void StoreProcessTest::changeJustBeforeExitIsFlushedWhole()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    DiskFlusher::waitIdle();
    QProcess helper;
    QVERIFY(startHelper(helper, {QStringLiteral("exit"), data.folder.root()}));
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.readAllStandardOutput().trimmed(), QByteArray("stored"));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    QVERIFY(!QFile::exists(data.folder.system(QStringLiteral("journal.dat"))));
    const StoreResult<GridText::Rows> list =
        CategoryFile(data.folder.entries(QStringLiteral("17exp.dat"))).loadCategoryRows(data.folder);
    QVERIFY(list.ok());
    QCOMPARE(list.value.value(0), (QStringList{QStringLiteral("Wages"), QStringLiteral("3000.00")}));
}

QTEST_GUILESS_MAIN(StoreProcessTest)
#include "StoreProcessTest.moc"
