// The lock file that keeps a second program off a data folder, as a power cut or a
// damaged disk can leave it, and a disk with no room at start. (A lock held by another
// running program is refused: StoreProcessTest starts one.)
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include "core/store/FolderLock.h"

#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTest>

class FolderLockTest : public QObject
{
    Q_OBJECT

private slots:
    // A lock file that names no running program is taken over whatever its bytes; a
    // damaged one is named as damaged.
    void leftLockFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("NUL bytes") << QByteArray(64, '\0') << true;
        QTest::newRow("garbage") << QByteArray("\xff\xfe garbage \x01\x02") << true;
        QTest::newRow("cut after the process number") << QByteArray("12") << true;
        QTest::newRow("process 0") << QByteArray("0\nquorvale\nhost\n") << true;
        // No process can have this number (above the largest the system hands out).
        QTest::newRow("a program that has ended") << QByteArray("2147483646\nquorvale\n\n") << false;
    }
    void leftLockFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        TempDataFolder data;
        data.put(FolderLock::lockFileName(), bytes);
        FolderLock lock(data.folder);
        QCOMPARE(lock.tryLock(), FolderLock::Outcome::Locked);
        QVERIFY(lock.isLocked());
        const QString file = QDir::toNativeSeparators(data.folder.path(FolderLock::lockFileName()));
        QCOMPARE(lock.message(),
                 damaged ? QStringLiteral("The lock file %1 was damaged: it named no program. No other Quorvale was "
                                          "using the data folder, so this one has taken it over.")
                               .arg(file)
                         : QString());
        QVERIFY(!lock.message().contains(QStringLiteral("already running")));

        // The lock is whole again: another program is told who holds the folder.
        FolderLock second(data.folder);
        QCOMPARE(second.tryLock(), FolderLock::Outcome::HeldByOther);
        QVERIFY2(second.message().contains(QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid())),
                 qPrintable(second.message()));
    }

    // Any bytes on fewer lines than a lock file's process, program and host: the lock is
    // taken, and never as if another program ran. (Three lines may name a program on
    // another computer sharing the folder, which is not taken over.)
    void randomLockFiles()
    {
        QRandomGenerator random(20261213);
        TempDataFolder data;
        for (int i = 0; i < 300; ++i) {
            QByteArray bytes(int(random.bounded(0, 200)), '\0');
            for (char &b : bytes)
                while ((b = char(random.bounded(0, 256))) == '\n') {
                }
            if (i % 3 == 0) // a process number first, as a lock file begins
                bytes.prepend(QByteArray::number(random.bounded(-5, 100000)) + '\n');
            data.put(FolderLock::lockFileName(), bytes);
            FolderLock lock(data.folder);
            QVERIFY2(lock.tryLock() == FolderLock::Outcome::Locked, qPrintable(lock.message()));
            QVERIFY2(!lock.message().contains(QStringLiteral("already running")), qPrintable(lock.message()));
        }
    }

    // A damaged lock file that a running program still holds is not taken from it.
    void damagedLockOfARunningProgram()
    {
        TempDataFolder data;
        const QString path = data.folder.path(FolderLock::lockFileName());
        QLockFile running(path);
        QVERIFY(running.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)); // its content lost, the file still held
        file.close();

        FolderLock lock(data.folder);
        QCOMPARE(lock.tryLock(), FolderLock::Outcome::HeldByOther);
        QCOMPARE(lock.message(),
                 QStringLiteral("The lock file %1 is damaged: it names no program, and another program still holds "
                                "it. End the other Quorvale, or remove the file once none runs, and start again.")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(QFile::exists(path));
        running.unlock();
    }

    // A start on a full disk says that the disk is full.
    void fullDiskAtStart()
    {
        TempDataFolder data;
        FaultyFileAccess disk;
        disk.setRoom(0);
        FolderLock lock(data.folder);
        QCOMPARE(lock.tryLock(), FolderLock::Outcome::Failed);
        QCOMPARE(lock.message(), QStringLiteral("The data folder %1 could not be locked for this program: the disk "
                                                "is full. Make room on the disk and start again.")
                                     .arg(QDir::toNativeSeparators(data.folder.root())));
        QVERIFY(!data.exists(FolderLock::lockFileName()));
    }
};

QTEST_GUILESS_MAIN(FolderLockTest)
#include "FolderLockTest.moc"
