#include "Fee.h"

#include "AppError.h"
#include "Connection.h"
#include "ModMain.h"
#include "RowStatements.h"
#include "TextConverter.h"
#include "TransactionScope.h"

void Fee::setStudentID(std::int32_t value) { change(m_StudentID, value); }
void Fee::setFeeID(std::int32_t value)
{
    change(m_FeeID, value);
    // Whatever version the fee had belongs to the row it was loaded from, not to this id.
    m_RowVersion.reset();
}

void Fee::setPaymentStartDate(double value)
{
    change(m_PaymentStartDate, ModMain::StorableDate(value, "Payment Start Date"));
}

void Fee::setPaymentEndDate(double value)
{
    change(m_PaymentEndDate, ModMain::StorableDate(value, "Payment End Date"));
}

void Fee::setPaymentFrequency(PaymentFrequencies value) { change(m_PaymentFrequency, value); }
void Fee::setNum(std::int32_t value) { change(m_Num, value); }

void Fee::setPaymentAmount(double value)
{
    change(m_PaymentAmount, ModMain::StorableAmount(value, "Payment Amount"));
}

void Fee::setPaymentDaysPrior(std::int16_t value) { change(m_PaymentDaysPrior, value); }
void Fee::setPaymentMode(PaymentModes value) { change(m_PaymentMode, value); }

CashflowList Fee::Cashflows() const
{
    CashflowList copies;
    for (const Cashflow& cashflow : m_Cashflows) {
        auto copy = std::make_unique<Cashflow>();
        copy->Ctor(cashflow);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void Fee::setCashflows(const CashflowList& value)
{
    m_Dirty = true;
    std::vector<Cashflow> copies;
    copies.reserve(value.size());
    for (const auto& item : value) {
        if (!item)
            throw AppError(AppError::ObjectRequired, QString(), QStringLiteral("Object required"));
        copies.emplace_back().Ctor(*item);
    }
    m_Cashflows = std::move(copies);
}

// The fee's row and its instalment rows change together or not at all, and the fee takes its new
// id and version only once they are stored, so that a failed save can simply be repeated.
void Fee::Save(ado::Connection& con)
{
    std::int32_t version = 0;
    if (m_FeeID == ado::NotStoredId) {
        ado::InsertInTransaction(
            con,
            [&] {
                ado::ColumnValues row = {{QStringLiteral("student_id"), ado::ParameterType::Integer, m_StudentID}};
                const ado::ColumnValues values = columnValues();
                row.insert(row.end(), values.begin(), values.end());
                ado::RowStatements::Insert(con, QStringLiteral("fees"), row);
            },
            [&](qint64 id) { m_FeeID = static_cast<std::int32_t>(id); }, [&] { saveCashflows(con, m_FeeID); });
    } else {
        ado::RunInTransaction(con, [&] {
            // A loaded fee is refused over another copy's save or deletion since its load; one whose id
            // a caller set is stored over its row as that row stands.
            version = ModMain::ClaimFee(con, *this);
            ado::RowStatements::Update(con, QStringLiteral("fees"), columnValues(),
                                       {{QStringLiteral("fee_id"), ado::ParameterType::Integer, m_FeeID}});
            saveCashflows(con, m_FeeID);
        });
    }
    m_RowVersion = version;
    m_Dirty = false;
}

ado::ColumnValues Fee::columnValues() const
{
    using ado::ParameterType;
    return {
        {QStringLiteral("start_date"), ParameterType::Text, TextConverter::StoredDateText(m_PaymentStartDate)},
        {QStringLiteral("end_date"), ParameterType::Text, TextConverter::StoredDateText(m_PaymentEndDate)},
        {QStringLiteral("frequency"), ParameterType::Integer, static_cast<int>(m_PaymentFrequency)},
        {QStringLiteral("num"), ParameterType::Integer, static_cast<int>(m_Num)},
        {QStringLiteral("amount"), ParameterType::Double, m_PaymentAmount},
        {QStringLiteral("days_prior"), ParameterType::Integer, static_cast<int>(m_PaymentDaysPrior)},
        {QStringLiteral("mode"), ParameterType::Integer, static_cast<int>(m_PaymentMode)},
    };
}

void Fee::saveCashflows(ado::Connection& con, std::int32_t feeId) const
{
    const ado::ColumnValues fee = {{QStringLiteral("fee_id"), ado::ParameterType::Integer, feeId}};
    ado::RowStatements::Delete(con, QStringLiteral("cashflows"), fee);
    for (const Cashflow& cashflow : m_Cashflows)
        ado::RowStatements::Insert(
            con, QStringLiteral("cashflows"),
            {fee.front(),
             {QStringLiteral("start_date"), ado::ParameterType::Text, TextConverter::StoredDateText(cashflow.StartDate())},
             {QStringLiteral("amount"), ado::ParameterType::Double, cashflow.Amount()}});
}
