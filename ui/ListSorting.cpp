/*
 * Turns raw cell values into keys that compare by the column's kind, orders rows by them, and
 * formats typed cells for showing. KindNamed maps a column's tag to a kind, KeyOf builds a number
 * key for typed kinds or a text key, and Order sorts row positions stably by those keys.
 * DisplayText and DateText convert day numbers the same way the keys do.
 */
#include "ListSorting.h"

#include "DatePicker.h"
#include "DayNumber.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <limits>
#include <numeric>

namespace ListSorting {

namespace {

const std::pair<Kind, const char*> Names[] = {
    {Kind::Text, "Text"}, {Kind::Int, "Int"}, {Kind::DateTime, "DateTime"}, {Kind::Time, "Time"}};

// Seconds since a fixed day, from the calendar fields, so that days before day 0 (whose fraction
// counts forward from a whole part counting back) still order by date and time.
qint64 Seconds(const QDateTime& value)
{
    // Julian day times 86400 plus the whole seconds of the day, milliseconds dropped: noon and 30
    // seconds adds 43,230.
    return value.date().toJulianDay() * 86400 + value.time().msecsSinceStartOfDay() / 1000;
}

bool Less(Kind kind, const Key& left, const Key& right)
{
    if (kind == Kind::Text)
        return QString::compare(left.text, right.text, Qt::CaseInsensitive) < 0;
    return left.number < right.number;
}

}

Kind KindNamed(const QString& tag)
{
    for (const auto& [kind, name] : Names) {
        if (tag == QLatin1String(name))
            return kind;
    }
    // The comparison is case-sensitive, so "int" or any unlisted tag gives Text.
    return Kind::Text;
}

// Date 0 stands for no date and sorts before every real one.
Key KeyOf(Kind kind, const Variant& raw)
{
    switch (kind) {
    case Kind::Int:
        return {raw.toInteger(), {}};
    case Kind::DateTime: {
        const double date = raw.toDate();
        // The smallest qint64 puts undated rows first in ascending order and last in descending.
        return {date == 0 ? std::numeric_limits<qint64>::min() : Seconds(DayNumber::ToDateTime(date)), {}};
    }
    case Kind::Time: {
        const double date = raw.toDate();
        const QTime time = DayNumber::ToDateTime(date).time();
        // Minutes of the day with seconds ignored: 14:05:59 gives 845, and a missing time gives
        // -1, before midnight's 0.
        return {date == 0 ? -1 : time.hour() * 60 + time.minute(), {}};
    }
    case Kind::Text:
        break;
    }
    return {0, raw.toText()};
}

std::vector<int> Order(Kind kind, const std::vector<Key>& keys, Qt::SortOrder order)
{
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Descending order swaps the arguments rather than reversing the result, so equal keys keep
    // their original order both ways.
    std::stable_sort(positions.begin(), positions.end(), [&](int left, int right) {
        return order == Qt::AscendingOrder ? Less(kind, keys[left], keys[right]) : Less(kind, keys[right], keys[left]);
    });
    return positions;
}

QString DisplayText(Kind kind, const Variant& raw)
{
    if (kind == Kind::Int)
        return QString::number(raw.toInteger());
    const double date = raw.toDate();
    if (kind == Kind::DateTime)
        return DateText(date);
    // Hours and minutes in 24-hour form in the user's locale.
    return QLocale().toString(DayNumber::ToDateTime(date).time(), QStringLiteral("HH:mm"));
}

QString DateText(double date)
{
    // Day 0 shows as an empty cell.
    return date == 0 ? QString() : QLocale().toString(DayNumber::ToDate(date), DatePicker::DisplayFormat());
}

}
