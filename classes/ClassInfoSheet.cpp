/*
 * Prints one class's details through ModulePrintForms as a sheet of seven labels, each paired in
 * order with its value.
 */
#include "ClassInfoSheet.h"

#include "Class.h"
#include "DayNumber.h"
#include "ModulePrintForms.h"

#include <QLocale>

namespace ModulePrintForms {

void PrintClassInfo(const Class& record, QWidget* owner)
{
    // First and last days are day numbers, shown as dates in the short format of the default
    // locale at the time of the call.
    const auto date = [](double day) { return QLocale().toString(DayNumber::ToDate(day), QLocale::ShortFormat); };
    WriteLabelValueSheet({QStringLiteral("College code"), QStringLiteral("School code"), QStringLiteral("Date start"),
                          QStringLiteral("Date end"), QStringLiteral("Class days"), QStringLiteral("Class level"),
                          QStringLiteral("Teacher")},
                         {record.CollegeCode(), record.SchoolCode(), date(record.DateStart()), date(record.DateEnd()),
                          record.Days(), record.level(), record.TeacherName()},
                         owner);
}

}
