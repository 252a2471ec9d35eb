/*
 * Round-trip tests of saving students. UpdateInDB and the storage commands write a student with
 * every part filled, and a reload through LoadStudentsWithDetails and the Load Picture action must
 * give the same values back field by field. fillEveryPart fills each part and takes a mark that
 * turns the values into a distinct variant for edits; fieldsOf turns a student into a list of
 * named texts, so two students compare in one step. The other tests check refusals of invalid
 * values, missing names, stale or deleted rows and failing statements, each of which must leave
 * the database snapshot unchanged.
 */
#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "Connection.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleDubaiStudent.h"
#include "ModuleStudentClass.h"
#include "ModuleStudentStorage.h"
#include "ParentClass.h"
#include "PictureHolder.h"
#include "Student.h"
#include "StudentDatabase.h"

#include <QBuffer>
#include <QImage>
#include <limits>
#include <utility>

namespace {

using Fields = std::vector<std::pair<std::string, QString>>;

// A small solid-colour PNG used as the photo; fillEveryPart appends the mark's bytes so each
// variant stores a different picture.
QByteArray pngPhoto()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every text field is derived from the level, so the two classes differ in each field. Teacher id
// 1 matches the row the fixture inserts. The apostrophe and accented letters check that text is
// stored and read back unchanged.
std::shared_ptr<Class> classOf(qint32 id, const QString& level, double start, double end)
{
    auto record = std::make_shared<Class>();
    record->setId(id);
    record->setLevel(level);
    record->setCollegeCode("C-" + level);
    record->setSchoolCode("S-" + level);
    record->setDateStart(start);
    record->setDateEnd(end);
    record->setTeacherID(1);
    record->setTeacherName("Åsa O'Connor");
    record->setDays("Mon-Wed");
    return record;
}

// Every value of the student a save stores and a load reads, through its accessors. (No loader
// reads the dates of joining and leaving or the reason for leaving; their columns are checked.)
Fields fieldsOf(Student& s)
{
    // Each value becomes text, so a single vector comparison checks every field and a failure
    // names the one that differs. A missing picture shows as "nothing", which keeps it apart from
    // an empty one.
    Fields fields = {
        {"FirstName", s.FirstName()}, {"Surname", s.Surname()}, {"Street", s.Street()},
        {"Postcode", s.Postcode()}, {"Town", s.Town()}, {"Email", s.Email()}, {"PhoneHome", s.PhoneHome()},
        {"PhoneMobile", s.PhoneMobile()}, {"Gender", s.Gender()}, {"EmName", s.EmName()},
        {"EmPhone", s.EmPhone()}, {"DateQ", s.DateQ().toText()}, {"SessionStart", s.SessionStart().toText()},
        {"PayedFee", s.PayedFee().toText()}, {"TotalFee", s.TotalFee().toText()}, {"Balance", s.Balance().toText()},
        {"Picture", s.Picture() ? QString::fromLatin1(s.Picture()->toHex()) : "nothing"},
        {"SNUM", s.SNUM()}, {"Nationality", s.Nationality()}, {"NationalityID", s.NationalityID()},
        {"Visa", s.Visa()}, {"VisaID", s.VisaID()}, {"DOB", QString::number(s.DOB())},
        {"ProgramType", s.ProgramType().toText()},
        {"StudentType", s.StudentType().toText()}, {"EmSpec", s.EmSpec()}, {"EmName2", s.EmName2()},
        {"EmPhone2", s.EmPhone2()}, {"EmSpec2", s.EmSpec2()},
        {"ScoreListening", QString::number(s.ScoreListening())}, {"ScoreGrammar", QString::number(s.ScoreGrammar())},
        {"ScoreReading", QString::number(s.ScoreReading())},
        {"ScoreVacabulary", QString::number(s.ScoreVacabulary())},
    };
    // Father and mother get the same five fields under their own prefix.
    for (const auto& [name, parent] : {std::pair{"Father.", s.Father()}, std::pair{"Mother.", s.Mother()}}) {
        const std::string prefix = name;
        fields.insert(fields.end(), {{prefix + "name", parent->name}, {prefix + "Rank", parent->Rank},
                                     {prefix + "WorkAddress", parent->WorkAddress},
                                     {prefix + "WorkPhone", parent->WorkPhone}, {prefix + "CellPhone", parent->CellPhone}});
    }
    const DubaiStudent& extended = *s.DubaiStudent();
    fields.insert(fields.end(),
                  {{"m_PhoneMather", extended.m_PhoneMather}, {"m_PhoneFather", extended.m_PhoneFather},
                   {"m_Fax", extended.m_Fax}, {"m_SecondName", extended.m_SecondName},
                   {"m_FullName", extended.m_FullName}, {"m_PlacementTest", extended.m_PlacementTest},
                   {"m_Note", extended.m_Note}, {"m_POBox", extended.m_POBox},
                   {"m_Nationality", extended.m_Nationality}, {"m_DOB", QString::number(extended.m_DOB)},
                   {"FathersJob", extended.FathersJob}, {"HowHear", extended.HowHear}});
    // Marks are looked up for each class the student holds. Find must return an entry for every
    // one of them, since its result is dereferenced below.
    const auto marks = s.ClassStudentDataCollection();
    for (const auto& studentClass : s.Classes()) {
        const std::string prefix = "class " + std::to_string(studentClass->id()) + " ";
        const auto entry = marks->Find(s.id(), studentClass->id());
        fields.insert(fields.end(),
                      {{prefix + "level", studentClass->level()}, {prefix + "CollegeCode", studentClass->CollegeCode()},
                       {prefix + "SchoolCode", studentClass->SchoolCode()},
                       {prefix + "dates", QStringLiteral("%1-%2").arg(studentClass->DateStart()).arg(studentClass->DateEnd())},
                       {prefix + "teacher", QStringLiteral("%1 %2").arg(studentClass->TeacherID()).arg(studentClass->TeacherName())},
                       {prefix + "Days", studentClass->Days()},
                       {prefix + "marks", QStringLiteral("%1 %2 %3").arg(entry->Mark1).arg(entry->Mark2).arg(entry->CertNo)},
                       {prefix + "Notes", entry->Notes}});
    }
    return fields;
}

void fillParent(ParentClass& parent, const QString& who)
{
    // WorkPhone and CellPhone end in the length of who: "Father" gives 00446 and 07996, while
    // "Father·2" gives 00448 and 07998.
    parent.name = who + " O'Neil-Müller";
    parent.Rank = "Ingénieur «chef»";
    parent.WorkAddress = "Straße 5\nÉtage 2, l'atelier";
    parent.WorkPhone = "0044" + QString::number(who.size());
    parent.CellPhone = "0799" + QString::number(who.size());
}

// A new student with a value in every part; a different mark gives a different variant.
void fillEveryPart(Student& s, const QString& mark, qint32 classA, qint32 classB)
{
    // Besides suffixes, numbers shift by mark.size(). With "·2" (two characters), DateLeft becomes
    // 45300 + 2 = 45302 and DOB becomes 38355; the first of these is read back from EnrolmentForm.
    s.setFirstName("Zoë" + mark);
    s.setSurname("O'Brien-Ñúñez" + mark);
    s.setStreet("12 Rue d'Été" + mark);
    s.setPostcode("75001" + mark);
    s.setTown("Zürich" + mark);
    s.setEmail("zoe" + mark + "@exemple.fr");
    s.setPhoneHome("0123" + mark);
    s.setPhoneMobile("0456" + mark);
    // An empty mark stores "male" and any other mark "FEMALE", so an edit flips the gender and
    // also exercises setGender's case handling.
    s.setGender(mark.isEmpty() ? "male" : "FEMALE");
    s.setEmName("Amélie O'Hara" + mark);
    s.setEmPhone("0789" + mark);
    s.setDateQ(Variant::FromDate(45000 + mark.size()));
    s.setSessionStart(Variant::FromDate(45010 + mark.size()));
    s.setPayedFee(120.5 + mark.size());
    s.setTotalFee(300.25);
    s.setBalance(-179.75);
    s.setPicture(pngPhoto() + mark.toUtf8());
    s.setSNUM("S'01-Ø" + mark);
    s.setNationality("Émirati");
    // The ids 3 and 4 match the Nationalities and Visas rows the fixture inserts.
    s.setNationalityID("3");
    s.setVisa("Student's");
    s.setVisaID("4");
    s.setDOB(38353 + mark.size());
    s.setDateJoin(Variant::FromDate(45001));
    s.setDateLeft(Variant::FromDate(45300 + mark.size()));
    s.setLeavingReason("Moved to Málaga" + mark);
    s.setProgramType("Intensive" + mark);
    s.setStudentType("Full-time" + mark);
    s.setEmSpec("Peanuts, 'severe'\nsecond line" + mark);
    s.setEmName2("Þór Jónsson" + mark);
    s.setEmPhone2("0555" + mark);
    s.setEmSpec2("None" + mark);
    s.setScoreListening(7);
    s.setScoreGrammar(12 + mark.size());
    s.setScoreReading(-3);
    // Negative and large scores must come back exactly as set.
    s.setScoreVacabulary(32767);
    fillParent(*s.Father(), "Father" + mark);
    fillParent(*s.Mother(), "Mother" + mark);
    DubaiStudent& extended = *s.DubaiStudent();
    extended.m_PhoneMather = "0666" + mark;
    extended.m_PhoneFather = "0777" + mark;
    extended.m_Fax = "0888" + mark;
    extended.m_SecondName = "Ève" + mark;
    extended.m_FullName = "Zoë Ève O'Brien" + mark;
    extended.m_PlacementTest = "B2 'upper'" + mark;
    extended.m_Note = "Likes l'art\nand 日本語" + mark;
    extended.m_POBox = "PO 9" + mark;
    extended.m_Nationality = "Française" + mark;
    extended.m_DOB = 38353 + mark.size();
    extended.FathersJob = "Boulanger d'Arles" + mark;
    extended.HowHear = "A friend's flyer" + mark;
    // setClasses replaces the list. Only a non-empty mark adds class B, so the edited variant
    // gains an enrolment.
    s.setClasses({classOf(classA, "Beginners", 45000, 45100)});
    if (!mark.isEmpty())
        s.AddClass(classOf(classB, "Advanced", 45200, 45300));
}

class StudentStorageTest : public StudentDatabase {
protected:
    StudentStorageTest()
    {
        // Apostrophes are doubled for SQL. These rows are the teacher, nationality and visa that
        // classOf and fillEveryPart refer to by id.
        execute("insert into Teachers (id, surname, firstname) values (1, 'O''Connor', 'Åsa')");
        execute("insert into Nationalities (id, name) values (3, 'Émirati')");
        execute("insert into Visas (id, name) values (4, 'Student''s')");
        // addClass returns the stored class's id; tests pass it to classOf so the in-memory
        // classes match stored rows.
        classA = addClass("Beginners", 45000, 45100, 1);
        classB = addClass("Advanced", 45200, 45300, 1);
    }

