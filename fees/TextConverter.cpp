/*
 * Converts a fee's enumeration values to fixed texts and back, and day numbers to and from their
 * "dd MMM yyyy" form. Values become texts by their offset from the first enumerator. Texts become
 * values by an exact, case-sensitive search of the same arrays, so both directions depend on one
 * array order. Every refusal is raised through raiseUserMessage.
 */
#include "TextConverter.h"

#include "AppError.h"
#include "DayNumber.h"
#include "ModMain.h"

#include <array>

namespace {

// Entry i is the text of enumerator SINGLE_PAYMENT + i, so the order must follow the enumeration.
const std::array<QString, 5> FrequencyTexts = {
    QStringLiteral("SINGLE_PAYMENT"), QStringLiteral("DAYS"), QStringLiteral("WEEKS"), QStringLiteral("MONTHS"),
    QStringLiteral("YEARS")};
// The cheque's text is spelled as the stored rows and the windows have always shown it.
const std::array<QString, 2> ModeTexts = {QStringLiteral("CHECUE"), QStringLiteral("CASH")};

[[noreturn]] void raiseUserMessage(const QString& text)
{
    throw AppError(AppError::UserMessage, QString(), text);
}

}

QString TextConverter::PaymentFrequencyToString(PaymentFrequencies freq) const
{
    // The range check comes before indexing, so an out-of-range value never reads past the array.
    if (freq < SINGLE_PAYMENT || freq >= PaymentFrequenciesCount)
        raiseUserMessage(QStringLiteral("ERROR: invalid payment frequency value"));
    return FrequencyTexts[freq - SINGLE_PAYMENT];
}

PaymentFrequencies TextConverter::StringToPaymentFrequency(const QString& strVal) const
{
    // The comparison is exact: "WEEKS" matches, but "weeks" or " WEEKS" raises.
    for (std::size_t i = 0; i < FrequencyTexts.size(); ++i) {
        if (FrequencyTexts[i] == strVal)
            return static_cast<PaymentFrequencies>(SINGLE_PAYMENT + static_cast<int>(i));
    }
    raiseUserMessage(QStringLiteral("ERROR: invalid string value for payment frequency"));
}

QString TextConverter::PaymentModeToString(PaymentModes pm) const
{
    if (pm < CHEQUE || pm >= PaymentModesCount)
        raiseUserMessage(QStringLiteral("ERROR: invalid payment mode value"));
    // Index 0 is CHEQUE, which is stored and shown as "CHECUE".
    return ModeTexts[pm - CHEQUE];
}

PaymentModes TextConverter::StringToPaymentMode(const QString& strVal) const
{
    for (std::size_t i = 0; i < ModeTexts.size(); ++i) {
        if (ModeTexts[i] == strVal)
            return static_cast<PaymentModes>(CHEQUE + static_cast<int>(i));
    }
    raiseUserMessage(QStringLiteral("ERROR: invalid string value payment mode"));
}

double TextConverter::StringToDate(const QString& strVal) const
{
    if (strVal.isEmpty())
        return ModMain::NullDate;
    // "15 Jul 2010" and "15-Jul-2010" have 11 characters and go on to ParseDate. "1 Jul 2010" and
    // "15/07/2010" have 10, so they are refused here even though ParseDate would take them.
    if (strVal.size() != 11)
        raiseUserMessage(QStringLiteral("ERROR: invalid string value for date, should be DD MMM YYYY (15 Jul 2010)"));
    return ModMain::ParseDate(strVal);
}

QString TextConverter::DateToString(double d) const
{
    // An absent date shows as an empty box, while StoredDateText would give "01 Jan 1900".
    return d == ModMain::NullDate ? QString() : StoredDateText(d);
}

QString TextConverter::StoredDateText(double d)
{
    const QDate date = DayNumber::ToDate(d);
    // Day and year are zero-padded, so day 5 of March in the year 800 becomes "05 Mar 0800"; month
    // names come from the fixed English table.
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(ModMain::MonthAbbreviation(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TextConverter::AmountText(double amount)
{
    // QString::number ignores the user's locale, so the stored text always has a point and no
    // grouping.
    return QString::number(amount, 'g', 15);
}
