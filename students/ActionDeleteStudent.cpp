#include "ActionDeleteStudent.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleStudentStorage.h"
#include "SecurityManager.h"
#include "Student.h"
#include "Transaction.h"

void ActionDeleteStudent::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto student = par.object<std::shared_ptr<Student>>();
    Transaction::Run([&] {
        for (const char* statement : {"update Attendance set [deleted]=true where [idstudent]=",
                                      "update ClassChanges set [deleted]=true where [idstudent]=",
                                      "update StudentClass set [deleted]=true where [idstudent]=",
                                      "update EnrolmentForm set [deleted]=true where [idstudent]=",
                                      "update Exams set [deleted]=true where [idstudent]=",
                                      "update Students set [deleted]=true where [id]=",
                                      "update T04 set [deleted]=true where [ids]="})
            ModuleActionHelper::GetConnection().Execute(QLatin1String(statement) + QString::number(student->id()));
    });
}
