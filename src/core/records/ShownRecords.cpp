/*
 * Holds the on flag, directory and date of the Records view. show sets all three and end clears
 * them. sourceDirectory and dateLine pick the Records or the data folder's Entries and today's
 * date by the flag.
 */
#include "core/records/ShownRecords.h"

#include "core/reports/ExpenseReport.h"
#include "core/store/DataFolder.h"

QString ShownRecords::sourceDirectory(const DataFolder &folder) const
{
    return m_on ? m_directory : folder.path(QStringLiteral("Entries"));
}

QString ShownRecords::dateLine(const QDate &today) const
{
    return ExpenseReport::dateLine(m_on, today, m_date);
}

void ShownRecords::show(const QString &directory, const QString &dateText)
{
    m_on = true;
    m_directory = directory;
    m_date = dateText;
}

void ShownRecords::end()
{
    m_on = false;
    m_directory.clear();
    m_date.clear();
}
