/*
 * Lays out the month column from four values fixed at construction; each method derives one
 * position or flag from those fields alone, so calls can come in any order.
 */
#include "core/expenses/MonthColumn.h"

#include "core/expenses/MonthNames.h"

MonthColumn::MonthColumn(int periodStart, int latest, int shownMonth, bool showingRecords)
    : m_start(periodStart), m_latest(latest), m_shown(shownMonth), m_records(showingRecords)
{
}

bool MonthColumn::buttonShown(int k) const
{
    return k >= 1 && k <= 12 && k > m_start && k <= m_latest;
}

int MonthColumn::buttonTop(int k) const
{
    return (k - m_start) * Pitch;
}

int MonthColumn::markerTop() const
{
    // For a period starting in January with March shown: 270 + (2 − 0) × 285 = 840.
    return 270 + (m_shown - m_start) * Pitch;
}

bool MonthColumn::nextShown() const
{
    return !m_records && m_latest <= 11;
}

bool MonthColumn::nextEnabled() const
{
    // The latest month counts from 1 and the shown month from 0, so showing the latest month gives
    // a difference of 1.
    return m_latest - m_shown <= 1;
}

int MonthColumn::nextTop() const
{
    return Pitch + (m_latest - m_start) * Pitch;
}

QString MonthColumn::nextCaption() const
{
    return MonthNames::shortName(m_latest);
}
