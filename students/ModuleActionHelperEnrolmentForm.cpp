#include "ModuleActionHelperEnrolmentForm.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStudentStorage.h"
#include "RecordId.h"
#include "Student.h"

using ado::ParameterType;
using ModuleStudentStorage::Columns;

namespace {

enum FormColumn { SchoolNumber, Nationality, NationalityId, Visa, VisaId, BirthDate, ProgramType, StudentType };
const ado::ColumnNames FormColumns{"ef01", "nationality", "ef02", "visa", "ef09", "ef27", "ptype", "stype"};

enum FamilyColumn { FamilyId, FamilyName, FatherPassword, MotherPassword };
const ado::ColumnNames FamilyColumns{"id", "name", "fpw", "mpw"};

// A date of birth of day 0 is no date and is stored as Null.
Variant birthDate(const Variant& given)
{
    if (!given.isEmpty() && given.toDate() == 0)
        return Variant::Null();
    return given;
}

}

namespace ModuleActionHelper {

RecordSetWrapper OpenEnrolmentFormJoin()
{
    return RecordSetWrapper(GetConnection().Execute(
        "select enr.*, nat.name as nationality, vis.name as visa from (EnrolmentForm as enr "
        "left join Nationalities as nat on (enr.ef02 = nat.id and nat.deleted = false)) "
        "left join Visas as vis on (enr.ef09 = vis.id and vis.deleted = false) "
        "where enr.[deleted]=false order by enr.rowid"));
}

RecordSetWrapper OpenFamilyJoin()
{
    return RecordSetWrapper(GetConnection().Execute(
        "select T04.ids as idstudent, T03.* from T03 LEFT JOIN T04 ON (T03.id = T04.idf and T04.deleted=false) "
        "where T03.[deleted]=false"));
}

void ReadEnrolmentFields(Student& student, RecordSetWrapper& join)
{
    NarrowToStudent(join, student.id());
    if (!join.Ready())
        return;
    const std::vector<int>& at = join.Positions(FormColumns);
    const auto value = [&](FormColumn column) { return join.Value(at[column]); };
    student.setSNUM(value(SchoolNumber).toText());
    student.setNationality(value(Nationality).toText());
    // A form without a nationality or visa reads as id 0, as the statistics count it.
    student.setNationalityID(QString::number(value(NationalityId).toInt()));
    student.setVisa(value(Visa).toText());
    student.setVisaID(QString::number(value(VisaId).toInt()));
    student.setDOB(value(BirthDate).toDate());
    student.setProgramType(value(ProgramType));
    student.setStudentType(value(StudentType));
}

void ReadFamilyInfo(Student& student, RecordSetWrapper& join)
{
    NarrowToStudent(join, student.id());
    if (!join.Ready())
        return;
    const std::vector<int>& at = join.Positions(FamilyColumns);
    FamilyRecord family;
    family.id = join.Value(at[FamilyId]).toInt();
    family.name = join.Value(at[FamilyName]).toText();
    family.fpw = join.Value(at[FatherPassword]).toText();
    family.mpw = join.Value(at[MotherPassword]).toText();
    student.setFamilyInfo(family);
}

void SaveEnrolmentForm(Student& student)
{
    Columns values;
    const auto given = [&](const char* column, ParameterType type, const Variant& value) {
        if (!value.isEmpty())
            values.push_back({QLatin1String(column), type, value});
    };
    given("ef01", ParameterType::Text, student.m_snum);
    given("ef02", ParameterType::Integer, student.m_nationalityId);
    given("ef09", ParameterType::Integer, student.m_visaId);
    given("ef27", ParameterType::DateOnly, birthDate(student.m_dob));
    given("datejoin", ParameterType::DateOnly, student.m_dateJoin);
    given("dateleft", ParameterType::DateOnly, student.m_dateLeft);
    given("reason", ParameterType::Text, student.m_leavingReason);
    given("ptype", ParameterType::Text, student.m_programType);
    given("stype", ParameterType::Text, student.m_studentType);
    if (values.empty())
        return;
    ModuleStudentStorage::UpdateElseInsert(QStringLiteral("EnrolmentForm"), values,
                                           {{QStringLiteral("idstudent"), ParameterType::Integer, student.id()}});
}

void SaveFamilyInfo(Student& student)
{
    FamilyRecord family = student.FamilyInfo();
    const Columns texts = {{QStringLiteral("name"), ParameterType::Text, family.name},
                           {QStringLiteral("fpw"), ParameterType::Text, family.fpw},
                           {QStringLiteral("mpw"), ParameterType::Text, family.mpw}};
    const auto link = [&](qint32 familyId) {
        ModuleStudentStorage::InsertRow(QStringLiteral("T04"),
                                        {{QStringLiteral("ids"), ParameterType::Integer, student.id()},
                                         {QStringLiteral("idf"), ParameterType::Integer, familyId}});
    };
    if (family.id == ado::NotStoredId) {
        if (family.name.isEmpty() && family.fpw.isEmpty() && family.mpw.isEmpty())
            return;
        ModuleStudentStorage::InsertRow(QStringLiteral("T03"), texts);
        family.id = Variant(GetConnection().LastInsertId()).toInt();
        link(family.id);
        student.setFamilyInfo(family);
        return;
    }
    // Any live link of the student counts, whichever record it points to.
    RecordSetWrapper links(GetConnection().Execute(
        QStringLiteral("select * from T04 where [deleted]=false and ids=%1").arg(student.id())));
    if (!links.Ready())
        link(family.id);
    ModuleStudentStorage::UpdateLiveRows(QStringLiteral("T03"), texts,
                                         {{QStringLiteral("id"), ParameterType::Integer, family.id}});
}

}
