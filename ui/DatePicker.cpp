#include "DatePicker.h"

#include <QDateEdit>

namespace DatePicker {

QString DisplayFormat(const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    bool quoted = false;
    for (qsizetype index = 0; index < shortFormat.size(); ++index) {
        const QChar character = shortFormat.at(index);
        if (character == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || character != QLatin1Char('y')) {
            widened += character;
            continue;
        }
        // A run of year letters, whatever its length, becomes one four-digit year.
        while (index + 1 < shortFormat.size() && shortFormat.at(index + 1) == QLatin1Char('y'))
            ++index;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

void SetUp(QDateEdit* picker)
{
    picker->setDisplayFormat(DisplayFormat(picker->locale()));
    picker->setCalendarPopup(true);
}

}
