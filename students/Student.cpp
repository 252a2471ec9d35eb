/*
 * Implements the student's accessors on top of parts read on first use: parents, further emergency
 * contacts, scores, extended data and the rest of a list-read row each have a LazyPart whose Load
 * runs its reader before the first get or set. Because every setter loads its part first, a later
 * first read never overwrites what was set. The setters for given values go through dateGiven,
 * textGiven and numberGiven, which keep an empty value empty and refuse an unconvertible one with
 * a TypeMismatch AppError naming the field. Marks per class are built from the class list on
 * demand, Copy gives an editor its own changeable parts, and storage passes to
 * ModuleStudentStorage.
 */
#include "Student.h"

#include "AppError.h"
#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "Connection.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolmentForm.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleSchema.h"
#include "ModuleStart.h"
#include "ModuleStudentClass.h"
#include "ModuleStudentStorage.h"
#include "ParentClass.h"
#include "ParentModule.h"
#include "RecordSetWrapper.h"
#include "SelectAttendanceData.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// An id is a 32-bit number; any text that is not one, "" included, is a type mismatch.
Variant idFromText(const QString& text)
{
    bool ok = false;
    // Trimming lets " 42 " give 42, while "", letters or a number beyond 32 bits fail toInt and
    // raise below.
    const qint32 id = text.trimmed().toInt(&ok);
    if (!ok)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Student"), QStringLiteral("Type mismatch"));
    return Variant(id);
}

// A value that could not be stored and read back (a text that is no number or date, NaN, an
// infinity, a day outside the years 1 to 9999) is refused, naming in plain words what it was meant
// for: no window shows these values, so they have no caption.
[[noreturn]] void refuse(const char* name, const char* expected)
{
    throw AppError(AppError::TypeMismatch, QStringLiteral("Student"),
                   QStringLiteral("Type mismatch: %1 must be %2").arg(QLatin1String(name), QLatin1String(expected)));
}