    // The student as a new read of the database gives it: its details, its parts and its photo.
    static std::shared_ptr<Student> reload(qint32 id)
    {
        // Reads the student through the list loader with deleted rows excluded. Anything but
        // exactly one match gives nullptr, which callers check with ASSERT_TRUE.
        std::vector<std::shared_ptr<Student>> students;
        ModuleActionHelper::LoadStudentsWithDetails(
            students, QStringLiteral("select Students.* from Students where [deleted]=false and id = %1").arg(id));
        if (students.size() != 1)
            return nullptr;
        // The photo is fetched by the Load Picture action and set on the student, so field
        // comparisons include it.
        auto* load = dynamic_cast<ActionLoadPictureDB*>(ActionManager::instance().action("Load Picture"));
        load->setStudentID(id);
        auto holder = std::make_shared<PictureHolder>();
        load->Execute(Variant::FromObject(holder));
        students.front()->setPicture(holder->picture);
        return students.front();
    }

    // A stored student with every part, read back as the lists read it.
    std::shared_ptr<Student> storedStudent()
    {
        // Saves a new student of the plain variant (empty mark, class A only) and returns a fresh
        // read, not the object that was saved.
        Student s;
        fillEveryPart(s, "", classA, classB);
        s.UpdateInDB(s);
        return reload(s.id());
    }

