#pragma once

#include "FamilyRecord.h"
#include "HeapValue.h"
#include "LazyPart.h"
#include "RecordId.h"
#include "Variant.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Class;
class ClassStudentDataCollection;
class SelectAttendanceData;
struct DubaiStudent;
struct ParentClass;
class Student;

// The enrolment-form save writes only the fields a loader or an editor gave, which it alone sees.
namespace ModuleActionHelper {
void SaveEnrolmentForm(Student& student);
}

// One student: the own columns of the Students row, the classes, the photo and the parts read on
// first use (parents, further emergency contacts, initial scores, extended data, marks per class).
// Shared by reference between the list that loaded it, the student card and the marks dialog.
// A student read for a list holds only what the list shows and reads the rest of its own columns
// on the first use of any of them, so that every user of it still finds the whole student.
class Student {
public:
    using ClassCollection = std::vector<std::shared_ptr<Class>>;

    // The parents, read together on the first use of either.
    std::shared_ptr<ParentClass> Father();
    void setFather(std::shared_ptr<ParentClass> parent);
    std::shared_ptr<ParentClass> Mother();
    void setMother(std::shared_ptr<ParentClass> parent);
    const FamilyRecord& FamilyInfo() const { return details().m_familyInfo; }
    void setFamilyInfo(const FamilyRecord& family) { details().m_familyInfo = family; }
    // The first name, a blank and the surname.
    QString ToString() const;

