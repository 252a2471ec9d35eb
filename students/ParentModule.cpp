/*
 * Reads and writes the father's and mother's details, which are kept as ten columns of the
 * student's own row in Students. Each column name is a prefix letter, f or m, followed by one of
 * five field names. A single table pairing each column name with a member pointer drives both
 * reading and writing, so one row there covers both directions. The columns are added by
 * EnsureParentColumns, which spells the ten names out by hand.
 */
#include "ParentModule.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStudentStorage.h"
#include "ParentClass.h"
#include "RecordSetWrapper.h"
#include "Student.h"

using ado::ParameterType;
using ModuleStudentStorage::Columns;

namespace {

// The five columns of one parent follow the parent's letter, f or m.
struct ParentField {
    const char* column;
    // A pointer to one QString member of ParentClass; parent.*field picks that member on a given
    // parent.
    QString ParentClass::*field;
};
// For example, letter 'f' with "workphone" names column fworkphone, which maps to
// ParentClass::WorkPhone.
const ParentField ParentFields[] = {{"name", &ParentClass::name},
                                    {"rank", &ParentClass::Rank},
                                    {"workaddress", &ParentClass::WorkAddress},
                                    {"workphone", &ParentClass::WorkPhone},
                                    {"cellphone", &ParentClass::CellPhone}};

void readParent(ParentClass& parent, const RecordSetWrapper& row, QChar letter)
{
    for (const ParentField& field : ParentFields)
        parent.*field.field = row.Value(QString(letter) + QLatin1String(field.column)).toText();
}

void appendParent(Columns& columns, const ParentClass& parent, QChar letter)
{
    for (const ParentField& field : ParentFields)
        columns.push_back({QString(letter) + QLatin1String(field.column), ParameterType::Text, parent.*field.field});
}

}

namespace ParentModule {

void EnsureParentColumns()
{
    // Each parent's five columns are probed by one query and added together.
    ModuleSchema::Ensure("select fname,frank,fworkaddress,fworkphone,fcellphone from students",
                         ModuleSchema::AddColumns("Students", {"fname TEXT COLLATE NOCASE",
                                                               "frank TEXT COLLATE NOCASE",
                                                               "fworkaddress TEXT COLLATE NOCASE",
                                                               "fworkphone TEXT COLLATE NOCASE",
                                                               "fcellphone TEXT COLLATE NOCASE"}));
    ModuleSchema::Ensure("select mname,mrank,mworkaddress,mworkphone,mcellphone from students",
                         ModuleSchema::AddColumns("Students", {"mname TEXT COLLATE NOCASE",
                                                               "mrank TEXT COLLATE NOCASE",
                                                               "mworkaddress TEXT COLLATE NOCASE",
                                                               "mworkphone TEXT COLLATE NOCASE",
                                                               "mcellphone TEXT COLLATE NOCASE"}));
}

void LoadParents(Student& student)
{
    RecordSetWrapper row(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select fname,frank,fworkaddress,fworkphone,fcellphone, "
                       "mname,mrank,mworkaddress,mworkphone,mcellphone "
                       "from students where deleted=false and id = %1")
            .arg(student.id())));
    // If no live row has this id, father and mother keep whatever they held.
    if (!row.Ready())
        return;
    readParent(*student.Father(), row, QLatin1Char('f'));
    readParent(*student.Mother(), row, QLatin1Char('m'));
}

void SaveParents(Student& student)
{
    // Parents that were never loaded are not written, so a save leaves the stored columns as they
    // are rather than overwriting them with blanks.
    if (!student.ParentsLoaded())
        return;
    Columns columns;
    appendParent(columns, *student.Father(), QLatin1Char('f'));
    appendParent(columns, *student.Mother(), QLatin1Char('m'));
    // All ten columns of the live row with the student's id are written, empty strings included.
    ModuleStudentStorage::UpdateLiveRows(QStringLiteral("Students"), columns,
                                         {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
}

}
