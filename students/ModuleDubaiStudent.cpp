#include "ModuleDubaiStudent.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "RecordSetWrapper.h"

namespace {

// Numbers in id order, the order in which a student's number is counted later.
void numberStudents()
{
    RecordSetWrapper students(ModuleActionHelper::GetConnection().Execute(
        "select id from Students where [deleted]=false order by id"));
    for (qint32 number = 1; students.Ready(); ++number) {
        ModuleSchema::TryExecute(
            QStringLiteral("update Students set snum=%1 where id=%2 ").arg(number).arg(students.Value(0).toInteger()));
        students.MoveNext();
    }
}

}

namespace ModuleDubaiStudent {

void EnsureExtendedColumns()
{
    ModuleSchema::Ensure("select secondname from Students",
                         ModuleSchema::AddColumns("Students", {"secondname TEXT COLLATE NOCASE",
                                                               "phonemather TEXT COLLATE NOCASE",
                                                               "phonefather TEXT COLLATE NOCASE",
                                                               "fax TEXT COLLATE NOCASE",
                                                               "fullname TEXT COLLATE NOCASE",
                                                               "placementtest TEXT COLLATE NOCASE",
                                                               "[note] TEXT COLLATE NOCASE",
                                                               "pobox TEXT COLLATE NOCASE",
                                                               "nationality TEXT COLLATE NOCASE",
                                                               "dob REAL"}));
    // Numbering only a column just added keeps the numbers of a column whose probe failed otherwise.
    ModuleSchema::EnsureThen("select snum from Students", "alter table Students ADD COLUMN snum INTEGER",
                             numberStudents);
    ModuleSchema::Ensure("select fathersjob from Students ",
                         ModuleSchema::AddColumns("Students", {"fathersjob TEXT COLLATE NOCASE",
                                                               "howhear TEXT COLLATE NOCASE"}));
}

}
