/*
 * Drives Ann's card, her marks dialog and the student list, all in one process, through
 * interleaved steps, then checks what the database holds. The fixture stores marks for Ann and
 * selects her in the list. It also routes the file dialog to a small blue PNG it writes. Each step
 * is a member function found by pointer. Windows are looked up by object name among the top-level
 * widgets, so steps share no state beyond the list, the recorded boxes and the database. The
 * parameterised pairs and several table-driven tests run the steps in order, check that no
 * unexpected box appeared, and check the stored rows.
 */
#include "ActionEditStudent.h"
#include "ActionSavePictureDB.h"
#include "FileDialog.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "PictureHolder.h"
#include "StudentForms.h"
#include "StudentListLoading.h"
#include "StudentWindowCommands.h"
#include "StudentListFixture.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Ann's card, her marks dialog and the student list, all of one copy of the program, each changing
// Ann in its own way while the others are open.
class SameCopyWindows : public StudentListFixture {
public:
    // For the fixture's lifetime every file-dialog request is answered with the path of a freshly
    // written blue image, so `addPhoto` needs no real dialog.
    SameCopyWindows()
        : m_picked(FileDialog::seam(), [this](const FileDialog::Request&) { return photoPath(); })
    {
        StudentForms::Register();
        // A phone number the card accepts on saving.
        execute("update Students set phonehome='5000' where id=1");
        // Ann (id 1) gets 50 in the running class and 60 in the finished one. The pairs expect 50
        // unless the marks dialog stores 77.
        execute(QStringLiteral("insert into Exams (idstudent, idclass, score) values (1, %1, 50), (1, %2, 60)")
                    .arg(running)
                    .arg(finished));
        // Steps such as `openCard`, `enrol` and `unenrolFrom` act on the row selected in this
        // list.
        list = showStudents();
        select(list, "Ann");
    }
    // The card and marks dialog are top-level windows the fixture does not parent. Deleting them
    // stops a later lookup by name from finding them, and deleting a null pointer does nothing.
    ~SameCopyWindows() override
    {
        for (const char* name : {"FormStudent", "FormMarksCert"})
            delete window(name);
    }

