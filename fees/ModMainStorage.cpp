#include "ModMain.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "ReadTransaction.h"
#include "Recordset.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "TextConverter.h"
#include "TransactionScope.h"

#include <limits>

namespace ModMain {

namespace {

// The statements of the fee tables in SQLite form. A fee's row carries the version that every
// save raises, so that two copies of the program on one database never overwrite each other.
const QString CreateFees = QStringLiteral(
    "create table if not exists fees (student_id INTEGER, fee_id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "start_date TEXT COLLATE NOCASE, end_date TEXT COLLATE NOCASE, frequency INTEGER, num INTEGER, amount REAL, "
    "days_prior INTEGER, mode INTEGER, rowversion INTEGER NOT NULL DEFAULT 0)");
const QString CreateCashflows = QStringLiteral(
    "create table if not exists cashflows (fee_id INTEGER, start_date TEXT COLLATE NOCASE, amount REAL)");

bool tryExecute(ado::Connection& con, const QString& sql)
{
    try {
        con.Execute(sql);
        return true;
    } catch (...) {
        return false;
    }
}

// A field of the current row; a Null field reads as the empty value (0, or the empty text).
Variant field(const ado::Recordset& rs, const char* name)
{
    const Variant value = rs.Value(QLatin1String(name));
    return value.isNull() ? Variant() : value;
}

template <class Whole>
Whole wholeField(const ado::Recordset& rs, const char* name)
{
    const qint64 value = field(rs, name).toInteger();
    if (value < std::numeric_limits<Whole>::min() || value > std::numeric_limits<Whole>::max())
        throw AppError(AppError::Overflow, QString(), QStringLiteral("Overflow"));
    return static_cast<Whole>(value);
}

std::int16_t int16Field(const ado::Recordset& rs, const char* name)
{
    return wholeField<std::int16_t>(rs, name);
}

std::int32_t int32Field(const ado::Recordset& rs, const char* name)
{
    return wholeField<std::int32_t>(rs, name);
}

// A stored date; an empty or missing one stands for no date.
double storedDate(const ado::Recordset& rs, const char* name)
{
    const QString text = field(rs, name).toText();
    return text.isEmpty() ? NullDate : ParseDate(text);
}

}

void EnsureFeesTable(ado::Connection& con)
{
    if (tryExecute(con, CreateFees) && !tryExecute(con, QStringLiteral("select rowversion from fees limit 1")))
        tryExecute(con, QStringLiteral("alter table fees add column rowversion INTEGER NOT NULL DEFAULT 0"));
}

void EnsureCashflowsTable(ado::Connection& con)
{
    tryExecute(con, CreateCashflows);
}

std::vector<std::unique_ptr<Fee>> LoadFees(ado::Connection& con, std::int32_t studentId)
{
    // Each fee's row and its instalments as one save of another copy left them, never two.
    const ado::ReadTransaction read(con);
    ado::Command query(con, QStringLiteral("select * from fees where student_id=?"));
    query.AppendParameter(ado::ParameterType::Integer, studentId);
    const auto rs = query.Execute();
    std::vector<std::unique_ptr<Fee>> fees;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto fee = std::make_unique<Fee>();
        fee->setStudentID(studentId);
        fee->setFeeID(field(*rs, "fee_id").toInt());
        // A start date is required of every stored fee; only the end date may be absent.
        fee->setPaymentStartDate(ParseDate(field(*rs, "start_date").toText()));
        fee->setPaymentEndDate(storedDate(*rs, "end_date"));
        fee->setPaymentFrequency(static_cast<PaymentFrequencies>(int16Field(*rs, "frequency")));
        fee->setNum(int32Field(*rs, "num"));
        fee->setPaymentAmount(field(*rs, "amount").toDouble());
        fee->setPaymentDaysPrior(int16Field(*rs, "days_prior"));
        fee->setPaymentMode(static_cast<PaymentModes>(int16Field(*rs, "mode")));
        fee->setRowVersion(field(*rs, "rowversion").toInt());
        LoadCashflows(con, *fee);
        fees.push_back(std::move(fee));
    }
    return fees;
}

void LoadCashflows(ado::Connection& con, Fee& fee)
{
    // The rows were written in schedule order; rowid keeps that order explicit.
    ado::Command query(con, QStringLiteral("select * from cashflows where fee_id=? order by rowid"));
    query.AppendParameter(ado::ParameterType::Integer, fee.FeeID());
    const auto rs = query.Execute();
    const TextConverter converter;
    CashflowList cashflows;
    for (; !rs->Eof(); rs->MoveNext()) {
        auto cashflow = std::make_unique<Cashflow>();
        cashflow->setStartDate(converter.StringToDate(field(*rs, "start_date").toText()));
        cashflow->setAmount(field(*rs, "amount").toDouble());
        cashflows.push_back(std::move(cashflow));
    }
    fee.setCashflows(cashflows);
}

void DeleteFee(ado::Connection& con, const Fee& fee)
{
    ado::RunInTransaction(con, [&] {
        // The fee list reads itself again after a refused delete.
        ClaimFee(con, fee, ado::RowClaim::Intent::DeleteFromList);
        const ado::ColumnValues key = {{QStringLiteral("fee_id"), ado::ParameterType::Integer, fee.FeeID()}};
        ado::RowStatements::Delete(con, QStringLiteral("cashflows"), key);
        ado::RowStatements::Delete(con, QStringLiteral("fees"), key);
    });
}

std::int32_t ClaimFee(ado::Connection& con, const Fee& fee, ado::RowClaim::Intent intent)
{
    const QString what = QStringLiteral("The fee");
    std::int32_t loaded = 0;
    if (fee.RowVersion()) {
        loaded = *fee.RowVersion();
    } else {
        // The write lock is held from the transaction's start, so the version read here is the
        // one the claim finds.
        ado::Command stored(con, QStringLiteral("select rowversion from fees where fee_id=? and student_id=?"));
        stored.AppendParameter(ado::ParameterType::Integer, fee.FeeID());
        stored.AppendParameter(ado::ParameterType::Integer, fee.StudentID());
        const auto row = stored.Execute();
        if (row->Eof())
            ado::RowClaim::Refuse(false, QString(), what, intent);
        loaded = row->Value(0).toInt();
    }
    ado::RowClaim::Claim(con, {QStringLiteral("fees"), QStringLiteral("fee_id"), fee.FeeID(), QString()}, loaded,
                         QString(), what, intent);
    return loaded + 1;
}

}