    qint32 classA = 0;
    qint32 classB = 0;
};

}

TEST_F(StudentStorageTest, EveryPartSavesAndReloadsFieldByField)
{
    auto student = std::make_shared<Student>();
    fillEveryPart(*student, "", classA, classB);
    student->UpdateInDB(*student);
    ASSERT_GT(student->id(), 0);
    // The new id is the highest in the table.
    EXPECT_EQ(rows("select max(id) from Students"), Lines{std::to_string(student->id())});

    std::shared_ptr<Student> stored = reload(student->id());
    ASSERT_TRUE(stored);
    // Every accessor value survived the save and the reload.
    EXPECT_EQ(fieldsOf(*stored), fieldsOf(*student));
    EXPECT_EQ(rows("select datejoin, dateleft, reason from EnrolmentForm"), Lines{"45001|45300|Moved to Málaga"});

    // The stored student edited in every part, with a class added and its marks set, saves by update.
    fillEveryPart(*stored, "·2", classA, classB);
    // Class B was added by fillEveryPart just now; the collection still yields an entry for it,
    // and the entry is given marks, a certificate number and notes.
    const auto marks = stored->ClassStudentDataCollection()->Find(stored->id(), classB);
    marks->Mark1 = 88;
    marks->Mark2 = -5;
    marks->CertNo = 1234;
    marks->Notes = "Très bien, l'élève";
    stored->UpdateInDB(*stored);
    // Marks are stored by their own SaveStudentMarks call, after UpdateInDB has stored the
    // enrolment.
    ModuleStudentClass::SaveStudentMarks(*stored);
    // A single row means the second save updated the stored student instead of inserting another.
    EXPECT_EQ(rows("select count(*) from Students"), Lines{"1"});

    std::shared_ptr<Student> again = reload(stored->id());
    ASSERT_TRUE(again);
    EXPECT_EQ(fieldsOf(*again), fieldsOf(*stored));
    // The form row now carries the shifted leaving date and the marked reason, while the joining
    // date stays 45001.
    EXPECT_EQ(rows("select datejoin, dateleft, reason from EnrolmentForm"), Lines{"45001|45302|Moved to Málaga·2"});
}

