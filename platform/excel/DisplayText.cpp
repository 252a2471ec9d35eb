#include "DisplayText.h"

#include "DayNumber.h"

#include <QLocale>
#include <cmath>

namespace excel {

namespace {

// A date format code of days, months and years in the form QLocale takes: Excel writes months
// with a small m, QLocale with a capital one.
QString localeDateFormat(const QString& code)
{
    QString format = code;
    return format.replace(QLatin1Char('m'), QLatin1Char('M'));
}

}

QString DisplayText(const Variant& value, const QString& numberFormat)
{
    switch (value.kind()) {
    case Variant::Kind::Boolean:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Variant::Kind::Double:
        return QString::number(value.toDouble(), 'g', 11);
    case Variant::Kind::Date: {
        const double day = value.toDate();
        if (!numberFormat.isEmpty())
            return QLocale().toString(DayNumber::ToDateTime(day), localeDateFormat(numberFormat));
        if (day == std::floor(day))
            return QLocale().toString(DayNumber::ToDate(day), QLocale::ShortFormat);
        return QLocale().toString(DayNumber::ToDateTime(day), QLocale::ShortFormat);
    }
    default:
        return value.toText();
    }
}

}
