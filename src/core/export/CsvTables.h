#pragma once

#include "core/reports/BudgetListReport.h"
#include "core/reports/ExpenseListReport.h"
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"
#include "core/summary/ChartFigures.h"

#include <QByteArray>
#include <QString>

// The five reports of a print run as CSV files for a spreadsheet, made from the same
// rows the printouts list (each report's shown rows), so a file and its printout always
// hold the same figures. Amounts are plain numbers with two decimals, months ISO 8601
// (2025-03) in `year`.
namespace CsvTables {

QByteArray income(const IncomeReport::Sheet &sheet);         // item, amount; the total last
QByteArray budgets(const BudgetListReport::Sheet &sheet);    // category, budget
QByteArray expenses(const QVector<ExpenseListReport::Month> &months, int year); // month, category, item, amount
QByteArray summary(const SummaryReport::Sheet &sheet);       // category, budget, spent, balance, verdict
QByteArray performance(const GraphReport::Sheet &sheet, int year); // month, ratio, percent

// The charts' figures, one table for each view: spending by category in month 1..12
// or, with 0, the period to date (period, category, spent, share; the total last);
// spent against budget for category 1..50 or, with 0, the whole budget (month, budget,
// spent, balance; spent and balance empty after the latest month); the year-end
// outlook (category, spent, per month, budget, projected spent, December balance, the
// month it runs out, outlook; the whole budget last).
QByteArray spending(const ChartFigures &figures, int month, int year);
QByteArray monthByMonth(const ChartFigures &figures, int category, int year);
QByteArray outlook(const ChartFigures &figures, int year);

// "income.csv" .. "outlook.csv"; with a Records year "summary-2025.csv".
QString fileName(const QString &base, int recordsYear = 0);

// The year in a date text such as the Records' date label ("   12 December, 2025");
// 0 where it names none.
int yearIn(const QString &dateText);

} // namespace CsvTables
