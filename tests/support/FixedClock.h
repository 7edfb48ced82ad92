/*
 * A clock whose today() always returns its set date, 5 March 2026 unless another is given.
 */
#pragma once

#include "ui/kit/Clock.h"

class FixedClock : public Clock
{
public:
    explicit FixedClock(QDate date = QDate(2026, 3, 5)) : date(date) {}
    QDate today() const override { return date; }
    QDate date;
};
