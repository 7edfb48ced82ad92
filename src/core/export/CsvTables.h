#pragma once

#include "core/reports/BudgetListReport.h"
#include "core/reports/ExpenseListReport.h"
#include "core/reports/GraphReport.h"
#include "core/reports/IncomeReport.h"
#include "core/reports/SummaryReport.h"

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

// "income.csv" .. "performance.csv"; with a Records year "summary-2025.csv".
QString fileName(const QString &base, int recordsYear = 0);

// The year in a date text such as the Records' date label ("   12 December, 2025");
// 0 where it names none.
int yearIn(const QString &dateText);

} // namespace CsvTables
