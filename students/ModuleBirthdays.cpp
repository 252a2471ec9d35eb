#include "ModuleBirthdays.h"

#include "Command.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"

#include <QDate>
#include <QStringList>
#include <vector>

namespace {

// Month and day of the stored day number as "mmdd"; day 0 is Julian day 2415018.5. Null stays Null,
// so a student without a date of birth matches no range.
const QString MonthDay = QStringLiteral("strftime('%m%d', [dob] + 2415018.5)");
const QString LeapDay = QStringLiteral("0229");
constexpr int DaysOfLeapYear = 366;

struct Span {
    QString low;
    QString high;
};

// The month-day spans a range covers, and whether it holds the day that 29 February birthdays are
// kept on.
struct MonthDaySpans {
    std::vector<Span> spans;
    bool leapDay = false;
};

QString MonthDayText(const QDate& date)
{
    return date.toString(QStringLiteral("MMdd"));
}

bool KeepsLeapDay(const QDate& date)
{
    return date.month() == 2 && (date.day() == 29 || (date.day() == 28 && !QDate::isLeapYear(date.year())));
}

MonthDaySpans SpansOf(const QDate& from, const QDate& to)
{
    MonthDaySpans result;
    if (from > to)
        return result;
    if (from.daysTo(to) + 1 >= DaysOfLeapYear) {
        result.spans.push_back({QStringLiteral("0101"), QStringLiteral("1231")});
        result.leapDay = true;
        return result;
    }
    if (from.year() == to.year()) {
        result.spans.push_back({MonthDayText(from), MonthDayText(to)});
    } else {
        result.spans.push_back({MonthDayText(from), QStringLiteral("1231")});
        result.spans.push_back({QStringLiteral("0101"), MonthDayText(to)});
    }
    // Less than a year: 28 February of a year without 29 February falls in it at most once.
    for (const QDate& february28 : {QDate(from.year(), 2, 28), QDate(to.year(), 2, 28)}) {
        if (from <= february28 && february28 <= to && KeepsLeapDay(february28))
            result.leapDay = true;
    }
    return result;
}

// The condition on the month and day of birth and the values bound to its markers.
QString Condition(const MonthDaySpans& covered, QStringList& values)
{
    QStringList parts;
    for (const Span& span : covered.spans) {
        parts << MonthDay + QStringLiteral(" between ? and ?");
        values << span.low << span.high;
    }
    if (covered.leapDay) {
        parts << MonthDay + QStringLiteral(" = ?");
        values << LeapDay;
    }
    return parts.isEmpty() ? QStringLiteral("0") : QStringLiteral("(") + parts.join(QStringLiteral(" or ")) + ")";
}

std::shared_ptr<ado::Recordset> Run(const QString& select, double from, double to)
{
    QStringList values;
    const QString condition = Condition(SpansOf(DayNumber::ToDate(from), DayNumber::ToDate(to)), values);
    ado::Command query(ModuleActionHelper::GetConnection(),
                       select + QStringLiteral(" from Students where [deleted]=false and ") + condition);
    for (const QString& value : values)
        query.AppendParameter(ado::ParameterType::Text, value);
    return query.Execute();
}

}

namespace ModuleBirthdays {

RecordSetWrapper StudentsInRange(double from, double to)
{
    return RecordSetWrapper(Run(QStringLiteral("select *"), from, to));
}

qint64 CountOn(double day)
{
    RecordSetWrapper count(Run(QStringLiteral("select count(*)"), day, day));
    return count.Value(0).toInteger();
}

bool FallsOn(double dob, double day)
{
    const QDate born = DayNumber::ToDate(dob);
    const QDate date = DayNumber::ToDate(day);
    if (born.month() == 2 && born.day() == 29)
        return KeepsLeapDay(date);
    return born.month() == date.month() && born.day() == date.day();
}

}