    // Returns the first top-level widget with this object name, or nullptr when none is open.
    static QWidget* window(const char* name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String(name))
                return top;
        }
        return nullptr;
    }
    static QWidget* card() { return window("FormStudent"); }
    static QWidget* marks() { return window("FormMarksCert"); }
    static QLineEdit* cardBox(const char* name)
    {
        return card()->findChild<QWidget*>("ctrlGeneral")->findChild<QLineEdit*>(name);
    }
    static void click(QWidget* window, const char* button)
    {
        QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Selecting all and pressing Delete empties the box first, so the text replaces what it held
    // instead of being added to it.
    static void type(QLineEdit* box, const char* text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Each call overwrites the same 8×8 blue PNG. The card's photo and the bytes the last test
    // expects both come from this file.
    QString photoPath()
    {
        const QString path = filePath("ann.png");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path);
        return path;
    }
    // Encodes in memory as PNG, so the bytes can be written to the database directly or compared
    // in hex with what was stored.
    static QByteArray photo(Qt::GlobalColor colour)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        image.save(&bytes, "PNG");
        return bytes.data();
    }
    // The colour in the middle of the photo the card shows.
    static QColor cardPhotoColour()
    {
        const QPixmap shown = card()->findChild<QLabel*>("picStudent")->pixmap();
        // A label without a pixmap yields an invalid `QColor`, which fails any comparison with a
        // real colour.
        return shown.isNull() ? QColor() : shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    }
    void selectClassRow(const char* level)
    {
        QTreeView* pane = classes(list);
        // Every matching row is made current in turn, so with duplicates the last one wins.
        for (int row = 0; row < rowCount(pane); ++row) {
            if (text(pane, row, 0) == QLatin1String(level))
                setCurrentRow(pane, row);
        }
    }

    // The steps the windows take.
    void openCard() { list->findChild<QAction*>("edit")->trigger(); }
    void typeName() { type(cardBox("txtFirstName"), "Anne"); }
    void typeSurname() { type(cardBox("txtSurname"), "Lind"); }
    void saveCard() { click(card(), "btnSave"); }
    void addPhoto() { click(card(), "btnPicture"); }
    void removeFinishedOnCard()
    {
        auto* pane = card()->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
        // Removing a class asks two questions. Both Yes answers must be queued before the click,
        // because the boxes are modal.
        pane->setCurrentItem(pane->findItems("Finished", Qt::MatchExactly).value(0));
        boxes.queueAnswer(MessageBox::Answer::Yes);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        click(card(), "btnRemoveClass");
    }
    void openMarks()
    {
        selectClassRow("Running");
        // The double-click signal is emitted directly on the current index, which opens the marks
        // dialog for the Running class.
        emit classes(list)->doubleClicked(classes(list)->currentIndex());
    }
    void typeMark() { type(marks()->findChild<QLineEdit*>("txtMark1"), "77"); }
    void okMarks() { click(marks(), "btnOK"); }
    void enrol()
    {
        // The class chooser is modal, so its script is queued before the menu action: it picks
        // "Coming" and clicks Select.
        dialogs.queue([](QDialog* chooser) {
            QTreeView* choices = chooser->findChild<QTreeView*>("lstClasses");
            for (int row = 0; row < rowCount(choices); ++row) {
                if (text(choices, row, 0) == "Coming")
                    setCurrentRow(choices, row);
            }
            DialogScripts::Click(chooser, "btnSelect");
        });
        list->findChild<QAction*>("mnuEnrollIntoClass")->trigger();
    }
    void unenrolFinished() { unenrolFrom("Finished"); }
    void unenrolFrom(const char* level)
    {
        selectClassRow(level);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        list->findChild<QAction*>("mnuUnenrolFromClassList")->trigger();
    }
    void refreshList() { list->findChild<QAction*>("refresh")->trigger(); }
    // Save Picture, as another window of this copy runs it on its own copy of Ann.
    void savePicture(Qt::GlobalColor colour)
    {
        // The action comes from the shared registry and gets its own freshly reloaded Ann, like
        // another window would hold. It does not get the card's copy.
        auto* save = dynamic_cast<ActionSavePictureDB*>(ActionManager::instance().action("Save Picture"));
        ASSERT_TRUE(save);
        save->setStudent(StudentListLoading::Reload(1));
        auto holder = std::make_shared<PictureHolder>();
        holder->picture = photo(colour);
        save->Execute(Variant::FromObject(holder));
    }
    void savePictureGreen() { savePicture(Qt::green); }
    void savePictureRed() { savePicture(Qt::red); }
    // Raising rowversion along with the surname marks the row as changed. The cases near the end
    // expect the next save by a window holding the older version to be refused.
    void anotherCopySaves() { inAnotherCopy("update Students set rowversion=rowversion+1, surname='Other' where id=1"); }
    void cardShowsStoredMarks()
    {
        auto* pane = card()->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
        const QList<QTreeWidgetItem*> found = pane->findItems("Running", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Column 1 of the card's class page must read "77/0" for the Running class right after the
        // marks dialog stored 77.
        EXPECT_EQ(found.front()->text(1), "77/0") << "the card's class page shows the marks the dialog stored";
    }

    Lines liveClasses(std::initializer_list<qint32> ids) const
    {
        std::vector<qint32> sorted(ids);
        std::sort(sorted.begin(), sorted.end());
        Lines lines;
        for (qint32 id : sorted)
            lines.push_back(std::to_string(id));
        return lines;
    }

    // The boxes shown but the questions that unenrolling and removing a class ask.
    QStringList unaskedBoxes() const
    {
        // The negative lookahead keeps every prompt except those that start with the unenrol,
        // delete or remove-all-classes questions, or that are exactly "Are you sure?". Whatever
        // remains is a box no step asked for.
        return boxes.prompts().filter(QRegularExpression(R"(^(?!Do you want to (unenroll |delete |remove all classes)|Are you sure\?$))"));
    }

    FormStudentList* list = nullptr;
    MessageBoxRecorder boxes;

private:
    // The seam is restored when the fixture is destroyed.
    ScopedSeam<QString(const FileDialog::Request&)> m_picked;
};

using Step = void (SameCopyWindows::*)();

// Two windows of one copy change Ann in turn; both changes are stored and no box is shown.
struct WindowPair {
    const char* name;
    std::vector<Step> steps;
    // What Ann holds afterwards: her enrolments, her mark in the running class and a photo.
    std::vector<const char*> classes;
    int runningMark;
    bool photo;
};

// Lets googletest print a case by its name when a check fails.
std::ostream& operator<<(std::ostream& out, const WindowPair& pair) { return out << pair.name; }

class SameCopyWindowPairs : public SameCopyWindows, public ::testing::WithParamInterface<WindowPair> {};

