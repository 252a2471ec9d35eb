/*
 * Builds a coloured workbook with each live teacher whose tflag is 0, that teacher's live classes
 * and a total row, then the live classes with no live teacher, then a four-row summary. Execute
 * resets the row cursor and counters, and BuildReport calls the writers in sheet order. The
 * writers share m_book, m_row (each advances it past what it wrote) and the counters that
 * WriteSummary prints. If any step throws, the partial workbook goes to ShowAfterFailure and the
 * error is raised again.
 */
#include "ActionSlassTeacherReport.h"

#include "Connection.h"
#include "Excel.h"
#include "ExcelCls.h"
#include "ModuleActionHelper.h"
#include "ModuleReportSheet.h"
#include "ModuleSql.h"
#include "RecordSetWrapper.h"
#include "ReportCommands.h"
#include "SecurityManager.h"

namespace
{

// Palette indices for SetColor: lavender header, light green section titles, light turquoise
// totals, red for zero or problem counts, yellow summary.
enum Colour { Red = 3, Yellow = 6, LightTurquoise = 34, LightGreen = 35, Lavender = 39 };
// Every row spans four columns: teacher name or Total label, class, start date, end date.
constexpr int LastColumn = 4;

RecordSetWrapper read(const QString& sql)
{
    // Runs the query on the shared connection; callers walk the rows with Ready and MoveNext.
    return RecordSetWrapper(ModuleActionHelper::GetConnection().Execute(sql));
}

} // namespace

QString ActionSlassTeacherReport::name() const
{
    return QLatin1String(ReportCommands::SlassTeacherReport);
}

void ActionSlassTeacherReport::setName(const QString&)
{
}

void ActionSlassTeacherReport::Execute(Variant)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // The same action object can run again, so the cursor and counters start fresh; row 1 holds
    // the header.
    m_row = 1;
    m_teacherCount = 0;
    m_classCount = 0;
    m_classesWithoutTeacher = 0;
    m_teachersWithoutClasses = 0;
    BuildReport();
}

void ActionSlassTeacherReport::BuildReport()
{
    // Releasing the last run's workbook first means that if construction fails, ShowAfterFailure
    // receives null rather than an old book.
    m_book.reset();
    try {
        m_book = std::make_shared<ExcelCls>();
        WriteHeader();
        for (RecordSetWrapper teachers = read(QStringLiteral("select * from Teachers where [deleted]=false and "
                                                             "tflag=0 order by [surname],[firstname] "));
             teachers.Ready(); teachers.MoveNext()) {
            // Number of classes written for this teacher, filled by WriteTeacherClasses and shown
            // on the total row.
            qint32 count = 0;
            ++m_teacherCount;
            WriteTeacherRow(teachers);
            WriteTeacherClasses(teachers.Value(QStringLiteral("id")).toInt(), count);
            WriteTeacherTotal(count);
        }
        WriteClassesWithoutTeacher();
        // Counted by its own query over all live classes, so it also includes classes listed under
        // no teacher here.
        CountClasses();
        WriteSummary();
        // Column 2, with class labels and Total, keeps its width.
        for (const int column : {1, 3, 4})
            m_book->AutoFitColumn(column);
        m_book->SelectFirstCell();
    } catch (...) {
        ModuleReportSheet::ShowAfterFailure(m_book.get());
        // setVisible below is reached only on success; on failure the caller gets the original
        // error.
        throw;
    }
    m_book->setVisible(true);
}

void ActionSlassTeacherReport::WriteHeader()
{
    const char* const titles[] = {"Teacher", "Class", "Start", "End"};
    for (int column = 1; column <= LastColumn; ++column)
        m_book->SetCellText(column, m_row, QLatin1String(titles[column - 1]));
    FormatRange(m_row, 1, LastColumn, Lavender, true);
}

void ActionSlassTeacherReport::WriteTeacherRow(const RecordSetWrapper& teacher)
{
    // Worked trace: the header is row 1, so the first teacher's name lands on row 2 and its
    // classes start on row 3. The total row then leaves m_row one past itself, and this increment
    // puts a blank row before each later teacher.
    ++m_row;
    m_book->SetCellText(1, m_row,
                        teacher.Value(QStringLiteral("firstname")).toText() + QLatin1Char(' ') +
                            teacher.Value(QStringLiteral("surname")).toText());
    FormatRange(m_row, 1, LastColumn, LightGreen, false);
    ++m_row;
}

