#pragma once

#include <QDate>
#include <QString>

class DataFolder;

// Whether saved Records are shown in place of the user's own budget, and which: the frame
// holds the one instance and begins and ends the view; every window, report and the
// toolbar ask it where to read and what date to show.
class ShownRecords
{
public:
    bool on() const { return m_on; }
    // Where the saved Records are; empty while none are shown.
    const QString &directory() const { return m_directory; }
    // The date they were saved, as the toolbar shows it ("05 March, 2026").
    const QString &dateText() const { return m_date; }

    // Where the windows read: the Records' directory, or the data folder's Entries.
    QString sourceDirectory(const DataFolder &folder) const;
    // The date line of a printout: today's date, or the Records' date.
    QString dateLine(const QDate &today) const;

    void show(const QString &directory, const QString &dateText);
    void end();

private:
    bool m_on = false;
    QString m_directory;
    QString m_date;
};
