#include "ModuleActionHelperStudents.h"

#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperEnrolmentForm.h"
#include "PictureHolder.h"
#include "Student.h"

namespace {

std::shared_ptr<Student> studentOf(const RecordSetWrapper& row)
{
    auto student = std::make_shared<Student>();
    student->setId(row.Value(QStringLiteral("id")).toInt());
    student->setSurname(row.Value(QStringLiteral("surname")).toText());
    student->setFirstName(row.Value(QStringLiteral("firstname")).toText());
    student->setStreet(row.Value(QStringLiteral("street")).toText());
    student->setPostcode(row.Value(QStringLiteral("postcode")).toText());
    student->setEmail(row.Value(QStringLiteral("email")).toText());
    student->setTown(row.Value(QStringLiteral("town")).toText());
    student->setPhoneHome(row.Value(QStringLiteral("phonehome")).toText());
    student->setPhoneMobile(row.Value(QStringLiteral("phonemobile")).toText());
    student->setDescription(row.Value(QStringLiteral("description")).toText());
    student->setGender(row.Value(QStringLiteral("gender")));
    student->setEmName(row.Value(QStringLiteral("emname")).toText());
    student->setEmPhone(row.Value(QStringLiteral("emcontact")).toText());
    student->setDateQ(row.Value(QStringLiteral("dateq")));
    student->setSessionStart(row.Value(QStringLiteral("sessionstart")));
    student->setPayedFee(row.Value(QStringLiteral("pfee")));
    student->setTotalFee(row.Value(QStringLiteral("tfee")));
    student->setBalance(row.Value(QStringLiteral("balance")));
    return student;
}

}

namespace ModuleActionHelper {

void LoadStudentsWithDetails(std::vector<std::shared_ptr<Student>>& students, const QString& sql)
{
    students.clear();
    RecordSetWrapper enrolments = OpenEnrolmentJoin();
    RecordSetWrapper enrolmentForms = OpenEnrolmentFormJoin();
    RecordSetWrapper families = OpenFamilyJoin();
    // A join without any row has nothing for anyone, so it is not asked per student.
    const bool anyEnrolment = enrolments.Ready();
    const bool anyEnrolmentForm = enrolmentForms.Ready();
    const bool anyFamily = families.Ready();
    RecordSetWrapper rows(GetConnection().Execute(sql));
    for (; rows.Ready(); rows.MoveNext()) {
        std::shared_ptr<Student> student = studentOf(rows);
        if (anyEnrolment)
            student->setClasses(ReadStudentClasses(student->id(), enrolments));
        if (anyEnrolmentForm)
            ReadEnrolmentFields(*student, enrolmentForms);
        if (anyFamily)
            ReadFamilyInfo(*student, families);
        students.push_back(std::move(student));
    }
}

void SaveStudentPicture(qint32 studentId, const std::optional<QByteArray>& picture)
{
    if (!picture)
        return;
    auto* command = dynamic_cast<ActionSavePictureDB*>(ActionManager::instance().action(QStringLiteral("Save Picture")));
    if (!command)
        throw AppError(AppError::ObjectRequired, QStringLiteral("SaveStudentPicture"), QStringLiteral("Object required"));
    command->setStudentID(studentId);
    auto holder = std::make_shared<PictureHolder>();
    holder->picture = picture;
    command->Execute(Variant::FromObject(holder));
}

}
