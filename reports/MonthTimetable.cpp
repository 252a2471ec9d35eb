/*
 * Builds a one-month grid of classes in a new workbook through ExcelCls, with two title rows, a
 * day header on row 3 and grid rows from row 4. m_row and m_col carry the write position from one
 * step to the next, so Build must call the steps in its order. WriteDays asks the database once
 * per day and leaves m_row on the deepest row any day used. ColorWeekends and DrawGrid then use
 * m_lastRow and m_lastCol to size what they format.
 */
#include "MonthTimetable.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "DayNumber.h"
#include "Excel.h"
#include "ExcelCls.h"
#include "ModuleActionHelper.h"
#include "ModuleReportSheet.h"
#include "RecordSetWrapper.h"

#include <QLocale>

namespace
{

const QString Source = QStringLiteral("BuildTimetable");
enum Colour { Ivory = 19, LightGreen = 35, Rose = 38, Lavender = 39 };
constexpr int HeaderRow = 3;
constexpr int FirstGridRow = 4;

// The date condition is bound as day numbers, so no regional date text reaches
// the database.
const QString InRange = QStringLiteral("([start] <= ? and ? <= [end]) order by "
                                       "[start],[end],[level],[codeschool] ");

// Two-digit years map to 2000 to 2029 for 0 to 29 and 1930 to 1999 for 30 to 99; 24 gives 2024, 75
// gives 1975, and any other value stays as it is.
int fullYear(int year)
{
    if (year >= 0 && year <= 29)
        return year + 2000;
    if (year >= 30 && year <= 99)
        return year + 1900;
    return year;
}

QDate firstOfMonth(int year, int month)
{
    const QDate first(fullYear(year), month, 1);
    // A month outside 1 to 12 or a year past 9999 stops the build before any workbook is made.
    if (!first.isValid() || first.year() > 9999)
        throw AppError(AppError::UserMessage, Source,
                       QStringLiteral("There is no month %1 of the year %2").arg(month).arg(year));
    return first;
}

} // namespace

MonthTimetable::MonthTimetable(Kind kind) : m_kind(kind)
{
}

void MonthTimetable::Build(int year, int month)
{
    const QDate first = firstOfMonth(year, month);
    m_row = 1;
    m_col = 1;
    m_firstDay = DayNumber::FromDate(first);
    m_lastDay = LastDayOfMonth(first.year(), month);
    // In March the days differ by 30, so the last column is 32 for teachers, after a name column
    // and 31 days, and 31 for classes.
    m_lastCol = static_cast<int>(m_lastDay - m_firstDay) + (m_kind == Teachers ? 2 : 1);
    // A failure while making the workbook then finds no book and shows nothing.
    m_book.reset();
    try {
        m_book = std::make_shared<ExcelCls>();
        WriteTitle();
        WriteDayHeader();
        if (m_kind == Teachers) {
            WriteTeachers();
        } else {
            // The day header left m_col past the last day, so the class schedule starts over at
            // column 1.
            m_col = 1;
            WriteDays(0);
        }
        // m_lastRow is fixed before the weekend colouring and the grid, which both run down to it.
        m_lastRow = m_row;
        ColorWeekends();
        DrawGrid();
        m_book->SelectFirstCell();
        if (m_kind == Teachers)
            m_book->AutoFitColumn(1);
    } catch (...) {
        ModuleReportSheet::ShowAfterFailure(m_book.get());
        throw;
    }
    // The workbook is shown here only after every step has succeeded.
    m_book->setVisible(true);
}

double MonthTimetable::LastDayOfMonth(int year, int month)
{
    // December wraps to 1 January of the next year, and one day before that is the last day of the
    // month.
    const QDate next = month == 12 ? QDate(year + 1, 1, 1) : QDate(year, month + 1, 1);
    return DayNumber::FromDate(next) - 1;
}

QString MonthTimetable::DayName(double day)
{
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting 1 indexes the table.
    return QLatin1String(names[DayNumber::ToDate(day).dayOfWeek() - 1]);
}

void MonthTimetable::WriteTitle()
{
    const QLocale locale;
    const QString format = QStringLiteral("dd MMM yyyy");
    const QString titles[] = {
        m_kind == Teachers ? QStringLiteral("Teachers' Timetable") : QStringLiteral("Class Schedule"),
        locale.toString(DayNumber::ToDate(m_firstDay), format) + QStringLiteral(" - ") +
            locale.toString(DayNumber::ToDate(m_lastDay), format),
    };
    // Two title rows are written on rows 1 and 2, each coloured across to m_lastCol, leaving m_row
    // at 3, the header row.
    for (const QString& title : titles) {
        m_book->SetCellText(1, m_row, title);
        FormatRange(m_row, 1, m_row, m_lastCol, Lavender, true, false);
        ++m_row;
    }
}

