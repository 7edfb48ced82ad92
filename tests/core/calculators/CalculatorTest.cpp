/*
 * Tests the money calculators through Calculator::calculate, which takes a calculator kind and the
 * box texts and returns a CalculationOutcome. That outcome holds a result with its captions and
 * lines, a message for missing data, or an invalid-data failure. The file also checks formatMoney
 * and the due-date helpers. Every case runs with a fixed today and the US English locale, so dates
 * and captions stay stable. The last test keeps one CalculatorValues across calls, to show that
 * what one calculator reads carries into the next.
 */
#include "core/calculators/Calculator.h"
#include "core/calculators/CalculatorDates.h"
#include "core/calculators/MoneyFormat.h"

#include <QTest>

namespace {

// A fixed day, so the first due date is 04/05/26 and twelve months on is 3/5/27 in every case.
const QDate today(2026, 3, 5);
const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// Boxes fill in order, and a box not given keeps its default; shownResult stands for what the
// result box showed before the run.
CalculatorInputs inputs(const QStringList &boxes, const QString &shownResult = QString())
{
    CalculatorInputs in;
    for (int k = 0; k < boxes.size(); ++k)
        in.boxes[size_t(k)] = boxes[k];
    in.firstDueDate = CalculatorDates::firstDueDateText(today);
    in.shownResult = shownResult;
    in.today = today;
    in.locale = usEnglish;
    return in;
}

} // namespace

class CalculatorTest : public QObject
{
    Q_OBJECT
private slots:
    void moneyFormat_data();
    void moneyFormat();
    void dates();
    void results_data();
    void results();
    void messages_data();
    void messages();
    void invalidData_data();
    void invalidData();
    void valuesCarryAcrossCalculators();
};

void CalculatorTest::moneyFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 1234.5 << "1234.5";
    // Money keeps its point when there are no cents, drops a leading zero and rounds half away
    // from zero.
    QTest::newRow("whole keeps the point") << 1234.0 << "1234.";
    QTest::newRow("no leading zero") << 0.256 << ".26";
    QTest::newRow("rounded to cents") << 1234567.891 << "1234567.89";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("zero") << 0.0 << ".";
    QTest::newRow("half cent up") << 0.005 << ".01";
    QTest::newRow("below half cent") << 0.004 << ".";
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << ".";
    // The double nearest 1.005 lies just below it, but rounding first to 15 significant digits
    // gives 1.00500000000000, whose half then rounds up to 1.01.
    QTest::newRow("half taken at 15 digits") << 1.005 << "1.01";
    QTest::newRow("negative half away from zero") << -2.675 << "-2.68";
    // Rounding can carry into the whole part: 999.995 becomes 1000. with the point kept.
    QTest::newRow("carry into the whole part") << 999.995 << "1000.";
    QTest::newRow("beyond 15 digits") << 1e20 << "100000000000000000000.";
}

void CalculatorTest::moneyFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatMoney(value), text);
}

void CalculatorTest::dates()
{
    using namespace CalculatorDates;
    // One month after today with the day clamped: January 31 2026 gives February 28, and December
    // 2099 gives January 2100, shown with year 00.
    QCOMPARE(firstDueDateText(today), QStringLiteral("04/05/26"));
    QCOMPARE(firstDueDateText(QDate(2026, 1, 31)), QStringLiteral("02/28/26"));
    QCOMPARE(firstDueDateText(QDate(2099, 12, 15)), QStringLiteral("01/15/00"));

    QCOMPARE(readDueDate(QStringLiteral("04/05/26"), today), QDate(2026, 4, 5));
    // The two-digit year is read near today, so 00 is 2100 late in 2099 and 2000 early in 2000, a
    // year in which February 29 exists.
    QCOMPARE(readDueDate(QStringLiteral("01/15/00"), QDate(2099, 12, 15)), QDate(2100, 1, 15));
    QCOMPARE(readDueDate(QStringLiteral("02/29/00"), QDate(2000, 1, 29)), QDate(2000, 2, 29));
    // Each part needs two digits.
    QVERIFY(!readDueDate(QStringLiteral("4/5/26"), today).isValid());
    QVERIFY(!readDueDate(QString(), today).isValid());

    QCOMPARE(plusMonths(QDate(2024, 1, 31), 1), std::optional<QDate>(QDate(2024, 2, 29)));
    // Fractional months are rounded: 2.6 becomes 3, so March 31 gives June 30, where 2 months
    // would give May 31.
    QCOMPARE(plusMonths(QDate(2026, 3, 31), 2.6), std::optional<QDate>(QDate(2026, 6, 30)));
    QCOMPARE(plusMonths(QDate(2026, 3, 5), -3), std::optional<QDate>(QDate(2025, 12, 5)));
    // A month count too large, a result past year 9999 or an invalid start give no date.
    QCOMPARE(plusMonths(today, 1e30), std::nullopt);
    QCOMPARE(plusMonths(QDate(9999, 12, 1), 1), std::nullopt);
    QCOMPARE(plusMonths(QDate(), 1), std::nullopt);
    // Shown dates use the locale's short form, without leading zeros.
    QCOMPARE(dateText(QDate(2027, 2, 5), usEnglish), QStringLiteral("2/5/27"));
}

