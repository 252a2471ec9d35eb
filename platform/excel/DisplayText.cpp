#include "DisplayText.h"

#include "DayNumber.h"

#include <QLocale>
#include <cmath>

namespace excel {

QString DisplayText(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Boolean:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Variant::Kind::Double:
        return QString::number(value.toDouble(), 'g', 11);
    case Variant::Kind::Date: {
        const double day = value.toDate();
        if (day == std::floor(day))
            return QLocale().toString(DayNumber::ToDate(day), QLocale::ShortFormat);
        return QLocale().toString(DayNumber::ToDateTime(day), QLocale::ShortFormat);
    }
    default:
        return value.toText();
    }
}

}