// Only a street is set. The refusal comes before any write, so the snapshot is equal afterwards
// and the id stays 0.
TEST_F(StudentStorageTest, AStudentWithoutAnyNameIsRefusedBeforeAnythingIsWritten)
{
    const Lines before = snapshot();
    Student nameless;
    nameless.setStreet("Somewhere");
    try {
        nameless.UpdateInDB(nameless);
        ADD_FAILURE() << "the save went through";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.description(), "Not enough information.\nEnter student's name.");
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(nameless.id(), 0);
}

// Each setter must reject a value that cannot be stored and leave the field unchanged. The cases
// are: text that is not a number, NaN and the infinities, 1e400 (beyond a double's range), a day
// that does not exist, and day numbers outside years 1 to 9999. The message names the field in
// words.
TEST_F(StudentStorageTest, AFeeOrDateThatCannotBeStoredIsRefusedNamingItInPlainWordsAndNeverWritten)
{
    using Setter = void (Student::*)(const Variant&);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const char* const number = "a number";
    const char* const date = "a date from the year 1 to the year 9999";
    const struct {
        const char* property;
        Setter set;
        Variant value;
        const char* expected;
    } cases[] = {
        {"Balance", &Student::setBalance, Variant("NaN"), number},
        {"Balance", &Student::setBalance, Variant("inf"), number},
        {"Balance", &Student::setBalance, Variant("ten"), number},
        {"Balance", &Student::setBalance, Variant(nan), number},
        {"Paid fee", &Student::setPayedFee, Variant("1e400"), number},
        {"Total fee", &Student::setTotalFee, Variant(-infinity), number},
        {"Enquiry date", &Student::setDateQ, Variant("2026-02-31"), date},
        {"Session start", &Student::setSessionStart, Variant::FromDate(DayNumber::FromDate(QDate(10000, 1, 1))), date},
        {"Date joined", &Student::setDateJoin, Variant::FromDate(DayNumber::FromDate(QDate(-50, 1, 1))), date},
        {"Date left", &Student::setDateLeft, Variant(1e308), date},
    };
    const std::shared_ptr<Student> stored = storedStudent();
    const Fields loaded = fieldsOf(*stored);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        try {
            ((*stored).*c.set)(c.value);
            ADD_FAILURE() << "the value was taken";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::TypeMismatch);
            EXPECT_EQ(error.description(), QStringLiteral("Type mismatch: %1 must be %2")
                                               .arg(QLatin1String(c.property), QLatin1String(c.expected)));
        }
    }
    // After every refusal, the fields still match the loaded ones, and a save and reload keep
    // them, the dates of joining and leaving included.
    EXPECT_EQ(fieldsOf(*stored), loaded);
    stored->UpdateInDB(*stored);
    const std::shared_ptr<Student> again = reload(stored->id());
    ASSERT_TRUE(again);
    EXPECT_EQ(fieldsOf(*again), loaded);
    EXPECT_EQ(rows("select datejoin, dateleft from EnrolmentForm"), Lines{"45001|45300"});
}

