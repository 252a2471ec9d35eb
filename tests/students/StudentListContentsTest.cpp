#include "ActionManager.h"
#include "AppError.h"
#include "Class.h"
#include "ClassCommands.h"
#include "ClassStudentData.h"
#include "ClassStudentDataCollection.h"
#include "EventDispatcher.h"
#include "ModuleStudentStorage.h"
#include "Student.h"
#include "StudentDatabase.h"
#include "StudentListContents.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

const QString AllStudents = "select Students.* from Students where [deleted]=false order by id ";

// Three students held by a list, Ann in a running and a coming class with a stored mark in the
// first, Cat in the running one; what the list tells of each change is logged.
class StudentListContentsTest : public StudentDatabase {
public:
    using StudentDatabase::execute;

    StudentListContentsTest()
    {
        RegisterCommands(ClassCommands::Table());
        running = addClass("Running", 45000, 45100);
        coming = addClass("Coming", 45200, 45300);
        spare = addClass("Spare", 45200, 45300);
        m_levels = {{running, "Running"}, {coming, "Coming"}, {spare, "Spare"}};
        execute("insert into Students (id, firstname, surname) values (1, 'Ann', 'Lee'), (2, 'Bob', 'Moor'), "
                "(3, 'Cat', 'Kit')");
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1), (1, %2), (3, %1)")
                    .arg(running)
                    .arg(coming));
        execute(QStringLiteral("insert into Exams (idstudent, idclass, score) values (1, %1, 50)").arg(running));
        QObject::connect(&contents, &StudentListContents::StudentSaved,
                         [this](qint32 id) { log << QStringLiteral("student %1").arg(id); });
        QObject::connect(&contents, &StudentListContents::MarksSaved, [this](qint32 id, bool dropped) {
            log << QStringLiteral("marks %1").arg(id) + (dropped ? " dropped" : "");
        });
        QObject::connect(&contents, &StudentListContents::StudentStored, [this](qint32 id, bool reread) {
            log << QStringLiteral("stored %1").arg(id) + (reread ? " reread" : "");
        });
        QObject::connect(&contents, &StudentListContents::ClassDropped,
                         [this](qint32 id) { log << "class " + m_levels.value(id); });
    }

    // Loads the students with their marks, as a list does once a student's classes are shown.
    void load()
    {
        contents.Load();
        for (const std::shared_ptr<Student>& student : contents.Students()) {
            student->ClassStudentDataCollection();
            m_loaded.insert(student.get());
            // Kept alive, so that no copy read anew later takes a loaded one's address.
            m_keep.push_back(student);
        }
    }
    // Each held student as its name, "*" when it is another object than the one loaded, and its
    // classes with the first mark it holds in each.
    QStringList held() const
    {
        QStringList students;
        for (const std::shared_ptr<Student>& student : contents.Students()) {
            QStringList classes;
            for (const std::shared_ptr<Class>& studentClass : student->Classes())
                classes << studentClass->level() + " "
                               + QString::number(
                                   student->ClassStudentDataCollection()->Find(student->id(), studentClass->id())->Mark1);
            students << student->ToString() + (m_loaded.count(student.get()) ? "" : "*") + ": " + classes.join(", ");
        }
        return students;
    }
    static void deleteClass(qint32 id)
    {
        auto record = std::make_shared<Class>();
        record->setId(id);
        ActionManager::instance().Execute(ClassCommands::DeleteClass, Variant::FromObject(record));
    }

    qint32 running = 0;
    qint32 coming = 0;
    qint32 spare = 0;
    StudentListContents contents{AllStudents};
    QStringList log;

private:
    QHash<qint32, QString> m_levels;
    std::set<const Student*> m_loaded;
    std::vector<std::shared_ptr<Student>> m_keep;
};

TEST_F(StudentListContentsTest, HoldsTheStudentsOfItsQueryInTheQuerysOrder)
{
    contents.setSql("select Students.* from Students where surname <> ? order by firstname desc", {"Moor"});
    load();
    EXPECT_EQ(held(), (QStringList{"Cat Kit: Running 0", "Ann Lee: Running 50, Coming 0"}));
    EXPECT_EQ(contents.parameters(), QStringList{"Moor"});
    contents.Load();
    EXPECT_EQ(contents.Students().size(), 2u) << "a load replaces what the last one held";

    contents.setSql("select Students.* from Nowhere");
    EXPECT_THROW(contents.Load(), AppError);
    EXPECT_TRUE(contents.Students().empty()) << "a failed load holds no students of the last one";
    EXPECT_TRUE(log.isEmpty());
}

