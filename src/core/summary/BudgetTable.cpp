/*
 * Reads the monthly budget file once, decodes it with Cp1252::decode, and cuts each record out of
 * that text by position. Record n holds three fixed-width fields.
 */
#include "core/summary/BudgetTable.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

StoreResult<BudgetTable> BudgetTable::read(const MonthlyBudgetFile &budgets, Missing missing)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(budgets.path());
    if (!bytes.ok()) {
        if (bytes.error->kind == StoreError::Kind::Missing && missing == Missing::ReadsBlank)
            return {BudgetTable(), {}}; // never written: every record reads as blanks
        return {{}, bytes.error};
    }
    BudgetTable table;
    table.m_text = Cp1252::decode(bytes.value);
    return {table, {}};
}

BudgetRecord BudgetTable::record(int category, int month) const
{
    const int width = MonthlyBudgetFile::FieldWidth;
    const int n = MonthlyBudgetFile::budgetRecordNumber(category, month);
    // Record n starts at (n - 1) * 3 * width. A short or absent record is padded with spaces, so
    // each of the three fields is always width characters long.
    const QString text = m_text.mid((n - 1) * 3 * width, 3 * width).leftJustified(3 * width, QLatin1Char(' '));
    return {text.mid(0, width), text.mid(width, width), text.mid(2 * width, width)};
}