// An aborting trigger makes one dependent part fail at a time. A save of a new student and a save
// of a stored one must both throw and leave the database as before, and after the trigger is
// dropped both saves must go through.
TEST_F(StudentStorageTest, AFailureInAnyDependentSaveRollsTheWholeSaveBack)
{
    const struct {
        const char* part;
        const char* trigger;
    } cases[] = {
        {"enrolments", "BEFORE INSERT ON StudentClass"},
        {"photo", "BEFORE UPDATE OF picture ON Students"},
        {"enrolment form", "BEFORE INSERT ON EnrolmentForm"},
        {"initial scores", "BEFORE UPDATE OF lscore ON Students"},
        {"parents", "BEFORE UPDATE OF fname ON Students"},
        {"emergency contacts", "BEFORE UPDATE OF emspec ON Students"},
        {"extended data", "BEFORE UPDATE OF secondname ON Students"},
    };
    std::shared_ptr<Student> stored = storedStudent();
    ASSERT_TRUE(stored);
    // With its form row gone, the stored student's next save has to insert one, so the
    // EnrolmentForm insert trigger hits the stored student as well as the new one.
    execute(QStringLiteral("delete from EnrolmentForm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // RAISE(ABORT) fails the statement that fires the trigger, giving the message in the
        // raise.
        execute(QStringLiteral("CREATE TRIGGER failing %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(c.trigger));
        const Lines before = snapshot();

        Student fresh;
        fillEveryPart(fresh, "·new", classA, classB);
        EXPECT_THROW(fresh.UpdateInDB(fresh), AppError);
        // The refused new student keeps id 0, so its next save inserts it anew.
        EXPECT_EQ(fresh.id(), 0);
        EXPECT_EQ(snapshot(), before);

        fillEveryPart(*stored, "·edit", classA, classB);
        EXPECT_THROW(stored->UpdateInDB(*stored), AppError);
        EXPECT_EQ(snapshot(), before);
        // The rollback leaves no transaction open.
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

        // With the fault gone, the same records save as they are.
        execute("DROP TRIGGER failing");
        fresh.UpdateInDB(fresh);
        // With the trigger dropped, the new student is inserted with an id above the stored one.
        EXPECT_GT(fresh.id(), stored->id());
        stored->UpdateInDB(*stored);
        // The form row is removed again so the next case starts as this one did.
        execute(QStringLiteral("delete from EnrolmentForm"));
    }
}

// Each part is read lazily by its accessor. When that read fails, a later save must leave the
// part's columns as stored and still write the changed first name.
TEST_F(StudentStorageTest, APartWhoseLoadFailedIsNotWrittenBack)
{
    const struct {
        const char* part;
        const char* failingStatement;
        std::function<void(Student&)> read;
        const char* columns;
    } cases[] = {
        {"parents", "select fname", [](Student& s) { s.Father(); }, "fname, mrank, mcellphone"},
        {"emergency contacts", "select emspec", [](Student& s) { s.EmSpec2(); }, "emspec, emname2, emspec2"},
        {"initial scores", "select lscore", [](Student& s) { s.ScoreGrammar(); }, "lscore, gscore, vscore"},
        {"extended data", "select secondname", [](Student& s) { s.DubaiStudent(); }, "secondname, [note], dob, howhear"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        std::shared_ptr<Student> stored = storedStudent();
        ASSERT_TRUE(stored);
        // The part's own columns are read before and after the save to show they were left alone.
        const QString part = QStringLiteral("select %1 from Students where id = %2").arg(c.columns).arg(stored->id());
        const Lines partBefore = rows(part);
        {
            StatementWatch failing(c.failingStatement);
            // StatementWatch is given the start of the part's select, and the read within its
            // scope throws.
            EXPECT_THROW(c.read(*stored), AppError);
        }
        stored->setFirstName("Renamed");
        stored->UpdateInDB(*stored);
        EXPECT_EQ(rows(part), partBefore);
        EXPECT_EQ(rows(QStringLiteral("select firstname from Students where id = %1").arg(stored->id())), Lines{"Renamed"});
    }
}

// A student holding only what a list gives must not blank the details it never read, nor touch the
// form row.
TEST_F(StudentStorageTest, AStudentReadWithoutItsDetailsKeepsThemStored)
{
    std::shared_ptr<Student> stored = storedStudent();
    ASSERT_TRUE(stored);
    // As the student list reads a student: the own columns and the classes, nothing more.
    Student listed;
    listed.setId(stored->id());
    listed.setFirstName(stored->FirstName());
    listed.setSurname("Listed");
    listed.setDateQ(stored->DateQ());
    listed.setClasses(stored->Classes());
    // Columns from every part outside the list fields: fees, parents, emergency contacts, scores,
    // extended data and SNUM.
    const QString details = QStringLiteral(
        "select sessionstart, pfee, tfee, balance, fname, emspec, lscore, secondname, dob, snum from Students");
    const QString form = "select * from EnrolmentForm";
    const Lines detailsBefore = rows(details);
    const Lines formBefore = rows(form);

    listed.UpdateInDB(listed);
    EXPECT_EQ(rows(details), detailsBefore);
    EXPECT_EQ(rows(form), formBefore);
    // Only the changed surname reaches the row.
    EXPECT_EQ(rows("select surname from Students"), Lines{"Listed"});
}

// Delete Student leaves the row in Students (the count stays 1), and a later edit of the stale
// object is refused with error 666, writing nothing.
TEST_F(StudentStorageTest, EditingAStudentDeletedMeanwhileIsReportedAndWritesNothing)
{
    std::shared_ptr<Student> stored = storedStudent();
    ASSERT_TRUE(stored);
    ActionManager::instance().Execute("Delete Student", Variant::FromObject(stored));
    const Lines before = snapshot();

    stored->setFirstName("Edited");
    stored->Father()->name = "Edited too";
    try {
        stored->UpdateInDB(*stored);
        ADD_FAILURE() << "the save went through";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        // The message begins with the edited first name, so it names the object being saved.
        EXPECT_TRUE(error.description().startsWith("The student \"Edited "));
        EXPECT_TRUE(error.description().endsWith(" no longer exists; it may have been deleted."));
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(rows("select count(*) from Students"), Lines{"1"});
}

// A date of birth of 0 is stored as NULL in both Students.dob and EnrolmentForm.ef27, and a NULL
// reads back as 0.
TEST_F(StudentStorageTest, NoDateOfBirthStaysNull)
{
    Student student;
    student.setSurname("Nobirthday");
    student.DubaiStudent()->m_SecondName = "Kept";
    student.UpdateInDB(student);
    // This save sets no date of birth at all; secondname shows the extended part was written
    // anyway.
    EXPECT_EQ(rows("select dob, secondname from Students"), Lines{"NULL|Kept"});

    // Both date-of-birth values are set together, so dob and ef27 are written with the same
    // number.
    student.DubaiStudent()->m_DOB = 38353;
    student.setDOB(38353);
    student.UpdateInDB(student);
    EXPECT_EQ(rows("select dob from Students"), Lines{"38353"});
    EXPECT_EQ(rows("select ef27 from EnrolmentForm"), Lines{"38353"});

    student.DubaiStudent()->m_DOB = 0;
    student.setDOB(0);
    student.UpdateInDB(student);
    EXPECT_EQ(rows("select dob from Students"), Lines{"NULL"});
    EXPECT_EQ(rows("select ef27 from EnrolmentForm"), Lines{"NULL"});
    EXPECT_EQ(reload(student.id())->DubaiStudent()->m_DOB, 0);
}

TEST_F(StudentStorageTest, TheStudentNumberIsGivenOnceAndNeverTakenFromAList)
{
    execute("insert into Students (id, surname, snum, deleted) values (3, 'Lee', 1, 0), (5, 'Kim', NULL, 1), "
            "(8, 'Abe', 2, 0), (11, 'Ray', 3, 0)");
    std::shared_ptr<Student> listed = reload(8);
    ASSERT_TRUE(listed);
    // The list read fills m_SNum from the snum column.
    EXPECT_EQ(listed->DubaiStudent()->m_SNum, 2);
    // The running number a list shows goes into the record, never into the database.
    listed->DubaiStudent()->m_SNum = 7;
    // The 7 set above is not written: every stored number stays as inserted.
    listed->UpdateInDB(*listed);
    EXPECT_EQ(rows("select id, snum from Students order by id"), (Lines{"3|1", "5|NULL", "8|2", "11|3"}));

    // Student 5 has no number and 40000 has no row, yet each gets the number of a lower id. Id 2,
    // below every numbered student, gets error 666 instead.
    const struct {
        qint32 id;
        qint32 number;
    } numbers[] = {{3, 1}, {5, 1}, {8, 2}, {11, 3}, {40000, 3}};
    for (const auto& n : numbers)
        EXPECT_EQ(ModuleDubaiStudent::GetStudentNumber(n.id), n.number) << n.id;
    try {
        ModuleDubaiStudent::GetStudentNumber(2);
        ADD_FAILURE() << "a number for id 2";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.description(), "Student doesn't have any number");
    }
}

// New Student DB writes the family: a new T03 row and a T04 link, but no parent or emergency
// columns. Old Student DB later updates that T03 row in place, adds a live link after the deleted
// one, and writes the parents.
TEST_F(StudentStorageTest, TheOlderStorageCommandsWriteTheFamilyRecordToo)
{
    auto student = std::make_shared<Student>();
    fillEveryPart(*student, "", classA, classB);
    // The fields are id, name, fpw and mpw. Id 0 asks for a new family, and the empty fpw is
    // stored as an empty string, not NULL.
    student->setFamilyInfo({0, "Famille d'Été", "", "Mère's word"});
    ActionManager::instance().Execute("New Student DB", Variant::FromObject(student));
    ASSERT_GT(student->id(), 0);
    const qint32 family = student->FamilyInfo().id;
    EXPECT_GT(family, 0);
    EXPECT_EQ(rows("select name, fpw, mpw from T03"), Lines{"Famille d'Été||Mère's word"});
    EXPECT_EQ(rows("select ids, idf, deleted from T04"), Lines{std::to_string(student->id()) + "|" + std::to_string(family) + "|0"});
    // The command leaves out the parents and the emergency contacts.
    EXPECT_EQ(rows("select fname, emspec from Students"), Lines{"NULL|NULL"});
    EXPECT_EQ(reload(student->id())->FamilyInfo().name, "Famille d'Été");

    // With the old link marked deleted, the command adds a second link instead of reviving the
    // first one.
    execute("update T04 set deleted = 1");
    student->setFamilyInfo({family, "Famille", "Père", "Mère"});
    ActionManager::instance().Execute("Old Student DB", Variant::FromObject(student));
    EXPECT_EQ(rows("select id, name, fpw, mpw from T03"), Lines{std::to_string(family) + "|Famille|Père|Mère"});
    EXPECT_EQ(rows("select deleted from T04 order by rowid"), (Lines{"1", "0"}));
    EXPECT_EQ(rows("select fname from Students"), Lines{"Father O'Neil-Müller"});
}

TEST_F(StudentStorageTest, TheOldNumberingStepNumbersByNameOnce)
{
    execute("insert into Students (id, surname, firstname, deleted) values (1, 'Lee', 'Bo', 0), (2, 'Abe', 'Cy', 0), "
            "(3, 'Lee', 'Al', 0), (4, 'Kim', 'Di', 1)");
    // UpdateDB numbers live students by surname and then first name: Abe Cy gets 1, Lee Al 2 and
    // Lee Bo 3. Kim, who is deleted, stays NULL.
    Student().UpdateDB();
    EXPECT_EQ(rows("select id, StudentID from Students order by id"), (Lines{"1|3", "2|1", "3|2", "4|NULL"}));
    execute("update Students set StudentID = 9 where id = 1");
    // A second run leaves the 9 set by hand alone.
    Student().UpdateDB();
    EXPECT_EQ(rows("select StudentID from Students where id = 1"), Lines{"9"});
}

TEST_F(StudentStorageTest, TwoCopiesOfOneStudentNeverLoseAChangeUnseen)
{
    const std::shared_ptr<Student> first = storedStudent();
    ASSERT_TRUE(first);
    const qint32 id = first->id();
    const QString names = QStringLiteral("select firstname, street from Students where id=%1").arg(id);
    // The other copy reads over a connection of its own.
    ModuleActionHelper::CloseConnection();
    // second is read before first saves, so after that save its remembered version is one behind
    // the row.
    std::shared_ptr<Student> second = reload(id);
    ASSERT_TRUE(second);

    first->setFirstName("Anna");
    first->UpdateInDB(*first);
    // Closing again sends second's attempts over a connection of its own as well.
    ModuleActionHelper::CloseConnection();

    // Each stale save must report error 666 with the other-copy message and leave the snapshot
    // unchanged.
    const auto expectRefused = [&](const std::function<void()>& save) {
        const Lines before = snapshot();
        try {
            save();
            ADD_FAILURE() << "the stale copy saved";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 666);
            EXPECT_TRUE(error.description().contains("was changed in another copy of the program"))
                << qPrintable(error.description());
        }
        EXPECT_EQ(snapshot(), before);
    };
    second->setStreet("New Street 5");
    expectRefused([&] { second->UpdateInDB(*second); });
    // Saving only the enrolments or only the marks is refused too, not just the full save.
    expectRefused([&] { ModuleStudentStorage::SaveEnrolments(*second, {}); });
    expectRefused([&] { ModuleStudentStorage::SaveMarks(*second, *second->Classes().front()); });
    // The first name is still Anna; only the first five characters are compared, since the refused
    // saves already left the snapshot unchanged.
    EXPECT_EQ(rows(names).front().substr(0, 5), "Anna|");

    // Read again, the other copy's change goes in beside the first one's.
    second = reload(id);
    second->setStreet("New Street 5");
    second->UpdateInDB(*second);
    EXPECT_EQ(rows(names), Lines{"Anna|New Street 5"});
    // Now first is behind second's save, so first's edit is refused in turn.
    first->setFirstName("Anne");
    expectRefused([&] { first->UpdateInDB(*first); });
}

// For a new and for a stored student, UpdateInDB followed by Old Student DB must write the same
// values, so the second command alters nothing but the version.
TEST_F(StudentStorageTest, TheCardsSaveAndOldStudentDBWriteTheSamePartsSoTheSecondChangesNothing)
{
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a stored student" : "a new student");
        std::shared_ptr<Student> student = stored ? storedStudent() : std::make_shared<Student>();
        fillEveryPart(*student, stored ? "·3" : "", classA, classB);
        // Family id 0 asks each save for a new family record named Berg or Dahl.
        student->setFamilyInfo({0, stored ? "Berg" : "Dahl", "", ""});
        student->UpdateInDB(*student);
        const Lines saved = snapshot();
        // The student's live link leads to that family.
        EXPECT_EQ(rows(QStringLiteral("select T03.name from T03 join T04 on T04.idf=T03.id where T04.deleted=0 and "
                                      "T04.ids=%1").arg(student->id())),
                  Lines{stored ? "Berg" : "Dahl"});

        // The command runs on the same object, whose version the first save already updated, so
        // its own save is accepted.
        ActionManager::instance().Execute("Old Student DB", Variant::FromObject(student));
        // Only the version moved: the second save claimed the one the first stored.
        execute(QStringLiteral("update Students set rowversion = rowversion - 1 where id=%1").arg(student->id()));
        EXPECT_EQ(snapshot(), saved);
    }
}

TEST_F(StudentStorageTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    const std::shared_ptr<Student> mine = storedStudent();
    ASSERT_TRUE(mine);
    // The other copy's commit raises the row version behind mine's back.
    AnotherCopy::Save(databasePath(),
                      {QStringLiteral("update Students set firstname='Other', rowversion=rowversion+1 where id=%1").arg(mine->id())});
    // DeleteRefused runs the deletion with the snapshot function and the connection, and reports
    // whether the deletion was refused with nothing deleted.
    EXPECT_TRUE(AnotherCopy::DeleteRefused([&] { ActionManager::instance().Execute("Delete Student", Variant::FromObject(mine)); },
                                           snapshot, ModuleActionHelper::GetConnection()));
}

TEST_F(StudentStorageTest, EverySavedStudentHasItsEnrolmentFormRowAndOnlyOne)
{
    Student student;
    student.setSurname("Formless");
    student.UpdateInDB(student);
    const QString form = QStringLiteral("select ef01, ef02, ef09, ef27, datejoin, dateleft, reason, ptype, stype from "
                                        "EnrolmentForm where deleted=false and idstudent=%1")
                             .arg(student.id());
    // A blank form row has ef01 empty, ef02 and ef09 set to 0, and the other columns NULL.
    const Lines blank = {"|0|0|NULL|NULL|NULL|NULL|NULL|NULL"};
    EXPECT_EQ(rows(form), blank) << "a new student saved from the card";
    student.setFirstName("Again");
    // A second save must not add a second row.
    student.UpdateInDB(student);
    EXPECT_EQ(rows(form), blank) << "saved again";

    // A student stored without a form row (by an older copy) gets one at its next save.
    execute("delete from EnrolmentForm");
    // The deleted row is recreated, still blank.
    student.UpdateInDB(student);
    EXPECT_EQ(rows(form), blank);

    // Given fields of a new student go into its one row beside the blank ones.
    Student numbered;
    numbered.setSurname("Numbered");
    numbered.setProgramType(Variant(QStringLiteral("Evening")));
    // Only ptype is given, and it lands in the same single row beside the blank defaults.
    numbered.UpdateInDB(numbered);
    EXPECT_EQ(rows(QStringLiteral("select ef01, ef02, ef09, ptype from EnrolmentForm where idstudent=%1").arg(numbered.id())),
              Lines{"|0|0|Evening"});
}
