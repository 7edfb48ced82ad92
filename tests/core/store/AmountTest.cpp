/*
 * Tests two amount conversions with data-driven QTest rows: parseAmount turns text into a double,
 * and formatAmount turns a double into text in one of the AmountForm layouts. parse_data and
 * format_data each build a table of rows. parse and format run once per row and fetch the row's
 * columns by the names given in addColumn. parse accepts a small relative error, except for
 * infinities, which must match exactly. format compares whole strings.
 */
#include "core/store/Amount.h"

#include <QTest>

#include <cmath>
#include <limits>

class AmountTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
};

void AmountTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // The overflow rows expect a signed infinity, not a failure or a clamped value.
    const double inf = std::numeric_limits<double>::infinity();
    // Text with no digits at all reads as zero. This covers no text, a field of blanks and a field
    // of NUL characters.
    QTest::newRow("empty text") << QString() << 0.0;
    QTest::newRow("field of blanks") << QString(25, QLatin1Char(' ')) << 0.0;
    QTest::newRow("field of NULs") << QString(10, QChar(0)) << 0.0;
    // A stored 25-wide field holds the number and then padding blanks (6 + 19). The padding does
    // not change the value.
    QTest::newRow("stored amount with 19 blanks") << QStringLiteral("150.00") + QString(19, QLatin1Char(' ')) << 150.0;
    QTest::newRow("blank-signed month") << QStringLiteral(" 2") << 2.0;
    QTest::newRow("stops at letters") << QStringLiteral("12abc") << 12.0;
    QTest::newRow("stops at thousands comma") << QStringLiteral("1,500") << 1.0;
    QTest::newRow("currency sign first") << QStringLiteral("$20") << 0.0;
    // Blanks are skipped anywhere, even between digits and around the point, so " 1 2 . 5 " reads
    // as 12.5.
    QTest::newRow("blanks inside the number") << QStringLiteral(" 1 2 . 5 ") << 12.5;
    // TAB and LF are skipped like blanks, so the sign and the digit still join to give -3. CR is
    // handled differently: it ends the number, so "5\r6" stops at 5.
    QTest::newRow("TAB and LF ignored") << QStringLiteral("\t-\n3") << -3.0;
    QTest::newRow("CR ends the number") << QStringLiteral("5\r6") << 5.0;
    QTest::newRow("no digit before point") << QStringLiteral(".25") << 0.25;
    QTest::newRow("negative below one") << QStringLiteral("-.5") << -0.5;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7.0;
    QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
    // Only one sign is taken. A second sign leaves no digits, so the value is zero.
    QTest::newRow("two signs") << QStringLiteral("--5") << 0.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("exponent E") << QStringLiteral("1.5E3") << 1500.0;
    // Both E and d mark an exponent. 25d-1 is 25 × 10^-1 = 2.5.
    QTest::newRow("exponent d negative") << QStringLiteral("25d-1") << 2.5;
    // When E is followed by a sign and no digit, the exponent is dropped and the 4 before it
    // stands.
    QTest::newRow("exponent without digits") << QStringLiteral("4E+x") << 4.0;
    QTest::newRow("exponent with blanks") << QStringLiteral("2 E 2") << 200.0;
    // &H reads hexadecimal and &O reads octal, in either letter case. &H1F is 16 + 15 = 31. &o78
    // stops at the 8, which is not an octal digit, leaving 7.
    QTest::newRow("hexadecimal") << QStringLiteral("&H1F") << 31.0;
    QTest::newRow("hexadecimal lower case") << QStringLiteral("&hff") << 255.0;
    QTest::newRow("octal") << QStringLiteral("&O17") << 15.0;
    QTest::newRow("octal stops at 8") << QStringLiteral("&o78") << 7.0;
    QTest::newRow("prefix without digits") << QStringLiteral("&H") << 0.0;
    QTest::newRow("unknown prefix") << QStringLiteral("&X1") << 0.0;
    // Any character outside ASCII ends the number, as a letter does.
    QTest::newRow("non-ASCII ends") << QStringLiteral("7\u20AC5") << 7.0;
    QTest::newRow("overflow") << QStringLiteral("1E400") << inf;
    QTest::newRow("negative overflow") << QStringLiteral("-1E400") << -inf;
    // Four hundred nines on their own exceed the double range and give infinity. With E-399
    // appended, the mantissa and exponent combine to about 10, which lies within the row's
    // tolerance, so it does not overflow.
    QTest::newRow("overflow by digits") << QString(400, QLatin1Char('9')) << inf;
    QTest::newRow("long digits with small exponent") << QString(400, QLatin1Char('9')) + QStringLiteral("E-399") << 9.999999999999999;
    // An exponent far below the double range gives zero instead of failing.
    QTest::newRow("underflow") << QStringLiteral("1E-400") << 0.0;
    QTest::newRow("huge exponent text") << QStringLiteral("1E99999999999999999999") << inf;
}

