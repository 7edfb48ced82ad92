#pragma once

#include "core/store/DataFolder.h"
#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

class PrintJob;

// The expense list of a print run: month by month from the period's start month to the
// latest month opened, every category with a budget and the items of its month that
// have an amount. Read from the month expense files as the expense sheet reads them.
namespace ExpenseListReport {

constexpr int PrintedRows = 60; // rows 1 to 60 of a category's month

struct Sources
{
    QString dateLine;    // ExpenseReport::dateLine: today's date, or the Records' date
    QStringList names;   // the budget sheet's name cells, category c at c - 1 (1..50)
    QStringList budgets; // its budget cells as shown, in the same order
    QString directory;   // Entries of the data folder, or the records directory
};

struct Outcome
{
    StoreFailure failure;    // the file that could not be read; the list stops there
};

// The list as read: the months from the period's start month to the latest month
// opened, in each the categories with a budget and the item rows (name, amount) of
// rows 1 to 60 that have an amount. After a failure it holds what was read up to the
// category whose month file failed, that category with no items.
struct Category
{
    int category = 0;  // 1..50
    QString name;      // its name cell
    QVector<QStringList> items;
};

struct Month
{
    int monthIndex = 0; // 0 = January
    QVector<Category> categories;
};

struct Listing
{
    Outcome outcome;
    QVector<Month> months;
};

Listing read(const DataFolder &folder, const Sources &sources);

// "Expenses in January" .. "Expenses in December" by month index; empty outside.
QString monthHeading(int monthIndex);

// Reads the period from the settings and the month files of `directory` and prints the
// list from the current page's position. A period never initiated prints the title,
// the date line and the closing rule. The document stays open for the reports that
// follow in the run; after a failure what was printed is not the whole list.
Outcome print(PrintJob &job, const DataFolder &folder, const Sources &sources);

} // namespace ExpenseListReport
