#pragma once

#include "Cashflow.h"
#include "IFee.h"
#include "LiveObject.h"
#include "RowStatements.h"

#include <optional>
#include <vector>

// A fee of one student with its instalments. The fee owns its instalments and hands out copies
// only, so that nobody changes its schedule behind its back.
class Fee : public IFee {
public:
    std::int32_t StudentID() const override { return m_StudentID; }
    void setStudentID(std::int32_t value) override;
    std::int32_t FeeID() const override { return m_FeeID; }
    void setFeeID(std::int32_t value) override;
    double PaymentStartDate() const override { return m_PaymentStartDate; }
    void setPaymentStartDate(double value) override;
    double PaymentEndDate() const override { return m_PaymentEndDate; }
    void setPaymentEndDate(double value) override;
    PaymentFrequencies PaymentFrequency() const override { return m_PaymentFrequency; }
    void setPaymentFrequency(PaymentFrequencies value) override;
    std::int32_t Num() const override { return m_Num; }
    void setNum(std::int32_t value) override;
    double PaymentAmount() const override { return m_PaymentAmount; }
    void setPaymentAmount(double value) override;
    std::int16_t PaymentDaysPrior() const override { return m_PaymentDaysPrior; }
    void setPaymentDaysPrior(std::int16_t value) override;
    PaymentModes PaymentMode() const override { return m_PaymentMode; }
    void setPaymentMode(PaymentModes value) override;
    CashflowList Cashflows() const override;
    void setCashflows(const CashflowList& value) override;
    bool Dirty() const override { return m_Dirty; }
    void Save(ado::Connection& con) override;
    void Dump() const override {}

    // The row version the fee was loaded or last saved with; a save succeeds only over that
    // version. None for a fee whose id a caller set: it was not loaded, and saves over its row as
    // that row stands.
    std::optional<std::int32_t> RowVersion() const { return m_RowVersion; }
    void setRowVersion(std::int32_t value) { m_RowVersion = value; }

private:
    template <class T>
    void change(T& field, T value)
    {
        field = value;
        m_Dirty = true;
    }
    // The stored columns of the fee's row but its ids, in the order of the table.
    ado::ColumnValues columnValues() const;
    void saveCashflows(ado::Connection& con, std::int32_t feeId) const;

    std::int32_t m_StudentID = 0;
    std::int32_t m_FeeID = ado::NotStoredId;
    double m_PaymentStartDate = 0;
    double m_PaymentEndDate = 0;
    PaymentFrequencies m_PaymentFrequency = PaymentFrequencies(0);
    std::int32_t m_Num = 0;
    double m_PaymentAmount = 0;
    std::int16_t m_PaymentDaysPrior = 0;
    PaymentModes m_PaymentMode = PaymentModes(0);
    std::vector<Cashflow> m_Cashflows;
    bool m_Dirty = false;
    std::optional<std::int32_t> m_RowVersion;
    LiveObject m_live;
};
