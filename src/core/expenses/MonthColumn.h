#pragma once

#include <QString>

// The month column of the expense sheet: the buttons of the months from the period's
// start to the latest month stacked from the top, the marker behind the month shown,
// and the Next button below the latest month. Tops in twips within the sheet.
class MonthColumn
{
public:
    static constexpr int Pitch = 285;

    // periodStart: month index the period began (0 = January); latest: latest month
    // opened (1 = January .. 12); shownMonth: month index shown.
    MonthColumn(int periodStart, int latest, int shownMonth, bool showingRecords);

    // Month button k (1 = January .. 12) stands in the column.
    bool buttonShown(int k) const;
    int buttonTop(int k) const;
    int markerTop() const;

    bool nextShown() const;
    bool nextEnabled() const; // only while the latest month is shown
    int nextTop() const;
    QString nextCaption() const; // the short name of the month after the latest

private:
    int m_start;
    int m_latest;
    int m_shown;
    bool m_records;
};
