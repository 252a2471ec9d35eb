#pragma once

#include "DataTypes.h"

#include <cstdint>

class IFee;

// The instalment schedule of a fee.
namespace ModCalc {

// The most instalments one schedule may have.
inline constexpr int MaxInstalments = 1000;

// Replaces the fee's instalments with its schedule: the k-th falls on the start date plus k steps,
// each of Num frequency units, as long as it is earlier than the end date (the first always).
// Raises 777 for a step count below 1, for a step count so large that the schedule's dates would
// run past 31 December 9999, or for more than MaxInstalments instalments; on any failure the fee
// keeps the instalments it had.
void CalculateCashflows(IFee& fee);
// The date `num` frequency units after `d`, keeping the time of day; a month or year that lacks
// the day of the month gives its last day. Raises 666 for an unknown frequency and 5 for a date
// after 31 December 9999. The units are counted in 64 bits: k steps of a 32-bit Num never wrap.
double NextPaymentDate(double d, PaymentFrequencies freq, std::int64_t num);

}
