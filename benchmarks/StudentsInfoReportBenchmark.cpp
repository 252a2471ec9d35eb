// Writes the students-information report of 10,000 students with three classes each, and the same
// cells with libxlsxwriter alone; prints both times and their ratio.

#include "ActionReportStudentsInfo.h"
#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "Shell.h"
#include "TempFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Sizes shared by fillSchool and writeDirectly, so that the database the report reads and the
// cells written directly stay the same.
constexpr int Students = 10000;
constexpr int ClassesPerStudent = 3;
// Each timing below is the median of this many runs.
constexpr int Rounds = 3;
// The day number of the first birthday; a student's birthday is FirstBirthday + id % 3000, so
// birthdays repeat every 3,000 ids (student 3001 has student 1's birthday, 38001).
constexpr double FirstBirthday = 38000;

// Runs one statement on the connection ModuleActionHelper hands out, the one fillSchool opens its
// transaction on.
void execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

// 10,000 students with their extended data, each in three of 200 classes with marks.
void fillSchool()
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // Every insert below runs inside this one transaction, committed at the end; an exception from
    // a statement leaves it uncommitted.
    connection.BeginTrans();
    // The recursive query counts 1 to 200: class i gets level 'Course i', first day 45000 + i,
    // last day 45100 + i and teacher 0.
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
            "insert into Classes (id, level, codeschool, [start], [end], idteacher, days) "
            "select i, 'Course ' || i, 'S' || i, 45000 + i, 45100 + i, 0, 'Mon-Wed' from n");
    // %1 is the number of students and %2 the first birthday, so every column the report prints
    // has a value.
    execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Students (id, surname, firstname, town, email, phonehome, secondname, "
                           "phonemather, phonefather, pobox, fax, nationality, dob) select i, 'Surname ' || i, "
                           "'First ' || i, 'Town', 'first' || i || '@school.example', '0123456', 'Second', "
                           "'0501111', '0502222', 'PO ' || i, '0401234', 'Irish', %2 + i % 3000 from n")
                .arg(Students)
                .arg(FirstBirthday));
    // Enrolment k puts student id in class 1 + (id + 61k) % 200; student 1 gets classes 2, 63 and
    // 124. The offsets 0, 61 and 122 never differ by a multiple of 200, so the three classes are
    // distinct.
    for (int k = 0; k < ClassesPerStudent; ++k)
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass) select id, 1 + (id + %1) % 200 from Students")
                    .arg(k * 61));
    // One mark row per enrolment, scores 70 and 80 and certificate number the student's id, which
    // writeDirectly writes as "70/80 sn <id>".
    execute("insert into Exams (idstudent, idclass, score, score2, sertno) select idstudent, idclass, 70, 80, "
            "idstudent from StudentClass");
    connection.CommitTrans();
}

// The same cells as the report, from memory, written by the library alone.
void writeDirectly(const QString& path)
{
    lxw_workbook* workbook = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "dd mmm yyyy");
    // Eighteen headers over columns 0 to 17; "Classes" heads the first of the three class cells,
    // columns 17 to 19.
    const char* const headers[] = {"ID", "First Name", "Second Name", "Family Name", "Phone Home", "Mother Phone",
                                   "Mother Phone", "Mother Phone", "Father Phone", "Father Phone", "Father Phone",
                                   "EMail", "P.O.Box", "Fax", "Nationality", "Birthday Date", "Town", "Classes"};
    for (lxw_col_t column = 0; column < std::size(headers); ++column)
        worksheet_write_string(sheet, 0, column, headers[column], nullptr);
    for (int id = 1; id <= Students; ++id) {
        // Student id goes on row id, below the header row 0.
        const auto row = static_cast<lxw_row_t>(id);
        const QString number = QString::number(id);
        // Columns 1 to 14 in header order; each value matches what fillSchool stored for that
        // student.
        const QString texts[] = {"First " + number, "Second",  "Surname " + number, "0123456", "0501111",
                                 "0501111",         "0501111", "0502222",           "0502222", "0502222",
                                 "first" + number + "@school.example", "PO " + number, "0401234", "Irish"};
        worksheet_write_number(sheet, row, 0, id, nullptr);
        lxw_col_t column = 1;
        for (const QString& text : texts)
            worksheet_write_string(sheet, row, column++, text.toUtf8().constData(), nullptr);
        // The same day number as the stored birthday, shown through the date format.
        worksheet_write_number(sheet, row, column++, FirstBirthday + id % 3000, date);
        worksheet_write_string(sheet, row, column++, "Town", nullptr);
        for (int k = 0; k < ClassesPerStudent; ++k) {
            // The same class formula as fillSchool's enrolments, so student 1 gets "Course 2 70/80
            // sn 1", "Course 63 70/80 sn 1" and "Course 124 70/80 sn 1".
            const QString text = QStringLiteral("Course %1 70/80 sn %2").arg(1 + (id + k * 61) % 200).arg(id);
            worksheet_write_string(sheet, row, column++, text.toUtf8().constData(), nullptr);
        }
    }
    // Writes the file, so each timed run includes writing the workbook to disk.
    workbook_close(workbook);
}

}

int main(int argc, char** argv)
{
    const BenchmarkProgram program(argc, argv);
    // The report writes its workbook into the benchmark's folder.
    TempFolder::seam().replace([&] { return program.Folder(); });
    // The workbooks are written, never opened.
    Shell::seam().replace([](const QString&, const Shell::NotOpened&) { return true; });
    fillSchool();

    const double report = BenchmarkDatabase::MedianMilliseconds(Rounds, [] { ActionReportStudentsInfo().Execute(Variant()); });
    // Counts the direct runs, giving each its own file: direct-1.xlsx to direct-3.xlsx.
    int round = 0;
    const double direct = BenchmarkDatabase::MedianMilliseconds(Rounds, 
        [&] { writeDirectly(QDir(program.Folder()).filePath(QStringLiteral("direct-%1.xlsx").arg(++round))); });

    std::printf("students-information report of %d students, %d classes each: %.1f ms (median of %d)\n", Students,
                ClassesPerStudent, report, Rounds);
    std::printf("the same cells with libxlsxwriter alone: %.1f ms (median of %d)\n", direct, Rounds);
    // Above 1 when the report is slower; 300 ms against 100 ms prints 3.00.
    std::printf("ratio: %.2f\n", report / direct);
    ModuleActionHelper::CloseConnection();
    return 0;
}
