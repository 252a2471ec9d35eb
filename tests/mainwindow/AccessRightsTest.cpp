/*
 * Checks every command in a table of roads twice: logged in one group below the one it demands, it
 * must show exactly one "Error: Access denied" box and leave no dialog, window, workbook page,
 * database change or read result; logged in with its own group, it must leave exactly the effect
 * its row names. The fixture builds a fresh upgraded database with four one-group accounts, one
 * teacher, one class, one student with a picture and that student's enrolment, then creates the
 * main form. run() builds the road's argument as an administrator, switches to the tested group,
 * takes counts and a dump of every table, runs the road, and diffs everything afterwards. Because
 * the table is shared and runs in order, roads that change or delete records must not starve later
 * roads of the student and class they load.
 */
#include "ActionEditStudent.h"
#include "ActionGetStudentClassesDB.h"
#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "ClassLevel.h"
#include "ClassViewerData.h"
#include "CommandRegistration.h"
#include "ErrorManager.h"
#include "FormManager.h"
#include "MainWindowFixture.h"
#include "Matrix.h"
#include "ModuleActionHelperStaff.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleStart.h"
#include "PictureHolder.h"
#include "QueryRows.h"
#include "SearchData.h"
#include "SelectClassesData.h"
#include "Student.h"
#include "TempFolder.h"
#include "Teacher.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <map>
#include <stdexcept>

namespace {

// The one kind of trace a granted run must leave; the test checks every Outcome field against it,
// so a Written road that also opened a dialog or workbook fails.
enum Effect { Dialog, Window, Written, Workbook, Read, Nothing };

// One road that may demand a group: the argument it is given, made while an administrator is
// logged in, and what it leads to when it runs.
struct Road {
    // Passed to ActionManager::Execute, except "FormStudent", which run() starts through the form
    // launcher, and compared with CommandRegistration's names to prove coverage.
    const char* name;
    qint32 group; // the group asked for; 1 when the road asks none
    Effect effect;
    const char* target; // the dialog or window it opens
    // Called on every run, so roads that change a record read it fresh each time and their change
    // still differs from what is stored.
    std::function<Variant(QWidget* owner)> argument;
    // How much the road handed back through its argument, for the roads that read.
    std::function<qsizetype(const Variant&)> read;
};

// What running a road led to.
struct Outcome {
    // Texts of the message boxes shown during the run; a refused run must show exactly one,
    // "Error: Access denied".
    QStringList boxes;
    QStringList dialogs;
    QStringList windows;
    QStringList pages;
    // True when the dump of every row of every table differs before and after the run.
    bool written = false;
    // Zero for roads without a read function, so only Read roads can make it positive.
    qsizetype read = 0;
};

class AccessRightsTest : public MainWindowFixture {
protected:
    AccessRightsTest()
    {
        // Each test starts from a new database taken through every schema upgrade step.
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        // Accounts are given in group order 1 to 4, matching the login and password arrays in
        // logInWithGroup.
        UpgradedDatabase::AddAccounts(
            {{"guest", "g1", {1}}, {"teacher", "t2", {2}}, {"secretary", "s3", {3}}, {"head", "h4", {4}}});
        // The class starts ten days before today and ends ten days after, built from the date-only
        // value of now.
        const double today = ModuleStart::DateOnly(ModuleStart::Now());
        for (const QString& statement :
             {QStringLiteral("insert into Teachers (surname, firstname, tflag) values ('Lee', 'Ann', 0)"),
              QStringLiteral("insert into Classes (level, [start], [end], idteacher, days) values ('Evening B2', %1, "
                             "%2, 1, 'Mon-Wed-Fri')")
                  .arg(today - 10)
                  .arg(today + 10),
              QStringLiteral("insert into Students (firstname, surname, picture) values ('Zoe', 'Brown', x'89504E47')"),
              QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, 1)")})
            ModuleActionHelper::GetConnection().Execute(statement);
        // Created after the rows exist; roads that need a parent get this form as their owner.
        form = std::make_unique<MainForm>();
    }

    void logInWithGroup(qint32 group)
    {
        // Indexed by group - 1, so group must be 1 to 4; any other value reads past the arrays.
        static const char* const logins[] = {"guest", "teacher", "secretary", "head"};
        static const char* const passwords[] = {"g1", "t2", "s3", "h4"};
        UpgradedDatabase::LogIn({logins[group - 1], passwords[group - 1], {group}});
    }

    // Every row of every table, to tell whether anything was written.
    static std::vector<std::string> everything()
    {
        // Table names are pushed alongside their rows, so an added or dropped table also counts as
        // a write.
        std::vector<std::string> rows;
        for (const std::string& table :
             QueryRows(QStringLiteral("select name from sqlite_master where type='table' order by name"))) {
            rows.push_back(table);
            for (const std::string& row : QueryRows(QStringLiteral("select * from [%1]").arg(QString::fromStdString(table))))
                rows.push_back(row);
        }
        return rows;
    }

    // Logs in with the group and runs the road as a window's handler runs its work.
    Outcome run(const Road& road, qint32 group)
    {
        // Arguments are built as an administrator because builders such as storedClass run
        // commands that demand a group of their own, which the tested group might lack.
        logInWithGroup(SecurityManager::Administrators);
        const Variant argument = road.argument(form.get());
        logInWithGroup(group);
        const std::vector<std::string> before = everything();
        // Counts are taken first so that only boxes, dialogs, pages and windows from this run are
        // reported.
        const qsizetype dialogsBefore = dialogs.shown().size();
        const qsizetype pagesBefore = boxes.openedPages().size();
        const std::size_t boxesBefore = boxes.shown().size();
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        ErrorManager::instance().HandleErrorsOf([&] {
            // The blank student card is a window, not a registered command, so it goes to the form
            // launcher with the argument and an empty second value.
            if (QLatin1String(road.name) == QLatin1String("FormStudent"))
                FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), argument, Variant());
            else
                ActionManager::instance().Execute(QLatin1String(road.name), argument);
        });
        Outcome outcome;
        outcome.boxes = boxesShownSince(boxesBefore);
        outcome.dialogs = dialogs.shown().mid(dialogsBefore);
        outcome.pages = boxes.openedPages().mid(pagesBefore);
        // Windows the road opened are noted and closed, so that the next road starts without them.
        outcome.windows = closeWindowsOpenedSince(windowsBefore, true);
        // Compared after the windows close, so anything written while they were open is included.
        outcome.written = everything() != before;
        // Read after the run, either from the argument the command filled or from the command's
        // own state.
        outcome.read = road.read ? road.read(argument) : 0;
        return outcome;
    }

