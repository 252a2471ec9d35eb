#include "CommandRegistration.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(CommandRegistrationTest, EveryCommandIsRegisteredOnceInItsDesignedPlace)
{
    QStringList names;
    for (const CommandEntry& entry : CommandRegistration::Ordered())
        names << QLatin1String(entry.name);

    // The report commands are not part of the program yet; the others keep their places between them.
    EXPECT_EQ(names, QStringList({"New Student", "New Student DB", "Old Student DB", "New Class", "New Class DB",
                                  "New Teacher", "New Teacher DB", "Old Teacher DB", "Fill Teacher List",
                                  "Select Class", "Fill Classes DB", "Edit Class", "Delete Class", "Show Students",
                                  "Edit Student", "Save Picture", "Load Picture", "Get Student's classes",
                                  "Old Class DB", "Delete Student", "Show class's students", "ActonAddNewClassLevel",
                                  "ActionPrepareSearchSql", "ActionPrintAttendanceAll", "ActionUiLanguage"}));
}

}
