/*
 * Returns the current moment as a day number, unless a test has replaced the seam.
 */
#include "Clock.h"

#include "DayNumber.h"

#include <QDateTime>

double Clock::Now()
{
    return seam()();
}

Seam<double()>& Clock::seam()
{
    static Seam<double()> instance([] { return DayNumber::FromDateTime(QDateTime::currentDateTime()); });
    return instance;
}
