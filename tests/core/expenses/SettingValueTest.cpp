/*
 * Checks how SettingValue turns setting numbers into text and back. text() gives zero and positive
 * numbers a leading blank and negative ones a minus sign. integer() cuts decimals toward zero,
 * keeps values only within -32768 to 32767, and gives 0 for anything outside that range, too large
 * to parse, empty or not a number.
 */
#include "core/expenses/SettingValue.h"

#include <QTest>

// Month numbers and flags in the settings records: the blank-signed text written, and the
// whole number read back from any record text, damaged ones included.
class SettingValueTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("month") << 3 << " 3";
        QTest::newRow("two digits") << 12 << " 12";
        // Flags are stored as numbers too, and -1 takes its minus sign in place of the leading
        // blank.
        QTest::newRow("flag off") << -1 << "-1";
    }

    void text()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(SettingValue::text(value), expected);
    }

    void integer_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("expected");
        QTest::newRow("blank-signed") << " 3" << 3;
        QTest::newRow("negative flag") << "-1" << -1;
        QTest::newRow("cut toward zero") << "12.7" << 12;
        QTest::newRow("negative cut toward zero") << "-12.7" << -12;
        QTest::newRow("largest kept") << "32767" << 32767;
        QTest::newRow("smallest kept") << "-32768" << -32768;
        // An out-of-range value becomes 0, not the nearest limit.
        QTest::newRow("one above") << "32768" << 0;
        QTest::newRow("one below") << "-32769" << 0;
        QTest::newRow("damaged: huge") << "1E99" << 0;
        QTest::newRow("damaged: huge negative") << "-1E99" << 0;
        // Even a value past the range of a double yields 0 rather than failing.
        QTest::newRow("damaged: beyond a double") << "1E99999" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "abc" << 0;
    }

    void integer()
    {
        QFETCH(QString, record);
        QFETCH(int, expected);
        QCOMPARE(SettingValue::integer(record), expected);
    }
};

QTEST_GUILESS_MAIN(SettingValueTest)
#include "SettingValueTest.moc"
