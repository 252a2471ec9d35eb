/*
 * Converts amounts and dates between numbers and the user's regional text. Every amount goes
 * through one locale setup that leaves out group separators when writing and refuses them when
 * reading. Text that does not convert raises a type mismatch carrying the caller's source.
 */
#include "StaffNumbers.h"

#include "AppError.h"
#include "DayNumber.h"
#include "NumberText.h"

#include <QDate>
#include <QLocale>

namespace StaffNumbers {

namespace {

QLocale Regional()
{
    QLocale locale;
    // OmitGroupSeparator governs the text written out and RejectGroupSeparator governs the text
    // read in, so both directions agree.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

[[noreturn]] void RaiseMismatch(const QString& source)
{
    throw AppError(AppError::TypeMismatch, source, QStringLiteral("Type mismatch"));
}

}

QString AmountText(double amount)
{
    // With 'f' and FloatingPointShortest, the text has the fewest digits that read back to the
    // same double: 12.5 gives "12.5", or "12,5" where the comma is the decimal mark.
    return Regional().toString(amount, 'f', QLocale::FloatingPointShortest);
}

QString ZeroText()
{
    return Regional().toString(0.0, 'f', 2);
}

double ParseAmount(const QString& text, const QString& source)
{
    const std::optional<double> amount = NumberText::Read(Regional(), text);
    if (!amount)
        RaiseMismatch(source);
    return *amount;
}

double ParseDate(const QString& text, const QString& source)
{
    const QString trimmed = text.trimmed();
    // The regional short format is tried first; ISO text such as 2024-03-01 is accepted only when
    // that format fails.
    QDate date = QLocale().toDate(trimmed, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    if (!date.isValid())
        RaiseMismatch(source);
    return DayNumber::FromDate(date);
}

}
