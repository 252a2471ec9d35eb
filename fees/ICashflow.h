#pragma once

#include "DataTypes.h"

#include <QString>

// The class identity under which the fee library makes instalment objects.
inline constexpr char CashflowClassId[] = "{F9CE2AE8-AE2F-4123-9088-8A89794101D3}";

// One instalment of a fee: its due date (a day number) and its amount.
class ICashflow {
public:
    static constexpr char InterfaceId[] = "{6245A3E2-6C37-4626-A801-6C556D9DC6C3}";
    static constexpr std::int32_t InterfaceVersion = LedgroveInterfaceVersion;

    virtual ~ICashflow() = default;

    virtual double StartDate() const = 0;
    virtual void setStartDate(double value) = 0;
    virtual double Amount() const = 0;
    virtual void setAmount(double value) = 0;
    // Copies the date and the amount of another instalment.
    virtual void Ctor(const ICashflow& from) = 0;
    // The values of the instalment as the cashflows table stores them, after the fee's id:
    // '05 Mar 2010',150.5
    virtual QString GetInsertString() const = 0;
};