void ActionSlassTeacherReport::WriteTeacherClasses(qint32 teacherId, qint32& count)
{
    for (RecordSetWrapper classes =
             read(QStringLiteral("select * from Classes where [deleted]=false and [idteacher]=%1 "
                                 "order by [start],[end],[level],[codeschool] ")
                      .arg(teacherId));
         classes.Ready(); classes.MoveNext()) {
        ++count;
        WriteClassRow(classes);
        ++m_row;
    }
    // Shown in the summary, in red when not zero.
    if (count == 0)
        ++m_teachersWithoutClasses;
}

void ActionSlassTeacherReport::WriteTeacherTotal(qint32 count)
{
    m_book->SetCellText(2, m_row, QStringLiteral("Total"));
    m_book->GetCell(4, m_row).setValue(count);
    // With no classes only the count cell turns red; the Total label cells stay turquoise.
    if (count == 0) {
        FormatRange(m_row, 2, 3, LightTurquoise, true);
        FormatRange(m_row, 4, 4, Red, true);
    } else {
        FormatRange(m_row, 2, 4, LightTurquoise, true);
    }
    ++m_row;
}

void ActionSlassTeacherReport::WriteClassesWithoutTeacher()
{
    // Leaves a blank row after the last teacher total, as between teacher blocks.
    ++m_row;
    m_book->SetCellText(1, m_row, QStringLiteral("Classes without teacher"));
    FormatRange(m_row, 1, LastColumn, LightGreen, false);
    ++m_row;
    // A class without a teacher may hold Null as well as 0.
    for (RecordSetWrapper classes = read(QStringLiteral("select * from Classes where [deleted]=false and "
                                                        "not coalesce([idteacher],0) in "
                                                        "(select id from Teachers where [deleted]=false) "));
         classes.Ready(); classes.MoveNext()) {
        ++m_classesWithoutTeacher;
        WriteClassRow(classes);
        ++m_row;
    }
}

void ActionSlassTeacherReport::CountClasses()
{
    m_classCount =
        ModuleSql::ExecuteScalar(QStringLiteral("select count(*) from Classes where [deleted]=false ")).toInt();
}

void ActionSlassTeacherReport::WriteSummary()
{
    ++m_row;
    // m_row is already the first summary row, so the four rows are coloured before the texts are
    // written.
    for (int row = m_row; row <= m_row + 3; ++row)
        FormatRange(row, 1, LastColumn, Yellow, false);
    const std::pair<const char*, qint32> totals[] = {
        {"Total Teachers", m_teacherCount},
        {"Total Classes", m_classCount},
        {"Classes without teachers", m_classesWithoutTeacher},
        {"Teachers without classes", m_teachersWithoutClasses},
    };
    for (std::size_t index = 0; index < std::size(totals); ++index) {
        m_book->SetCellText(1, m_row, QLatin1String(totals[index].first));
        m_book->GetCell(4, m_row).setValue(totals[index].second);
        // The last two count problems: any of them is shown in red.
        if (index >= 2 && totals[index].second != 0)
            FormatRange(m_row, 4, 4, Red, false);
        ++m_row;
    }
}

void ActionSlassTeacherReport::WriteClassRow(const RecordSetWrapper& classRow)
{
    // The class label is level then the school code in brackets, for example level B1 and code 12
    // give "B1 (12)".
    m_book->SetCellText(2, m_row,
                        classRow.Value(QStringLiteral("level")).toText() + QStringLiteral(" (") +
                            classRow.Value(QStringLiteral("codeschool")).toText() + QLatin1Char(')'));
    ModuleReportSheet::WriteDate(m_book->GetCell(3, m_row), classRow.Value(QStringLiteral("start")));
    ModuleReportSheet::WriteDate(m_book->GetCell(4, m_row), classRow.Value(QStringLiteral("end")));
}

void ActionSlassTeacherReport::FormatRange(int row, int firstColumn, int lastColumn, int colorIndex, bool bold)
{
    // Colours, and bolds if asked, the cells of one row from firstColumn to lastColumn; the last
    // two SetColor arguments are fixed here.
    m_book->SetColor(m_book->GetCell(firstColumn, row), m_book->GetCell(lastColumn, row), colorIndex, bold, false, 0);
}
