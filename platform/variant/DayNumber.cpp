#include "DayNumber.h"

#include <cmath>

namespace {

const QDate DayZero(1899, 12, 30);
constexpr qint64 SecondsPerDay = 86400;

}

namespace DayNumber {

double FromDate(const QDate& date)
{
    return static_cast<double>(DayZero.daysTo(date));
}

double FromDateTime(const QDateTime& dateTime)
{
    const double day = FromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / (SecondsPerDay * 1000.0);
    return day >= 0 ? day + fraction : day - fraction;
}

QDate ToDate(double dayNumber)
{
    return ToDateTime(dayNumber).date();
}

QDateTime ToDateTime(double dayNumber)
{
    // The comparison keeps NaN out too; a day beyond the range would overflow the day count.
    if (!(dayNumber > FirstDay - 1 && dayNumber < LastDay + 1))
        return QDateTime();
    double whole = std::trunc(dayNumber);
    qint64 seconds = static_cast<qint64>(std::nearbyint(std::fabs(dayNumber - whole) * SecondsPerDay));
    if (seconds >= SecondsPerDay) {
        // A time that rounds up to midnight belongs to the next day.
        seconds -= SecondsPerDay;
        whole += dayNumber >= 0 ? 1 : -1;
    }
    const QDate date = DayZero.addDays(static_cast<qint64>(whole));
    return QDateTime(date, QTime(0, 0).addSecs(seconds));
}

bool InRange(double dayNumber)
{
    const QDate date = ToDate(dayNumber);
    return date.isValid() && date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31);
}

double DatePart(double dayNumber)
{
    return std::trunc(dayNumber);
}

}
