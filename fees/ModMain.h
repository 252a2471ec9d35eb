#pragma once

#include "Fee.h"
#include "RowClaim.h"

#include <QString>
#include <memory>
#include <vector>

// The library's small routines: its dates, the storage of fees, validation and the checks of the
// numbers and dates that the user types.
namespace ModMain {

// 1 January 1900: a fee's date that is absent (shown empty, stored as "01 Jan 1900").
inline constexpr double NullDate = 2.0;

// "Jan" .. "Dec" for 1 .. 12, whatever the user's locale.
QString MonthAbbreviation(int month);
// The library's date parser: "15 Jul 2010" (day of one or two digits, English month name in any
// letter case) or "15/7/2010" (day, month, year), in the digits of any script; anything else
// raises a type mismatch.
double ParseDate(const QString& text);

// The user's locale forms of numbers, as the fee windows show and read them.
QString DisplayNumber(double value);
// Raise a type mismatch for text that is no number (for an integer or a long, a fraction too) and
// an overflow for a whole number outside -32768..32767 (an integer) or the 32-bit range (a long).
double ReadDouble(const QString& text);
std::int16_t ReadInteger(const QString& text);
std::int32_t ReadLong(const QString& text);
bool IsDateText(const QString& s);
bool IsDoubleText(const QString& s);
bool IsIntegerText(const QString& s);
bool IsLongText(const QString& s);

// The value itself when the tables can store it and read it back; otherwise raises 666 naming the
// value by the caption the fee window shows it under: a date must fall on a day of the years 1 to
// 9999, an amount must be a finite number.
double StorableDate(double d, const char* caption);
double StorableAmount(double amount, const char* caption);

// Raises 777 at the first rule the fee breaks.
void ValidateFee(const IFee& fee);
// The message of the rule that the step count must be at least 1.
QString NumMustBePositiveText(PaymentFrequencies frequency);

// Create the tables when they are missing; they never raise.
void EnsureFeesTable(ado::Connection& con);
void EnsureCashflowsTable(ado::Connection& con);
// The student's fees, each with its instalments.
std::vector<std::unique_ptr<Fee>> LoadFees(ado::Connection& con, std::int32_t studentId);
void LoadCashflows(ado::Connection& con, Fee& fee);
// Deletes the loaded fee's instalments and its row together; refused (666) when another copy of
// the program changed or deleted the fee after it was loaded.
void DeleteFee(ado::Connection& con, const Fee& fee);
// Inside a save's or delete's transaction: claims the fee's row at the version it was loaded with
// (see ado::RowClaim), refusing with 666 when another copy changed or deleted it meanwhile, and
// gives the row's new version. A fee that was not loaded (its id set by a caller) claims its
// student's row with that id as the row stands, refused only when there is none. The refusal
// words follow what the claim is for.
std::int32_t ClaimFee(ado::Connection& con, const Fee& fee,
                      ado::RowClaim::Intent intent = ado::RowClaim::Intent::Save);

}
