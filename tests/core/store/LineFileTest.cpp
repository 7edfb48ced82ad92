/*
 * Checks how text is stored as a line file and split into lines. Text is written as Windows-1252
 * bytes with a CR LF appended, and can be read back whole or as lines. splitLines is the bare
 * splitter: a CR or a CR LF ends a line, a lone LF stays inside its line, and a final break adds
 * no line. splitStoredText and splitIntoLines must give exactly what writing the text and calling
 * readLines gives. Each test works in its own TempDataFolder, whose System and Entries subfolders
 * hold the files.
 */
#include "TempDataFolder.h"

#include "core/store/Cp1252.h"
#include "core/store/LineFile.h"

#include <QTest>

class LineFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writeAndReadWhole();
    void splitLines_data();
    void splitLines();
    void storedTextSplitsAsTheLineFileRoundTrip_data();
    void storedTextSplitsAsTheLineFileRoundTrip();
    void missingAndUnwritableFiles();
};

void LineFileTest::writeAndReadWhole()
{
    TempDataFolder data;
    const QString path = data.folder.system(QStringLiteral("20exp.dat"));
    // A null StoreFailure means success. Writing a longer text first shows that the second write
    // replaces the whole file rather than only its start.
    QVERIFY(!LineFile::writeLineFile(path, QStringLiteral("a much longer first text")));
    QVERIFY(!LineFile::writeLineFile(path, QStringLiteral("a\tb\rc \u00E9")));
    // The é is stored as the single byte E9, and writeLineFile appends CR LF after the text.
    QCOMPARE(data.bytes(QStringLiteral("System/20exp.dat")), QByteArray("a\tb\rc \xE9\r\n"));

    const StoreResult<QString> whole = LineFile::readWholeText(path);
    QVERIFY(whole.ok());
    // readWholeText returns the file as written, with the trailing CR LF.
    QCOMPARE(whole.value, QStringLiteral("a\tb\rc \u00E9\r\n"));
    // The lone CR splits the text in two, and the final CR LF adds no line.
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
    // A CR followed by a CR LF leaves an empty line between them.
    QTest::newRow("empty line between") << QStringLiteral("a\r\r\nb")
                                        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    QTest::newRow("two breaks at the end") << QStringLiteral("a\r\n\r\n") << QStringList{QStringLiteral("a"), QString()};
    // The trailing CR closes the line without starting another.
    QTest::newRow("lone LF stays in the line") << QStringLiteral("a\nb\r") << QStringList{QStringLiteral("a\nb")};
    // The CR LF is taken as one break, so the LF after it opens the next line.
    QTest::newRow("LF after CR LF starts a line") << QStringLiteral("a\r\n\nb") << QStringList{QStringLiteral("a"), QStringLiteral("\nb")};
    QTest::newRow("TAB stays") << QStringLiteral("\t\r\t") << QStringList{QStringLiteral("\t"), QStringLiteral("\t")};
}

void LineFileTest::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(LineFile::splitLines(text), lines);
}

void LineFileTest::storedTextSplitsAsTheLineFileRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("grid rows") << QStringLiteral("Rent\t800.00\rFood\t")
                               << QStringList{QStringLiteral("Rent\t800.00"), QStringLiteral("Food\t")};
    QTest::newRow("ends with CR LF: last empty line")
        << QStringLiteral("Rent\t800.00\rFood\t\r\n")
        << QStringList{QStringLiteral("Rent\t800.00"), QStringLiteral("Food\t"), QString()};
    // writeLineFile appends CR LF, so empty text is stored as a bare break and reads back as one
    // empty line, unlike in splitLines.
    QTest::newRow("empty text: one empty line") << QString() << QStringList{QString()};
    QTest::newRow("CR LF between rows") << QStringLiteral("a\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("lone LF after a CR joins the break")
        << QStringLiteral("a\r\nb\r\n\nc") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("\nc")};
    QTest::newRow("lone LF inside a row") << QStringLiteral("a\nb\rc") << QStringList{QStringLiteral("a\nb"), QStringLiteral("c")};
    // With CR LF appended, the stored text splits into a tab, an empty line ended by CR LF, the
    // lone LF ended by a CR, and an empty line ended by the added break.
    QTest::newRow("mixed breaks and a final CR")
        << QStringLiteral("\t\r\r\n\n\r") << QStringList{QStringLiteral("\t"), QString(), QStringLiteral("\n"), QString()};
    // The CR LF appended after the final CR gives an empty second line.
    QTest::newRow("text ending in a lone CR") << QStringLiteral("a\r") << QStringList{QStringLiteral("a"), QString()};
    QTest::newRow("blank padding stays") << QStringLiteral("\tx\r   ") << QStringList{QStringLiteral("\tx"), QStringLiteral("   ")};
    QString everyByte;
    // Bytes 1 to 255 are decoded in order. Byte 10 is a lone LF and stays in the first line, and
    // the CR of byte 13 is the only break.
    for (int b = 1; b < 256; ++b)
        everyByte += Cp1252::decode(QByteArray(1, char(b)));
    QTest::newRow("every byte value") << everyByte
                                      << QStringList{everyByte.left(12), everyByte.mid(13)}; // CR is byte 13
}

void LineFileTest::storedTextSplitsAsTheLineFileRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TempDataFolder data;
    // The way the rows were once found: the text written as a line file, read back line by line.
    const QString path = data.folder.system(QStringLiteral("roundtrip.dat"));
    // The reference split: write the text, then read it back line by line.
    QVERIFY(!LineFile::writeLineFile(path, text));
    const StoreResult<QStringList> roundTrip = LineFile::readLines(path);
    QVERIFY(roundTrip.ok());
    QCOMPARE(roundTrip.value, lines);

    // splitStoredText must reproduce that round trip from the text alone.
    QCOMPARE(LineFile::splitStoredText(text), lines);
    // Splitting needs no folder and writes nothing.
    QDir(data.folder.path(QStringLiteral("System"))).removeRecursively();
    const StoreResult<QStringList> split = LineFile::splitIntoLines(data.folder, text);
    QVERIFY(split.ok());
    QCOMPARE(split.value, lines);
    QVERIFY(!data.exists(QStringLiteral("System")));
}

void LineFileTest::missingAndUnwritableFiles()
{
    TempDataFolder data;
    const StoreResult<QString> missing = LineFile::readWholeText(data.folder.entries(QStringLiteral("12exp.dat")));
    QVERIFY(!missing.ok());
    QCOMPARE(missing.error->kind, StoreError::Kind::Missing);
    // readLines reports the same Missing kind.
    QCOMPARE(LineFile::readLines(data.folder.entries(QStringLiteral("12exp.dat"))).error->kind,
             StoreError::Kind::Missing);

    // writeLineFile does not create the absent subfolder, so the write fails with kind Failed.
    const StoreFailure failed = LineFile::writeLineFile(data.folder.path(QStringLiteral("absent/x.dat")), QStringLiteral("a"));
    QVERIFY(failed);
    QCOMPARE(failed->kind, StoreError::Kind::Failed);
}

QTEST_GUILESS_MAIN(LineFileTest)
#include "LineFileTest.moc"
