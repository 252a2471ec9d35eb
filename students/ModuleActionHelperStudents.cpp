#include "ModuleActionHelperStudents.h"

#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "AppError.h"
#include "Class.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperEnrolmentForm.h"
#include "PictureHolder.h"
#include "Student.h"

#include <algorithm>

namespace {

std::shared_ptr<Student> studentOf(const RecordSetWrapper& row)
{
    auto student = std::make_shared<Student>();
    student->setId(row.Value(QStringLiteral("id")).toInt());
    student->setRowVersion(row.Value(QStringLiteral("rowversion")).toInteger());
    ModuleActionHelper::ReadNamesAndAddress(*student, row);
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

void ReadNamesAndAddress(Student& student, const RecordSetWrapper& row)
{
    const auto text = [&](const char* column) { return row.Value(QLatin1String(column)).toText(); };
    student.setSurname(text("surname"));
    student.setFirstName(text("firstname"));
    student.setStreet(text("street"));
    student.setPostcode(text("postcode"));
    student.setEmail(text("email"));
    student.setTown(text("town"));
    student.setPhoneHome(text("phonehome"));
    student.setPhoneMobile(text("phonemobile"));
    student.setDescription(text("description"));
}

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

void SortClassesByDate(std::vector<std::shared_ptr<Class>>& classes)
{
    std::stable_sort(classes.begin(), classes.end(), [](const std::shared_ptr<Class>& a, const std::shared_ptr<Class>& b) {
        return std::pair(a->DateStart(), a->DateEnd()) < std::pair(b->DateStart(), b->DateEnd());
    });
}

QString PadToFour(const QString& text)
{
    return text.isEmpty() ? text : text.rightJustified(4, QLatin1Char(' '));
}

}