void CalculatorTest::results_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("line5");
    QTest::addColumn<QString>("line6");
    QTest::addColumn<QString>("monthlyBudget"); // what Use as Budget offers

    // Loan boxes are blank, amount, months and yearly rate; the last payment falls 11 months after
    // 4/5/26, on 3/5/27.
    QTest::newRow("loan 10000, 12 months, 12 % (single-precision rate)")
        << int(Loan) << QStringList{"", "10000", "12", "12"} << "888.49" << "Monthly payment is ($):"
        << "Last payment due 3/5/27" << "Total interest paid $661.86" << "888.49";
    // 1200 at 1 % a month is 1212 after one month, due on the first date; the budget text always
    // has two decimals, where the result keeps the bare point.
    QTest::newRow("loan of one month is due on the first date")
        << int(Loan) << QStringList{"", "1200", "1", "12"} << "1212." << "Monthly payment is ($):"
        << "Last payment due 4/5/26" << "Total interest paid $12." << "1212.00";
    QTest::newRow("annuity 100000, 7.5 %, 20 years")
        << int(Annuity) << QStringList{"100000", "7.5", "20"} << "817.43" << "The Annuity is ($) :" << "" << "" << "";
    // 20 % down leaves 160000 to borrow; the total includes the 40000 down payment, which is why
    // it is 40000 more than in the next row.
    QTest::newRow("mortgage 200000, 20 % down, 30 years, 7 %")
        << int(Mortgage) << QStringList{"200000", "20", "30", "7"} << "1064.48" << "Monthly mortgage payment ($):"
        << "Mortgage amount = $160000." << "Total mortgage payment = $423213.67" << "1064.48";
    QTest::newRow("mortgage without down payment")
        << int(Mortgage) << QStringList{"160000", "", "30", "7"} << "1064.48" << "Monthly mortgage payment ($):"
        << "Mortgage amount = $160000." << "Total mortgage payment = $383213.67" << "1064.48";
    // Savings shows the date twelve months on as line5 and offers the monthly amount, not the
    // result, as the budget.
    QTest::newRow("savings 1000 + 100 a month, 6 %, 12 months")
        << int(Savings) << QStringList{"1000", "100", "6", "12"} << "2295.23" << "Amount saved by" << "3/5/27"
        << "is ($) :" << "100.00";
    QTest::newRow("withdrawal 10000, 6 %, 12 months, 500 a month")
        << int(Withdrawal) << QStringList{"10000", "6", "12", "500"} << "4449." << "By" << "3/5/27"
        << "remaining capital is ($) :" << "";
    // Drawing 1000 a month shows Overdrawn! in place of a sum.
    QTest::newRow("withdrawal 1000 a month is overdrawn")
        << int(Withdrawal) << QStringList{"10000", "6", "12", "1000"} << "Overdrawn!" << "By" << "3/5/27"
        << "remaining capital is ($) :" << "";
    // 1000 at 6 % a year earns 1000 times 0.06 divided by 12, which is 5 a month.
    QTest::newRow("monthly interest 1000 at 6 %")
        << int(MonthlyInterest) << QStringList{"1000", "6"} << "5." << "Monthly amount from interest is ($) :" << ""
        << "" << "";
    // Hex, a D exponent, blanks and trailing text are all read, giving the same 5. as the row
    // above.
    QTest::newRow("inputs read BASIC-style: hex, D exponent, blanks, trailing text")
        << int(MonthlyInterest) << QStringList{"&H3E8", " 6D0 %"} << "5." << "Monthly amount from interest is ($) :"
        << "" << "" << "";
    // Only the 1 before the comma is read: 1 at 12 % a year gives .01 a month.
    QTest::newRow("reading stops at the comma")
        << int(MonthlyInterest) << QStringList{"1,500", "12"} << ".01" << "Monthly amount from interest is ($) :"
        << "" << "" << "";
}

