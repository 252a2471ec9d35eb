/*
 * Builds the command table in the fixed sequence of Order from the tables every subsystem offers,
 * and registers it. Ordered checks that the two match exactly: a name in Order that no table
 * offers, or a command left over with no place in Order, raises an internal error instead of
 * registering a partial table.
 */
#include "CommandRegistration.h"

#include "AppError.h"
#include "ClassCommands.h"
#include "ClassWindowCommands.h"
#include "CoreWindowCommands.h"
#include "ReportCommands.h"
#include "ReportWindowCommands.h"
#include "StaffCommands.h"
#include "StaffWindows.h"
#include "StudentCommands.h"
#include "StudentWindowCommands.h"

#include <QHash>

namespace {

// The fixed registration order.
const char* const Order[] = {
    StudentWindowCommands::NewStudent, StudentCommands::NewStudentDB, StudentCommands::OldStudentDB,
    ClassWindowCommands::NewClass, ClassCommands::NewClassDB, StaffWindows::NewTeacher, StaffCommands::NewTeacherDB,
    StaffCommands::OldTeacherDB, StaffCommands::FillTeacherList, ClassWindowCommands::SelectClass,
    ClassCommands::FillClassesDB, ClassWindowCommands::EditClass, ClassCommands::DeleteClass,
    StudentWindowCommands::ShowStudents, StudentWindowCommands::EditStudent, StudentCommands::SavePicture,
    StudentCommands::LoadPicture, StudentCommands::GetStudentClasses, ClassCommands::OldClassDB,
    StudentCommands::DeleteStudent, ClassWindowCommands::ShowClassStudents, ReportCommands::ReportScore,
    ReportWindowCommands::ReportExam, ReportCommands::ReportTempTutors, ReportCommands::ReportCanceledSessions,
    ClassCommands::AddNewClassLevel, StudentWindowCommands::PrepareSearchSql, ClassCommands::PrintAttendanceAll,
    ReportCommands::ReportStudentsInfo, ReportCommands::SlassTeacherReport, ReportCommands::PrintTranscript,
    ReportWindowCommands::TeachersSchedule, ReportWindowCommands::ClassMonthCalendar, CoreWindowCommands::UiLanguage};

[[noreturn]] void raiseOrderError(const QString& description)
{
    throw AppError(AppError::InternalError, QStringLiteral("CommandRegistration"), description);
}

}

namespace CommandRegistration {

CommandTable Ordered()
{
    QHash<QString, CommandEntry> offered;
    for (const CommandTable* table : {&StudentCommands::Table(), &StudentWindowCommands::Table(), &ClassCommands::Table(),
                                      &ClassWindowCommands::Table(), &StaffCommands::Table(),
                                      &StaffWindows::Commands(), &ReportCommands::Table(),
                                      &ReportWindowCommands::Table(), &CoreWindowCommands::Table()}) {
        // A later table overwrites an earlier one under the same name without error, so for a
        // duplicate name the entry from the last table listed is the one kept.
        for (const CommandEntry& entry : *table)
            offered.insert(QLatin1String(entry.name), entry);
    }
    CommandTable ordered;
    for (const char* name : Order) {
        if (!offered.contains(QLatin1String(name)))
            raiseOrderError(QStringLiteral("No subsystem offers the command '%1'").arg(QLatin1String(name)));
        // take removes the name, so a name listed twice in Order fails on its second occurrence
        // with the 'No subsystem offers' error; the result ends up exactly as long as Order.
        ordered.push_back(offered.take(QLatin1String(name)));
    }
    if (!offered.isEmpty())
        raiseOrderError(QStringLiteral("The command '%1' has no place in the order").arg(offered.begin().key()));
    return ordered;
}

void RegisterAll()
{
    // Ordered raises before anything is handed to RegisterCommands, so a mismatch registers
    // nothing.
    RegisterCommands(Ordered());
}

}
