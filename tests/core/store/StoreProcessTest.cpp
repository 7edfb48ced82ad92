// The store against other processes: a program killed at random points while it
// stores, and a second program on the same data folder.
#include "TempDataFolder.h"

#include "core/expenses/ExpensePeriod.h"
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

namespace {

QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, file.readAll());
    }
    return files;
}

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
    const GridText::Rows names =
        CategoryFile(folder.entries(CategoryFile::firstGridFileName())).loadCategoryRows(folder).value;
    for (int c = 1; c <= CategoryFile::BudgetRows; ++c) {
        const double budget = parseAmount(names.value(c - 1).value(1));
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
    void secondProgramOnTheFolderIsRefused();
};

void StoreProcessTest::killsLeaveFilesThatAgree()
{
    TempDataFolder data;
    const DataFolder &folder = data.folder;
    QVERIFY(!FirstRun::ensureFiles(folder));
    GridText::Rows names;
    for (int c = 1; c <= CategoryFile::BudgetRows; ++c)
        names << QStringList{QStringLiteral("Category %1").arg(c), QStringLiteral("%1.00").arg(10 * c)};
    QVERIFY(!CategoryFile(folder.entries(CategoryFile::firstGridFileName())).saveCategoryText(GridText::gridText(names)));

    constexpr int Kills = 200;
    int replayed = 0;
    QRandomGenerator random(20261213);
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess helper;
        QVERIFY(startHelper(helper, {QStringLiteral("loop"), folder.root(), QString::number(random.generate())}));
        QCOMPARE(helper.readLine().trimmed(), QByteArray("ready"));
        QTest::qWait(int(random.bounded(2, 60)));
        QVERIFY2(helper.state() == QProcess::Running, helper.readAll().constData());
        helper.kill();
        QVERIFY(helper.waitForFinished(10000));

        if (data.exists(QStringLiteral("System/") + StoreTransaction::journalFileName()))
            ++replayed;
        FolderLock lock(folder);
        QCOMPARE(lock.tryLock(), FolderLock::Outcome::Locked); // the killed program's lock is stale
        const StoreStartup::Report report = StoreStartup::run(folder, QDate(2026, 12, 13));
        QVERIFY2(!report.failure, report.failure ? qPrintable(report.failure->message) : "");
        QVERIFY2(report.damaged.isEmpty(), qPrintable(report.damaged.join(QLatin1Char('\n'))));
        QVERIFY(!data.exists(QStringLiteral("System/") + StoreTransaction::journalFileName()));
        const QString problem = disagreement(folder);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("after kill %1: %2").arg(kill + 1).arg(problem)));
    }
    qInfo("%d kills, %d of them during a change's replacement of files", Kills, replayed);
    QVERIFY(replayed > 0);
}

void StoreProcessTest::secondProgramOnTheFolderIsRefused()
{
    TempDataFolder data;
    QVERIFY(!FirstRun::ensureFiles(data.folder));
    DiskFlusher::waitIdle(); // the first start's journal is gone before the snapshot
    QProcess first;
    QVERIFY(startHelper(first, {QStringLiteral("hold"), data.folder.root()}));
    QCOMPARE(first.readLine().trimmed(), QByteArray("locked"));
    const QMap<QString, QByteArray> before = snapshot(data.folder.root());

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
    QCOMPARE(snapshot(data.folder.root()), before);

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

QTEST_GUILESS_MAIN(StoreProcessTest)
#include "StoreProcessTest.moc"
