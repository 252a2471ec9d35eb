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
constexpr int DaysOfLeapYear = 366;

struct Span {
    QString low;
    QString high;
};

QString MonthDayText(const QDate& date)
{
    return date.toString(QStringLiteral("MMdd"));
}

// The month-day spans a range covers. A span between two month-days takes 0229 whenever it passes
// the end of February, whatever the year of the range.
std::vector<Span> SpansOf(const QDate& from, const QDate& to)
{
    if (from > to)
        return {};
    if (from.daysTo(to) + 1 >= DaysOfLeapYear)
        return {{QStringLiteral("0101"), QStringLiteral("1231")}};
    if (from.year() == to.year())
        return {{MonthDayText(from), MonthDayText(to)}};
    return {{MonthDayText(from), QStringLiteral("1231")}, {QStringLiteral("0101"), MonthDayText(to)}};
}

// The condition on the month and day of birth and the values bound to its markers.
QString Condition(const std::vector<Span>& covered, QStringList& values)
{
    QStringList parts;
    for (const Span& span : covered) {
        parts << MonthDay + QStringLiteral(" between ? and ?");
        values << span.low << span.high;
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
    return born.month() == date.month() && born.day() == date.day();
}

}
