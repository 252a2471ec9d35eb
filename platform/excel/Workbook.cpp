/*
 * Holds a workbook's worksheets, answers 1-based lookups, and on saving hands itself to the .xlsx
 * writer, recording the path only after XlsxFile::Write returns without raising.
 */
#include "Workbook.h"

#include "AppError.h"
#include "Worksheet.h"
#include "XlsxFile.h"

namespace excel {

Workbook::Workbook() : m_sheets{std::make_shared<Worksheet>()} {}

std::shared_ptr<Worksheet> Workbook::Worksheets(int index) const
{
    if (index < 1 || index > static_cast<int>(m_sheets.size()))
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("Workbook"), QStringLiteral("Subscript out of range"));
    return m_sheets[index - 1];
}

void Workbook::SaveAs(const QString& path)
{
    XlsxFile::Write(*this, path);
    m_fullName = path;
}

}
