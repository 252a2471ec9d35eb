/*
 * Makes workbook applications and writes a two-column label and value sheet into one. Nothing is
 * made when the lists differ in length, and GetExcel raises when no workbook can be saved.
 */
#include "ModulePrintForms.h"

#include "AppError.h"
#include "Workbook.h"
#include "Worksheet.h"

namespace ModulePrintForms {

std::shared_ptr<excel::Application> GetExcel()
{
    if (!excel::Application::CanSaveWorkbooks())
        throw AppError(AppError::UserMessage, QStringLiteral("GetExcel"), QStringLiteral("Can't load MS Excel"));
    return std::make_shared<excel::Application>();
}

void ShowExcel(excel::Application& excel, QWidget*)
{
    excel.setVisible(true);
}

void WriteLabelValueSheet(const QStringList& labels, const QStringList& values, QWidget* owner)
{
    // Checked before GetExcel, so a length mismatch leaves no application behind.
    if (labels.size() != values.size())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("WriteLabelValueSheet"),
                       QStringLiteral("Subscript out of range"));
    const std::shared_ptr<excel::Application> excel = GetExcel();
    excel->Workbooks().Add();
    const std::shared_ptr<excel::Worksheet> sheet = excel->ActiveWorkbook()->Worksheets(1);
    for (qsizetype index = 0; index < labels.size(); ++index) {
        // Sheet rows count from 1, so list index 0 goes to row 1 and index 2 to row 3.
        const int row = static_cast<int>(index) + 1;
        sheet->Cells(row, 1).setValue(labels[index]);
        sheet->Cells(row, 2).setValue(values[index]);
    }
    // The application is shown only after every row is written.
    ShowExcel(*excel, owner);
}

}
