#include "ModuleStudentStorage.h"

#include "AppError.h"
#include "Class.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperEnrolmentForm.h"
#include "ModuleActionHelperStudents.h"
#include "DubaiStudent.h"
#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleStudentClass.h"
#include "ParentModule.h"
#include "RecordValue.h"
#include "RowVersion.h"
#include "Student.h"
#include "Transaction.h"
#include "TransactionScope.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <limits>

namespace {

using ado::ParameterType;
using ModuleStudentStorage::Columns;

const QString Live = QStringLiteral("[deleted]=false");

// The student's own columns. Values never given (empty) go only into a new row, where they are
// Null; an update leaves what the row holds. The constant score column is set once, at the insert.
Columns ownColumns(const Student& student, bool inserting)
{
    Columns columns = {
        {QStringLiteral("firstname"), ParameterType::Text, student.FirstName()},
        {QStringLiteral("surname"), ParameterType::Text, student.Surname()},
        {QStringLiteral("street"), ParameterType::Text, student.Street()},
        {QStringLiteral("postcode"), ParameterType::Text, student.Postcode()},
        {QStringLiteral("town"), ParameterType::Text, student.Town()},
        {QStringLiteral("email"), ParameterType::Text, student.Email()},
        {QStringLiteral("phonehome"), ParameterType::Text, student.PhoneHome()},
        {QStringLiteral("phonemobile"), ParameterType::Text, student.PhoneMobile()},
    };
    if (inserting)
        columns.push_back({QStringLiteral("score"), ParameterType::Integer, 0});
    columns.push_back({QStringLiteral("gender"), ParameterType::Integer,
                       student.Gender() == QStringLiteral("Female") ? 0 : 1});
    columns.push_back({QStringLiteral("emname"), ParameterType::Text, student.EmName()});
    columns.push_back({QStringLiteral("emcontact"), ParameterType::Text, student.EmPhone()});
    const Columns given = {
        {QStringLiteral("dateq"), ParameterType::DateOnly, student.DateQ()},
        {QStringLiteral("sessionstart"), ParameterType::DateOnly, student.SessionStart()},
        {QStringLiteral("pfee"), ParameterType::Double, student.PayedFee()},
        {QStringLiteral("tfee"), ParameterType::Double, student.TotalFee()},
        {QStringLiteral("balance"), ParameterType::Double, student.Balance()},
    };
    for (const auto& column : given) {
        if (inserting || !column.value.isEmpty())
            columns.push_back(column);
    }
    return columns;
}

// After a committed update: the student holds the row's new version, and this copy's other
// windows holding the student hear of it, so that they carry on from it rather than take their own
// copy's earlier version for another copy's change.
void keepStoredVersion(Student& student)
{
    student.setRowVersion(student.RowVersion() + 1);
    EventDispatcher::instance().FireOnStudentStored(student.id(), student.RowVersion());
}

// The classes not held by the student before, in the order given.
std::vector<std::shared_ptr<Class>> newClasses(const Student& student, const std::vector<std::shared_ptr<Class>>& classes)
{
    std::vector<std::shared_ptr<Class>> added;
    std::copy_if(classes.begin(), classes.end(), std::back_inserter(added), [&](const std::shared_ptr<Class>& candidate) {
        return std::none_of(student.Classes().begin(), student.Classes().end(),
                            [&](const std::shared_ptr<Class>& held) { return held->id() == candidate->id(); });
    });
    return added;
}

// Inside a save's transaction: the first of the classes that another copy deleted, or nullptr.
std::shared_ptr<Class> firstGoneClass(const std::vector<std::shared_ptr<Class>>& classes)
{
    const auto gone = std::find_if(classes.begin(), classes.end(), [](const std::shared_ptr<Class>& candidate) {
        return !ModuleActionHelper::ClassIsLive(candidate->id());
    });
    return gone == classes.end() ? nullptr : *gone;
}

// The classes the card holds that the student has no enrolment row of: those chosen in the card.
// Read inside the save's transaction, so that a class held before and deleted since by another
// copy is not taken for a new one.
std::vector<std::shared_ptr<Class>> chosenInCard(const Student& student)
{
    const QSet<qint32> held = ModuleActionHelper::EnrolmentRowsOf(student.id());
    std::vector<std::shared_ptr<Class>> chosen;
    std::copy_if(student.Classes().begin(), student.Classes().end(), std::back_inserter(chosen),
                 [&](const std::shared_ptr<Class>& candidate) { return !held.contains(candidate->id()); });
    return chosen;
}

// A class chosen in the card that another copy deleted: raised inside the save's transaction,
// before anything is written, so that all of it is rolled back; told after the rollback.
struct ChosenClassGone {
    std::shared_ptr<Class> gone;
};

void refuseGoneChosenClass(const Student& student, const ModuleStudentStorage::Parts& parts)
{
    if (parts.count(ModuleStudentStorage::Part::Enrolments) == 0)
        return;
    if (std::shared_ptr<Class> gone = firstGoneClass(chosenInCard(student)))
        throw ChosenClassGone{std::move(gone)};
}

// After the refused save's transaction: this copy's windows drop the class as if it had been
// deleted here, and the refusal names it in the words of the window's language file.
[[noreturn]] void refuseDeletedClass(const Class& gone, const QString& window, const QString& section,
                                     const QString& builtIn)
{
    EventDispatcher::instance().FireOnClassDeleted(gone.id());
    throw AppError(AppError::UserMessage, QStringLiteral("Student"),
                   LanguageTexts::ForWindow(window)
                       .Text(section, QStringLiteral("class_deleted"), builtIn)
                       .replace(QStringLiteral("{1}"), gone.ToString()));
}

// Runs the card's save; when it fails, the student gets back the family record it had, which the
// rolled-back statements would otherwise point at, and a chosen class another copy deleted is told
// in the card's words.
void runSave(Student& student, const std::function<void()>& save)
{
    const FamilyRecord family = student.FamilyInfo();
    try {
        save();
    } catch (const ChosenClassGone& refused) {
        student.setFamilyInfo(family);
        refuseDeletedClass(*refused.gone, QStringLiteral("student"), QStringLiteral("General"),
                           ModuleStudentStorage::CardClassDeletedWords);
    } catch (...) {
        student.setFamilyInfo(family);
        throw;
    }
}

// Writes the parts asked for, in the one order of every save.
void writeParts(Student& student, const ModuleStudentStorage::Parts& parts)
{
    using ModuleStudentStorage::Part;
    const std::pair<Part, void (*)(Student&)> writers[] = {
        {Part::Enrolments, [](Student& s) { ModuleActionHelper::SaveStudentClasses(s.id(), s.Classes()); }},
        {Part::Photo, [](Student& s) { ModuleActionHelper::SaveStudentPicture(s.id(), s.Picture()); }},
        {Part::EnrolmentForm, ModuleActionHelper::SaveEnrolmentForm},
        {Part::Family, ModuleActionHelper::SaveFamilyInfo},
        {Part::Scores, ModuleInitialScores::SaveScores},
        {Part::Parents, ParentModule::SaveParents},
        {Part::Emergency, ModuleEmergency::SaveEmergency},
        {Part::Extended, ModuleDubaiStudent::SaveExtendedData},
    };
    for (const auto& [part, write] : writers) {
        if (parts.count(part) > 0)
            write(student);
    }
}

}

