#pragma once

#include "DataTypes.h"
#include "ICashflow.h"

#include <memory>
#include <vector>

namespace ado {
class Connection;
}

// The class identity under which the fee library makes fee objects.
inline constexpr char FeeClassId[] = "{2D958B14-2F6E-4B82-9AAF-3786C292F884}";

using CashflowList = std::vector<std::unique_ptr<ICashflow>>;

// A fee of one student with its instalment schedule. Dates are day numbers. Every setter marks
// the fee changed (Dirty), even when the value stays the same; a successful Save clears it.
class IFee {
public:
    static constexpr char InterfaceId[] = "{316BC445-C8C3-44EE-B1FD-D1176A4F604D}";
    static constexpr std::int32_t InterfaceVersion = LedgroveInterfaceVersion;

    virtual ~IFee() = default;

    virtual std::int32_t StudentID() const = 0;
    virtual void setStudentID(std::int32_t value) = 0;
    virtual std::int32_t FeeID() const = 0;
    virtual void setFeeID(std::int32_t value) = 0;
    virtual double PaymentStartDate() const = 0;
    virtual void setPaymentStartDate(double value) = 0;
    // NullDate (1 January 1900) when the fee has no end date.
    virtual double PaymentEndDate() const = 0;
    virtual void setPaymentEndDate(double value) = 0;
    virtual PaymentFrequencies PaymentFrequency() const = 0;
    virtual void setPaymentFrequency(PaymentFrequencies value) = 0;
    virtual std::int32_t Num() const = 0;
    virtual void setNum(std::int32_t value) = 0;
    virtual double PaymentAmount() const = 0;
    virtual void setPaymentAmount(double value) = 0;
    virtual std::int16_t PaymentDaysPrior() const = 0;
    virtual void setPaymentDaysPrior(std::int16_t value) = 0;
    virtual PaymentModes PaymentMode() const = 0;
    virtual void setPaymentMode(PaymentModes value) = 0;
    // Copies of the instalments, in schedule order; changing them leaves the fee alone.
    virtual CashflowList Cashflows() const = 0;
    // Keeps copies of the given instalments in place of its own.
    virtual void setCashflows(const CashflowList& value) = 0;
    virtual bool Dirty() const = 0;
    // Stores the fee and rewrites its instalments, all or nothing, on the lent connection.
    virtual void Save(ado::Connection& con) = 0;
    virtual void Dump() const = 0;
};
