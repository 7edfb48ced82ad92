#pragma once

#include <QString>

// The working values of the calculators. One record lives for the whole run: closing
// the dialog, Clear or switching calculators leave it alone, and each calculation
// overwrites only the fields it reads or computes.
struct CalculatorValues
{
    double principal = 0;          // Loan: amount of the loan; Mortgage: purchase price
    double term = 0;               // Loan: months; Mortgage: years
    QString lastPaymentDate;       // Loan: date of the last payment
    float ratePercent = 0;         // yearly interest rate in percent
    double result = 0;             // the computed amount; Withdrawal: the monthly withdrawal
    QString firstDueDate;          // Loan: due date of the first payment as shown
    double capital = 0;            // Annuity, Withdrawal: initial capital; Monthly Interest: amount in account
    float periodCount = 0;         // Annuity: years; Savings, Withdrawal: months
    double monthlySaving = 0;      // Savings: amount saved each month
    double currentBalance = 0;     // Savings: current amount in the account
    double remainingCapital = 0;   // Withdrawal: capital left at the end
    double downPaymentPercent = 0; // Mortgage: down payment in percent of the price
};