    const QString& Surname() const { return m_surname; }
    void setSurname(const QString& text) { m_surname = text; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& text) { m_firstName = text; }
    const QString& Street() const { return whole().m_street; }
    void setStreet(const QString& text) { whole().m_street = text; }
    const QString& Postcode() const { return whole().m_postcode; }
    void setPostcode(const QString& text) { whole().m_postcode = text; }
    const QString& Email() const { return m_email; }
    void setEmail(const QString& text) { m_email = text; }
    const QString& Town() const { return m_town; }
    void setTown(const QString& text) { m_town = text; }
    const QString& PhoneHome() const { return m_phoneHome; }
    void setPhoneHome(const QString& text) { m_phoneHome = text; }
    const QString& PhoneMobile() const { return whole().m_phoneMobile; }
    void setPhoneMobile(const QString& text) { whole().m_phoneMobile = text; }
    // Loaded with the student; the storage never writes it.
    const QString& Description() const { return whole().m_description; }
    void setDescription(const QString& text) { whole().m_description = text; }
    // 0 until the student is stored.
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }
    // The stored row's version when it was loaded or last saved by this copy of the program.
    qint64 RowVersion() const { return m_rowVersion; }
    void setRowVersion(qint64 version) { m_rowVersion = version; }
    // The photo's file bytes, or nothing while none is held.
    const std::optional<QByteArray>& Picture() const { return m_picture; }
    void setPicture(std::optional<QByteArray> picture) { m_picture = std::move(picture); }
    // A text sets the code when it is "MALE" or "FEMALE" in any letter case and changes nothing
    // otherwise; any other value is taken as the code, a 16-bit number.
    void setGender(const Variant& value);
    // "Male" for code 1, "Female" for every other code.
    QString Gender() const;

    // The student's classes in enrolment order; the windows change the list in place.
    ClassCollection& Classes() { return m_classes; }
    const ClassCollection& Classes() const { return m_classes; }
    void setClasses(ClassCollection classes) { m_classes = std::move(classes); }
    // The marks per class: built on first read, and on every read given the entries of classes
    // enrolled since, so that no class of the student lacks its entry.
    std::shared_ptr<::ClassStudentDataCollection> ClassStudentDataCollection();
    // True once the marks list was built.
    bool MarksLoaded() const { return m_marks != nullptr; }
    // The attendance selection's record of the student, created empty on first read.
    std::shared_ptr<SelectAttendanceData> Attendance();
    void setAttendance(std::shared_ptr<SelectAttendanceData> attendance) { details().m_attendance = std::move(attendance); }
    // Takes a marks list read for many students at once; entries of classes it lacks are still
    // read on first use.
    void setClassStudentDataCollection(std::shared_ptr<::ClassStudentDataCollection> marks)
    {
        m_marks = std::move(marks);
    }
    // The title of the first class running today; "" when none is.
    QString CurrentClassTitle() const;
    // Appends the class unless one with the same id is in the list already.
    void AddClass(std::shared_ptr<Class> newClass);
    // A copy for an editor that may be left without saving: its own parents, extended data, marks
    // and class list, so that nothing done to the copy reaches this student. The classes themselves
    // are shared; the student editors never change them.
    std::shared_ptr<Student> Copy() const;
    // -1, 0 or 1 as this student's id is smaller than, equal to or larger than the other's.
    qint32 Compare(const Student& other) const;
    Variant data() const { return details().m_data; }
    void setData(const Variant& value) { details().m_data = value; }
    // The class titles joined by line breaks or by "; ".
    QString GetClassesAsString(bool multiline) const;

    // The enrolment form: read only by the loading of students with details and written back
    // only where it was read or set.
    QString SNUM() const { return details().m_snum.toText(); }
    void setSNUM(const QString& text) { details().m_snum = text; }
    const QString& Nationality() const { return details().m_nationality; }
    void setNationality(const QString& text) { details().m_nationality = text; }
    const QString& Visa() const { return details().m_visa; }
    void setVisa(const QString& text) { details().m_visa = text; }
    double DOB() const { return details().m_dob.toDate(); }
    void setDOB(double date) { details().m_dob = Variant::FromDate(date); }
    // The ids are numbers passed as decimal text; a text that is not a number raises.
    QString NationalityID() const { return QString::number(details().m_nationalityId.toInt()); }
    void setNationalityID(const QString& text);
    QString VisaID() const { return QString::number(details().m_visaId.toInt()); }
    void setVisaID(const QString& text);

    void setEmName(const QString& text) { whole().m_emName = text; }
    const QString& EmName() const { return whole().m_emName; }
    void setEmPhone(const QString& text) { whole().m_emPhone = text; }
    const QString& EmPhone() const { return whole().m_emPhone; }
    // The special needs and the second contact, read together on first use.
    QString EmSpec();
    void setEmSpec(const QString& text);
    void setEmName2(const QString& text);
    QString EmName2();
    void setEmPhone2(const QString& text);
    QString EmPhone2();
    QString EmSpec2();
    void setEmSpec2(const QString& text);

    // Values as given: empty until a loader or an editor sets them, and then never written back
    // while empty. The setters convert to a date, a text or a number.
    Variant DateJoin() const { return details().m_dateJoin; }
    void setDateJoin(const Variant& value);
    Variant DateLeft() const { return details().m_dateLeft; }
    void setDateLeft(const Variant& value);
    Variant LeavingReason() const { return details().m_leavingReason; }
    void setLeavingReason(const Variant& value);
    Variant ProgramType() const { return details().m_programType; }
    void setProgramType(const Variant& value);
    Variant StudentType() const { return details().m_studentType; }
    void setStudentType(const Variant& value);
    Variant DateQ() const { return whole().m_dateQ; }
    void setDateQ(const Variant& value);
    Variant SessionStart() const { return details().m_sessionStart; }
    void setSessionStart(const Variant& value);
    Variant PayedFee() const { return details().m_payedFee; }
    void setPayedFee(const Variant& value);
    Variant TotalFee() const { return details().m_totalFee; }
    void setTotalFee(const Variant& value);
    Variant Balance() const { return details().m_balance; }
    void setBalance(const Variant& value);

    // Reads the four initial scores once.
    void ScoreLasyLoad();
    qint16 ScoreListening();
    void setScoreListening(qint16 score);
    qint16 ScoreGrammar();
    void setScoreGrammar(qint16 score);
    qint16 ScoreReading();
    void setScoreReading(qint16 score);
    qint16 ScoreVacabulary();
    void setScoreVacabulary(qint16 score);
    // The extended data, read on first use.
    std::shared_ptr<::DubaiStudent> DubaiStudent();
    // The extended data as held, for a list that shows it: of a student read for a list, only the
    // columns the list shows; read on first use as DubaiStudent reads it.
    const ::DubaiStudent& ShownDubaiStudent();
    // Takes the extended data read with the student's own row, so that its first use reads nothing.
    void setDubaiStudent(std::shared_ptr<::DubaiStudent> extended);

    // Marks a student whose reader gave it only the columns a list shows: the rest of its own
    // columns are read when first used.
    void setReadForList();
    // Reads what a list's reader left out, once; a student read whole has nothing to read.
    void ReadWhole() const;

    // Which parts were read (or, being read first, then changed): the storage writes only these.
    bool ParentsLoaded() const { return details().m_parents.Loaded(); }
    bool EmergencyLoaded() const { return details().m_emergency.Loaded(); }
    bool ScoresLoaded() const { return details().m_scores.Loaded(); }
    bool ExtendedLoaded() const { return m_extended.Loaded(); }

    // Inserts s with all its parts in one transaction and gives it the new id; on failure nothing
    // is stored and s keeps the id of a record not stored. A student without first name and
    // surname is refused.
    void InsertIntoDB(Student& s);
    // Stores s through the student's one save road: a student not stored yet is inserted; a stored
    // one is updated with all its parts in one transaction, and one changed or deleted in another
    // copy meanwhile is reported without writing anything.
    void UpdateInDB(Student& s);
    // Adds and fills the column StudentID (numbers in name order) when the database lacks it.
    void UpdateDB();

