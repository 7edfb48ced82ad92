// The real program ended by a signal runs the end of the program as Exit does.
#include "TempDataFolder.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>

// Starts the real program on the folder and waits until its frame is up: the first-run
// files are there and the folder is locked.
void start(QProcess &program, const TempDataFolder &data)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVALE_HOME"), data.folder.root());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUORVALE_APP), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(data.exists(QStringLiteral("quorvale.lock")), 10000);
    QTest::qWait(500);
}

class TerminationTest : public QObject
{
    Q_OBJECT
private slots:
    void signalEndsTheProgramAsExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    }
    void signalEndsTheProgramAsExit()
    {
        QFETCH(int, signal);
        TempDataFolder data;
        QProcess program;
        start(program, data);
        if (QTest::currentTestFailed())
            return;
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A program that ends as Exit does gives up its lock on the folder; one killed
        // outright leaves its lock file behind.
        QVERIFY(!data.exists(QStringLiteral("quorvale.lock")));
        QVERIFY(data.exists(QStringLiteral("Entries/12exp.dat")));
    }

    // A save that fails while the session ends is reported on the standard error, and
    // the program ends without waiting for anyone to press OK.
    void failingSaveAtTerminationDoesNotWait()
    {
        TempDataFolder data;
        QProcess program;
        start(program, data);
        if (QTest::currentTestFailed())
            return;
        // The folder of the category files goes away under the running program.
        QVERIFY(QDir(data.folder.path(QStringLiteral("Entries"))).removeRecursively());
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(ended, "the program waited at its end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        const QString expected = QStringLiteral("Quorvex: The file %1 could not be used: ")
                                     .arg(QDir::toNativeSeparators(data.folder.entries(QStringLiteral("12exp.dat"))));
        QVERIFY2(said.contains(expected), qPrintable(said));
        QVERIFY(!data.exists(QStringLiteral("quorvale.lock")));
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "TerminationTest.moc"
