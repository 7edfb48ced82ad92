/*
 * Tests Zoom's step arithmetic (fitting to a screen, the next larger and smaller step, the factor)
 * and ZoomFile, which stores the chosen step or fit as one CRLF-ended line in System/zoom.dat. An
 * empty Choice stands for fit and a value for a fixed step. Parsing is strict: anything but a lone
 * step, padded at most with blanks and one CRLF, reads as fit. A randomized test checks that no
 * byte sequence gives anything else. Refused reads and limited room come from FaultyFileAccess
 * instances held in scope.
 */
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include "core/layout/Zoom.h"
#include "core/layout/ZoomFile.h"
#include "core/store/Cp1252.h"

#include <QRandomGenerator>
#include <QTest>

// Lets Choice serve as a QTest data column and a QFETCH type.
Q_DECLARE_METATYPE(ZoomFile::Choice)

class ZoomTest : public QObject
{
    Q_OBJECT
private slots:
    // Screen areas in pixels at 15 twips a pixel; the layout's frame is 12045 x 8580.
    void fitTakesTheLargestStepTheScreenHolds_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("percent");
        // 800 × 15 = 12000 is under the frame's 12045, so not even 100 fits, and 100 is still
        // returned as the floor.
        QTest::newRow("800 x 600") << 800.0 << 600.0 << 100;
        // The height decides here: 768 × 15 = 11520 holds 8580 × 1.25 = 10725 but not 8580 × 1.5 =
        // 12870, so the result is 125.
        QTest::newRow("1366 x 768") << 1366.0 << 768.0 << 125;
        // 1280 × 15 = 19200 holds 12045 × 1.5 = 18067.5 but not 12045 × 1.75 = 21078.75, while the
        // height 1024 × 15 = 15360 would allow 175.
        QTest::newRow("1280 x 1024: the width decides") << 1280.0 << 1024.0 << 150;
        QTest::newRow("1920 x 1080") << 1920.0 << 1080.0 << 175;
        QTest::newRow("1920 x 1040 under a panel") << 1920.0 << 1040.0 << 175;
        QTest::newRow("2560 x 1440") << 2560.0 << 1440.0 << 200;
        QTest::newRow("3840 x 2160: no step beyond 200") << 3840.0 << 2160.0 << 200;
        // 1204.5 × 15 = 18067.5 and 858 × 15 = 12870 are exactly the frame at 1.5, so an exact fit
        // counts. In the next row, 857 × 15 = 12855 falls short and the result drops to 125.
        QTest::newRow("exactly the frame at 150") << 1204.5 << 858.0 << 150;
        QTest::newRow("a pixel short of it") << 1204.5 << 857.0 << 125;
        QTest::newRow("smaller than the design") << 640.0 << 480.0 << 100;
    }
    void fitTakesTheLargestStepTheScreenHolds()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, percent);
        // The data is in pixels; multiplying by 15 gives the units fit expects.
        QCOMPARE(Zoom::fit(width * 15, height * 15), percent);
    }

    void stepsGoUpAndDownWithinTheEnds()
    {
        // Each row is {value, larger(value), smaller(value)}. The ends clamp: 200 up stays 200 and
        // 100 down stays 100. A value between steps, such as 130, goes to its neighbours 150 and
        // 125. Values outside the range (60, 300) land on the nearer end in both directions.
        const QList<QList<int>> rows = {{100, 125, 100}, {125, 150, 100}, {150, 175, 125}, {175, 200, 150},
                                        {200, 200, 175}, {130, 150, 125}, {60, 100, 100},  {300, 200, 200}};
        for (const QList<int> &row : rows) {
            QCOMPARE(Zoom::larger(row[0]), row[1]);
            QCOMPARE(Zoom::smaller(row[0]), row[2]);
        }
        QCOMPARE(Zoom::factor(175), 1.75);
    }

    void fileTextGivesAStepOrFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZoomFile::Choice>("choice");
        QTest::newRow("a step") << QStringLiteral("150\r\n") << ZoomFile::Choice(150);
        QTest::newRow("blanks around it") << QStringLiteral(" 125 \r\n") << ZoomFile::Choice(125);
        QTest::newRow("the largest") << QStringLiteral("200") << ZoomFile::Choice(200);
        QTest::newRow("fit") << QStringLiteral("fit\r\n") << ZoomFile::Choice();
        QTest::newRow("empty") << QString() << ZoomFile::Choice();
        // The non-step numbers 130, 225 and 75 are rejected as fit rather than rounded or clamped,
        // unlike Zoom::larger and smaller.
        QTest::newRow("between steps") << QStringLiteral("130\r\n") << ZoomFile::Choice();
        QTest::newRow("beyond the largest") << QStringLiteral("225\r\n") << ZoomFile::Choice();
        QTest::newRow("below the smallest") << QStringLiteral("75\r\n") << ZoomFile::Choice();
        // A sign, decimals, a leading zero, a second line or a cut-off number all read as fit, not
        // as the number they resemble.
        QTest::newRow("signed") << QStringLiteral("+150\r\n") << ZoomFile::Choice();
        QTest::newRow("decimals") << QStringLiteral("150.0\r\n") << ZoomFile::Choice();
        QTest::newRow("two lines") << QStringLiteral("150\r\n150\r\n") << ZoomFile::Choice();
        QTest::newRow("cut off") << QStringLiteral("15") << ZoomFile::Choice();
        QTest::newRow("leading zero") << QStringLiteral("0150") << ZoomFile::Choice();
    }
    void fileTextGivesAStepOrFit()
    {
        QFETCH(QString, text);
        QFETCH(ZoomFile::Choice, choice);
        QCOMPARE(ZoomFile::parse(text), choice);
    }

    void choiceIsWrittenAsOneLineAndReadBack()
    {
        TempDataFolder data;
        // write returns an empty StoreFailure on success, hence the negations.
        QCOMPARE(ZoomFile::read(data.folder), ZoomFile::Choice()); // missing: fit
        QVERIFY(!ZoomFile::write(data.folder, 175));
        QCOMPARE(data.bytes(QStringLiteral("System/zoom.dat")), QByteArray("175\r\n"));
        QCOMPARE(ZoomFile::read(data.folder), ZoomFile::Choice(175));
        // Writing no choice stores the word fit, which reads back as an empty Choice.
        QVERIFY(!ZoomFile::write(data.folder, std::nullopt));
        QCOMPARE(data.bytes(QStringLiteral("System/zoom.dat")), QByteArray("fit\r\n"));
        QCOMPARE(ZoomFile::read(data.folder), ZoomFile::Choice());
    }

    void unreadableFileMeansFitAndARefusedWriteKeepsTheOldChoice()
    {
        TempDataFolder data;
        QVERIFY(!ZoomFile::write(data.folder, 125));
        {
            FaultyFileAccess disk;
            // Refusing reads of zoom.dat makes read fall back to fit rather than fail.
            disk.refuse(QStringLiteral("zoom.dat"), FaultyFileAccess::Refusal::Read);
            QCOMPARE(ZoomFile::read(data.folder), ZoomFile::Choice());
        }
        FaultyFileAccess full;
        // With the room limited to 2, writing 200 fails. The failure names the file, and the
        // earlier "125\r\n" line is left whole.
        full.setRoom(2);
        const StoreFailure failure = ZoomFile::write(data.folder, 200);
        QVERIFY(failure);
        QVERIFY2(failure->message.contains(QStringLiteral("zoom.dat")), qPrintable(failure->message));
        QCOMPARE(data.bytes(QStringLiteral("System/zoom.dat")), QByteArray("125\r\n"));
    }

    // Whatever bytes the file holds, the reader gives a step or fit and nothing else.
    void anyBytesGiveAStepOrFit()
    {
        TempDataFolder data;
        // A fixed seed makes every run draw the same 4000 inputs, so a failure can be reproduced
        // from the printed hex.
        QRandomGenerator random(20261214);
        // The explicit length keeps the embedded zero byte, where the constructor taking a plain C
        // string would stop.
        const QByteArray alphabet("0123456789 fit\r\n+-.\x00\xff", 22);
        for (int round = 0; round < 4000; ++round) {
            // Inputs are 0 to 7 bytes long. Odd rounds draw from characters the parser looks for;
            // even rounds draw from all 256 byte values.
            QByteArray bytes(int(random.bounded(8)), '\0');
            for (char &c : bytes)
                c = round % 2 ? alphabet[int(random.bounded(alphabet.size()))] : char(random.bounded(256));
            // Every twentieth through the file, the others straight through the parser.
            if (round % 20 == 0)
                data.put(QStringLiteral("System/zoom.dat"), bytes);
            const ZoomFile::Choice choice =
                round % 20 == 0 ? ZoomFile::read(data.folder) : ZoomFile::parse(Cp1252::decode(bytes));
            // An empty choice (fit) passes; a value must be one of Zoom's steps.
            QVERIFY2(!choice || Zoom::isStep(*choice), bytes.toHex().constData());
        }
    }
};

QTEST_GUILESS_MAIN(ZoomTest)
#include "ZoomTest.moc"