private:
    friend void ModuleActionHelper::SaveEnrolmentForm(Student& student);

    // What a student holds beyond the columns the student lists show, in a block of its own made
    // on first use.
    struct Details {
        QString m_street;
        QString m_postcode;
        QString m_phoneMobile;
        QString m_description;
        qint16 m_gender = 0;
        LazyPart m_scores;
        qint16 m_scoreListening = 0;
        qint16 m_scoreGrammar = 0;
        qint16 m_scoreReading = 0;
        qint16 m_scoreVacabulary = 0;
        QString m_emName;
        QString m_emPhone;
        QString m_emName2;
        QString m_emPhone2;
        LazyPart m_emergency;
        QString m_emSpec;
        QString m_emSpec2;
        Variant m_data;
        std::shared_ptr<SelectAttendanceData> m_attendance;
        Variant m_snum;
        QString m_nationality;
        QString m_visa;
        Variant m_dob;
        Variant m_dateJoin;
        Variant m_dateLeft;
        Variant m_leavingReason;
        Variant m_programType;
        Variant m_studentType;
        Variant m_nationalityId;
        Variant m_visaId;
        FamilyRecord m_familyInfo;
        Variant m_dateQ;
        Variant m_sessionStart;
        Variant m_payedFee;
        Variant m_totalFee;
        Variant m_balance;
        LazyPart m_parents;
        std::shared_ptr<ParentClass> m_father;
        std::shared_ptr<ParentClass> m_mother;
    };

    void loadParents();
    void loadEmergency();
    void setEmergencyField(QString& field, const QString& text);
    // The details; a const student makes them on first use too, empty.
    Details& details() const { return m_details.get(); }
    // The details with the own columns of the Students row, which a student read for a list reads
    // here first.
    Details& whole() const;

    qint32 m_id = ado::NotStoredId;
    qint64 m_rowVersion = 0;
    QString m_surname;
    QString m_firstName;
    QString m_phoneHome;
    QString m_email;
    QString m_town;
    std::optional<QByteArray> m_picture;
    ClassCollection m_classes;
    std::shared_ptr<::ClassStudentDataCollection> m_marks;
    LazyPart m_extended;
    bool m_readForList = false;
    mutable LazyPart m_rest;
    std::shared_ptr<::DubaiStudent> m_dubaiStudent;
    mutable HeapValue<Details> m_details;
};
