#include "ModuleTeacherCalendar.h"

#include "ModuleSchema.h"

namespace ModuleTeacherCalendar {

void EnsureCalendarTable()
{
    ModuleSchema::Ensure("select count(*) from TeacherCalendar ",
                         {"create table TeacherCalendar ( [tid] INTEGER, [date] REAL, [presence] INTEGER  ) ",
                          "create index TeacherCalendarTidIndex on TeacherCalendar ([tid],[date]) "});
}

}
