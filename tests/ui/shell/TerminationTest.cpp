// The real program ended by a signal runs the end of the program as Exit does.
#include "TempDataFolder.h"

#include <QProcess>
#include <QTest>

#include <csignal>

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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVALE_HOME"), data.folder.root());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUORVALE_APP), {});
        QVERIFY(program.waitForStarted());
        // Started when the first-run files are there and the frame is up.
        QTRY_VERIFY_WITH_TIMEOUT(data.exists(QStringLiteral("quorvale.lock")), 10000);
        QTest::qWait(500);
        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A program that ends as Exit does gives up its lock on the folder; one killed
        // outright leaves its lock file behind.
        QVERIFY(!data.exists(QStringLiteral("quorvale.lock")));
        QVERIFY(data.exists(QStringLiteral("Entries/12exp.dat")));
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "TerminationTest.moc"