void AmountTest::parse()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = parseAmount(text);
    // Infinities are compared exactly, because inf minus inf is NaN and would fail the tolerance
    // test. Otherwise the allowed error is 1e-12 times the expected value, with a floor of 1e-12.
    // For example, 1500 allows 1.5e-9 and 0.25 allows 1e-12.
    if (std::isinf(expected))
        QCOMPARE(value, expected);
    else
        QVERIFY2(std::fabs(value - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)),
                 qPrintable(QString::number(value, 'g', 17)));
}

void AmountTest::format_data()
{
    QTest::addColumn<double>("value");
    // Using AmountForm as a column type needs the type to be known to the Qt meta-type system.
    QTest::addColumn<AmountForm>("form");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The table holds the tag, the input, the form and the expected text, so each case fits on one
    // line.
    struct Case {
        const char *tag;
        double value;
        AmountForm form;
        const char *text;
    };
    // TwoDecimals rounds half away from zero on the decimal digits, so 2.675 gives 2.68 and 1.005
    // gives 1.01, and -0.001 prints unsigned as 0.00. PointTwoDecimals drops the leading zero. The
    // BlankSigned forms put a blank in place of a plus sign and drop the leading zero. Single
    // keeps seven significant digits and switches to an exponent past that, while Double keeps
    // fifteen. The Plain forms have no blank and keep the leading zero. Infinity and NaN print as
    // inf and nan.
    const Case cases[] = {
        {"0.00 whole", 150, AmountForm::TwoDecimals, "150.00"},
        {"0.00 half", 0.5, AmountForm::TwoDecimals, "0.50"},
        {"0.00 negative rounds away", -12.345, AmountForm::TwoDecimals, "-12.35"},
        {"0.00 decimal half up", 2.675, AmountForm::TwoDecimals, "2.68"},
        {"0.00 1.005", 1.005, AmountForm::TwoDecimals, "1.01"},
        {"0.00 below", 2.674999, AmountForm::TwoDecimals, "2.67"},
        {"0.00 carry", 9999999.995, AmountForm::TwoDecimals, "10000000.00"},
        {"0.00 tiny negative is zero", -0.001, AmountForm::TwoDecimals, "0.00"},
        {"0.00 zero", 0, AmountForm::TwoDecimals, "0.00"},
        {"0.00 large", 1e20, AmountForm::TwoDecimals, "100000000000000000000.00"},
        {"0.00 very small", 1e-300, AmountForm::TwoDecimals, "0.00"},
        {".00 half", 0.5, AmountForm::PointTwoDecimals, ".50"},
        {".00 zero", 0, AmountForm::PointTwoDecimals, ".00"},
        {".00 whole", 150, AmountForm::PointTwoDecimals, "150.00"},
        {".00 negative half", -0.5, AmountForm::PointTwoDecimals, "-.50"},
        {".00 rounds to one", 0.999, AmountForm::PointTwoDecimals, "1.00"},
        {"0.000 ratio", 0.1254, AmountForm::ThreeDecimals, "0.125"},
        {"0.000 rounds up", 0.0005, AmountForm::ThreeDecimals, "0.001"},
        {"0.000 negative", -1.5, AmountForm::ThreeDecimals, "-1.500"},
        {"single whole", 150, AmountForm::BlankSignedSingle, " 150"},
        {"single negative", -37.5, AmountForm::BlankSignedSingle, "-37.5"},
        {"single below one", 0.25, AmountForm::BlankSignedSingle, " .25"},
        {"single negative below one", -0.5, AmountForm::BlankSignedSingle, "-.5"},
        {"single zero", 0, AmountForm::BlankSignedSingle, " 0"},
        {"single negative zero", -0.0, AmountForm::BlankSignedSingle, " 0"},
        {"single tenth", 0.1, AmountForm::BlankSignedSingle, " .1"},
        {"single third", 1.0 / 3, AmountForm::BlankSignedSingle, " .3333333"},
        {"single seven digits", 1234567, AmountForm::BlankSignedSingle, " 1234567"},
        {"single eight digits", 12345678, AmountForm::BlankSignedSingle, " 1.234568E+07"},
        {"single nine digits", 123456789, AmountForm::BlankSignedSingle, " 1.234568E+08"},
        {"single small", 0.00001, AmountForm::BlankSignedSingle, " 1E-05"},
        {"single 1E-4 stays fixed", 0.0001, AmountForm::BlankSignedSingle, " .0001"},
        {"single rounded to float", 13580.237, AmountForm::BlankSignedSingle, " 13580.24"},
        {"single underflows to zero", 1e-50, AmountForm::BlankSignedSingle, " 0"},
        {"double third", 1.0 / 3, AmountForm::BlankSignedDouble, " .333333333333333"},
        {"double nine digits", 123456789, AmountForm::BlankSignedDouble, " 123456789"},
        {"double sum", 0.1 + 0.2, AmountForm::BlankSignedDouble, " .3"},
        {"double 1E+15", 1e15, AmountForm::BlankSignedDouble, " 1E+15"},
        {"double negative", -1350, AmountForm::BlankSignedDouble, "-1350"},
        {"double big exponent", 1.5e-100, AmountForm::BlankSignedDouble, " 1.5E-100"},
        {"plain fraction", 12.5, AmountForm::PlainSingle, "12.5"},
        {"plain negative", -3, AmountForm::PlainSingle, "-3"},
        {"plain below one", 0.25, AmountForm::PlainSingle, "0.25"},
        {"plain negative zero", -0.0, AmountForm::PlainSingle, "0"},
        {"plain single rounds", 1.0 / 3, AmountForm::PlainSingle, "0.3333333"},
        {"plain double", 0.1 + 0.2, AmountForm::PlainDouble, "0.3"},
        {"plain double negative below one", -0.25, AmountForm::PlainDouble, "-0.25"},
        {"infinity fixed", inf, AmountForm::TwoDecimals, "inf"},
        {"minus infinity fixed", -inf, AmountForm::PointTwoDecimals, "-inf"},
        {"NaN fixed", nan, AmountForm::ThreeDecimals, "nan"},
        {"infinity blank-signed", inf, AmountForm::BlankSignedDouble, " inf"},
        {"minus infinity blank-signed", -inf, AmountForm::BlankSignedSingle, "-inf"},
        {"beyond float range", 1e39, AmountForm::BlankSignedSingle, " inf"},
        {"NaN plain", nan, AmountForm::PlainDouble, "nan"},
    };
    // Every expected text is ASCII, so fromLatin1 gives the same characters.
    for (const Case &c : cases)
        QTest::newRow(c.tag) << c.value << c.form << QString::fromLatin1(c.text);
}

void AmountTest::format()
{
    QFETCH(double, value);
    QFETCH(AmountForm, form);
    QFETCH(QString, expected);
    QCOMPARE(formatAmount(value, form), expected);
}

QTEST_GUILESS_MAIN(AmountTest)
#include "AmountTest.moc"
