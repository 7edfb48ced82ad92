#pragma once

// The calculator the dialog is set up for; the values of AppState::calculatorKind.
enum CalculatorKind : int {
    NoCalculator = 0,
    Annuity = 1,
    Loan = 2,
    MonthlyInterest = 3,
    Mortgage = 4,
    Savings = 5,
    Withdrawal = 6,
};
