/*
 * Checks record values before they are saved. A day number passes only when it falls from 1
 * January 100 to 31 December 9999; otherwise a user message (666) names the caption and both
 * limits. A short whole number is read from text in the user's locale or, failing that, in the C
 * form.
 */
#include "RecordValue.h"

#include "AppError.h"
#include "DayNumber.h"
#include "NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// A day as the program's messages write it, whatever the user's locale: 1 January 100.
QString dayText(const QDate& date)
{
    // QLocale::c() gives English month names, so the message reads the same under every user
    // locale.
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(QLocale::c().monthName(date.month())).arg(date.year());
}

}

namespace RecordValue {

QDate FirstDate()
{
    return QDate(100, 1, 1);
}

QDate LastDate()
{
    return QDate(9999, 12, 31);
}

bool IsDate(double dayNumber)
{
    const QDate date = DayNumber::ToDate(dayNumber);
    return date.isValid() && date >= FirstDate() && date <= LastDate();
}

void CheckDate(double dayNumber, const QString& caption, const QString& source)
{
    if (!IsDate(dayNumber))
        throw AppError(AppError::UserMessage, source,
                       QStringLiteral("%1 must be a date from %2 to %3.")
                           .arg(caption, dayText(FirstDate()), dayText(LastDate())));
}

void CheckDate(const Variant& value, const QString& caption, const QString& source)
{
    if (value.isEmpty() || value.isNull())
        return;
    // NaN stands for a value that is no date at all. A type mismatch leaves it in place, IsDate
    // refuses it, and the caller gets the user message instead of the mismatch.
    double dayNumber = std::numeric_limits<double>::quiet_NaN();
    try {
        dayNumber = value.toDate();
    } catch (const AppError& error) {
        if (error.number() != AppError::TypeMismatch)
            throw;
    }
    CheckDate(dayNumber, caption, source);
}

std::optional<qint16> ShortWholeNumber(const QString& text)
{
    // The user's locale is tried first, so German "1.000" reads as 1000; the C form then catches
    // "1000" typed under a locale that would not read it.
    std::optional<double> value = NumberText::Read(QLocale(), text);
    if (!value)
        value = NumberText::Read(QLocale::c(), text);
    // A fraction such as 2.5 fails the trunc comparison, and 32768 is past the top, so both give
    // nothing.
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<qint16>::min()
        || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*value);
}

}
