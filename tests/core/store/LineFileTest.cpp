#include "TempDataFolder.h"

#include "core/store/LineFile.h"

#include <QtTest>

class LineFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writeAndReadWhole();
    void splitLines_data();
    void splitLines();
    void splitIntoLinesThroughScratchFile();
    void missingAndUnwritableFiles();
};

void LineFileTest::writeAndReadWhole()
{
    TempDataFolder data;
    const QString path = data.folder.system(QStringLiteral("20exp.dat"));
    QVERIFY(!LineFile::writeLineFile(path, QStringLiteral("a much longer first text")));
    QVERIFY(!LineFile::writeLineFile(path, QStringLiteral("a\tb\rc \u00E9")));
    QCOMPARE(data.bytes(QStringLiteral("System/20exp.dat")), QByteArray("a\tb\rc \xE9\r\n"));

    const StoreResult<QString> whole = LineFile::readWholeText(path);
    QVERIFY(whole.ok());
    QCOMPARE(whole.value, QStringLiteral("a\tb\rc \u00E9\r\n"));
    QCOMPARE(LineFile::readLines(path).value, QStringList({QStringLiteral("a\tb"), QStringLiteral("c \u00E9")}));
}

void LineFileTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text has no lines") << QString() << QStringList();
    QTest::newRow("end of text ends the line") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
    QTest::newRow("final CR LF adds no line") << QStringLiteral("a\r\n") << QStringList{QStringLiteral("a")};
    QTest::newRow("lone CR ends a line") << QStringLiteral("a\rb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("empty line between") << QStringLiteral("a\r\r\nb")
                                        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("two breaks at the end") << QStringLiteral("a\r\n\r\n") << QStringList{QStringLiteral("a"), QString()};
    QTest::newRow("lone LF stays in the line") << QStringLiteral("a\nb\r") << QStringList{QStringLiteral("a\nb")};
    QTest::newRow("LF after CR LF starts a line") << QStringLiteral("a\r\n\nb") << QStringList{QStringLiteral("a"), QStringLiteral("\nb")};
    QTest::newRow("TAB stays") << QStringLiteral("\t\r\t") << QStringList{QStringLiteral("\t"), QStringLiteral("\t")};
}

void LineFileTest::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(LineFile::splitLines(text), lines);
}

void LineFileTest::splitIntoLinesThroughScratchFile()
{
    TempDataFolder data;
    const QString stored = QStringLiteral("Rent\t800.00\rFood\t\r\n");
    const StoreResult<QStringList> lines = LineFile::splitIntoLines(data.folder, stored);
    QVERIFY(lines.ok());
    QCOMPARE(lines.value, QStringList({QStringLiteral("Rent\t800.00"), QStringLiteral("Food\t"), QString()}));
    QCOMPARE(data.bytes(QStringLiteral("System/temp.dat")), QByteArray("Rent\t800.00\rFood\t\r\n\r\n"));
}

void LineFileTest::missingAndUnwritableFiles()
{
    TempDataFolder data;
    const StoreResult<QString> missing = LineFile::readWholeText(data.folder.entries(QStringLiteral("12exp.dat")));
    QVERIFY(!missing.ok());
    QCOMPARE(missing.error->kind, StoreError::Kind::Missing);
    QCOMPARE(LineFile::readLines(data.folder.entries(QStringLiteral("12exp.dat"))).error->kind,
             StoreError::Kind::Missing);

    const StoreFailure failed = LineFile::writeLineFile(data.folder.path(QStringLiteral("absent/x.dat")), QStringLiteral("a"));
    QVERIFY(failed);
    QCOMPARE(failed->kind, StoreError::Kind::Failed);

    // No System folder: the scratch file cannot be written.
    QDir(data.folder.path(QStringLiteral("System"))).removeRecursively();
    QVERIFY(!LineFile::splitIntoLines(data.folder, QStringLiteral("a")).ok());
}

QTEST_GUILESS_MAIN(LineFileTest)
#include "LineFileTest.moc"