// Turns a TypeMismatch from the conversion into NaN, so the caller's own range or finiteness check
// refuses it with a message naming the field; any other error passes through unchanged.
template <class Conversion>
double converted(Conversion conversion)
{
    try {
        return conversion();
    } catch (const AppError& error) {
        if (error.number() != AppError::TypeMismatch)
            throw;
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// An empty value stays empty (never given); any other is converted.
Variant dateGiven(const Variant& value, const char* name)
{
    if (value.isEmpty())
        return Variant();
    const double day = converted([&] { return value.toDate(); });
    // A date that failed to convert arrives here as NaN.
    if (!DayNumber::InRange(day))
        refuse(name, "a date from the year 1 to the year 9999");
    return Variant::FromDate(day);
}

Variant textGiven(const Variant& value)
{
    return value.isEmpty() ? Variant() : Variant(value.toText());
}

Variant numberGiven(const Variant& value, const char* name)
{
    if (value.isEmpty())
        return Variant();
    const double number = converted([&] { return value.toDouble(); });
    // Both a failed conversion (NaN) and an infinity are refused here, so only finite numbers are
    // stored.
    if (!std::isfinite(number))
        refuse(name, "a number");
    return Variant(number);
}

// Returns the slot itself and creates an empty parent when none is held, so Father and Mother
// never return null, and the created parent is kept for later reads and the save.
std::shared_ptr<ParentClass>& heldParent(std::shared_ptr<ParentClass>& parent)
{
    if (!parent)
        parent = std::make_shared<ParentClass>();
    return parent;
}

}

std::shared_ptr<ParentClass> Student::Father()
{
    // The parents are loaded before the slot is read, so a later first read cannot replace the
    // parent handed out here.
    loadParents();
    return heldParent(details().m_father);
}

void Student::setFather(std::shared_ptr<ParentClass> parent)
{
    // Loading first matters for a setter: without it, the first later read would overwrite the
    // parent set here.
    loadParents();
    details().m_father = std::move(parent);
}

std::shared_ptr<ParentClass> Student::Mother()
{
    loadParents();
    return heldParent(details().m_mother);
}

void Student::setMother(std::shared_ptr<ParentClass> parent)
{
    loadParents();
    details().m_mother = std::move(parent);
}

QString Student::ToString() const
{
    return m_firstName + QLatin1Char(' ') + m_surname;
}

void Student::setGender(const Variant& value)
{
    // whole() first reads the remaining columns of a list-read student, so that read cannot
    // overwrite the code set below.
    qint16& gender = whole().m_gender;
    // For example "male" gives 1 and "FEMALE" gives 0, while "Other" returns leaving the code
    // unchanged.
    if (value.kind() == Variant::Kind::Text) {
        const QString text = value.toText().toUpper();
        if (text == QStringLiteral("MALE"))
            gender = 1;
        else if (text == QStringLiteral("FEMALE"))
            gender = 0;
        return;
    }
    // Null raises here, as a number it has none.
    gender = ModuleStudentStorage::ShortInteger(Variant(value.toInteger()));
}

QString Student::Gender() const
{
    return whole().m_gender == 1 ? QStringLiteral("Male") : QStringLiteral("Female");
}

std::shared_ptr<SelectAttendanceData> Student::Attendance()
{
    // The record is kept in the details once made, so every later read returns the same object.
    std::shared_ptr<SelectAttendanceData>& attendance = details().m_attendance;
    if (!attendance)
        attendance = std::make_shared<SelectAttendanceData>();
    return attendance;
}

std::shared_ptr<::ClassStudentDataCollection> Student::ClassStudentDataCollection()
{
    if (!m_marks)
        m_marks = std::make_shared<::ClassStudentDataCollection>();
    for (const auto& studentClass : m_classes) {
        // Entries are matched by student id and class id: a class enrolled after the list was
        // built gets its entry read here, and entries already held are kept as they are.
        if (!m_marks->Contain(m_id, studentClass->id()))
            m_marks->Add(ModuleStudentClass::LoadClassStudentData(*this, *studentClass));
    }
    return m_marks;
}

QString Student::CurrentClassTitle() const
{
    // Time of day is dropped and both ends are inclusive, so a class ending today still counts;
    // the first matching class in list order wins.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());
    for (const auto& studentClass : m_classes) {
        if (studentClass->DateStart() <= today && today <= studentClass->DateEnd())
            return studentClass->ToString();
    }
    return QString();
}

void Student::AddClass(std::shared_ptr<Class> newClass)
{
    // Matching by id rather than by pointer keeps two Class objects for the same class from both
    // being listed.
    const bool held = std::any_of(m_classes.begin(), m_classes.end(),
                                  [&](const auto& studentClass) { return studentClass->id() == newClass->id(); });
    if (!held)
        m_classes.push_back(std::move(newClass));
}

qint32 Student::Compare(const Student& other) const
{
    // Comparing instead of subtracting the ids keeps ids far apart from overflowing the result.
    if (m_id == other.m_id)
        return 0;
    return m_id < other.m_id ? -1 : 1;
}

QString Student::GetClassesAsString(bool multiline) const
{
    QStringList titles;
    for (const auto& studentClass : m_classes)
        titles << studentClass->ToString();
    return titles.join(multiline ? QStringLiteral("\r\n") : QStringLiteral("; "));
}

void Student::setNationalityID(const QString& text)
{
    details().m_nationalityId = idFromText(text);
}

void Student::setVisaID(const QString& text)
{
    details().m_visaId = idFromText(text);
}

QString Student::EmSpec()
{
    loadEmergency();
    return details().m_emSpec;
}

void Student::setEmSpec(const QString& text)
{
    // The emergency part is loaded before the assignment, so its first read does not replace the
    // new text.
    setEmergencyField(details().m_emSpec, text);
}

void Student::setEmName2(const QString& text)
{
    setEmergencyField(details().m_emName2, text);
}

QString Student::EmName2()
{
    loadEmergency();
    return details().m_emName2;
}

void Student::setEmPhone2(const QString& text)
{
    setEmergencyField(details().m_emPhone2, text);
}

QString Student::EmPhone2()
{
    loadEmergency();
    return details().m_emPhone2;
}

QString Student::EmSpec2()
{
    loadEmergency();
    return details().m_emSpec2;
}

void Student::setEmSpec2(const QString& text)
{
    setEmergencyField(details().m_emSpec2, text);
}

void Student::setDateJoin(const Variant& value)
{
    // For example an empty value stays empty, while "abc" raises "Type mismatch: Date joined must
    // be a date from the year 1 to the year 9999".
    details().m_dateJoin = dateGiven(value, "Date joined");
}

void Student::setDateLeft(const Variant& value)
{
    details().m_dateLeft = dateGiven(value, "Date left");
}

void Student::setLeavingReason(const Variant& value)
{
    details().m_leavingReason = textGiven(value);
}

void Student::setProgramType(const Variant& value)
{
    details().m_programType = textGiven(value);
}

void Student::setStudentType(const Variant& value)
{
    details().m_studentType = textGiven(value);
}

void Student::setDateQ(const Variant& value)
{
    // Unlike the other given values this uses whole(), as the enquiry date belongs to the row's
    // own columns that a list-read student lacks.
    whole().m_dateQ = dateGiven(value, "Enquiry date");
}

void Student::setSessionStart(const Variant& value)
{
    details().m_sessionStart = dateGiven(value, "Session start");
}

void Student::setPayedFee(const Variant& value)
{
    details().m_payedFee = numberGiven(value, "Paid fee");
}

void Student::setTotalFee(const Variant& value)
{
    details().m_totalFee = numberGiven(value, "Total fee");
}

void Student::setBalance(const Variant& value)
{
    details().m_balance = numberGiven(value, "Balance");
}

void Student::ScoreLasyLoad()
{
    // Every score getter and setter calls this first, so the four scores are read together before
    // any one is changed.
    details().m_scores.Load([this] { ModuleInitialScores::LoadScores(*this); });
}

qint16 Student::ScoreListening()
{
    ScoreLasyLoad();
    return details().m_scoreListening;
}

void Student::setScoreListening(qint16 score)
{
    ScoreLasyLoad();
    details().m_scoreListening = score;
}

qint16 Student::ScoreGrammar()
{
    ScoreLasyLoad();
    return details().m_scoreGrammar;
}

void Student::setScoreGrammar(qint16 score)
{
    ScoreLasyLoad();
    details().m_scoreGrammar = score;
}

qint16 Student::ScoreReading()
{
    ScoreLasyLoad();
    return details().m_scoreReading;
}

void Student::setScoreReading(qint16 score)
{
    ScoreLasyLoad();
    details().m_scoreReading = score;
}

qint16 Student::ScoreVacabulary()
{
    ScoreLasyLoad();
    return details().m_scoreVacabulary;
}

void Student::setScoreVacabulary(qint16 score)
{
    ScoreLasyLoad();
    details().m_scoreVacabulary = score;
}

std::shared_ptr<Student> Student::Copy() const
{
    // The copy is whole: the editor shows and stores every column.
    ReadWhole();
    // The member-wise copy still points at this student's parents, extended data and marks; the
    // steps below give the copy its own.
    auto copy = std::make_shared<Student>(*this);
    // Replaces a held object by a new copy of it; an empty pointer stays empty and is made later
    // on first use.
    const auto own = [](auto& part) {
        if (part)
            part = std::make_shared<std::remove_cvref_t<decltype(*part)>>(*part);
    };
    own(copy->details().m_father);
    own(copy->details().m_mother);
    own(copy->m_dubaiStudent);
    if (m_marks) {
        copy->m_marks = std::make_shared<::ClassStudentDataCollection>();
        // The collection's positions run from 1 to count; each entry is copied so marks changed in
        // the editor never reach this student.
        for (qint32 position = 1; position <= m_marks->count(); ++position)
            copy->m_marks->Add(std::make_shared<ClassStudentData>(*m_marks->Item(position)));
    }
    return copy;
}

std::shared_ptr<::DubaiStudent> Student::DubaiStudent()
{
    ShownDubaiStudent();
    // Unlike ShownDubaiStudent this also reads what a list's reader left out, so the caller gets
    // the whole record.
    ReadWhole();
    return m_dubaiStudent;
}

const ::DubaiStudent& Student::ShownDubaiStudent()
{
    m_extended.Load([this] { m_dubaiStudent = ModuleDubaiStudent::LoadExtendedData(m_id); });
    // When the loader gives no data an empty record is made, so the returned reference always
    // refers to an object.
    if (!m_dubaiStudent)
        m_dubaiStudent = std::make_shared<::DubaiStudent>();
    return *m_dubaiStudent;
}

void Student::setDubaiStudent(std::shared_ptr<::DubaiStudent> extended)
{
    // Going through Load marks the part as read, so its first use keeps this data instead of
    // reading it from the database.
    m_extended.Load([&] { m_dubaiStudent = std::move(extended); });
}

void Student::InsertIntoDB(Student& s)
{
    ModuleStudentStorage::InsertStudent(s);
}

void Student::UpdateInDB(Student& s)
{
    ModuleStudentStorage::SaveStudent(s);
}

void Student::UpdateDB()
{
    ModuleSchema::EnsureThen("select StudentID from Students ", "alter table Students add column StudentID INTEGER ", [] {
        RecordSetWrapper students(ModuleActionHelper::GetConnection().Execute(
            "select id from Students where [deleted]=false order by surname, firstname"));
        // The column is filled once it exists: undeleted students are numbered from 1 in surname,
        // then first name order, so the third name alphabetically gets 3.
        for (qint32 number = 1; students.Ready(); ++number, students.MoveNext())
            ModuleSchema::TryExecute(QStringLiteral("update Students set StudentID=%1 where [deleted]=false and id=%2 ")
                                         .arg(number)
                                         .arg(students.Value(0).toInteger()));
    });
}

void Student::setReadForList()
{
    // From now on whole() and ReadWhole read the remaining columns once, on first use.
    m_readForList = true;
}

void Student::ReadWhole() const
{
    // Only a list-read student has anything to read; m_rest is mutable and the const_cast lets
    // const getters have the reader fill the student.
    if (m_readForList)
        m_rest.Load([this] { ModuleActionHelper::ReadRestOfStudent(const_cast<Student&>(*this)); });
}

Student::Details& Student::whole() const
{
    ReadWhole();
    return details();
}

void Student::loadParents()
{
    // Both parents are read in one load, so touching either one reads the other too.
    details().m_parents.Load([this] { ParentModule::LoadParents(*this); });
}

void Student::loadEmergency()
{
    details().m_emergency.Load([this] { ModuleEmergency::LoadEmergency(*this); });
}

void Student::setEmergencyField(QString& field, const QString& text)
{
    loadEmergency();
    field = text;
}