void MonthTimetable::WriteDayHeader()
{
    if (m_kind == Teachers) {
        m_book->SetCellText(1, m_row, QStringLiteral("Teacher \\ Days"));
        FormatRange(m_row, 1, m_row, 1, Ivory, true, false);
    }
    m_col = firstDayColumn();
    FormatRange(m_row, m_col, m_row, m_lastCol, Ivory, true, true);
    const QLocale locale;
    // One header cell per day, such as "05 Tue" in the current locale, from the first day column
    // onward.
    for (double day = m_firstDay; day <= m_lastDay; ++day)
        m_book->SetCellText(m_col++, m_row, locale.toString(DayNumber::ToDate(day), QStringLiteral("dd ddd")));
    ++m_row;
}

void MonthTimetable::WriteTeachers()
{
    RecordSetWrapper teachers(
        ModuleActionHelper::GetConnection().Execute(QStringLiteral("select id, surname, firstname from Teachers where "
                                                                   "[deleted]=false and [tflag]=0 "
                                                                   "order by surname, firstname ")));
    // The first teacher starts on the current row; each later teacher starts one row below the
    // deepest row the previous teacher's days used.
    for (bool first = true; teachers.Ready(); teachers.MoveNext(), first = false) {
        if (!first)
            ++m_row;
        m_book->SetCellText(1, m_row,
                            teachers.Value(QStringLiteral("firstname")).toText() + QLatin1Char(' ') +
                                teachers.Value(QStringLiteral("surname")).toText());
        FormatRange(m_row, 1, m_row, m_lastCol, LightGreen, false, false);
        // Day columns start at 2 for teachers, after the name column.
        m_col = 2;
        WriteDays(teachers.Value(QStringLiteral("id")).toInt());
    }
}

void MonthTimetable::WriteDays(qint32 teacherId)
{
    // Only the teacher's classes when an id is given; otherwise every live class.
    const QString sql = teacherId != 0 ? QStringLiteral("select * from Classes where [deleted]=false and "
                                                        "[idteacher]=%1 and ")
                                             .arg(teacherId)
                                       : QStringLiteral("select * from Classes c where c.[deleted]=false and ");
    // lastRow tracks the deepest row any day used, while each day starts again at m_row.
    int lastRow = m_row;
    for (double day = m_firstDay; day <= m_lastDay; ++day, ++m_col) {
        ado::Command query(ModuleActionHelper::GetConnection(), sql + InRange);
        // Both placeholders take the same day, so a class matches when its start is on or before
        // that day and its end on or after it.
        query.AppendParameter(ado::ParameterType::Double, day);
        query.AppendParameter(ado::ParameterType::Double, day);
        const QString dayName = DayName(day);
        int row = m_row;
        for (RecordSetWrapper classes(query.Execute()); classes.Ready(); classes.MoveNext(), ++row) {
            lastRow = std::max(lastRow, row);
            // A class in range that does not meet this weekday still takes its row.
            if (classes.Value(QStringLiteral("days")).toText().contains(dayName, Qt::CaseSensitive))
                m_book->SetCellText(m_col, row,
                                    classes.Value(QStringLiteral("level")).toText() + QStringLiteral(" (") +
                                        classes.Value(QStringLiteral("codeschool")).toText() + QLatin1Char(')'));
        }
    }
    // m_row is left on the last row used, not after it; with no classes at all it stays on the
    // header-following row.
    m_row = lastRow;
}

void MonthTimetable::ColorWeekends()
{
    int column = firstDayColumn();
    for (double day = m_firstDay; day <= m_lastDay; ++day, ++column) {
        const QString dayName = DayName(day);
        if (dayName != QLatin1String("Sat") && dayName != QLatin1String("Sun"))
            continue;
        // A weekend day's header cell is coloured rose and bold, then its grid cells from row 4
        // down to m_lastRow are coloured rose.
        FormatRange(HeaderRow, column, HeaderRow, column, Rose, true, false);
        FormatRange(FirstGridRow, column, m_lastRow, column, Rose, false, false);
    }
}

void MonthTimetable::DrawGrid()
{
    // The grid spans from the first day column on the header row down to m_lastRow and across to
    // m_lastCol, so the teacher name column gets no lines.
    m_book->DrawGrid(firstDayColumn(), HeaderRow, m_lastCol, m_lastRow);
}

int MonthTimetable::firstDayColumn() const
{
    return m_kind == Teachers ? 2 : 1;
}

// Rows come before columns here, while ExcelCls takes columns first, so the arguments are swapped
// on the call.
void MonthTimetable::FormatRange(int row1, int column1, int row2, int column2, int colorIndex, bool bold, bool centered)
{
    m_book->SetColor(m_book->GetCell(column1, row1), m_book->GetCell(column2, row2), colorIndex, bold, centered, 0);
}