void CalculatorTest::results()
{
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);
    CalculatorValues values;
    Calculator calculator(values);
    // "old" stands for the result shown before; a run that succeeds replaces it.
    const CalculationOutcome out = calculator.calculate(kind, inputs(boxes, QStringLiteral("old")));
    QVERIFY(out.message.isEmpty());
    QVERIFY(out.computed);
    QVERIFY(!out.invalid);
    QTEST(out.result, "result");
    QTEST(out.resultCaption, "caption");
    QTEST(out.line5, "line5");
    QTEST(out.line6, "line6");
    QTEST(out.monthlyBudget, "monthlyBudget");
}

void CalculatorTest::messages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const QString missing = QStringLiteral("Some data is missing! Please complete all entries.");
    // Only the annuity's message ends in LF CR.
    QTest::newRow("annuity without capital ends in LF CR")
        << int(Annuity) << QStringList{"", "7.5", "20"} << missing + "\n\r" << "Annuity Calculator";
    QTest::newRow("loan without rate") << int(Loan) << QStringList{"", "10000", "12", ""} << missing
                                       << "Loan Calculator";
    // A box that starts with text reads as nothing usable and counts as missing, as 0 years does
    // below.
    QTest::newRow("monthly interest with text only")
        << int(MonthlyInterest) << QStringList{"$1000", "6"} << missing << "Monthly Interest Calculator";
    QTest::newRow("mortgage without years") << int(Mortgage) << QStringList{"200000", "20", "0", "7"} << missing
                                            << "Mortgage Calculator";
    QTest::newRow("savings without monthly amount")
        << int(Savings) << QStringList{"1000", "", "6", "12"} << missing << "Savings Calculator";
    QTest::newRow("withdrawal without amount withdrawn")
        << int(Withdrawal) << QStringList{"10000", "6", "12", ""} << missing << "Withdrawal Calculator";
    // 1e-50 becomes zero in single precision, so the rate counts as missing rather than invalid.
    QTest::newRow("rate too small for single precision counts as missing")
        << int(Loan) << QStringList{"", "10000", "12", "1e-50"} << missing << "Loan Calculator";
    QTest::newRow("savings over 12.5 months")
        << int(Savings) << QStringList{"1000", "100", "6", "12.5"} << "Please use whole number of months only."
        << "Savings Calculator";
}

void CalculatorTest::messages()
{
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);
    CalculatorValues values;
    Calculator calculator(values);
    const CalculationOutcome out = calculator.calculate(kind, inputs(boxes, QStringLiteral("123.45")));
    QTEST(out.message, "message");
    QTEST(out.messageTitle, "title");
    QVERIFY(!out.computed);
    QVERIFY(!out.invalid);
    QCOMPARE(out.result, QStringLiteral("123.45")); // the result shown stays
    QCOMPARE(out.monthlyBudget, QString());          // but it is not offered as a budget
}