namespace ModuleStudentStorage {

const QString EnrolmentClassDeletedWords = QStringLiteral(
    "The class \"{1}\" no longer exists: another copy of the program deleted it after the classes were listed. "
    "Nothing was changed: the list now shows what is stored.");

const QString CardClassDeletedWords = QStringLiteral(
    "The class \"{1}\" no longer exists: another copy of the program deleted it after you chose it, so nothing "
    "was saved. Select it in the student's classes, press Remove class and save again.");

const QString MarksClassDeletedWords = QStringLiteral(
    "The class \"{1}\" no longer exists: another copy of the program deleted it after you opened the marks, so "
    "nothing was saved, and nothing can be stored for it any more. Close the marks with Cancel.");

const Parts& AllParts()
{
    static const Parts all = {Part::Enrolments, Part::Photo,   Part::EnrolmentForm, Part::Family,
                              Part::Scores,     Part::Parents, Part::Emergency,     Part::Extended};
    return all;
}

qint64 UpdateLiveRows(const QString& table, const Columns& values, const Columns& keys)
{
    return ado::RowStatements::Update(ModuleActionHelper::GetConnection(), table, values, keys, Live);
}

qint64 InsertRow(const QString& table, const Columns& columns)
{
    return ado::RowStatements::Insert(ModuleActionHelper::GetConnection(), table, columns);
}

void UpdateElseInsert(const QString& table, const Columns& values, const Columns& keys)
{
    ado::RowStatements::UpdateElseInsert(ModuleActionHelper::GetConnection(), table, values, keys, Live);
}

qint16 ShortInteger(const Variant& value)
{
    const qint64 number = value.isNull() ? 0 : value.toInteger();
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw AppError(AppError::Overflow, QStringLiteral("Student"), QStringLiteral("Overflow"));
    return static_cast<qint16>(number);
}

void CheckBeforeSave(Student& student)
{
    // A name of blanks is no name: it would list the student as nobody.
    if (student.FirstName().trimmed().isEmpty() && student.Surname().trimmed().isEmpty())
        throw AppError(AppError::UserMessage, QString(),
                       QStringLiteral("Not enough information.\nEnter student's name."));
    const QString source = QStringLiteral("Student");
    // Both dates of birth go by the card's caption for the one the user edits; the dates no window
    // shows go by plain words.
    const QString birth = LanguageTexts::ForWindow(QStringLiteral("student"))
                              .Text(QStringLiteral("General"), QStringLiteral("birthdaydate"),
                                    QStringLiteral("Birthday date"));
    RecordValue::CheckDate(student.DateQ(), QStringLiteral("Enquiry date"), source);
    RecordValue::CheckDate(student.SessionStart(), QStringLiteral("Session start"), source);
    RecordValue::CheckDate(student.DOB(), birth, source);
    RecordValue::CheckDate(student.DateJoin(), QStringLiteral("Date joined"), source);
    RecordValue::CheckDate(student.DateLeft(), QStringLiteral("Date left"), source);
    // The extended data is written only when it was read; checking it must not read it.
    if (student.ExtendedLoaded())
        RecordValue::CheckDate(student.DubaiStudent()->m_DOB, birth, source);
}

void InsertStudent(Student& student, const Parts& parts)
{
    CheckBeforeSave(student);
    runSave(student, [&] {
        ado::InsertInTransaction(
            ModuleActionHelper::GetConnection(),
            [&] {
                refuseGoneChosenClass(student, parts);
                InsertRow(QStringLiteral("Students"), ownColumns(student, true));
            },
            [&](qint64 id) { student.setId(Variant(id).toInt()); }, [&] { writeParts(student, parts); });
    });
    student.setRowVersion(0);
}

void UpdateStudent(Student& student, const Parts& parts)
{
    CheckBeforeSave(student);
    runSave(student, [&] {
        Transaction::Run([&] {
            refuseGoneChosenClass(student, parts);
            // Another copy's save since this student was loaded, or its deletion, is refused, never
            // written over or brought back as a new row.
            ClaimStudent(student);
            UpdateLiveRows(QStringLiteral("Students"), ownColumns(student, false),
                           {{QStringLiteral("id"), ParameterType::Integer, student.id()}});
            writeParts(student, parts);
        });
    });
    keepStoredVersion(student);
}

void SaveStudent(Student& student)
{
    if (student.id() == ado::NotStoredId)
        InsertStudent(student);
    else
        UpdateStudent(student);
}

void ClaimStudent(const Student& student, ado::RowClaim::Intent intent)
{
    RowVersion::Claim(QStringLiteral("Students"), student.id(), student.RowVersion(), Live, QStringLiteral("Student"),
                      QStringLiteral("The student \"%1\"").arg((student.FirstName() + QLatin1Char(' ') + student.Surname()).trimmed()),
                      intent);
}

void DeleteStudent(const Student& student)
{
    Transaction::Run([&] {
        // The claim raises the version too, so another copy's later save of the student is refused.
        // The student list reads itself again after a refused delete.
        ClaimStudent(student, ado::RowClaim::Intent::DeleteFromList);
        const std::pair<const char*, const char*> owned[] = {
            {"Attendance", "idstudent"}, {"ClassChanges", "idstudent"}, {"StudentClass", "idstudent"},
            {"EnrolmentForm", "idstudent"}, {"Exams", "idstudent"}, {"Students", "id"}, {"T04", "ids"}};
        for (const auto& [table, key] : owned)
            ado::RowStatements::Update(ModuleActionHelper::GetConnection(), QLatin1String(table),
                                       {{QStringLiteral("deleted"), ParameterType::Boolean, true}},
                                       {{QLatin1String(key), ParameterType::Integer, student.id()}});
    });
}

void SaveEnrolments(Student& student, const std::vector<std::shared_ptr<Class>>& classes)
{
    std::shared_ptr<Class> gone;
    Transaction::Run([&] {
        // A class chosen from a list shown before another copy deleted it is refused before the
        // claim, so that the refused save leaves the student's version as it was.
        gone = firstGoneClass(newClasses(student, classes));
        if (gone)
            return;
        // Enrolments are changed from the student list only, which reads itself again after a refusal.
        ClaimStudent(student, ado::RowClaim::Intent::ChangeFromList);
        ModuleActionHelper::SaveStudentClasses(student.id(), classes);
    });
    if (gone)
        refuseDeletedClass(*gone, QStringLiteral("students"), QStringLiteral("Messages"), EnrolmentClassDeletedWords);
    student.setClasses(classes);
    keepStoredVersion(student);
}

void SavePhoto(Student& student, const QByteArray& picture)
{
    Transaction::Run([&] {
        ClaimStudent(student);
        ModuleActionHelper::SaveStudentPicture(student.id(), picture);
    });
    student.setPicture(picture);
    keepStoredVersion(student);
}

void SaveMarks(Student& student, const Class& editedClass)
{
    bool gone = false;
    Transaction::Run([&] {
        gone = !ModuleActionHelper::ClassIsLive(editedClass.id());
        if (gone)
            return;
        ClaimStudent(student);
        ModuleStudentClass::SaveStudentMarks(student);
    });
    if (gone)
        refuseDeletedClass(editedClass, QStringLiteral("student"), QStringLiteral("Marks"), MarksClassDeletedWords);
    keepStoredVersion(student);
}

}
