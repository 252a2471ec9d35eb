#pragma once

#include <QString>
#include <memory>

class ExcelCls;

// One month of teaching as a grid with a column per calendar day, in a new
// workbook: the teachers' timetable (a block of rows per live teacher, the name
// in column 1) or the class schedule (all live classes, no name column). A
// class is shown on each day of its range whose weekday its days text names.
class MonthTimetable
{
public:
    enum Kind { Teachers, Classes };

    explicit MonthTimetable(Kind kind);

    // Writes the month and shows it. A year below 100 is taken as 2000 to 2029 (0
    // to 29) or 1930 to 1999 (30 to 99). Raises 666 for a year or month no
    // calendar has, before anything starts; on a later failure shows what was
    // written and raises the same error again.
    void Build(int year, int month);

    // The last day of the month, as a day number.
    static double LastDayOfMonth(int year, int month);
    // "Mon" to "Sun": the fixed English names the days text of a class holds.
    static QString DayName(double day);

private:
    void WriteTitle();
    void WriteDayHeader();
    void WriteTeachers();
    // The classes in range on each day, one row per class from the current row
    // and column on; teacherId 0 takes every live class.
    void WriteDays(qint32 teacherId);
    void ColorWeekends();
    void DrawGrid();
    int firstDayColumn() const;
    void FormatRange(int row1, int column1, int row2, int column2, int colorIndex, bool bold, bool centered);

    Kind m_kind;
    int m_row = 1;
    int m_col = 1;
    double m_firstDay = 0;
    double m_lastDay = 0;
    int m_lastRow = 1;
    int m_lastCol = 1;
    std::shared_ptr<ExcelCls> m_book;
};
