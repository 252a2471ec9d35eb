#pragma once

#include <cstdint>

// The version of the fee library's interfaces (IFeeManager, IFee, ICashflow). The library exports
// it, and the program refuses a library built for another one, whose entry tables may differ.
inline constexpr std::int32_t LedgroveInterfaceVersion = 3;

// How the instalments of a fee recur.
enum PaymentFrequencies : std::int32_t {
    SINGLE_PAYMENT = 1,
    DAYS = 2,
    WEEKS = 3,
    MONTHS = 4,
    YEARS = 5,
    PaymentFrequenciesCount = 6
};

// How a fee is paid.
enum PaymentModes : std::int32_t {
    CHEQUE = 1,
    CASH = 2,
    PaymentModesCount = 3
};