// Classes are named by level and mapped to ids in the test. Every pair includes `typeName` and
// `saveCard`, so each expects the first name "Anne".
const WindowPair Pairs[] = {
    {"the marks dialog stores, then the card",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::openMarks, &SameCopyWindows::typeMark,
      &SameCopyWindows::okMarks, &SameCopyWindows::cardShowsStoredMarks, &SameCopyWindows::saveCard},
     {"running", "finished"}, 77, false},
    {"the card stores, then the marks dialog opened before it",
     {&SameCopyWindows::openCard, &SameCopyWindows::openMarks, &SameCopyWindows::typeMark, &SameCopyWindows::typeName,
      &SameCopyWindows::saveCard, &SameCopyWindows::okMarks},
     {"running", "finished"}, 77, false},
    {"the marks dialog opened after the card stored",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::saveCard, &SameCopyWindows::openMarks,
      &SameCopyWindows::typeMark, &SameCopyWindows::okMarks},
     {"running", "finished"}, 77, false},
    {"the list enrols, then the card stores",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::enrol, &SameCopyWindows::saveCard},
     {"running", "coming", "finished"}, 50, false},
    {"the card stores, then the list enrols and the card stores again",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::saveCard, &SameCopyWindows::enrol,
      &SameCopyWindows::openCard, &SameCopyWindows::typeSurname, &SameCopyWindows::saveCard},
     {"running", "coming", "finished"}, 50, false},
    {"the list unenrols, then the card stores",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::unenrolFinished,
      &SameCopyWindows::saveCard},
     {"running"}, 50, false},
    {"the card stores, then the list unenrols",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::saveCard,
      &SameCopyWindows::unenrolFinished},
     {"running"}, 50, false},
    {"the card removes a class while the list enrols another",
     {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::removeFinishedOnCard,
      &SameCopyWindows::enrol, &SameCopyWindows::saveCard},
     {"running", "coming"}, 50, false},
    {"a photo on the card, the marks dialog stores, then the card",
     {&SameCopyWindows::openCard, &SameCopyWindows::addPhoto, &SameCopyWindows::openMarks, &SameCopyWindows::typeMark,
      &SameCopyWindows::okMarks, &SameCopyWindows::typeName, &SameCopyWindows::saveCard},
     {"running", "finished"}, 77, true},
    {"the card stores a photo, then the marks dialog opened before it",
     {&SameCopyWindows::openCard, &SameCopyWindows::openMarks, &SameCopyWindows::typeMark, &SameCopyWindows::addPhoto,
      &SameCopyWindows::typeName, &SameCopyWindows::saveCard, &SameCopyWindows::okMarks},
     {"running", "finished"}, 77, true},
    {"a photo on the card, the list enrols, then the card",
     {&SameCopyWindows::openCard, &SameCopyWindows::addPhoto, &SameCopyWindows::typeName, &SameCopyWindows::enrol,
      &SameCopyWindows::saveCard},
     {"running", "coming", "finished"}, 50, true},
};

TEST_P(SameCopyWindowPairs, BothChangesAreStoredWithoutABox)
{
    const WindowPair& pair = GetParam();
    for (Step step : pair.steps) {
        (this->*step)();
        // Stops at the first fatal failure, since later steps would look for windows that never
        // opened.
        ASSERT_FALSE(HasFatalFailure());
    }

    EXPECT_EQ(unaskedBoxes(), QStringList());
    EXPECT_EQ(rows("select firstname from Students where id=1"), Lines{"Anne"});
    const std::map<std::string, qint32> ids = {{"running", running}, {"coming", coming}, {"finished", finished}};
    Lines expected;
    for (const char* level : pair.classes)
        expected.push_back(std::to_string(ids.at(level)));
    // Sorted as strings to match the query's text ordering; for example, ids 9 and 10 come out as
    // "10" then "9".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows("select idclass from StudentClass where idstudent=1 and [deleted]=false order by cast(idclass as text)"),
              expected);
    EXPECT_EQ(rows(QStringLiteral("select score from Exams where idstudent=1 and idclass=%1 and [deleted]=false").arg(running)),
              Lines{std::to_string(pair.runningMark)});
    // The query yields 1 or 0, depending on whether a picture is stored.
    EXPECT_EQ(rows("select picture is not null from Students where id=1"), Lines{pair.photo ? "1" : "0"});
}

// Cases are named pair0, pair1 and so on, because the descriptive names contain spaces, which
// googletest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(OneCopy, SameCopyWindowPairs, ::testing::ValuesIn(Pairs),
                         [](const ::testing::TestParamInfo<WindowPair>& info) { return "pair" + std::to_string(info.index); });

