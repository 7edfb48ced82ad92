/*
 * Runs the six money calculators on the text of their boxes and turns each run into a
 * CalculationOutcome of result text, captions, extra lines and a message. calculate picks the
 * method for the kind. Each method reads its boxes through an InputReader, stores the figures in
 * m_values, and then reports missing data, computes, or returns false when a box or the arithmetic
 * gives no finite number. m_values outlives a call, so the negative check in calculate also sees
 * figures left by earlier runs of other kinds. Computed Loan, Mortgage and Savings outcomes also
 * carry a monthly budget text, rounded as the money format shows it.
 */
#include "core/calculators/Calculator.h"

#include "core/calculators/CalculatorDates.h"
#include "core/calculators/MoneyFormat.h"
#include "core/store/Amount.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString missingDataText = QStringLiteral("Some data is missing! Please complete all entries.");
const QString invalidDataText = QStringLiteral("Invalid Data!");

// Reads the boxes into numbers; remembers when one does not fit its field.
class InputReader
{
public:
    // Returns 0 and clears m_ok for text that parses to infinity or NaN. The flag is never set
    // back, so a method reads every box first and tests ok() once.
    double money(const QString &text)
    {
        const double value = parseAmount(text);
        if (!std::isfinite(value)) {
            m_ok = false;
            return 0;
        }
        return value;
    }

    // Single-precision fields take the value rounded to the nearest float.
    float single(const QString &text)
    {
        const double value = money(text);
        // A finite double beyond the largest float would become infinity on the cast, so such a
        // box fails just like text that cannot be read.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            m_ok = false;
            return 0;
        }
        return static_cast<float>(value);
    }

    bool ok() const { return m_ok; }

private:
    bool m_ok = true;
};

// Used on a method's results: a single NaN or infinity among them makes the whole calculation fail
// as arithmetic.
bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The monthly rate of the Loan and Mortgage: i = rate / 1200 and b = 1 / (1 + i), all
// in single precision. Empty when 1 + i is 0.
std::optional<float> discountFactor(float ratePercent, float &monthlyRate)
{
    // For 12 percent a year, i = 0.01 and b = 1 / 1.01, about 0.990099.
    monthlyRate = ratePercent / 1200.0f;
    const float growth = 1.0f + monthlyRate;
    // Only a rate of -1200 percent makes growth 0. The division would then give no finite factor.
    if (growth == 0.0f)
        return std::nullopt;
    return 1.0f / growth;
}

void missingData(int kind, CalculationOutcome &out)
{
    out.message = missingDataText;
    // Only the Annuity message gets a trailing newline and carriage return.
    if (kind == Annuity)
        out.message += QStringLiteral("\n\r");
    out.messageTitle = Calculator::caption(kind);
}

// An amount in form "0.00" as the calculators show it: rounded as the money format
// rounds, so the budget offered is the figure the user reads.
QString calculatorBudgetText(double value)
{
    // formatMoney's rounding comes first, then the figure is parsed back and written in form
    // "0.00". The budget offered therefore carries the shown digits, not the unrounded double.
    return formatAmount(parseAmount(formatMoney(value)), AmountForm::TwoDecimals);
}

} // namespace

QString Calculator::caption(int kind)
{
    switch (kind) {
    case Annuity: return QStringLiteral("Annuity Calculator");
    case Loan: return QStringLiteral("Loan Calculator");
    case MonthlyInterest: return QStringLiteral("Monthly Interest Calculator");
    case Mortgage: return QStringLiteral("Mortgage Calculator");
    case Savings: return QStringLiteral("Savings Calculator");
    case Withdrawal: return QStringLiteral("Withdrawal Calculator");
    default: return QString();
    }
}

CalculationOutcome Calculator::calculate(int kind, const CalculatorInputs &inputs)
{
    CalculationOutcome out;
    // Starts from the result already shown. A run that only sets a message, such as missing data,
    // leaves that figure in place.
    out.result = inputs.shownResult;
    bool ok = true;
    switch (kind) {
    case Annuity: ok = annuity(inputs, out); break;
    case Loan: ok = loan(inputs, out); break;
    case MonthlyInterest: ok = monthlyInterest(inputs, out); break;
    case Mortgage: ok = mortgage(inputs, out); break;
    case Savings: ok = savings(inputs, out); break;
    case Withdrawal: ok = withdrawal(inputs, out); break;
    // An unknown kind computes nothing and passes the shown result on to the negative check.
    default: break;
    }
    // A false return means unreadable input or non-finite arithmetic. Everything the method filled
    // in is dropped and only the failure is kept.
    if (!ok) {
        out = CalculationOutcome();
        out.invalid = true;
        out.failure = CalculationOutcome::Failure::FailedArithmetic;
    } else if (parseAmount(out.result) < 0 || anyCheckedValueNegative()) {
        // The final check also counts values left by earlier calculations.
        out.invalid = true;
        out.failure = CalculationOutcome::Failure::NegativeValue;
    }
    // A budget is offered only for an outcome that is valid and computed. Loan and Mortgage offer
    // the monthly payment, Savings the monthly saving typed in, and no other kind offers one.
    if (out.invalid)
        out.result = invalidDataText;
    else if (out.computed && (kind == Loan || kind == Mortgage))
        out.monthlyBudget = calculatorBudgetText(m_values.result);
    else if (out.computed && kind == Savings)
        out.monthlyBudget = calculatorBudgetText(m_values.monthlySaving);
    return out;
}

