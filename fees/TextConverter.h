#pragma once

#include "DataTypes.h"

#include <QString>

// The texts of a fee's enumerations and dates as the fee windows show them and the tables store
// them. Dates are day numbers; their text is "dd MMM yyyy" with English month names whatever the
// user's locale. Every failure raises 666 with an empty source.
class TextConverter {
public:
    QString PaymentFrequencyToString(PaymentFrequencies freq) const;
    PaymentFrequencies StringToPaymentFrequency(const QString& strVal) const;
    QString PaymentModeToString(PaymentModes pm) const;
    PaymentModes StringToPaymentMode(const QString& strVal) const;
    // Empty text is NullDate; any text of another length than 11 characters is refused.
    double StringToDate(const QString& strVal) const;
    // NullDate gives the empty text.
    QString DateToString(double d) const;

    // The date text of any day number, NullDate included ("01 Jan 1900"): the stored form.
    static QString StoredDateText(double d);
    // An amount in its stored form: up to 15 significant digits, a point, no grouping.
    static QString AmountText(double amount);
};