    std::unique_ptr<MainForm> form;
    // The reports save their workbooks here before opening them.
    QTemporaryDir workbooks;
    // Reports get the temporary directory as their temp folder for as long as the fixture lives;
    // the seam is destroyed before the directory because members are destroyed in reverse order.
    ScopedSeam<QString()> temporaryFolder{TempFolder::seam(), [this] { return workbooks.path(); }};
};

Variant owner(QWidget* window)
{
    // Wraps the window so a road can open its dialog or window over it.
    return Variant::FromObject(window);
}

std::shared_ptr<Student> storedStudent()
{
    std::vector<std::shared_ptr<Student>> students;
    ModuleActionHelper::LoadStudentsWithDetails(students,
                                                QStringLiteral("select Students.* from Students where id = 1"));
    // at(0) throws if the student is gone, which is why Delete Student is the last road.
    return students.at(0);
}

std::shared_ptr<Class> storedClass()
{
    auto request = std::make_shared<SelectClassesData>();
    request->flt = ClassViewerData::AllClasses;
    // Runs the loading command itself, so it needs a login allowed group 2; run() supplies an
    // administrator.
    ActionManager::instance().Execute(QStringLiteral("Fill Classes DB"), Variant::FromObject(request));
    return request->col.at(0);
}

std::shared_ptr<Teacher> storedTeacher()
{
    TeacherList persons;
    ModuleActionHelper::LoadTeachers(0, persons);
    return persons.at(0);
}

template <class Command>
Command& command(const char* name)
{
    // Looks the command up by name and casts it to its concrete type so a road can set state on it
    // before running; absent or of another type, it throws logic_error naming it.
    auto* found = dynamic_cast<Command*>(ActionManager::instance().action(QLatin1String(name)));
    if (!found)
        throw std::logic_error(std::string("no command ") + name);
    return *found;
}

