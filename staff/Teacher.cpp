/*
 * Converts the loosely typed values given to the person record into the one type each member
 * holds. A blank value becomes empty text or 0. Text is read as a regional date, amount or whole
 * number, and anything that does not convert raises a type mismatch before the member is assigned.
 */
#include "Teacher.h"

#include "AppError.h"
#include "StaffNumbers.h"

#include <QLocale>
#include <cmath>

namespace {

// The source named by every type mismatch raised here and by StaffNumbers for this record.
const QString Source = QStringLiteral("Teacher");

bool IsBlank(const Variant& value)
{
    return value.isEmpty() || value.isNull();
}

}

QLatin1String Teacher::TextsFile(qint32 kind)
{
    switch (kind) {
    case KindTeacher:
        return QLatin1String("teacher");
    case KindEmployee:
        return QLatin1String("employee");
    default:
        return QLatin1String("customer");
    }
}

QString Teacher::AsText(const Variant& value)
{
    return IsBlank(value) ? QString() : value.toText();
}

double Teacher::AsDate(const Variant& value)
{
    if (IsBlank(value))
        return 0;
    // Only text is parsed here. Values of any other kind are handed to the Variant's own date
    // conversion.
    if (value.kind() == Variant::Kind::Text)
        return StaffNumbers::ParseDate(value.toText(), Source);
    return value.toDate();
}

double Teacher::AsAmount(const Variant& value)
{
    if (IsBlank(value))
        return 0;
    if (value.kind() == Variant::Kind::Text)
        return StaffNumbers::ParseAmount(value.toText(), Source);
    // NaN and the infinities would be stored as nothing and read back as 0.
    const double amount = value.toDouble();
    if (!std::isfinite(amount))
        throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
    return amount;
}

qint32 Teacher::AsWholeNumber(const Variant& value)
{
    if (IsBlank(value))
        return 0;
    if (value.kind() == Variant::Kind::Text) {
        bool ok = false;
        // The default locale reads the trimmed text. Text that is not a number, or that lies
        // outside the qint32 range, leaves ok false and raises the mismatch.
        const qint32 number = QLocale().toInt(value.toText().trimmed(), &ok);
        if (!ok)
            throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
        return number;
    }
    return value.toInt();
}
