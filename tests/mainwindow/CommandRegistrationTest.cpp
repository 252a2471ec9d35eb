/*
 * Checks the order and names of the commands CommandRegistration::Ordered lists, by collecting
 * each entry's name and comparing the whole list with the expected one. A command that is missing,
 * repeated, renamed or moved to another place fails the single comparison.
 */
#include "CommandRegistration.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(CommandRegistrationTest, EveryCommandIsRegisteredOnceInItsDesignedPlace)
{
    QStringList names;
    for (const CommandEntry& entry : CommandRegistration::Ordered())
        names << QLatin1String(entry.name);

    // Names are matched exactly as registered, spelling included, and in this order.
    EXPECT_EQ(names, QStringList({"New Student", "New Student DB", "Old Student DB", "New Class", "New Class DB",
                                  "New Teacher", "New Teacher DB", "Old Teacher DB", "Fill Teacher List",
                                  "Select Class", "Fill Classes DB", "Edit Class", "Delete Class", "Show Students",
                                  "Edit Student", "Save Picture", "Load Picture", "Get Student's classes",
                                  "Old Class DB", "Delete Student", "Show class's students", "Report Score",
                                  "Report Exam", "ActionReportTempTutors", "ActionReportCanceledSessions",
                                  "ActonAddNewClassLevel", "ActionPrepareSearchSql", "ActionPrintAttendanceAll",
                                  "ActionReportStudentsInfo", "ActionSlassTeacherReport", "ActionPrintTranscript",
                                  "ActionTeachersSchedule", "ActionClassMonthCalendar", "ActionUiLanguage"}));
}

}
