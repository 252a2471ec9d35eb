/*
 * Provides the spreadsheet application to the reports and shows finished workbooks.
 * WriteLabelValueSheet writes two parallel lists side by side on a new sheet. PrintClassInfo
 * builds those lists from one class, with its dates in the locale's short format.
 */
#include "ModulePrintForms.h"

#include "AppError.h"
#include "Class.h"
#include "DayNumber.h"
#include "Workbook.h"
#include "Worksheet.h"

#include <QLocale>

namespace ModulePrintForms {

std::shared_ptr<excel::Application> GetExcel()
{
    // Checked before any application object is made, so a missing program fails with a message to
    // the user.
    if (!excel::Application::CanSaveWorkbooks())
        throw AppError(AppError::UserMessage, QStringLiteral("GetExcel"), QStringLiteral("Can't load MS Excel"));
    return std::make_shared<excel::Application>();
}

// The owner widget is not used; showing only makes the application visible.
void ShowExcel(excel::Application& excel, QWidget*)
{
    excel.setVisible(true);
}

void WriteLabelValueSheet(const QStringList& labels, const QStringList& values, QWidget* owner)
{
    // Unequal lists fail before any application or workbook is made.
    if (labels.size() != values.size())
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("WriteLabelValueSheet"),
                       QStringLiteral("Subscript out of range"));
    const std::shared_ptr<excel::Application> excel = GetExcel();
    excel->Workbooks().Add();
    const std::shared_ptr<excel::Worksheet> sheet = excel->ActiveWorkbook()->Worksheets(1);
    // Entry 0 of each list goes to row 1, the label in column 1 and the value in column 2.
    for (qsizetype index = 0; index < labels.size(); ++index) {
        const int row = static_cast<int>(index) + 1;
        sheet->Cells(row, 1).setValue(labels[index]);
        sheet->Cells(row, 2).setValue(values[index]);
    }
    ShowExcel(*excel, owner);
}

void PrintClassInfo(const Class& record, QWidget* owner)
{
    // Turns a day number into a date in the current locale's short format.
    const auto date = [](double day) { return QLocale().toString(DayNumber::ToDate(day), QLocale::ShortFormat); };
    WriteLabelValueSheet({QStringLiteral("College code"), QStringLiteral("School code"), QStringLiteral("Date start"),
                          QStringLiteral("Date end"), QStringLiteral("Class days"), QStringLiteral("Class level"),
                          QStringLiteral("Teacher")},
                         {record.CollegeCode(), record.SchoolCode(), date(record.DateStart()), date(record.DateEnd()),
                          record.Days(), record.level(), record.TeacherName()},
                         owner);
}

}
