/*
 * Writes the class list and the statistics sheet into a new workbook each and then shows it. Both
 * read their rows through read, which runs SQL on the shared connection. The statistics sheet
 * counts enrolled students by gender in code, then writes nationality and class counts from two
 * views through writeCounts. Each view's section starts from the row the previous section
 * returned.
 */
#include "ModulePF.h"

#include "Class.h"
#include "Connection.h"
#include "Excel.h"
#include "ModuleActionHelper.h"
#include "ModulePrintForms.h"
#include "RecordSetWrapper.h"

namespace
{

// Each call runs a new query on the shared connection.
RecordSetWrapper read(const QString& sql)
{
    return RecordSetWrapper(ModuleActionHelper::GetConnection().Execute(sql));
}

// Gives the first worksheet of the workbook that has just been added and made active.
std::shared_ptr<excel::Worksheet> newSheet(excel::Application& excel)
{
    excel.Workbooks().Add();
    return excel.ActiveWorkbook()->Worksheets(1);
}

// One row per view row from the given row on, the text column and then the
// count; gives the row after the last.
int writeCounts(excel::Worksheet& sheet, int row, const QString& sql, const QString& emptyName)
{
    // The name is read by position, the first column, and the count by the name "cnt", so each
    // view must put its name column first.
    for (RecordSetWrapper counts = read(sql); counts.Ready(); counts.MoveNext(), ++row) {
        const QString name = counts.Value(0).toText();
        // An empty name becomes emptyName; the class counts pass an empty text, so their empty
        // levels stay blank.
        sheet.Cells(row, 1).setValue(name.isEmpty() ? emptyName : name);
        sheet.Cells(row, 2).setValue(counts.Value(QStringLiteral("cnt")));
    }
    return row;
}

} // namespace

namespace ModulePF
{

void PrintClassList(const std::shared_ptr<Class>& reported)
{
    if (!reported)
        return;
    const std::shared_ptr<excel::Application> excel = ModulePrintForms::GetExcel();
    const std::shared_ptr<excel::Worksheet> sheet = newSheet(*excel);
    sheet->Cells(1, 1).setValue(reported->ToString());
    sheet->Cells(2, 1).setValue(reported->TeacherName());
    // Students start on row 4, leaving row 3 blank beneath the name and the teacher.
    int row = 4;
    // The class id is placed into the SQL text with arg, and the rows come back ordered by
    // surname, then first name.
    for (RecordSetWrapper students = read(QStringLiteral("SELECT Students.* FROM Students WHERE "
                                                         "Students.deleted=false and Students.id in "
                                                         "(SELECT idstudent FROM StudentClass WHERE "
                                                         "[deleted]=false and [idclass] = %1) "
                                                         "ORDER BY [surname],[firstname] ")
                                              .arg(reported->id()));
         students.Ready(); students.MoveNext(), ++row) {
        sheet->Cells(row, 1).setValue(students.Value(QStringLiteral("firstname")));
        sheet->Cells(row, 2).setValue(students.Value(QStringLiteral("surname")));
    }
    ModulePrintForms::ShowExcel(*excel, nullptr);
}

void PrintStatistics()
{
    const std::shared_ptr<excel::Application> excel = ModulePrintForms::GetExcel();
    const std::shared_ptr<excel::Worksheet> sheet = newSheet(*excel);
    qint32 females = 0;
    qint32 males = 0;
    for (RecordSetWrapper enrolled = read(QStringLiteral("SELECT Students.* FROM Students WHERE Students.deleted=false "
                                                         "and Students.id in (SELECT * FROM QSEL_ENROLLED_STUDENTS) "));
         enrolled.Ready(); enrolled.MoveNext()) {
        // A gender of 0 counts as female; any other value counts as male.
        if (enrolled.Value(QStringLiteral("gender")).toInt() == 0)
            ++females;
        else
            ++males;
    }
    sheet->Cells(1, 1).setValue(QStringLiteral("Statistics Report"));
    sheet->Cells(3, 1).setValue(QStringLiteral("Total Number of Enrolled Students"));
    // The three counts go in as decimal texts; the view counts below stay numbers as read.
    sheet->Cells(3, 2).setValue(QString::number(females + males));
    sheet->Cells(4, 1).setValue(QStringLiteral("Total Number of Enrolled Females"));
    sheet->Cells(4, 2).setValue(QString::number(females));
    sheet->Cells(5, 1).setValue(QStringLiteral("Total Number of Enrolled Males"));
    sheet->Cells(5, 2).setValue(QString::number(males));
    sheet->Cells(7, 1).setValue(QStringLiteral("Nationalities"));
    // Nationalities start on row 9 after a blank row 8; with three of them they fill rows 9 to 11,
    // row becomes 12, "Classes" goes on row 13 and the class counts start on row 15.
    int row =
        writeCounts(*sheet, 9, QStringLiteral("select name, cnt from QSEL_NAT_STAT"), QStringLiteral("Not specified"));
    sheet->Cells(row + 1, 1).setValue(QStringLiteral("Classes"));
    writeCounts(*sheet, row + 3, QStringLiteral("SELECT level, cnt FROM QSEL_CLASS_STAT"), QString());
    ModulePrintForms::ShowExcel(*excel, nullptr);
}

} // namespace ModulePF