bool Calculator::anyCheckedValueNegative() const
{
    const CalculatorValues &v = m_values;
    // Covers these six figures only; principal, term, down payment and remaining capital are not
    // looked at.
    return v.ratePercent < 0 || v.result < 0 || v.periodCount < 0 || v.monthlySaving < 0
        || v.currentBalance < 0 || v.capital < 0;
}

bool Calculator::annuity(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    const double capital = read.money(in.boxes[0]);
    const float rate = read.single(in.boxes[1]);
    const float years = read.single(in.boxes[2]);
    if (!read.ok())
        return false;
    m_values.capital = capital;
    m_values.ratePercent = rate;
    m_values.periodCount = years;

    // A zero in any of the three boxes stops here with the missing-data message. The figures were
    // already stored in m_values either way.
    if (capital == 0 || years == 0 || rate == 0) {
        missingData(Annuity, out);
        return true;
    }
    // Yearly compounding: r is the yearly rate as a fraction, and years counts the yearly periods.
    const float r = rate / 100.0f;
    const double growth = std::pow(1.0 + r, double(years));
    // For 10000 at 5 percent over 10 years, growth is about 1.62889 and payment about -1295.05.
    // The result shown is 1295.05 / 12, about 107.92 a month.
    const double payment = -(capital * growth) * r / (growth - 1.0);
    if (!allFinite({payment}))
        return false;
    m_values.result = -payment;
    out.computed = true;
    out.result = formatMoney(-payment / 12);
    out.resultCaption = QStringLiteral("The Annuity is ($) :");
    return true;
}

bool Calculator::loan(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    // Box 0 is not read by this calculator, and the term in box 2 is in months.
    const double principal = read.money(in.boxes[1]);
    const double months = read.money(in.boxes[2]);
    const float rate = read.single(in.boxes[3]);
    if (!read.ok())
        return false;
    m_values.principal = principal;
    m_values.term = months;
    m_values.firstDueDate = in.firstDueDate;
    m_values.ratePercent = rate;

    if (principal == 0 || rate == 0 || months == 0) {
        missingData(Loan, out);
        return true;
    }
    float i = 0;
    const std::optional<float> b = discountFactor(rate, i);
    if (!b)
        return false;
    // For 1200 at 12 percent over 12 months, b^12 is about 0.887449, so the payment is about
    // 106.62 and the total interest about 79.42.
    const double payment = principal * i / (1.0 - std::pow(double(*b), months));
    const double interest = payment * months - principal;
    const QDate first = CalculatorDates::readDueDate(in.firstDueDate, in.today);
    // The first payment counts as month one, so the last falls months - 1 months after it. A date
    // that cannot be formed fails the calculation.
    const std::optional<QDate> last = CalculatorDates::plusMonths(first, months - 1);
    if (!allFinite({payment, interest}) || !last)
        return false;
    m_values.result = payment;
    m_values.lastPaymentDate = CalculatorDates::dateText(*last, in.locale);
    out.computed = true;
    out.result = formatMoney(payment);
    out.resultCaption = QStringLiteral("Monthly payment is ($):");
    out.line5 = QStringLiteral("Last payment due ") + m_values.lastPaymentDate;
    out.line6 = QStringLiteral("Total interest paid $") + formatMoney(interest);
    return true;
}

bool Calculator::monthlyInterest(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    const double capital = read.money(in.boxes[0]);
    const float rate = read.single(in.boxes[1]);
    if (!read.ok())
        return false;
    m_values.capital = capital;
    m_values.ratePercent = rate;

    if (capital == 0 || rate == 0) {
        missingData(MonthlyInterest, out);
        return true;
    }
    // For 12000 at 6 percent, 12000 * 6 / 1200 gives 60 a month.
    const double interest = capital * double(rate) / 1200;
    if (!allFinite({interest}))
        return false;
    m_values.result = interest;
    out.computed = true;
    out.result = formatMoney(interest);
    out.resultCaption = QStringLiteral("Monthly amount from interest is ($) :");
    return true;
}

