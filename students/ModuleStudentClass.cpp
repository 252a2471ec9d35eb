#include "ModuleStudentClass.h"

#include "ModuleSchema.h"

namespace ModuleStudentClass {

void EnsureExamColumns()
{
    ModuleSchema::Ensure("select sertno from exams", ModuleSchema::AddColumns("Exams", {"sertno INTEGER"}));
    ModuleSchema::Ensure("select notes from exams", ModuleSchema::AddColumns("Exams", {"notes TEXT COLLATE NOCASE"}));
}

}
