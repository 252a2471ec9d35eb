/*
 * Writes a plain list report: a new workbook gets a header row taken from the column list, then
 * one row for each query row with each column's named field. The application is made visible only
 * after every row has been written.
 */
#include "ModuleListReport.h"

#include "Connection.h"
#include "Excel.h"
#include "ModuleActionHelper.h"
#include "ModulePrintForms.h"
#include "RecordSetWrapper.h"

namespace ModuleListReport
{

void Write(const QString& sql, const std::vector<Column>& columns)
{
    const std::shared_ptr<excel::Application> excel = ModulePrintForms::GetExcel();
    excel->Workbooks().Add();
    RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute(sql));
    const std::shared_ptr<excel::Worksheet> sheet = excel->ActiveWorkbook()->Worksheets(1);
    // Column list entry 0 goes to sheet column 1, so the header texts keep the list's order.
    for (std::size_t index = 0; index < columns.size(); ++index)
        sheet->Cells(1, static_cast<int>(index) + 1).setValue(QString::fromLatin1(columns[index].header));
    // Data starts on row 2, below the headers, and each query row moves one sheet row down.
    for (int row = 2; rows.Ready(); rows.MoveNext(), ++row) {
        for (std::size_t index = 0; index < columns.size(); ++index)
            sheet->Cells(row, static_cast<int>(index) + 1).setValue(rows.Value(QLatin1String(columns[index].field)));
    }
    excel->setVisible(true);
}

} // namespace ModuleListReport