bool Calculator::mortgage(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    const double price = read.money(in.boxes[0]);
    const double downPercent = read.money(in.boxes[1]);
    const double years = read.money(in.boxes[2]);
    const float rate = read.single(in.boxes[3]);
    if (!read.ok())
        return false;
    m_values.principal = price;
    m_values.downPaymentPercent = downPercent;
    m_values.term = years;
    m_values.ratePercent = rate;

    if (price == 0 || rate == 0 || years == 0) {
        missingData(Mortgage, out);
        return true;
    }
    // The down payment is a percentage of the price: 100000 with 20 gives 20000 down and 80000
    // borrowed.
    const double down = price * downPercent / 100;
    const double amount = price - down;
    float i = 0;
    const std::optional<float> b = discountFactor(rate, i);
    if (!b)
        return false;
    // The term is in years, so there are years * 12 payments. The total adds the down payment back
    // to all the payments.
    const double payment = amount * i / (1.0 - std::pow(double(*b), years * 12));
    const double total = years * 12 * payment + down;
    if (!allFinite({down, amount, payment, total}))
        return false;
    m_values.result = payment;
    out.computed = true;
    out.result = formatMoney(payment);
    out.resultCaption = QStringLiteral("Monthly mortgage payment ($):");
    out.line5 = QStringLiteral("Mortgage amount = $") + formatMoney(amount);
    out.line6 = QStringLiteral("Total mortgage payment = $") + formatMoney(total);
    return true;
}

bool Calculator::savings(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    // Box 1 is the monthly saving, box 0 the current balance, box 3 the months and box 2 the rate.
    const double saving = read.money(in.boxes[1]);
    const double balance = read.money(in.boxes[0]);
    const float months = read.single(in.boxes[3]);
    const float rate = read.single(in.boxes[2]);
    if (!read.ok())
        return false;
    m_values.monthlySaving = saving;
    m_values.currentBalance = balance;
    m_values.periodCount = months;
    m_values.ratePercent = rate;

    // The balance may be zero; only the saving, the rate and the month count are required.
    if (saving == 0 || rate == 0 || months == 0) {
        missingData(Savings, out);
        return true;
    }
    // Checked before the sign, so a fractional negative count gets this message rather than the
    // negative check.
    if (std::floor(months) != months) {
        out.message = QStringLiteral("Please use whole number of months only.");
        out.messageTitle = caption(Savings);
        return true;
    }
    // The figures already sit in m_values, so calculate's negative check marks the outcome invalid
    // without any arithmetic here.
    if (saving < 0 || rate < 0 || months < 0)
        return true; // left to the final check
    const float i = rate / 1200.0f;
    const double growth = std::pow(1.0 + i, double(months));
    // Monthly compounding of the balance plus a level saving each month. Saving 100 a month at 12
    // percent for 12 months from 0 gives growth about 1.126825 and about 1268.25 saved.
    const double saved = balance * growth + saving * (growth - 1) / i;
    const std::optional<QDate> by = CalculatorDates::plusMonths(in.today, months);
    if (!allFinite({saved}) || !by)
        return false;
    m_values.result = saved;
    out.computed = true;
    out.result = formatMoney(saved);
    out.resultCaption = QStringLiteral("Amount saved by");
    out.line5 = CalculatorDates::dateText(*by, in.locale);
    out.line6 = QStringLiteral("is ($) :");
    return true;
}

bool Calculator::withdrawal(const CalculatorInputs &in, CalculationOutcome &out)
{
    InputReader read;
    const double capital = read.money(in.boxes[0]);
    const float rate = read.single(in.boxes[1]);
    const double perMonth = read.money(in.boxes[3]);
    const float months = read.single(in.boxes[2]);
    if (!read.ok())
        return false;
    m_values.capital = capital;
    m_values.ratePercent = rate;
    // The amount taken each month is kept as result, so a negative one is caught by calculate's
    // negative check.
    m_values.result = perMonth;
    m_values.periodCount = months;

    if (capital == 0 || rate == 0 || perMonth == 0 || months == 0) {
        missingData(Withdrawal, out);
        return true;
    }
    const float i = rate / 1200.0f;
    const double growth = std::pow(1.0 + i, double(months));
    // 1000 at 12 percent with 100 taken monthly for 12 months leaves 1126.83 - 1268.25, about
    // -141.43.
    const double remaining = capital * growth - perMonth * (growth - 1) / i;
    const std::optional<QDate> by = CalculatorDates::plusMonths(in.today, months);
    if (!allFinite({remaining}) || !by)
        return false;
    m_values.remainingCapital = remaining;
    out.computed = true;
    out.result = formatMoney(remaining);
    // The negative remainder is stored only as remainingCapital, which anyCheckedValueNegative
    // does not read; the text shown becomes a word instead.
    if (parseAmount(out.result) < 0)
        out.result = QStringLiteral("Overdrawn!");
    out.resultCaption = QStringLiteral("By");
    out.line5 = CalculatorDates::dateText(*by, in.locale);
    out.line6 = QStringLiteral("remaining capital is ($) :");
    return true;
}
