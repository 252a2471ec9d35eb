#pragma once

#include "IFeeManager.h"
#include "LiveObject.h"

// The fee library's entry object. It holds nothing between calls.
class FeeManager : public IFeeManager {
public:
    void UpdateDB(ado::Connection& con) override;
    FeeList GetFees(ado::Connection& con, std::int32_t studentId) override;
    bool ShowFeeForm(IFee& fee) override;
    void ShowFees(ado::Connection& con, std::int32_t studentId) override;

private:
    LiveObject m_live;
};
