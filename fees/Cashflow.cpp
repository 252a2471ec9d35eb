#include "Cashflow.h"

#include "ModMain.h"
#include "TextConverter.h"

// An instalment's values are named by the columns of the fee window's schedule.
void Cashflow::setStartDate(double value)
{
    m_StartDate = ModMain::StorableDate(value, "Date");
}

void Cashflow::setAmount(double value)
{
    m_Amount = ModMain::StorableAmount(value, "Amount");
}

// Another implementation of the interface may hold what this one refuses: both values are checked
// before either is taken.
void Cashflow::Ctor(const ICashflow& from)
{
    const double startDate = ModMain::StorableDate(from.StartDate(), "Date");
    m_Amount = ModMain::StorableAmount(from.Amount(), "Amount");
    m_StartDate = startDate;
}

QString Cashflow::GetInsertString() const
{
    return QLatin1Char('\'') + TextConverter::StoredDateText(m_StartDate) + QStringLiteral("',")
        + TextConverter::AmountText(m_Amount);
}