struct Change {
    const char* name;
    std::function<void(StudentListContentsTest&)> make;
    QStringList held;
    QStringList log;
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

// Another copy of a student, as the card or the marks dialog holds it.
std::shared_ptr<Student> copyOf(qint32 id)
{
    return StudentListLoading::Reload(id);
}

void saveMarkOfAnn(Student& ann, qint32 classId, qint16 mark)
{
    ann.ClassStudentDataCollection()->Find(1, classId)->Mark1 = mark;
    Class edited;
    edited.setId(classId);
    ModuleStudentStorage::SaveMarks(ann, edited);
    EventDispatcher::instance().FireOnMarksChanged(&ann, nullptr, true);
}

class StudentListChangeTest : public StudentListContentsTest, public ::testing::WithParamInterface<Change> {};

const QStringList Unchanged{"Ann Lee: Running 50, Coming 0", "Bob Moor: ", "Cat Kit: Running 0"};

const Change Changes[] = {
    {"a held student saved by another copy",
     [](StudentListContentsTest&) {
         const std::shared_ptr<Student> ann = copyOf(1);
         ann->setSurname("Lane");
         ModuleStudentStorage::UpdateStudent(*ann);
         EventDispatcher::instance().FireOnStudentChanged(1);
     },
     {"Ann Lane*: Running 50, Coming 0", "Bob Moor: ", "Cat Kit: Running 0"},
     {"stored 1 reread", "student 1"}},
    {"a student not held saved",
     [](StudentListContentsTest&) {
         Student added;
         added.setFirstName("Dan");
         added.setSurname("New");
         ModuleStudentStorage::InsertStudent(added);
         EventDispatcher::instance().FireOnStudentChanged(added.id());
     },
     Unchanged,
     {"student 4"}},
    {"a held student deleted",
     [](StudentListContentsTest&) {
         ModuleStudentStorage::DeleteStudent(*copyOf(2));
         EventDispatcher::instance().FireOnStudentChanged(2);
     },
     {"Ann Lee: Running 50, Coming 0", "Cat Kit: Running 0"},
     {"student 2"}},
    {"a held class deleted", [](StudentListContentsTest& test) { test.deleteClass(test.running); },
     {"Ann Lee: Coming 0", "Bob Moor: ", "Cat Kit: "},
     {"class Running"}},
    {"a class no held student has deleted", [](StudentListContentsTest& test) { test.deleteClass(test.spare); },
     Unchanged,
     {}},
    {"marks saved on the marks dialog's own copy",
     [](StudentListContentsTest& test) { saveMarkOfAnn(*copyOf(1), test.running, 77); },
     {"Ann Lee*: Running 77, Coming 0", "Bob Moor: ", "Cat Kit: Running 0"},
     {"stored 1 reread", "marks 1"}},
    {"marks saved on the held student itself",
     [](StudentListContentsTest& test) { saveMarkOfAnn(*test.contents.Students()[0], test.coming, 60); },
     {"Ann Lee: Running 50, Coming 60", "Bob Moor: ", "Cat Kit: Running 0"},
     {"stored 1", "marks 1"}},
    {"enrolments stored on another window's copy",
     [](StudentListContentsTest&) {
         const std::shared_ptr<Student> ann = copyOf(1);
         ModuleStudentStorage::SaveEnrolments(*ann, {ann->Classes().front()});
     },
     {"Ann Lee*: Running 50", "Bob Moor: ", "Cat Kit: Running 0"},
     {"stored 1 reread"}},
    {"enrolments stored on the held student itself",
     [](StudentListContentsTest& test) {
         Student& ann = *test.contents.Students()[0];
         ModuleStudentStorage::SaveEnrolments(ann, {ann.Classes().back()});
     },
     {"Ann Lee: Coming 0", "Bob Moor: ", "Cat Kit: Running 0"},
     {"stored 1"}},
    {"the marks dialog left without saving",
     [](StudentListContentsTest&) { EventDispatcher::instance().FireOnMarksChanged(copyOf(1).get(), nullptr, false); },
     Unchanged,
     {}},
    {"marks of a student deleted meanwhile",
     [](StudentListContentsTest&) {
         const std::shared_ptr<Student> bob = copyOf(2);
         ModuleStudentStorage::DeleteStudent(*copyOf(2));
         EventDispatcher::instance().FireOnMarksChanged(bob.get(), nullptr, true);
     },
     {"Ann Lee: Running 50, Coming 0", "Cat Kit: Running 0"},
     {"marks 2 dropped"}},
    {"the journal stored the marks of a class",
     [](StudentListContentsTest& test) {
         test.execute("update Exams set score=88 where idstudent=1");
         EventDispatcher::instance().FireOnJournalSaved(test.running);
     },
     {"Ann Lee: Running 88, Coming 0", "Bob Moor: ", "Cat Kit: Running 0"},
     {}},
};

// What the held students show after a change another window made, which copies were read anew,
// and what the list told of it: once, for every change that concerns it.
TEST_P(StudentListChangeTest, HeldStudentsFollowTheChange)
{
    load();
    ASSERT_EQ(held(), Unchanged);
    GetParam().make(*this);
    EXPECT_EQ(held(), GetParam().held);
    EXPECT_EQ(log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Changes, StudentListChangeTest, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             QString name;
                             for (const QString& word : QString::fromLatin1(info.param.name).split(QRegularExpression("[^A-Za-z]+")))
                                 name += word.left(1).toUpper() + word.mid(1);
                             return name.toStdString();
                         });

}

