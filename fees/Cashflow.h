#pragma once

#include "ICashflow.h"
#include "LiveObject.h"

// One instalment of a fee. A new one falls on the zero date with amount 0.
class Cashflow : public ICashflow {
public:
    double StartDate() const override { return m_StartDate; }
    void setStartDate(double value) override;
    double Amount() const override { return m_Amount; }
    void setAmount(double value) override;
    void Ctor(const ICashflow& from) override;
    QString GetInsertString() const override;

private:
    double m_StartDate = 0;
    double m_Amount = 0;
    LiveObject m_live;
};
