/*
 * Parses and formats the library's dates and numbers, checks typed text, and validates a fee. Each
 * reader raises an AppError for text it cannot take. The Is…Text checks run the same readers
 * through converts, which turns any AppError into false. ParseDate accepts either of two patterns,
 * builds a QDate and turns it into a day number through DayNumber. ReadInteger and ReadLong read
 * the text as a double first, then refuse fractions and out-of-range values. ValidateFee checks
 * its rules in a fixed order and raises 777 at the first one the fee breaks.
 */
#include "ModMain.h"

#include "AppError.h"
#include "DayNumber.h"
#include "NumberText.h"
#include "TextConverter.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <limits>

namespace ModMain {

namespace {

// The entries are in calendar order: index i holds month i + 1, and both monthNumber and
// MonthAbbreviation rely on that.
const std::array<QString, 12> Months = {
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
    QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

[[noreturn]] void raiseTypeMismatch()
{
    throw AppError(AppError::TypeMismatch, QString(), QStringLiteral("Type mismatch"));
}

[[noreturn]] void raiseInvalidFee(const QString& text)
{
    throw AppError(777, QString(), text);
}

int monthNumber(const QString& name)
{
    // The search ignores letter case, so "jul", "JUL" and "Jul" all give 7.
    for (std::size_t i = 0; i < Months.size(); ++i) {
        if (Months[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    // QDate rejects month 0, so an unknown name ends in ParseDate's type mismatch.
    return 0;
}

// The whole number the text stands for; a fraction is no whole number, however near it lies, and
// a number outside the type overflows.
template <class Whole>
Whole readWhole(const QString& text)
{
    // The reading follows the user's locale through ReadDouble.
    const double value = ReadDouble(text);
    // "2.5" reads as 2.5, which differs from its truncation 2, so it is a type mismatch and not a
    // rounded value.
    if (value != std::trunc(value))
        raiseTypeMismatch();
    // 40000 is a whole number but exceeds 32767, so as an int16 it overflows; the same text as an
    // int32 passes.
    if (value < std::numeric_limits<Whole>::min() || value > std::numeric_limits<Whole>::max())
        throw AppError(AppError::Overflow, QString(), QStringLiteral("Overflow"));
    return static_cast<Whole>(value);
}

// A day, month or year written in the digits of any script.
int datePart(const QString& digits)
{
    // The captured digits are read with the C locale; text that cannot be read becomes 0, and
    // QDate rejects a day, month or year of 0.
    return static_cast<int>(NumberText::Read(QLocale::c(), digits).value_or(0));
}

// Only AppError counts as "does not convert"; any other exception passes on to the caller.
template <class Conversion>
bool converts(Conversion conversion)
{
    try {
        conversion();
        return true;
    } catch (const AppError&) {
        return false;
    }
}

}

QString MonthAbbreviation(int month)
{
    // A month outside 1..12 makes at() throw std::out_of_range.
    return Months.at(static_cast<std::size_t>(month - 1));
}

double ParseDate(const QString& text)
{
    // The digits may be those of any script, as a keyboard of the user's language types them.
    static const QRegularExpression named(QStringLiteral("^\\s*(\\d{1,2})[ -]([A-Za-z]{3})[ -](\\d{4})\\s*$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    // Day comes first, then month: "3/4/2010" is 3 April 2010, and "15/13/2010" yields an invalid
    // date.
    static const QRegularExpression numeric(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // A default QDate is invalid, so text that matches neither pattern falls through to the type
    // mismatch.
    QDate date;
    if (const auto match = named.match(text); match.hasMatch())
        date = QDate(datePart(match.captured(3)), monthNumber(match.captured(2)), datePart(match.captured(1)));
    else if (const auto match = numeric.match(text); match.hasMatch())
        date = QDate(datePart(match.captured(3)), datePart(match.captured(2)), datePart(match.captured(1)));
    // This also catches impossible days that match a pattern, such as "31 Feb 2010".
    if (!date.isValid())
        raiseTypeMismatch();
    return DayNumber::FromDate(date);
}

QString DisplayNumber(double value)
{
    // The default QLocale is the user's, the same locale ReadDouble reads with, so a shown amount
    // reads back in the same form.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits keep 0.1 as "0.1", while a very large value such as 1e20 may come
    // out in exponent form.
    return locale.toString(value, 'g', 15);
}

double ReadDouble(const QString& text)
{
    // The user's locale applies here, whereas date digits use the C locale.
    const std::optional<double> value = NumberText::Read(QLocale(), text);
    if (!value)
        raiseTypeMismatch();
    return *value;
}

std::int16_t ReadInteger(const QString& text)
{
    return readWhole<std::int16_t>(text);
}

std::int32_t ReadLong(const QString& text)
{
    return readWhole<std::int32_t>(text);
}

double StorableDate(double d, const char* caption)
{
    // The caption is put into the message so the user knows which field is at fault.
    if (!DayNumber::InRange(d))
        throw AppError(AppError::UserMessage, QString(),
                       QStringLiteral("ERROR: invalid %1 value, should be a date from 01 Jan 0001 to 31 Dec 9999")
                           .arg(QLatin1String(caption)));
    return d;
}

double StorableAmount(double amount, const char* caption)
{
    // NaN and both infinities are refused; every other double is kept as it is.
    if (!std::isfinite(amount))
        throw AppError(AppError::UserMessage, QString(),
                       QStringLiteral("ERROR: invalid %1 value, should be a number").arg(QLatin1String(caption)));
    return amount;
}

bool IsDateText(const QString& s)
{
    // Empty text passes, because an empty date box stands for no date.
    return s.isEmpty() || converts([&] { ParseDate(s); });
}

bool IsDoubleText(const QString& s)
{
    return converts([&] { ReadDouble(s); });
}

bool IsIntegerText(const QString& s)
{
    return converts([&] { ReadInteger(s); });
}

bool IsLongText(const QString& s)
{
    return converts([&] { ReadLong(s); });
}

void ValidateFee(const IFee& fee)
{
    // NullDate marks a date that is absent.
    const bool noEnd = fee.PaymentEndDate() == NullDate;
    if (fee.PaymentStartDate() == NullDate)
        raiseInvalidFee(QStringLiteral("Start date cannot be empty"));
    // Only a single payment may go without an end date.
    if (noEnd && fee.PaymentFrequency() != SINGLE_PAYMENT)
        raiseInvalidFee(QStringLiteral("End date cannot be empty if frequency is not SINGLE_PAYMENT"));
    // A start date equal to the end date is allowed.
    if (!noEnd && fee.PaymentStartDate() > fee.PaymentEndDate())
        raiseInvalidFee(QStringLiteral("Start date cannot be greater than End date"));
    if (fee.PaymentAmount() < 0)
        raiseInvalidFee(QStringLiteral("Amount cannot be negative"));
    // Both bounds are inclusive: 0 and 10 pass, 11 fails.
    if (fee.PaymentDaysPrior() < 0 || fee.PaymentDaysPrior() > 10)
        raiseInvalidFee(QStringLiteral("Days Prior must be in [0..10] range"));
    // Num is checked last, so a fee that breaks an earlier rule reports that rule instead.
    if (fee.Num() <= 0)
        raiseInvalidFee(NumMustBePositiveText(fee.PaymentFrequency()));
}

QString NumMustBePositiveText(PaymentFrequencies frequency)
{
    // A frequency outside the enumeration raises the converter's error before this message is
    // built.
    return QStringLiteral("Number of [") + TextConverter().PaymentFrequencyToString(frequency)
        + QStringLiteral("] must be greater than 0");
}

}
