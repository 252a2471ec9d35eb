#include "Fee.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "ModMain.h"
#include "Recordset.h"
#include "TextConverter.h"

void Fee::setStudentID(std::int32_t value) { change(m_StudentID, value); }
void Fee::setFeeID(std::int32_t value) { change(m_FeeID, value); }

void Fee::setPaymentStartDate(double value)
{
    change(m_PaymentStartDate, ModMain::StorableDate(value, "PaymentStartDate"));
}

void Fee::setPaymentEndDate(double value)
{
    change(m_PaymentEndDate, ModMain::StorableDate(value, "PaymentEndDate"));
}

void Fee::setPaymentFrequency(PaymentFrequencies value) { change(m_PaymentFrequency, value); }
void Fee::setNum(std::int32_t value) { change(m_Num, value); }

void Fee::setPaymentAmount(double value)
{
    change(m_PaymentAmount, ModMain::StorableAmount(value, "PaymentAmount"));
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
    std::int32_t feeId = 0;
    ModMain::RunInTransaction(con, [&] {
        feeId = saveRow(con);
        saveCashflows(con, feeId);
    });
    m_RowVersion = m_FeeID == 0 ? 0 : m_RowVersion + 1;
    m_FeeID = feeId;
    m_Dirty = false;
}

std::int32_t Fee::saveRow(ado::Connection& con) const
{
    const bool isNew = m_FeeID == 0;
    ado::Command command(con, isNew ? QStringLiteral("insert into fees (start_date, end_date, frequency, num, amount, "
                                                     "days_prior, mode, student_id) values (?, ?, ?, ?, ?, ?, ?, ?)")
                                    : QStringLiteral("update fees set start_date=?, end_date=?, frequency=?, num=?, "
                                                     "amount=?, days_prior=?, mode=?, [rowversion]=[rowversion]+1 "
                                                     "where student_id=? and fee_id=? and [rowversion]=?"));
    command.AppendParameter(ado::ParameterType::Text, TextConverter::StoredDateText(m_PaymentStartDate));
    command.AppendParameter(ado::ParameterType::Text, TextConverter::StoredDateText(m_PaymentEndDate));
    command.AppendParameter(ado::ParameterType::Integer, static_cast<int>(m_PaymentFrequency));
    command.AppendParameter(ado::ParameterType::Integer, m_Num);
    command.AppendParameter(ado::ParameterType::Double, m_PaymentAmount);
    command.AppendParameter(ado::ParameterType::Integer, static_cast<int>(m_PaymentDaysPrior));
    command.AppendParameter(ado::ParameterType::Integer, static_cast<int>(m_PaymentMode));
    command.AppendParameter(ado::ParameterType::Integer, m_StudentID);
    if (isNew) {
        command.Execute();
        return static_cast<std::int32_t>(con.LastInsertId());
    }
    command.AppendParameter(ado::ParameterType::Integer, m_FeeID);
    command.AppendParameter(ado::ParameterType::Integer, m_RowVersion);
    qint64 changed = 0;
    command.Execute(&changed);
    if (changed == 0)
        ModMain::RaiseNotSaved(con, m_FeeID);
    return m_FeeID;
}

void Fee::saveCashflows(ado::Connection& con, std::int32_t feeId) const
{
    ado::Command remove(con, QStringLiteral("delete from cashflows where fee_id=?"));
    remove.AppendParameter(ado::ParameterType::Integer, feeId);
    remove.Execute();
    ado::Command insert(con, QStringLiteral("insert into cashflows (fee_id, start_date, amount) values (?, ?, ?)"));
    for (const Cashflow& cashflow : m_Cashflows) {
        insert.ClearParameters();
        insert.AppendParameter(ado::ParameterType::Integer, feeId);
        insert.AppendParameter(ado::ParameterType::Text, TextConverter::StoredDateText(cashflow.StartDate()));
        insert.AppendParameter(ado::ParameterType::Double, cashflow.Amount());
        insert.Execute();
    }
}
