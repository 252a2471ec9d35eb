#include "Cashflow.h"

#include "TextConverter.h"

void Cashflow::Ctor(const ICashflow& from)
{
    m_StartDate = from.StartDate();
    m_Amount = from.Amount();
}

QString Cashflow::GetInsertString() const
{
    return QLatin1Char('\'') + TextConverter::StoredDateText(m_StartDate) + QStringLiteral("',")
        + TextConverter::AmountText(m_Amount);
}
