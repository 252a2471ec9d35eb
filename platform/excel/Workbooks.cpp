/*
 * Keeps the application's workbooks in add order; Add appends a fresh one-sheet workbook and
 * returns it, and Item maps 1-based indices onto the vector, raising otherwise.
 */
#include "Workbooks.h"

#include "AppError.h"
#include "Workbook.h"

namespace excel {

std::shared_ptr<Workbook> Workbooks::Add()
{
    m_workbooks.push_back(std::make_shared<Workbook>());
    return m_workbooks.back();
}

std::shared_ptr<Workbook> Workbooks::Item(int index) const
{
    if (index < 1 || index > Count())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Workbooks"), QStringLiteral("Subscript out of range"));
    return m_workbooks[index - 1];
}

}
