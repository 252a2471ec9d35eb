#pragma once

#include <QString>

// Amounts and dates as the user reads and types them: in the regional format, never with a
// grouping separator, so that "12,50" is 12.5 where the comma is the decimal mark and refused
// where it is not, and can never become 1250.
namespace StaffNumbers {

// The amount in the regional format, as short as it is exact, without grouping.
QString AmountText(double amount);
// Zero in the regional format with two decimals, as an empty amount box shows it.
QString ZeroText();
// The number the text stands for; raises 13 "Type mismatch" for any other text.
double ParseAmount(const QString& text, const QString& source);
// The date the text stands for, in the regional short format or as an ISO date; raises 13 otherwise.
double ParseDate(const QString& text, const QString& source);

}