// Every registered command, and the window launcher's blank student card. The deleting roads come
// last, so that the roads before them find their records.
const std::vector<Road>& Roads()
{
    // Built once on first call; each run calls the stored lambdas afresh.
    static const std::vector<Road> roads = {
        {"New Student", 3, Window, "FormStudent", owner, nullptr},
        {"FormStudent", 3, Window, "FormStudent", owner, nullptr},
        {"New Student DB", 3, Written, "",
         [](QWidget*) {
             auto student = std::make_shared<Student>();
             student->setFirstName(QStringLiteral("Ben"));
             student->setSurname(QStringLiteral("Ng"));
             return Variant::FromObject(student);
         },
         nullptr},
        {"Old Student DB", 3, Written, "",
         [](QWidget*) {
             const std::shared_ptr<Student> student = storedStudent();
             // Appending to the street makes every granted run change the row, even after earlier
             // runs.
             student->setStreet(student->Street() + QStringLiteral("x"));
             return Variant::FromObject(student);
         },
         nullptr},
        {"Edit Student", 3, Dialog, "FormStudent",
         [](QWidget* window) {
             // This command takes its student through a setter, so the argument is only the owner
             // window.
             command<ActionEditStudent>("Edit Student").setStudent(Variant::FromObject(storedStudent()));
             return owner(window);
         },
         nullptr},
        {"Show Students", 3, Window, "FormStudentList", owner, nullptr},
        {"Save Picture", 3, Written, "",
         [](QWidget*) {
             command<ActionSavePictureDB>("Save Picture").setStudent(storedStudent());
             auto holder = std::make_shared<PictureHolder>();
             // The current time in milliseconds as text gives each run picture bytes unlike those
             // already stored.
             holder->picture = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
             return Variant::FromObject(holder);
         },
         nullptr},
        {"Load Picture", 3, Read, "",
         [](QWidget*) {
             // The holder starts empty; reading succeeds only if the command fills picture, which
             // the read function counts as 1 or 0.
             command<ActionLoadPictureDB>("Load Picture").setStudentID(1);
             return Variant::FromObject(std::make_shared<PictureHolder>());
         },
         [](const Variant& holder) {
             return static_cast<qsizetype>(holder.object<std::shared_ptr<PictureHolder>>()->picture.has_value());
         }},
        {"Get Student's classes", 3, Read, "",
         [](QWidget*) {
             // The stored list is cleared before each run so the count reflects only that run; a
             // refused run must leave it at zero.
             command<ActionGetStudentClassesDB>("Get Student's classes").setClasses({});
             return Variant::FromObject(storedStudent());
         },
         [](const Variant&) {
             return static_cast<qsizetype>(command<ActionGetStudentClassesDB>("Get Student's classes").Classes().size());
         }},
        {"New Class", 3, Dialog, "FormNewClass", owner, nullptr},
        {"New Class DB", 3, Written, "",
         [](QWidget*) {
             auto record = std::make_shared<Class>();
             record->setLevel(QStringLiteral("Morning A1"));
             record->setDateStart(45000);
             record->setDateEnd(45100);
             return Variant::FromObject(record);
         },
         nullptr},
        {"Edit Class", 3, Dialog, "FormNewClass", [](QWidget*) { return Variant::FromObject(storedClass()); }, nullptr},
        {"Old Class DB", 3, Written, "",
         [](QWidget*) {
             const std::shared_ptr<Class> record = storedClass();
             record->setDays(QStringLiteral("Tue-Thu"));
             return Variant::FromObject(record);
         },
         nullptr},
        {"Select Class", 2, Dialog, "FormClassList",
         [](QWidget* window) {
             auto request = std::make_shared<ClassViewerData>();
             request->Filter = ClassViewerData::AllClasses;
             request->Mode = ClassViewerData::Chooser;
             request->parent = window;
             return Variant::FromObject(request);
         },
         nullptr},
        {"Fill Classes DB", 2, Read, "",
         [](QWidget*) {
             auto request = std::make_shared<SelectClassesData>();
             request->flt = ClassViewerData::AllClasses;
             return Variant::FromObject(request);
         },
         [](const Variant& request) {
             return static_cast<qsizetype>(request.object<std::shared_ptr<SelectClassesData>>()->col.size());
         }},
        {"Show class's students", 2, Dialog, "FormClassJournal",
         [](QWidget* window) { return Variant(std::vector<Variant>{Variant::FromObject(storedClass()), owner(window)}); },
         nullptr},
        {"ActonAddNewClassLevel", 3, Written, "",
         [](QWidget*) {
             auto levels = std::make_shared<std::vector<ClassLevel>>(
                 std::vector<ClassLevel>{{0, QStringLiteral("Beginners")}, {1, QStringLiteral("Advanced")}});
             return Variant::FromObject(levels);
         },
         nullptr},
        {"ActionPrintAttendanceAll", 3, Workbook, "",
         [](QWidget*) {
             auto matrix = std::make_shared<Matrix>();
             // A one-by-one matrix goes with the stored class as the report's second argument.
             matrix->Initialize(1, 1);
             return Variant(std::vector<Variant>{Variant::FromObject(storedClass()), Variant::FromObject(matrix)});
         },
         nullptr},
        {"New Teacher", 3, Dialog, "FormTeacher", owner, nullptr},
        {"New Teacher DB", 3, Written, "",
         [](QWidget*) {
             auto person = std::make_shared<Teacher>();
             person->setFirstName(QStringLiteral("Kim"));
             person->setSurname(QStringLiteral("Park"));
             return Variant::FromObject(person);
         },
         nullptr},
        {"Old Teacher DB", 3, Written, "",
         [](QWidget*) {
             const std::shared_ptr<Teacher> person = storedTeacher();
             // Appending a digit to the home phone changes the teacher's row on every run.
             person->setPhoneHome(person->PhoneHome() + QStringLiteral("1"));
             return Variant::FromObject(person);
         },
         nullptr},
        {"Fill Teacher List", 3, Read, "",
         [](QWidget*) {
             const std::map<QString, Variant> request = {
                 {QStringLiteral("collection"), Variant::FromObject(std::make_shared<std::vector<Variant>>())},
                 {QStringLiteral("tflag"), Variant(0)}};
             return Variant::FromObject(request);
         },
         [](const Variant& request) {
             // The count comes from the vector the command was given under "collection"; a refused
             // run must leave it empty.
             const Variant collection = request.object<std::map<QString, Variant>>().at(QStringLiteral("collection"));
             return static_cast<qsizetype>(collection.object<std::shared_ptr<std::vector<Variant>>>()->size());
         }},
        {"Report Score", 3, Workbook, "", owner, nullptr},
        {"Report Exam", 3, Dialog, "FormClassList", owner, nullptr},
        {"ActionReportTempTutors", 3, Workbook, "", owner, nullptr},
        {"ActionReportCanceledSessions", 3, Workbook, "", owner, nullptr},
        {"ActionReportStudentsInfo", 3, Workbook, "", [](QWidget*) { return Variant(); }, nullptr},
        {"ActionSlassTeacherReport", 3, Workbook, "", owner, nullptr},
        {"ActionTeachersSchedule", 3, Dialog, "FormSelectMonth", owner, nullptr},
        {"ActionClassMonthCalendar", 3, Dialog, "FormSelectMonth", owner, nullptr},
        {"ActionUiLanguage", 3, Dialog, "FormSelectUiLanguage", owner, nullptr},
        {"ActionPrepareSearchSql", 1, Dialog, "FormSearch",
         [](QWidget* window) {
             return Variant(std::vector<Variant>{Variant::FromObject(std::make_shared<SearchData>()), owner(window)});
         },
         nullptr},
        {"ActionPrintTranscript", 1, Nothing, "", [](QWidget*) { return Variant::FromObject(storedStudent()); }, nullptr},
        {"Delete Class", 3, Written, "", [](QWidget*) { return Variant::FromObject(storedClass()); }, nullptr},
        {"Delete Student", 3, Written, "", [](QWidget*) { return Variant::FromObject(storedStudent()); }, nullptr},
    };
    return roads;
}

