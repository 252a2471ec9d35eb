#include "ActionReportStudentsInfo.h"

#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "DubaiStudent.h"
#include "Excel.h"
#include "ExcelCls.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleDubaiStudent.h"
#include "ModuleReportSheet.h"
#include "ModuleStudentClass.h"
#include "ReadTransaction.h"
#include "ReportCommands.h"
#include "SecurityManager.h"
#include "Student.h"

#include <algorithm>

namespace
{

struct Header {
    const char* section;
    const char* key;
    const char* builtIn;
};

// Columns 6 to 8 repeat the mother's phone and 9 to 11 the father's, under one
// header each.
const Header Headers[] = {
    {"List", "id", "ID"},
    {"List", "firstname", "First Name"},
    {"List", "secondname", "Second Name"},
    {"List", "familyname", "Family Name"},
    {"List", "phonehome", "Phone Home"},
    {"List", "motherphone", "Mother Phone"},
    {"List", "motherphone", "Mother Phone"},
    {"List", "motherphone", "Mother Phone"},
    {"List", "fatherphone", "Father Phone"},
    {"List", "fatherphone", "Father Phone"},
    {"List", "fatherphone", "Father Phone"},
    {"List", "email", "EMail"},
    {"List", "pobox", "P.O.Box"},
    {"List", "fax", "Fax"},
    {"List", "nationality", "Nationality"},
    {"List", "birthday", "Birthday Date"},
    {"List", "town", "Town"},
    {"Classes", "classes", "Classes"},
};
constexpr int FirstClassColumn = 18;

QString query(const Variant& par)
{
    if (par.isEmpty())
        return QStringLiteral("select Students.* from Students where [deleted]=false order by id ");
    const auto reported = par.object<std::shared_ptr<Class>>();
    return QStringLiteral("select Students.* from Students where [deleted]=false and "
                          "id in (select idstudent from StudentClass where [deleted]=false "
                          "and idclass=%1) "
                          "order by id ")
        .arg(reported->id());
}

void writeStudent(ExcelCls& book, int row, Student& student)
{
    const DubaiStudent& extended = *student.DubaiStudent();
    const QString texts[] = {student.FirstName(),    extended.m_SecondName,  student.Surname(),
                             student.PhoneHome(),    extended.m_PhoneMather, extended.m_PhoneMather,
                             extended.m_PhoneMather, extended.m_PhoneFather, extended.m_PhoneFather,
                             extended.m_PhoneFather, student.Email(),        extended.m_POBox,
                             extended.m_Fax,         extended.m_Nationality};
    book.GetCell(1, row).setValue(student.id());
    int column = 2;
    for (const QString& text : texts)
        book.SetCellText(column++, row, text);
    // A student without a date of birth has no birthday to show.
    if (extended.m_DOB != 0)
        ModuleReportSheet::WriteDate(book.GetCell(column, row), extended.m_DOB);
    book.SetCellText(column + 1, row, student.Town());
}

} // namespace

QString ActionReportStudentsInfo::name() const
{
    return QLatin1String(ReportCommands::ReportStudentsInfo);
}

void ActionReportStudentsInfo::setName(const QString&)
{
}

void ActionReportStudentsInfo::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const LanguageTexts texts = LanguageTexts::ForWindow(QStringLiteral("students"));
    const QString sql = query(par);
    ExcelCls book;
    std::vector<std::shared_ptr<Student>> students;
    {
        // The students, their extended data and their marks as one save of another copy left them,
        // never two; the workbook is written after the read has let other copies save again.
        const ado::ReadTransaction read(ModuleActionHelper::GetConnection());
        ModuleActionHelper::LoadStudentsWithDetails(students, sql);
        // The extended data and marks of all students are read with one query each.
        ModuleDubaiStudent::LoadExtendedDataOf(students);
        ModuleStudentClass::LoadMarksOfStudents(students);
    }
    int column = 1;
    for (const Header& header : Headers)
        book.SetCellText(column++, 1, texts.Text(header.section, header.key, header.builtIn));
    int row = 2;
    int pastClassColumns = FirstClassColumn;
    for (const std::shared_ptr<Student>& student : students) {
        writeStudent(book, row, *student);
        pastClassColumns = std::max(pastClassColumns, WriteClassColumns(book, row, FirstClassColumn, *student));
        ++row;
    }
    // Each class column fits all its cells; fitting it once at the end gives the
    // width that fitting it after every cell would, without measuring the sheet
    // again for every cell.
    if (pastClassColumns > FirstClassColumn) {
        const excel::Range first = book.GetCell(FirstClassColumn, 1);
        first.Worksheet().Range(first, book.GetCell(pastClassColumns - 1, 1)).EntireColumn().AutoFit();
    }
    book.setVisible(true);
}

int ActionReportStudentsInfo::WriteClassColumns(ExcelCls& book, int row, int firstColumn, Student& student)
{
    const std::shared_ptr<ClassStudentDataCollection> marks = student.ClassStudentDataCollection();
    int column = firstColumn;
    for (const std::shared_ptr<Class>& studentClass : student.Classes()) {
        const std::shared_ptr<ClassStudentData> entry = marks->Find(student.id(), studentClass->id());
        // One pass over the pattern: the report writes a cell like this for every enrolment.
        book.SetCellText(column, row,
                         QStringLiteral("%1 %2/%3 sn %4")
                             .arg(studentClass->ToString(), QString::number(entry->Mark1),
                                  QString::number(entry->Mark2), QString::number(entry->CertNo)));
        ++column;
    }
    return column;
}
