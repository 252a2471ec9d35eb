/*
 * Carries out the conversions of Variant. Each to… method reads the alternative stored for the
 * kind and converts it. All but toArray raise Invalid use of Null (94) for a Null, and a kind that
 * cannot convert raises Type mismatch (13). Text reads as a number only in the C form, and a date
 * is its day number, written as ISO text. sameValue compares across kinds through these same
 * conversions.
 */
#include "Variant.h"

#include "AppError.h"
#include "DayNumber.h"
#include "NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

const QString Source = QStringLiteral("Variant");

// Only the C form counts, so "1,5" is no number here whatever the user's locale; on failure the
// result is 0.
bool parseNumber(const QString& text, double& result)
{
    const std::optional<double> number = NumberText::Read(QLocale::c(), text);
    result = number.value_or(0);
    return number.has_value();
}

// Midnight drops the time: day 1.0 gives "1899-12-31", and day 1.5 gives "1899-12-31 12:00:00".
QString dateText(double dayNumber)
{
    const QDateTime value = DayNumber::ToDateTime(dayNumber);
    if (value.time() == QTime(0, 0))
        return value.date().toString(Qt::ISODate);
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}

Variant::Variant(bool value) : m_kind(Kind::Boolean), m_value(value) {}
Variant::Variant(int value) : m_kind(Kind::Integer), m_value(qint64{value}) {}
Variant::Variant(qint64 value) : m_kind(Kind::Integer), m_value(value) {}
Variant::Variant(double value) : m_kind(Kind::Double), m_value(value) {}
Variant::Variant(const QString& value) : m_kind(Kind::Text), m_value(value) {}
Variant::Variant(QString&& value) : m_kind(Kind::Text), m_value(std::move(value)) {}
Variant::Variant(const char* value) : m_kind(Kind::Text), m_value(QString::fromUtf8(value)) {}
Variant::Variant(const QByteArray& value) : m_kind(Kind::Bytes), m_value(value) {}
Variant::Variant(QByteArray&& value) : m_kind(Kind::Bytes), m_value(std::move(value)) {}

// Copies of this Variant share one vector through the shared pointer.
Variant::Variant(std::vector<Variant> values)
    : m_kind(Kind::Array), m_value(std::make_shared<std::vector<Variant>>(std::move(values)))
{
}

// A default Variant is Empty; only the kind changes, so a Null holds no value.
Variant Variant::Null()
{
    Variant v;
    v.m_kind = Kind::Null;
    return v;
}

// A date keeps its day number in the double alternative; only the kind tells it from a Double.
Variant Variant::FromDate(double dayNumber)
{
    Variant v;
    v.m_kind = Kind::Date;
    v.m_value = dayNumber;
    return v;
}

bool Variant::isNumeric() const
{
    double ignored = 0;
    switch (m_kind) {
    case Kind::Empty:
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Double:
    case Kind::Date:
        return true;
    case Kind::Text:
        // Text counts only when it reads as a C-form number; bytes, objects and arrays never
        // count.
        return parseNumber(held<QString>(), ignored);
    default:
        return false;
    }
}

QString Variant::toText() const
{
    throwIfNull();
    switch (m_kind) {
    case Kind::Empty:
        return QString();
    case Kind::Boolean:
        return held<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer:
        return QString::number(held<qint64>());
    case Kind::Double:
        // Fifteen significant digits, so 0.1 prints as "0.1" and not with the binary rounding
        // tail.
        return QString::number(held<double>(), 'g', 15);
    case Kind::Date:
        return dateText(held<double>());
    case Kind::Text:
        return held<QString>();
    case Kind::Bytes:
        return QString::fromUtf8(held<QByteArray>());
    default:
        // Objects and arrays have no text; the call never returns, so no value follows.
        throwTypeMismatch();
    }
}

double Variant::toDouble() const
{
    throwIfNull();
    double number = 0;
    switch (m_kind) {
    case Kind::Empty:
        return 0;
    case Kind::Boolean:
        return held<bool>() ? 1 : 0;
    case Kind::Integer:
        return static_cast<double>(held<qint64>());
    case Kind::Double:
    case Kind::Date:
        return held<double>();
    case Kind::Text:
        // Text that is no number raises the mismatch, the empty text among it, while the Empty
        // kind gives 0.
        if (parseNumber(held<QString>(), number))
            return number;
        throwTypeMismatch();
    default:
        throwTypeMismatch();
    }
}

qint64 Variant::toInteger() const
{
    // A whole number skips the double, which could not hold every qint64 exactly.
    if (m_kind == Kind::Integer)
        return held<qint64>();
    // nearbyint rounds in the current rounding mode, by default halves to even: 2.5 gives 2 and
    // 3.5 gives 4.
    const double rounded = std::nearbyint(toDouble());
    // 2^63 is the first double past the range; the comparison keeps NaN out too.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    return static_cast<qint64>(rounded);
}

qint32 Variant::toInt() const
{
    const qint64 value = toInteger();
    // 3000000000 passes toInteger but overflows here.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    return static_cast<qint32>(value);
}

bool Variant::toBool() const
{
    throwIfNull();
    if (m_kind == Kind::Boolean)
        return held<bool>();
    if (m_kind == Kind::Text) {
        // "True" and "False" count in any case with blanks ignored; any other text must read as a
        // number, so "yes" raises a mismatch.
        const QString text = held<QString>().trimmed();
        if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Empty gives false, and any nonzero number, a date included, gives true.
    return toDouble() != 0;
}

double Variant::toDate() const
{
    throwIfNull();
    if (m_kind == Kind::Text) {
        const QString text = held<QString>().trimmed();
        // A full ISO date-time is tried first, then a bare ISO date at midnight. Text that is
        // neither falls back to a number, so "45000" is day 45000.
        QDateTime value = QDateTime::fromString(text, Qt::ISODate);
        if (!value.isValid())
            value = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
        if (value.isValid())
            return DayNumber::FromDateTime(value);
    }
    return toDouble();
}

QByteArray Variant::toBytes() const
{
    if (m_kind == Kind::Bytes)
        return held<QByteArray>();
    // Empty gives no bytes. Other kinds go through toText, so a Null raises 94 there.
    if (m_kind == Kind::Empty)
        return QByteArray();
    return toText().toUtf8();
}

const std::vector<Variant>& Variant::toArray() const
{
    if (m_kind != Kind::Array)
        throwTypeMismatch();
    // The reference lasts as long as this Variant, or a copy of it, keeps the shared vector.
    return *held<std::shared_ptr<std::vector<Variant>>>();
}

bool Variant::sameValue(const Variant& other) const
{
    // A Null equals nothing, not even another Null.
    if (m_kind == Kind::Null || other.m_kind == Kind::Null)
        return false;
    // Two texts compare as texts before the numeric test, so "1.0" and "1" differ. A text and a
    // number compare as numbers, so "1.0" equals 1.
    if (m_kind == Kind::Text && other.m_kind == Kind::Text)
        return held<QString>().compare(other.held<QString>(), Qt::CaseInsensitive) == 0;
    if (isNumeric() && other.isNumeric())
        return toDouble() == other.toDouble();
    // Bytes against any other kind, objects and arrays are never equal.
    if (m_kind == Kind::Bytes && other.m_kind == Kind::Bytes)
        return held<QByteArray>() == other.held<QByteArray>();
    return false;
}

void Variant::throwTypeMismatch() const
{
    throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
}

void Variant::throwIfNull() const
{
    if (m_kind == Kind::Null)
        throw AppError(AppError::InvalidUseOfNull, Source, QStringLiteral("Invalid use of Null"));
}
