#pragma once

#include "core/calculators/CalculatorKind.h"
#include "core/calculators/CalculatorValues.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

// What the Calculate button reads from the dialog.
struct CalculatorInputs
{
    std::array<QString, 4> boxes; // the input boxes txt(0) to txt(3)
    QString firstDueDate;         // the Loan's first due date as shown ("mm/dd/yy")
    QString shownResult;          // the result label before the calculation
    QDate today;
    QLocale locale = QLocale::system(); // for the dates shown
};

// What the dialog shows after Calculate.
struct CalculationOutcome
{
    QString message;      // a message box to show first; empty when none
    QString messageTitle;
    bool computed = false; // the lines below hold a new result
    QString result;        // the result label's text afterwards (unchanged, new, or "Invalid Data!")
    QString resultCaption; // the label that names the result
    QString line5;         // text of the first extra line, Label1(5)
    QString line6;         // text of the second extra line, Label1(6)
    bool invalid = false;  // the result shows "Invalid Data!"
    // Why the result is invalid.
    enum class Failure {
        None,
        FailedArithmetic, // an input too large for its field, a division by zero, an undefined power, an overflow
        NegativeValue,    // the final check found a negative result or a negative value of the run
    };
    Failure failure = Failure::None;
    // The monthly spending the result stands for, offered as a category's budget in
    // form "0.00": the Loan's and the Mortgage's monthly payment as shown, the amount
    // the Savings put aside each month. Empty for the other calculators and whenever no
    // valid figure was computed.
    QString monthlyBudget;
};

// The six calculations behind the Calculate button, working on the run's one record
// of calculator values.
class Calculator
{
public:
    explicit Calculator(CalculatorValues &values) : m_values(values) {}

    CalculationOutcome calculate(int kind, const CalculatorInputs &inputs);

    // The dialog caption of a calculator, also the title of its messages.
    static QString caption(int kind);

private:
    // Each returns false when an input or an operation fails (a number too large for
    // its field, a division by zero, an undefined power, an overflow).
    bool annuity(const CalculatorInputs &in, CalculationOutcome &out);
    bool loan(const CalculatorInputs &in, CalculationOutcome &out);
    bool monthlyInterest(const CalculatorInputs &in, CalculationOutcome &out);
    bool mortgage(const CalculatorInputs &in, CalculationOutcome &out);
    bool savings(const CalculatorInputs &in, CalculationOutcome &out);
    bool withdrawal(const CalculatorInputs &in, CalculationOutcome &out);

    bool anyCheckedValueNegative() const;

    CalculatorValues &m_values;
};
