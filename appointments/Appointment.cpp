#include "Appointment.h"

#include "ModuleSchema.h"

void Appointment::UpdateDB()
{
    ModuleSchema::Ensure(
        "select count(*) from Appointments ",
        {"create table Appointments ( ID INTEGER PRIMARY KEY AUTOINCREMENT, CallerName TEXT COLLATE NOCASE, "
         "FatherMobile TEXT COLLATE NOCASE, MotherMobile TEXT COLLATE NOCASE, HomePhone TEXT COLLATE NOCASE, "
         "Fax TEXT COLLATE NOCASE, EMail TEXT COLLATE NOCASE, FatherJob TEXT COLLATE NOCASE, "
         "NameOfStudent1 TEXT COLLATE NOCASE, Grade1 TEXT COLLATE NOCASE, School1 TEXT COLLATE NOCASE, "
         "Notes1 TEXT COLLATE NOCASE, SuggestedClass1 TEXT COLLATE NOCASE, "
         "NameOfStudent2 TEXT COLLATE NOCASE, Grade2 TEXT COLLATE NOCASE, School2 TEXT COLLATE NOCASE, "
         "Notes2 TEXT COLLATE NOCASE, SuggestedClass2 TEXT COLLATE NOCASE, "
         "NameOfStudent3 TEXT COLLATE NOCASE, Grade3 TEXT COLLATE NOCASE, School3 TEXT COLLATE NOCASE, "
         "Notes3 TEXT COLLATE NOCASE, SuggestedClass3 TEXT COLLATE NOCASE, "
         "NameOfStudent4 TEXT COLLATE NOCASE, Grade4 TEXT COLLATE NOCASE, School4 TEXT COLLATE NOCASE, "
         "Notes4 TEXT COLLATE NOCASE, SuggestedClass4 TEXT COLLATE NOCASE, "
         "AppointmentTime REAL, AppointmentDate REAL, HowHear TEXT COLLATE NOCASE, SuitableTime TEXT COLLATE NOCASE) "});
    ModuleSchema::Ensure("select notes from Appointments ",
                         ModuleSchema::AddColumns("Appointments", {"notes TEXT COLLATE NOCASE"}));
}
