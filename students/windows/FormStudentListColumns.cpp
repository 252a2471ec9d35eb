/*
 * Holds the column designs of both panes and of the status panels, and turns a student or a class
 * row into the value of a cell. Each design gives a key, a header, a sort kind and a width.
 * ColumnsOf builds the model's columns from the designs, SetUpColumns sets the widths on a view,
 * and StudentCell and ClassCell pick values by column index, so each table's order must match its
 * switch.
 */
#include "FormStudentListColumns.h"

#include "Class.h"
#include "ClassStudentData.h"
#include "ClassStudentDataCollection.h"
#include "DubaiStudent.h"
#include "Student.h"

#include <QTreeView>

namespace StudentListColumns {

// Order matters: StudentCell reads columns by index from 0 to 14, and the header declares 15
// entries.
const ColumnDesign StudentColumns[] = {
    {"id", "ID", "Int", 33},
    {"firstname", "First Name", "Text", 96},
    {"secondname", "Second Name", "Text", 96},
    {"familyname", "Family Name", "Text", 96},
    {"phonehome", "Phone Home", "Text", 96},
    {"motherphone", "Mother Phone", "Text", 96},
    {"fatherphone", "Father Phone", "Text", 96},
    {"email", "EMail", "Text", 96},
    {"pobox", "P.O.Box", "Text", 96},
    {"fax", "Fax", "Text", 96},
    {"nationality", "Nationality", "Text", 96},
    {"fathersjob", "Fathers Job", "Text", 96},
    {"howtoknowaboutus", "How to know abou us?", "Text", 96},
    {"birthday", "Birthday Date", "DateTime", 96},
    {"town", "Town", "Text", 96},
};

// Listed in the order of the ClassColumn enum that ClassCell switches on.
const ColumnDesign ClassColumns[] = {
    {"classes", "Classes", "Text", 113},   {"finalmarks", "Final marks", "Text", 73},
    {"certificate", "Certif.no", "Int", 73}, {"start", "Start", "DateTime", 96},
    {"end", "End", "DateTime", 96},        {"teacher", "Teacher", "Text", 96},
    {"notes", "Notes", "Text", 200},
};

// Gives each panel a key and a default text, looked up under Status; the order matches the count
// indexes ShowCounts reads.
const std::pair<const char*, const char*> StatusPanels[] = {
    {"students", "Students"}, {"enrolled", "Enrolled"}, {"notenrolled", "Not Enrolled"}, {"oldenrolled", "Old Enrolled"}};

std::vector<RecordListModel::Column> ColumnsOf(const ColumnDesign* columns, int count)
{
    std::vector<RecordListModel::Column> result;
    for (int column = 0; column < count; ++column)
        result.push_back({QLatin1String(columns[column].header), ListSorting::KindNamed(QLatin1String(columns[column].kind))});
    return result;
}

void SetUpColumns(QTreeView* list, const ColumnDesign* columns, int count)
{
    for (int column = 0; column < count; ++column)
        list->setColumnWidth(column, columns[column].width);
    list->setAllColumnsShowFocus(true);
    // CustomContextMenu makes the view emit customContextMenuRequested instead of showing a menu
    // of its own.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
}

QVariant StudentCell(Student& student, qint32 number, int column)
{
    const DubaiStudent& extended = student.ShownDubaiStudent();
    switch (column) {
    case 0:
        // Column 0 shows the number handed in by the caller, not the student's stored id.
        return number;
    case 1:
        return student.FirstName();
    case 2:
        return extended.m_SecondName;
    case 3:
        return student.Surname();
    case 4:
        return student.PhoneHome();
    case 5:
        return extended.m_PhoneMather;
    case 6:
        return extended.m_PhoneFather;
    case 7:
        return student.Email();
    case 8:
        return extended.m_POBox;
    case 9:
        return extended.m_Fax;
    case 10:
        return extended.m_Nationality;
    case 11:
        return extended.FathersJob;
    case 12:
        return extended.HowHear;
    case BirthdayColumn:
        return extended.m_DOB;
    // Column 14 (Town) and any higher index land here.
    default:
        return student.Town();
    }
}

QVariant ClassCell(const ClassRow& row, int column)
{
    switch (column) {
    case ClassesColumn:
        return row.record->ToString();
    case MarksColumn:
        // Joins the two marks with a slash: Mark1 85 and Mark2 90 show as 85/90.
        return QString::number(row.marks->Mark1) + QLatin1Char('/') + QString::number(row.marks->Mark2);
    case CertificateColumn:
        return row.marks->CertNo;
    case StartColumn:
        return row.record->DateStart();
    case EndColumn:
        return row.record->DateEnd();
    case TeacherColumn:
        return row.record->TeacherName();
    // Notes (column 6) and any index past it land here.
    default:
        return row.marks->Notes;
    }
}

}
