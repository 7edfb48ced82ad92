#pragma once

#include "core/summary/ChartFigures.h"

#include <QFont>

class QChart;
class QStandardItemModel;

// The three charts and their tables, drawn from the figures as they are: the ring of
// where the money went, spent against budget month by month with the balance to date
// as a line, and the year-end outlook as bars of the balance in December. Every slice
// and bar carries its name and figure; the colours are the charts' palette. The tables
// hold the same figures for screen readers and the keyboard.
namespace ChartViews {

// Charts drawn with `font` (the window's, at its zoom) for their texts.
QChart *spendingChart(const ChartFigures &figures, int month, const QFont &font);
QChart *monthChart(const ChartFigures &figures, int category, const QFont &font);
QChart *outlookChart(const ChartFigures &figures, const QFont &font);

// The tables refilled with the figures of the same views.
void fillSpendingTable(QStandardItemModel &model, const ChartFigures &figures, int month);
void fillMonthTable(QStandardItemModel &model, const ChartFigures &figures, int category);
void fillOutlookTable(QStandardItemModel &model, const ChartFigures &figures);

} // namespace ChartViews