namespace {

// Four live students and one deleted between them, so that a student's place among all students
// differs from its place in a query: Ann formerly enrolled, Bob never, Cat and Dan in a class that
// runs today (Cat also in a finished one).
class StudentListShownTest : public StudentListContentsTest {
public:
    StudentListShownTest()
    {
        const qint32 now = addClass("Now", Class::Today() - 10, Class::Today() + 10);
        execute("insert into Students (id, firstname, surname, deleted) values (4, 'Eve', 'Gone', 1), "
                "(5, 'Dan', 'Moor', 0)");
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (3, %1), (5, %1)").arg(now));
        contents.setSql("select Students.* from Students where [deleted]=false order by firstname desc");
        contents.Load();
    }
    // Each shown row as its number and first name.
    QStringList shown(qint32 filter, std::optional<qint32> only) const
    {
        QStringList rows;
        for (const StudentListContents::Row& row : contents.Rows(filter, only)) {
            EXPECT_EQ(contents.Students().at(row.index), row.student) << "a row's place is its student's";
            rows << QString::number(row.number) + " " + row.student->FirstName();
        }
        return rows;
    }
};

struct Shown {
    const char* name;
    bool searchResult;
    qint32 filter;
    std::optional<qint32> only;
    QStringList rows;
};

}

// Which students a list shows under the enrolment filter and the selection rule, with which
// numbers: running over the students the selection rule lets pass (the filter leaves gaps), or in a
// search result each student's place among all live students. The counts cover every held student
// whatever is shown.
TEST_F(StudentListShownTest, FilterSelectionAndNumbering)
{
    const Shown cases[] = {
        {"all", false, StudentListContents::FilterAll, {}, {"1 Dan", "2 Cat", "3 Bob", "4 Ann"}},
        {"enrolled", false, StudentListContents::FilterEnrolled, {}, {"1 Dan", "2 Cat"}},
        {"not enrolled", false, StudentListContents::FilterNotEnrolled, {}, {"3 Bob"}},
        {"old enrolled", false, StudentListContents::FilterOldEnrolled, {}, {"4 Ann"}},
        {"no filter entry", false, -1, {}, {}},
        {"selection", false, StudentListContents::FilterAll, 3, {"1 Cat"}},
        {"selection the filter leaves out", false, StudentListContents::FilterEnrolled, 2, {}},
        {"selection of nobody yet", false, StudentListContents::FilterAll, 0, {}},
        {"search result", true, StudentListContents::FilterAll, {}, {"4 Dan", "3 Cat", "2 Bob", "1 Ann"}},
        {"search result enrolled", true, StudentListContents::FilterEnrolled, {}, {"4 Dan", "3 Cat"}},
        {"search result selection", true, StudentListContents::FilterAll, 1, {"1 Ann"}},
    };
    for (const Shown& shownCase : cases) {
        contents.setSearchResult(shownCase.searchResult);
        EXPECT_EQ(contents.SearchResult(), shownCase.searchResult);
        EXPECT_EQ(shown(shownCase.filter, shownCase.only), shownCase.rows) << shownCase.name;
        EXPECT_EQ(contents.EnrolmentCounts(), (StudentListContents::Counts{4, 2, 1, 1})) << shownCase.name;
    }
}

TEST_F(StudentListShownTest, AListIsASearchResultOnlyWhenMadeOne)
{
    EXPECT_FALSE(contents.SearchResult());
    EXPECT_EQ(shown(StudentListContents::FilterAll, {}).front(), "1 Dan");
    contents.setSearchResult(true);
    contents.setSql("select Students.* from Students where id=5");
    contents.Load();
    EXPECT_TRUE(contents.SearchResult()) << "a new query keeps the list a search result";
    EXPECT_EQ(shown(StudentListContents::FilterAll, {}), QStringList{"4 Dan"});
}

// The counts follow the held students' enrolments, not what was counted at the load.
TEST_F(StudentListShownTest, CountsFollowTheHeldEnrolments)
{
    Student& bob = *contents.Students()[2];
    ASSERT_EQ(bob.FirstName(), "Bob");
    bob.Classes().push_back(contents.Students()[0]->Classes().front());
    EXPECT_EQ(contents.EnrolmentCounts(), (StudentListContents::Counts{4, 3, 0, 1}));
}

// A photo is read once per held student that has one; one without is read again next time.
TEST_F(StudentListShownTest, LoadPictureReadsAPhotoOnlyWhileNoneIsHeld)
{
    execute("update Students set picture=X'424D01' where id=3");
    Student& cat = *contents.Students()[1];
    Student& bob = *contents.Students()[2];
    StudentListContents::LoadPicture(cat);
    StudentListContents::LoadPicture(bob);
    EXPECT_EQ(cat.Picture(), QByteArray("BM\x01"));
    EXPECT_FALSE(bob.Picture());

    execute("update Students set picture=X'424D02' where id in (2, 3)");
    StudentListContents::LoadPicture(cat);
    StudentListContents::LoadPicture(bob);
    EXPECT_EQ(cat.Picture(), QByteArray("BM\x01")) << "the held photo stays";
    EXPECT_EQ(bob.Picture(), QByteArray("BM\x02"));
}
