/*
 * Adds, loads and saves the special-needs and second-contact columns of a student's row in
 * Students. Loading fills the student from its live row. Saving writes the four values back only
 * after they were loaded, so the load must come before any save that is meant to change them.
 */
#include "ModuleEmergency.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStudentStorage.h"
#include "RecordSetWrapper.h"
#include "Student.h"

using ado::ParameterType;

namespace ModuleEmergency {

void EnsureEmergencyColumns()
{
    // The columns come in two groups, each with its own probe, so a database that has emspec but
    // not the second contact gets only the three missing columns.
    ModuleSchema::Ensure("select emspec from students",
                         ModuleSchema::AddColumns("Students", {"emspec TEXT COLLATE NOCASE"}));
    ModuleSchema::Ensure("select emname2, emphone2, emspec2 from students",
                         ModuleSchema::AddColumns("Students", {"emname2 TEXT COLLATE NOCASE",
                                                               "emphone2 TEXT COLLATE NOCASE",
                                                               "emspec2 TEXT COLLATE NOCASE"}));
}


void LoadEmergency(Student& student)
{
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select emspec, emname2, emphone2, emspec2 from students where deleted=false and id = %1")
            .arg(student.id())));
    if (!row.Ready())
        return;
    student.setEmSpec(row.Value(QStringLiteral("emspec")).toText());
    student.setEmName2(row.Value(QStringLiteral("emname2")).toText());
    student.setEmPhone2(row.Value(QStringLiteral("emphone2")).toText());
    student.setEmSpec2(row.Value(QStringLiteral("emspec2")).toText());
}

void SaveEmergency(Student& student)
{
    // Without a prior load the fields hold nothing read from the row, and writing them would blank
    // the stored values.
    if (!student.EmergencyLoaded())
        return;
    ModuleStudentStorage::UpdateLiveRows(QStringLiteral("Students"),
                                         {{QStringLiteral("emspec"), ParameterType::Text, student.EmSpec()},
                                          {QStringLiteral("emname2"), ParameterType::Text, student.EmName2()},
                                          {QStringLiteral("emphone2"), ParameterType::Text, student.EmPhone2()},
                                          {QStringLiteral("emspec2"), ParameterType::Text, student.EmSpec2()}},
                                         {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
}

}