// A photo stored through Save Picture while the card is open on Ann, over the one the card showed,
// is what the card shows and what its save keeps, unless the user put another photo on the card.
TEST_F(SameCopyWindows, TheCardsSaveWritesItsPhotoOnlyWhenTheUserChangedItThere)
{
    // The bytes of the blue image the card picks. The third case expects exactly these bytes to be
    // stored.
    QFile file(photoPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray cardPhoto = file.readAll();
    const struct {
        const char* name;
        std::vector<Step> steps;
        QByteArray stored;
        QColor shown;
    } cases[] = {
        {"Save Picture, then the card saves its typing",
         {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::savePictureGreen,
          &SameCopyWindows::typeSurname},
         photo(Qt::green), QColor(Qt::green)},
        {"Save Picture twice while the card is open",
         {&SameCopyWindows::openCard, &SameCopyWindows::savePictureGreen, &SameCopyWindows::typeName,
          &SameCopyWindows::savePictureRed},
         photo(Qt::red), QColor(Qt::red)},
        {"a photo put on the card, then Save Picture",
         {&SameCopyWindows::openCard, &SameCopyWindows::addPhoto, &SameCopyWindows::savePictureGreen,
          &SameCopyWindows::typeName},
         cardPhoto, QColor(Qt::blue)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets Ann's names, puts back a yellow photo with rowversion 0, and refreshes
        // the list so the card opens on the reset row.
        execute(QStringLiteral("update Students set firstname='Ann', surname='Lee', picture=x'%1', rowversion=0 where id=1")
                    .arg(QString::fromLatin1(photo(Qt::yellow).toHex())));
        refreshList();
        select(list, "Ann");
        for (Step step : c.steps) {
            (this->*step)();
            ASSERT_FALSE(HasFatalFailure());
        }
        // Before the card saves, it shows green or red from Save Picture, or blue where the user
        // put a photo on it.
        EXPECT_EQ(cardPhotoColour(), c.shown);

        saveCard();

        EXPECT_EQ(unaskedBoxes(), QStringList());
        EXPECT_EQ(rows("select firstname from Students where id=1"), Lines{"Anne"});
        // SQLite's `hex()` returns upper-case digits, so the expected bytes are upper-cased to
        // match.
        EXPECT_EQ(rows("select hex(picture) from Students where id=1"), Lines{c.stored.toHex().toUpper().toStdString()});
    }
}

// The card follows a save of Ann's own boxes made in a second card: the boxes the user changed keep
// what was typed, the others show the stored values, and the card's save stores both.
TEST_F(SameCopyWindows, AfterFollowingAStoredVersionOnlyTheBoxesTheUserChangedArePutBack)
{
    // Registers the Edit Student command for this test only, before the action below is used to
    // open a second card.
    RegisterCommands({{StudentWindowCommands::EditStudent, MakeNamedCommand<ActionEditStudent>}});
    openCard();
    typeName();
    type(cardBox("txtNationality"), "Irish");
    // The second card opens modally, so its script is queued first: it changes the surname, town
    // and nationality, then saves.
    dialogs.queue([](QDialog* second) {
        QWidget* page = second->findChild<QWidget*>("ctrlGeneral");
        type(page->findChild<QLineEdit*>("txtSurname"), "Lind");
        type(page->findChild<QLineEdit*>("txtTown"), "Cork");
        type(page->findChild<QLineEdit*>("txtNationality"), "Danish");
        click(second, "btnSave");
    });
    auto* edit = dynamic_cast<ActionEditStudent*>(ActionManager::instance().action("Edit Student"));
    ASSERT_TRUE(edit);
    edit->setStudent(Variant::FromObject(StudentListLoading::Reload(1)));
    edit->Execute(Variant::FromObject<QWidget*>(list));
    ASSERT_EQ(dialogs.shown().count("FormStudent"), 1);
    // The second card's save really reached the database before the first card is checked.
    ASSERT_EQ(rows("select surname, town, nationality from Students where id=1"), (Lines{"Lind|Cork|Danish"}));

    // The boxes the first card's user typed (first name, nationality) keep the typed text. Surname
    // and town take the second card's stored values.
    const std::pair<const char*, const char*> shown[] = {
        {"txtFirstName", "Anne"}, {"txtSurname", "Lind"}, {"txtTown", "Cork"}, {"txtNationality", "Irish"}};
    for (const auto& [name, text] : shown)
        EXPECT_EQ(cardBox(name)->text(), text) << name;

    saveCard();

    EXPECT_EQ(unaskedBoxes(), QStringList());
    EXPECT_EQ(rows("select firstname, surname, town, nationality from Students where id=1"),
              (Lines{"Anne|Lind|Cork|Irish"}));
}

// Another copy's save between the windows' steps is still refused, even where this copy stored the
// student meanwhile: a window follows only the saves of its own copy.
struct AnotherCopyBetween {
    const char* name;
    std::vector<Step> steps;
    // The save that must be refused.
    Step refused;
};

TEST_F(SameCopyWindows, AnotherCopysChangeIsStillRefusedAfterThisCopysOwnSaves)
{
    const AnotherCopyBetween cases[] = {
        {"the list enrols, another copy saves, the card saves",
         {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::enrol,
          &SameCopyWindows::anotherCopySaves},
         &SameCopyWindows::saveCard},
        {"another copy saves, the refreshed list enrols, the card saves",
         {&SameCopyWindows::openCard, &SameCopyWindows::typeName, &SameCopyWindows::anotherCopySaves,
          &SameCopyWindows::refreshList, &SameCopyWindows::enrol},
         &SameCopyWindows::saveCard},
        {"another copy saves, the refreshed list's card saves, the marks dialog opened before",
         {&SameCopyWindows::openMarks, &SameCopyWindows::typeMark, &SameCopyWindows::anotherCopySaves,
          &SameCopyWindows::refreshList, &SameCopyWindows::openCard, &SameCopyWindows::typeName,
          &SameCopyWindows::saveCard},
         &SameCopyWindows::okMarks},
    };
    for (const AnotherCopyBetween& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets names, rowversion, marks and the Coming enrolment, so it starts from
        // the same stored row.
        execute("update Students set firstname='Ann', surname='Lee', rowversion=0 where id=1");
        execute("update Exams set score=50 where idstudent=1");
        execute(QStringLiteral("delete from StudentClass where idstudent=1 and idclass=%1").arg(coming));
        refreshList();
        select(list, "Ann");
        const std::size_t before = boxes.shown().size();
        for (Step step : c.steps)
            (this->*step)();
        // No box may appear during the steps; if one does, the joined prompts show which.
        ASSERT_EQ(boxes.shown().size(), before) << boxes.prompts().join("\n---\n").toStdString();
        // The database as it was before the refused save; it must be unchanged afterwards.
        const Lines stored = snapshot();

        (this->*c.refused)();

        ASSERT_EQ(boxes.shown().size(), before + 1) << boxes.prompts().join("\n---\n").toStdString();
        EXPECT_TRUE(boxes.prompts().back().contains("was changed in another copy of the program"))
            << boxes.prompts().back().toStdString();
        EXPECT_EQ(snapshot(), stored);
        // Windows left open are hidden before the next case starts.
        for (QWidget* open : {card(), marks()}) {
            if (open)
                open->hide();
        }
    }
}

TEST_F(SameCopyWindows, TheCountsFollowEnrolmentsMadeFromTheListInEveryOpenList)
{
    // A second list showing all students must show the same counts as the first after each change.
    FormStudentList* search = searchAll();
    const struct {
        const char* name;
        const char* student;
        std::function<void()> change;
        QStringList counts;
    } changes[] = {
        {"Bob enrolled", "Bob", [this] { enrol(); }, {"4 Students", "3 Enrolled", "0 Not Enrolled", "1 Old Enrolled"}},
        {"Bob unenrolled from all classes", "Bob",
         [this] {
             boxes.queueAnswer(MessageBox::Answer::Yes);
             boxes.queueAnswer(MessageBox::Answer::Yes);
             // Unenrolling from all classes asks two questions, both answered Yes beforehand.
             list->findChild<QAction*>("mnuUnenrollFromClass")->trigger();
         },
         {"4 Students", "2 Enrolled", "1 Not Enrolled", "1 Old Enrolled"}},
        {"Ann unenrolled from her running class", "Ann", [this] { unenrolFrom("Running"); },
         {"4 Students", "1 Enrolled", "1 Not Enrolled", "2 Old Enrolled"}},
    };
    for (const auto& step : changes) {
        SCOPED_TRACE(step.name);
        select(list, step.student);
        step.change();
        EXPECT_EQ(panels(list), step.counts);
        EXPECT_EQ(panels(search), step.counts);
        // The list must keep the changed student selected after it reloads its counts.
        EXPECT_EQ(selectedName(list), step.student) << "the list keeps its row under the counts";
    }
    EXPECT_EQ(unaskedBoxes(), QStringList());
}

}
