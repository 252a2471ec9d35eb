/*
 * Exports a class's attendance grid to a new workbook and shows it. The class's title goes in the
 * first cell, and each grid cell is written as text: attendance states as their words, number,
 * text and header cells as their value, any other cell left empty.
 */
#include "ActionPrintAttendanceAll.h"

#include "Class.h"
#include "Matrix.h"
#include "ModulePrintForms.h"
#include "SecurityManager.h"
#include "Workbook.h"
#include "Worksheet.h"

QString ActionPrintAttendanceAll::Opt2String(const QString& opt)
{
    static const char* const Words[] = {"--", "Present", "Late", "Sick", "Absent"};
    // Only "0" to "4" match exactly; "00" or " 1" give "".
    for (int state = 0; state < 5; ++state) {
        if (opt == QString::number(state))
            return QLatin1String(Words[state]);
    }
    return QString();
}

void ActionPrintAttendanceAll::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const std::vector<Variant>& elements = par.toArray();
    const auto record = elements.at(0).object<std::shared_ptr<Class>>();
    const auto matrix = elements.at(1).object<std::shared_ptr<Matrix>>();
    const std::shared_ptr<excel::Application> excel = ModulePrintForms::GetExcel();
    excel->Workbooks().Add();
    const std::shared_ptr<excel::Worksheet> sheet = excel->ActiveWorkbook()->Worksheets(1);
    sheet->Cells(1, 1).setValue(record->ToString() + QStringLiteral(" - Attendence report"));
    for (qint32 row = 0; row < matrix->RowCount(); ++row) {
        for (qint32 col = 0; col < matrix->ColCount(); ++col) {
            const qint32 type = matrix->CellType(col, row);
            QString text;
            if (GridCell::IsAttendance(type))
                text = Opt2String(QString::number(type));
            else if (type == GridCell::Number || type == GridCell::Text || type == GridCell::Header)
                text = matrix->CellValue(col, row);
            else
                continue;
            // Grid row 0 goes to sheet row 3, leaving row 2 empty under the title; grid column 0
            // goes to column 1.
            sheet->Cells(row + 3, col + 1).setValue(text);
        }
    }
    ModulePrintForms::ShowExcel(*excel, nullptr);
}

QString ActionPrintAttendanceAll::name() const
{
    return QStringLiteral("ActionPrintAttendanceAll");
}

void ActionPrintAttendanceAll::setName(const QString&)
{
}