TEST_F(AccessRightsTest, EveryRoadIsRefusedToTheGroupBelowItsOwnAndRunsForItsGroup)
{
    QStringList covered;
    for (const Road& road : Roads())
        covered << QLatin1String(road.name);
    // Fails for any registered command without a row, so a new command cannot skip this check.
    for (const CommandEntry& entry : CommandRegistration::Ordered())
        EXPECT_TRUE(covered.contains(QLatin1String(entry.name))) << entry.name << " has no row in the table";

    for (const Road& road : Roads()) {
        SCOPED_TRACE(road.name);
        // Roads asking no more than guests have no lower group to refuse, so only their granted
        // run is checked.
        if (road.group > SecurityManager::Guests) {
            const Outcome refused = run(road, road.group - 1);
            EXPECT_EQ(refused.boxes, QStringList{"Error: Access denied"});
            EXPECT_TRUE(refused.dialogs.isEmpty()) << qPrintable(refused.dialogs.join(" "));
            EXPECT_TRUE(refused.windows.isEmpty()) << qPrintable(refused.windows.join(" "));
            EXPECT_TRUE(refused.pages.isEmpty());
            EXPECT_FALSE(refused.written);
            EXPECT_EQ(refused.read, 0);
        }
        // Queues an empty handler for the one dialog a granted Dialog road is expected to open.
        if (road.effect == Dialog)
            dialogs.queue([](QDialog*) {});
        const Outcome granted = run(road, road.group);
        EXPECT_TRUE(granted.boxes.isEmpty()) << qPrintable(granted.boxes.join(" | "));
        // Dialog and window roads must open exactly their named target and nothing else; every
        // other road must open none.
        EXPECT_EQ(granted.dialogs, road.effect == Dialog ? QStringList{road.target} : QStringList{});
        EXPECT_EQ(granted.windows, road.effect == Window ? QStringList{road.target} : QStringList{});
        EXPECT_EQ(granted.written, road.effect == Written);
        EXPECT_EQ(granted.read > 0, road.effect == Read);
        // ASSERT stops the road here when the page count is wrong, so the index on the next line
        // is valid.
        ASSERT_EQ(granted.pages.size(), road.effect == Workbook ? 1 : 0);
        if (road.effect == Workbook)
            EXPECT_TRUE(granted.pages[0].endsWith(".xlsx")) << qPrintable(granted.pages[0]);
    }
}

}