void CalculatorTest::invalidData_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("failure");
    const int negative = int(CalculationOutcome::Failure::NegativeValue);
    const int arithmetic = int(CalculationOutcome::Failure::FailedArithmetic);

    QTest::newRow("annuity negative rate") << int(Annuity) << QStringList{"100000", "-7.5", "20"} << negative;
    QTest::newRow("loan negative rate") << int(Loan) << QStringList{"", "10000", "12", "-12"} << negative;
    QTest::newRow("monthly interest negative rate") << int(MonthlyInterest) << QStringList{"1000", "-6"} << negative;
    QTest::newRow("mortgage negative rate") << int(Mortgage) << QStringList{"200000", "20", "30", "-7"} << negative;
    QTest::newRow("savings negative rate") << int(Savings) << QStringList{"1000", "100", "-6", "12"} << negative;
    QTest::newRow("withdrawal negative rate") << int(Withdrawal) << QStringList{"10000", "-6", "12", "500"} << negative;
    QTest::newRow("savings negative monthly amount") << int(Savings) << QStringList{"1000", "-100", "6", "12"} << negative;
    QTest::newRow("annuity negative capital") << int(Annuity) << QStringList{"-100000", "7.5", "20"} << negative;
    // Although negative, a rate of -1200 % a year, -1 a month, is expected to fail as arithmetic
    // and not as a negative value.
    QTest::newRow("loan rate -1200 % divides by zero") << int(Loan) << QStringList{"", "10000", "12", "-1200"} << arithmetic;
    QTest::newRow("mortgage rate -1200 % divides by zero")
        << int(Mortgage) << QStringList{"200000", "20", "30", "-1200"} << arithmetic;
    QTest::newRow("negative base to a fractional power") << int(Annuity) << QStringList{"1000", "-200", "2.5"} << arithmetic;
    // 1e39 exceeds the largest single-precision value, about 3.4e38, as 9D99 months does below.
    QTest::newRow("rate beyond single precision") << int(MonthlyInterest) << QStringList{"1000", "1e39"} << arithmetic;
    QTest::newRow("months beyond single precision") << int(Savings) << QStringList{"1000", "100", "6", "9D99"} << arithmetic;
    QTest::newRow("capital beyond double precision") << int(Annuity) << QStringList{"1e400", "7.5", "20"} << arithmetic;
    QTest::newRow("growth overflows") << int(Withdrawal) << QStringList{"10000", "1000", "100000", "500"} << arithmetic;
    QTest::newRow("mortgage total overflows") << int(Mortgage) << QStringList{"1e308", "", "30", "7"} << arithmetic;
    // Unlike 1e-50, 1e-45 survives in single precision, but the monthly rate computed from it is
    // zero.
    QTest::newRow("rate underflows to a zero monthly rate") << int(Savings) << QStringList{"1000", "100", "1e-45", "12"} << arithmetic;
    // A million months from 2026 runs past year 9999, so no last due date exists.
    QTest::newRow("loan ending after the year 9999") << int(Loan) << QStringList{"", "10000", "1000000", "12"} << arithmetic;
    QTest::newRow("a huge loan term") << int(Loan) << QStringList{"", "10000", "1e300", "12"} << arithmetic;
}

void CalculatorTest::invalidData()
{
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);
    QFETCH(int, failure);
    CalculatorValues values;
    Calculator calculator(values);
    const CalculationOutcome out = calculator.calculate(kind, inputs(boxes));
    QVERIFY(out.invalid);
    QCOMPARE(int(out.failure), failure);
    // Invalid data replaces the shown result, gives no message and offers no budget.
    QCOMPARE(out.result, QStringLiteral("Invalid Data!"));
    QVERIFY(out.message.isEmpty());
    QCOMPARE(out.monthlyBudget, QString());
}

void CalculatorTest::valuesCarryAcrossCalculators()
{
    CalculatorValues values;
    Calculator calculator(values);
    const QStringList annuity{"100000", "7.5", "20"};

    // One CalculatorValues is shared by every call in this test.
    CalculationOutcome out = calculator.calculate(Savings, inputs({"-1000", "100", "6", "12"}));
    QVERIFY(out.computed);
    QVERIFY(out.invalid); // the negative current amount
    QCOMPARE(out.monthlyBudget, QString()); // computed, but not offered

    // The negative amount read by Savings keeps this Annuity invalid although its own boxes are
    // valid; the caption is still set.
    out = calculator.calculate(Annuity, inputs(annuity));
    QCOMPARE(out.result, QStringLiteral("Invalid Data!"));
    QCOMPARE(out.resultCaption, QStringLiteral("The Annuity is ($) :"));

    // A missing-data Savings still reads the current amount again.
    out = calculator.calculate(Savings, inputs({"0", "", "6", "12"}));
    // With no shown result given, the run stopped for missing data leaves the result empty.
    QCOMPARE(out.result, QString());
    QVERIFY(!out.invalid);

    out = calculator.calculate(Annuity, inputs(annuity));
    QCOMPARE(out.result, QStringLiteral("817.43"));
    QCOMPARE(formatMoney(values.result / 12), QStringLiteral("817.43")); // the yearly annuity is kept
}

QTEST_GUILESS_MAIN(CalculatorTest)
#include "CalculatorTest.moc"
