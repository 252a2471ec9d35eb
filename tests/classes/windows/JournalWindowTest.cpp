/*
 * Tests the class journal window FormClassJournal and its grid ClassJornal, opened on a class of
 * the fixture with one student, Ann. Tests act through mouse and key events at cell centres taken
 * from CellRect. They check the grid's data source, its Dirty flag, the message boxes shown and
 * the Attendance rows stored. Row 0 holds the headers and students follow, while the class days
 * start at column Day1. Another copy of the program is imitated by saving through a separate
 * ClassJournalData, or by statements run on the database through AnotherCopy.
 */
#include "ActionManager.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "ClassJornal.h"
#include "ClassJournalData.h"
#include "ClassWindowsFixture.h"
#include "Connection.h"
#include "FormClassJournal.h"
#include "Matrix.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "PhoneCtrl.h"
#include "ProgramIcons.h"
#include "WorkbookFolder.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Monday 1 March to Wednesday 3 March 2010: two class days on Mon-Wed-Fri.
const QDate First(2010, 3, 1);
const QDate Last(2010, 3, 3);

class JournalWindowTest : public ClassWindowsFixture {
protected:
    // Every test starts from English 1 on Mon-Wed-Fri, 1 to 3 March 2010, with Ann enrolled; some
    // replace record with a larger class.
    JournalWindowTest()
    {
        record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
        ann = enrol(record, "Ann", "Lee");
    }

    std::unique_ptr<FormClassJournal> open()
    {
        // A new window each time, so one test can hold two journals on the same class.
        auto window = std::make_unique<FormClassJournal>();
        window->setClass(record);
        // Waiting for exposure makes CellRect give positions as drawn, which the mouse helpers
        // click on.
        window->resize(1000, 400); // every column in view
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // A table runs its English cases first: the Arabic language file is put in place once, for
    // the first Arabic case and those after it.
    void useArabicFor(bool arabicCase)
    {
        // The flag puts the file in place once; the cases before the first Arabic one run in
        // English.
        if (arabicCase && !inArabic) {
            useLanguageFile("journal.ara", "Arabic");
            inArabic = true;
        }
    }

    static QPoint centre(ClassJornal* grid, qint32 col, qint32 row) { return grid->CellRect(col, row).center(); }
    static void doubleClick(ClassJornal* grid, qint32 col, qint32 row)
    {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(grid, col, row));
    }
    static void rightClick(ClassJornal* grid, qint32 col, qint32 row)
    {
        // Only the release is sent, and the pop-up opens from it, as the tests below check.
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, centre(grid, col, row));
    }
    static QAction* item(ClassJornal* grid, const char* name) { return grid->PopupMenu()->findChild<QAction*>(name); }

    // Another copy of the program opens the journal, marks Ann absent on the column's day and saves.
    void markAbsentInAnotherCopy(qint32 col)
    {
        // Building its own data for the same class lets its save change the stored rows while the
        // window still holds what it loaded.
        ClassJournalData otherCopy;
        otherCopy.Build(record, QStringList());
        // Row 1 is Ann's.
        otherCopy.matrix()->setCellType(col, 1, GridCell::Absent);
        otherCopy.Save();
    }

    std::vector<std::string> stored() const
    {
        // Each row reads "date|idoption|desc". Present is stored as option 1 and Absent as 4, as
        // the expectations below show.
        return rows(QStringLiteral("select [date], idoption, [desc] from Attendance where idstudent=%1 order by [date]")
                        .arg(ann));
    }

    std::shared_ptr<Class> record;
    bool inArabic = false;
    qint32 ann = 0;
};

// Day1 is Monday 1 March and Day2 Wednesday 3 March, the last of the twelve columns.
constexpr qint32 Day1 = 10;
constexpr qint32 Day2 = 11;

// The cell frame shows its whole cell: inside the viewport, beside the name columns and under the
// header row, whichever side they are on.
::testing::AssertionResult FrameWholeInView(ClassJornal* grid)
{
    // The frame is the current cell, whose rectangle is checked against the viewport and the fixed
    // parts of the grid.
    const qint32 col = grid->CurrentCol();
    const qint32 row = grid->CurrentRow();
    const QRect cell = grid->CellRect(col, row);
    // The failure message gives the cell's position and size and the viewport's size.
    const auto where = [&](const char* what) {
        return ::testing::AssertionFailure() << "the frame on column " << col << ", row " << row << " lies " << what
                                             << ": (" << cell.x() << ", " << cell.y() << ") " << cell.width() << "x"
                                             << cell.height() << " in a viewport " << grid->viewport()->width() << "x"
                                             << grid->viewport()->height();
    };
    // An empty rectangle counts as out of view, as does one the viewport does not wholly hold.
    if (cell.isEmpty() || !grid->viewport()->rect().contains(cell))
        return where("out of view");
    // A day cell must not overlap any of columns 0 to 3 in its row, which the frame has to stay
    // beside.
    for (qint32 fixed = 0; fixed < 4 && col >= 4; ++fixed) {
        if (cell.intersects(grid->CellRect(fixed, row)))
            return where("under the name columns");
    }
    // A student cell must not overlap its column's header cell.
    if (row > 0 && cell.intersects(grid->CellRect(col, 0)))
        return where("under the header row");
    return ::testing::AssertionSuccess();
}

}

TEST_F(JournalWindowTest, DoubleClickEnterAndSpaceActOnEachKindOfCellAndSetDirty)
{
    auto window = open();
    ClassJornal* grid = window->Grid();
    const Matrix& matrix = *grid->DataSource();
    // Twelve columns: the fixed ones and the two class days, Wednesday 3 March included as the
    // last.
    ASSERT_EQ(matrix.ColCount(), 12) << "Monday 1 and Wednesday 3 March, the last day included";
    doubleClick(grid, 2, 1);
    doubleClick(grid, Day1, 0);
    // Double clicking a name cell or a header cell leaves the journal unchanged.
    EXPECT_FALSE(grid->Dirty()) << "a name or header cell does not change";
    QStringList shown;
    // Five double clicks step Present, Late, Sick, Absent, then back to unmarked.
    for (int step = 0; step < 5; ++step) {
        doubleClick(grid, Day1, 1);
        shown << matrix.CellValue(Day1, 1);
    }
    EXPECT_EQ(shown, QStringList({"P", "L", "S", "A", ""}));
    EXPECT_TRUE(grid->Dirty());

    // A second window on the same class, untouched, to check the keys on their own.
    auto fresh = open();
    ClassJornal* other = fresh->Grid();
    QTest::mouseMove(other->viewport(), centre(other, 2, 0));
    EXPECT_EQ(other->CurrentCol(), 2);
    // Space on the header cell leaves its text but sets Dirty.
    QTest::keyClick(other, Qt::Key_Space);
    EXPECT_EQ(other->DataSource()->CellValue(2, 0), "First Name");
    EXPECT_TRUE(other->Dirty()) << "Enter or Space on a header cell sets Dirty";
    QTest::mouseMove(other->viewport(), centre(other, Day2, 1));
    // A student's day cell has no tooltip.
    EXPECT_EQ(other->viewport()->toolTip(), "");
    // The frame is still on column 2, yet Return marks the cell under the pointer.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(other->DataSource()->CellType(Day2, 1), GridCell::Present) << "the key acts on the cell under the pointer";
    QTest::mouseMove(other->viewport(), centre(other, Day2, 0));
    const QDate wednesday(2010, 3, 3);
    // A day header's tooltip is the locale's weekday name followed by the date as " dd MMM yyyy".
    EXPECT_EQ(other->viewport()->toolTip(),
              QLocale().dayName(wednesday.dayOfWeek()) + QLocale().toString(wednesday, " dd MMM yyyy"));
}

TEST_F(JournalWindowTest, TheJournalOpensWithItsFirstClassDayInViewOnTheScreen)
{
    // The screen size is kept in statics the window reads, so it is saved here and restored at the
    // end.
    const qint32 screenWidth = ModuleStart::ScreenWidth;
    const qint32 screenHeight = ModuleStart::ScreenHeight;
    // A class of many days, and screens a school office has.
    record = storeJournalClass("English 2", "Mon-Tue-Wed-Thu-Fri", First, First.addDays(120));
    enrol(record, "Maximiliane", "Abdelrahmanova");
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        ModuleStart::ScreenWidth = screen.width();
        ModuleStart::ScreenHeight = screen.height();
        FormClassJournal window;
        window.setClass(record);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ClassJornal* grid = window.Grid();
        // The header row and the one student's row.
        ASSERT_EQ(grid->DataSource()->RowCount(), 2);
        for (const qint32 row : {0, 1})
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->CellRect(Day1, row))) << row;
        // The whole window, frame included, fits the screen.
        EXPECT_LE(window.frameGeometry().width(), screen.width());
        EXPECT_LE(window.frameGeometry().height(), screen.height());
    }
    // Later tests read the same statics, so the saved size is put back.
    ModuleStart::ScreenWidth = screenWidth;
    ModuleStart::ScreenHeight = screenHeight;
}

TEST_F(JournalWindowTest, ThePopUpTicksTheStateClearsItWhenChosenAgainAndAttachesADescription)
{
    auto window = open();
    ClassJornal* grid = window->Grid();
    Matrix& matrix = *grid->DataSource();
    for (const qint32 col : {2, 7, 0}) {
        // Column 2 is a name, column 7 takes a mark and (0, 0) is a header; none of them opens the
        // pop-up.
        rightClick(grid, col, col == 0 ? 0 : 1);
        EXPECT_FALSE(grid->PopupMenu()->isVisible()) << col;
    }
    // The state is set directly so that the menu's tick can be checked against it.
    matrix.setCellType(Day1, 1, GridCell::Late);
    rightClick(grid, Day1, 1);
    ASSERT_TRUE(grid->PopupMenu()->isVisible());
    EXPECT_TRUE(item(grid, "mnuLate")->isChecked());
    EXPECT_FALSE(item(grid, "mnuSick")->isChecked());
    // Choosing the ticked state again clears the cell and sets Dirty.
    item(grid, "mnuLate")->trigger();
    grid->PopupMenu()->hide();
    EXPECT_EQ(matrix.CellType(Day1, 1), GridCell::NotMarked);
    EXPECT_TRUE(grid->Dirty());
    rightClick(grid, Day1, 1);
    item(grid, "mnuSick")->trigger();
    grid->PopupMenu()->hide();
    EXPECT_EQ(matrix.CellType(Day1, 1), GridCell::Sick);

    // The handler answers the description dialog that the menu item opens.
    dialogs.queue([](QDialog* box) {
        EXPECT_EQ(box->windowTitle(), "Description");
        box->findChild<QPlainTextEdit*>("txtDesc")->setPlainText("doctor's note");
        DialogScripts::Click(box, "btnSelect");
    });
    rightClick(grid, Day2, 1);
    item(grid, "mnuDescription")->trigger();
    grid->PopupMenu()->hide();
    EXPECT_EQ(matrix.Description(Day2, 1), "doctor's note");
    // The description is kept beside the cell's state, which stays unmarked.
    EXPECT_EQ(matrix.CellValue(Day2, 1), "") << "a description does not change what the cell shows";
}

TEST_F(JournalWindowTest, AMarkIsTypedInTheDigitsBoxAndCommittedOnEnterOrScroll)
{
    auto window = open();
    ClassJornal* grid = window->Grid();
    Matrix& matrix = *grid->DataSource();
    PhoneCtrl* box = grid->ScoreBox();
    // Double clicking column 7 shows the score box and sets Dirty before anything is typed.
    doubleClick(grid, 7, 1);
    ASSERT_TRUE(box->isVisible());
    EXPECT_TRUE(grid->Dirty());
    QLineEdit* digits = box->findChild<QLineEdit*>();
    digits->selectAll();
    QTest::keyClicks(digits, "75x9");
    // "75x9" gives "759": the letter is dropped and only digits reach the box.
    EXPECT_EQ(box->text(), "759") << "digits only, at most three";
    QTest::keyClick(digits, Qt::Key_Backspace);
    // Backspace leaves "75", and Return commits it, hides the box and returns focus to the grid.
    QTest::keyClick(digits, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible()) << boxes.prompts().join("|").toStdString();
    EXPECT_EQ(matrix.CellValue(7, 1), "75");
    EXPECT_TRUE(grid->hasFocus());

    grid->setFocus();
    QTest::mouseMove(grid->viewport(), centre(grid, 8, 1));
    // Return opens the box on the cell under the pointer, column 8.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(box->isVisible());
    digits->selectAll();
    QTest::keyClicks(digits, "12");
    // The maximum is raised first so that setValue really moves the bar. The scroll then commits
    // "12" and hides the box.
    grid->horizontalScrollBar()->setMaximum(100);
    grid->horizontalScrollBar()->setValue(10);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(matrix.CellValue(8, 1), "12");
}

TEST_F(JournalWindowTest, AMarkTakesTheDigitsOfAnyScriptAndARefusedCharacterIsHeard)
{
    const struct {
        QString typed;
        Qt::Key finish;
        const char* stored;
        int beeps;
    } cases[] = {
        {"٧٥", Qt::Key_Return, "75", 0},
        {"2٣", Qt::Key_Return, "23", 0},
        {"۸۰", Qt::Key_Space, "80", 0},
        {"9x", Qt::Key_Return, "9", 1},
    };
    auto window = open();
    ClassJornal* grid = window->Grid();
    QLineEdit* digits = grid->ScoreBox()->findChild<QLineEdit*>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        doubleClick(grid, 7, 1);
        ASSERT_TRUE(grid->ScoreBox()->isVisible());
        digits->selectAll();
        const int before = boxes.beeps();
        for (const QChar character : c.typed)
            QTest::sendKeyEvent(QTest::Click, digits, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(digits, c.finish);
        EXPECT_FALSE(grid->ScoreBox()->isVisible());
        EXPECT_EQ(grid->DataSource()->CellValue(7, 1), c.stored);
        // Beeps accumulate across cases, so only the difference counts.
        EXPECT_EQ(boxes.beeps() - before, c.beeps);
    }
}

TEST_F(JournalWindowTest, ClosingAsksOnceAndYesSavesNoDropsCancelStays)
{
    // The close box reaches the window through the window system; Esc and a close from code too.
    const struct {
        const char* way;
        std::function<void(FormClassJournal*)> close;
    } ways[] = {
        {"close box", [](FormClassJournal* window) { window->windowHandle()->close(); }},
        {"Esc", [](FormClassJournal* window) { QTest::keyClick(window, Qt::Key_Escape); }},
        {"close", [](FormClassJournal* window) { window->close(); }},
    };
    const struct {
        MessageBox::Answer answer;
        bool closed;
        std::vector<std::string> stored;
    } answers[] = {
        {MessageBox::Answer::No, true, {}},
        {MessageBox::Answer::Cancel, false, {}},
        {MessageBox::Answer::Yes, true, {std::to_string(int(dayOf(First))) + "|1|"}},
    };
    // Each way is tried first on an unchanged journal, then with each answer to the save question.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        {
            auto window = open();
            const std::size_t before = boxes.shown().size();
            way.close(window.get());
            EXPECT_EQ(boxes.shown().size(), before) << "no change, no question";
            EXPECT_FALSE(window->isVisible());
        }
        for (const auto& c : answers) {
            SCOPED_TRACE(int(c.answer));
            // Emptying Attendance lets each answer start with nothing stored.
            execute("delete from Attendance");
            auto window = open();
            // One double click marks Ann Present on Day1.
            doubleClick(window->Grid(), Day1, 1);
            const std::size_t before = boxes.shown().size();
            boxes.queueAnswer(c.answer);
            way.close(window.get());
            ASSERT_EQ(boxes.shown().size(), before + 1);
            EXPECT_EQ(boxes.shown().back().prompt, "Do you want to save the changes to the journal?");
            EXPECT_EQ(boxes.shown().back().buttons, MessageBox::Buttons::YesNoCancel);
            EXPECT_EQ(window->isVisible(), !c.closed);
            // Yes stores "<Day1's date>|1|", Present with no description; No and Cancel store
            // nothing.
            EXPECT_EQ(stored(), c.stored);
            window->hide();
        }
    }
    // The last case answered Yes, so reopening shows Ann Present.
    auto reopened = open();
    EXPECT_EQ(reopened->Grid()->DataSource()->CellValue(Day1, 1), "P");
}

TEST_F(JournalWindowTest, AFailedSaveIsReportedAndTheWindowStaysOpenWithEveryChange)
{
    auto window = open();
    ClassJornal* grid = window->Grid();
    doubleClick(grid, Day1, 1);
    doubleClick(grid, Day2, 1);
    // The hook throws on each insert into Attendance, so the save fails after the question has
    // been answered.
    ModuleActionHelper::GetConnection().setStatementHook([](const QString& sql) {
        if (sql.startsWith("insert into Attendance"))
            throw AppError(AppError::UserMessage, "Database", "The disk is full");
    });
    boxes.queueAnswer(MessageBox::Answer::Yes);
    window->close();
    // Clearing the hook lets the next save through.
    ModuleActionHelper::GetConnection().setStatementHook({});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(boxes.prompts().join("|").contains("The disk is full"));
    // Neither change is stored: the save writes both or none.
    EXPECT_EQ(stored(), std::vector<std::string>{});
    EXPECT_EQ(grid->DataSource()->CellValue(Day1, 1), "P");
    EXPECT_EQ(grid->DataSource()->CellValue(Day2, 1), "P");

    boxes.queueAnswer(MessageBox::Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The second Yes stores both days and closes.
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(JournalWindowTest, ARefusedSaveMarksTheCellsAnotherCopyChangedAndTheNextSaveKeepsEveryOtherChange)
{
    auto window = open();
    ClassJornal* grid = window->Grid();
    doubleClick(grid, Day1, 1);
    doubleClick(grid, Day2, 1);
    // Another copy stores Absent on the same cell that the window changed to Present.
    markAbsentInAnotherCopy(Day1);

    boxes.queueAnswer(MessageBox::Answer::Yes);
    window->close();
    EXPECT_TRUE(window->isVisible());
    // The box says what the window kept, and that saving again is all it takes.
    EXPECT_TRUE(boxes.prompts().join("|").contains(
        "Another copy of the program changed cells of the journal of the class \"English 1\" after you opened it, so "
        "nothing was saved. The cells it changed are framed in orange and show what it stored; your other changes are "
        "kept. Check them and save again: close the journal and answer Yes when it asks whether to save the changes."))
        << boxes.prompts().join("|").toStdString();
    // The conflicting cell takes the stored state, while Day2 keeps the user's Present.
    EXPECT_EQ(grid->DataSource()->CellValue(Day1, 1), "A") << "the stored state";
    EXPECT_EQ(grid->DataSource()->CellValue(Day2, 1), "P") << "the user's change";
    // The changed cell is framed and says why; the user's own change is not.
    const QImage drawn = grid->viewport()->grab().toImage();
    // A pixel one in from the cell's left edge at its vertical centre, where the frame is drawn.
    const auto frame = [&](qint32 col) {
        const QRect cell = grid->CellRect(col, 1);
        return drawn.pixelColor(cell.left() + 1, cell.center().y());
    };
    // The framed cell is orange (255, 140, 0); the cell the user changed is not.
    EXPECT_EQ(frame(Day1), QColor(0xFF, 0x8C, 0x00));
    EXPECT_NE(frame(Day2), QColor(0xFF, 0x8C, 0x00));
    QTest::mouseMove(grid->viewport(), centre(grid, Day1, 1));
    EXPECT_TRUE(grid->viewport()->toolTip().contains("another copy")) << grid->viewport()->toolTip().toStdString();
    QTest::mouseMove(grid->viewport(), centre(grid, Day2, 1));
    EXPECT_EQ(grid->viewport()->toolTip(), "");

    boxes.queueAnswer(MessageBox::Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The next save keeps the other copy's Absent (4) on Day1 and stores the user's Present (1) on
    // Day2.
    EXPECT_EQ(stored(), (std::vector<std::string>{std::to_string(int(dayOf(First))) + "|4|",
                                                   std::to_string(int(dayOf(Last))) + "|1|"}));
}

TEST_F(JournalWindowTest, ASaveForAClassOrStudentAnotherCopyDeletedIsRefusedInTheJournalsWordsAndStoresNothingForIt)
{
    const QString classDeleted[] = {
        "The class \"English 1\" was deleted in another copy of the program after you opened its journal, so nothing "
        "was saved, and nothing can be stored for it any more. Your changes are still shown: to keep a copy of them, "
        "print the journal; then close it and answer No when it asks whether to save the changes.",
        QString::fromUtf8("حُذف الصف \"English 1\" في نسخة أخرى من البرنامج بعد أن فتحت سجله، فلم يُحفظ شيء، ولا "
                          "يمكن أن يُخزَّن له شيء بعد الآن. تغييراتك ما زالت معروضة: لتحتفظ بنسخة منها اطبع السجل، ثم "
                          "أغلقه وأجب بـ«لا» حين يسأل عن حفظ التغييرات.")};
    const QString bobDeleted[] = {
        "Students deleted, or taken out of the class \"English 1\", in another copy of the program after you opened "
        "the journal: \"Bob Moss\". Nothing was saved, and nothing can be stored for them any more: the cells of theirs "
        "that you changed are framed in orange and show again what they held when you opened the journal. Your other "
        "changes are kept; to save them, close the journal and answer Yes when it asks whether to save the changes.",
        QString::fromUtf8("طلاب حُذفوا، أو أُخرجوا من الصف \"English 1\"، في نسخة أخرى من البرنامج بعد أن فتحت "
                          "السجل: \"Bob Moss\". لم يُحفظ شيء، ولا يمكن أن يُخزَّن لهم شيء بعد الآن: خاناتهم التي "
                          "غيّرتها محاطة بإطار برتقالي وتعرض من جديد ما كانت عليه حين فتحت السجل. تغييراتك الأخرى "
                          "باقية؛ لحفظها أغلق السجل وأجب بـ«نعم» حين يسأل عن حفظ التغييرات.")};
    // The deletions as the other copy marks them, "%1" standing for the class and "%2" for Bob.
    const QStringList deleteClass = {"update Attendance set deleted=true where idclass=%1",
                                     "update StudentClass set deleted=true where idclass=%1",
                                     "update Exams set deleted=true where idclass=%1",
                                     "update Classes set deleted=true where id=%1"};
    // The same four tables are marked for Bob's id instead of the class's.
    const QStringList deleteBob = {"update Attendance set deleted=true where idstudent=%2",
                                   "update StudentClass set deleted=true where idstudent=%2",
                                   "update Exams set deleted=true where idstudent=%2",
                                   "update Students set deleted=true where id=%2"};
    const struct {
        const char* name;
        bool arabic;
        QStringList anotherCopy;
        QString words;
        // Bob's changed cell after the refusal, and whether it is framed; Ann's keeps "P".
        const char* bobShown;
        bool bobFramed;
        // What the next Yes does: stores Ann's change and closes, or is refused again.
        bool savedOnNextYes;
    } cases[] = {
        {"class deleted", false, deleteClass, classDeleted[0], "P", false, false},
        {"student deleted", false, deleteBob, bobDeleted[0], "", true, true},
        {"class deleted, in Arabic", true, deleteClass, classDeleted[1], "P", false, false},
        {"student deleted, in Arabic", true, deleteBob, bobDeleted[1], "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useArabicFor(c.arabic);
        // A new class and new students each case, so earlier deletions do not carry over.
        record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
        ann = enrol(record, "Ann", "Lee");
        const qint32 bob = enrol(record, "Bob", "Moss");
        auto window = open();
        ClassJornal* grid = window->Grid();
        doubleClick(grid, Day1, 1);
        // Ann on row 1 and Bob on row 2 are both marked Present on Day1.
        doubleClick(grid, Day1, 2);
        QStringList statements;
        for (const QString& statement : c.anotherCopy)
            statements << QString(statement).replace("%1", QString::number(record->id())).replace("%2", QString::number(bob));
        // The statements run on the database file as another copy would run them.
        AnotherCopy::Save(databasePath(), statements);
        const auto live = [&] {
            return rows(QStringLiteral("select s.firstname, a.idoption from Attendance a join Students s on "
                                       "s.id = a.idstudent where a.deleted = false and a.idclass = %1 order by s.firstname")
                            .arg(record->id()));
        };

        const std::size_t before = boxes.shown().size();
        boxes.queueAnswer(MessageBox::Answer::Yes);
        window->close();
        EXPECT_TRUE(window->isVisible());
        // The save question comes first, then the refusal.
        ASSERT_EQ(boxes.shown().size(), before + 2) << "the question and the refusal";
        EXPECT_TRUE(boxes.shown().back().prompt.contains(c.words)) << boxes.shown().back().prompt.toStdString();
        // No live Attendance row for the class, Ann's included.
        EXPECT_EQ(live(), Lines{}) << "nothing stored";
        const Matrix& matrix = *grid->DataSource();
        EXPECT_EQ(matrix.CellValue(Day1, 1), "P") << "Ann's change is kept";
        EXPECT_FALSE(matrix.ChangedElsewhere(Day1, 1));
        // With the class deleted, Bob's cell keeps Present unframed. With Bob deleted, it shows
        // again the empty state it had when opened, and is framed.
        EXPECT_EQ(matrix.CellValue(Day1, 2), c.bobShown);
        EXPECT_EQ(matrix.ChangedElsewhere(Day1, 2), c.bobFramed);
        const QRect bobsCell = grid->CellRect(Day1, 2);
        EXPECT_EQ(grid->viewport()->grab().toImage().pixelColor(bobsCell.left() + 1, bobsCell.center().y()) ==
                      QColor(0xFF, 0x8C, 0x00),
                  c.bobFramed);

        // The second Yes stores Ann's change when only Bob was deleted, and is refused again when
        // the class was.
        boxes.queueAnswer(MessageBox::Answer::Yes);
        window->close();
        EXPECT_EQ(window->isVisible(), !c.savedOnNextYes);
        EXPECT_EQ(live(), c.savedOnNextYes ? Lines{"Ann|1"} : Lines{});
        if (!c.savedOnNextYes) {
            EXPECT_TRUE(boxes.shown().back().prompt.contains(c.words)) << "refused again";
            // For a deleted class only No closes the journal.
            boxes.queueAnswer(MessageBox::Answer::No);
            window->close();
            EXPECT_FALSE(window->isVisible()) << "No closes the journal";
            EXPECT_EQ(live(), Lines{});
        }
    }
}

TEST_F(JournalWindowTest, TheJournalOpensWithBuiltInTextsOrTheLanguageFileAndRightToLeftInArabic)
{
    {
        auto window = open();
        EXPECT_EQ(window->windowTitle(), "Journal - English 1");
        EXPECT_EQ(window->Grid()->DataSource()->CellValue(4, 0), "Family Name");
        EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
    }
    // From here on the journal's texts come from the Arabic file.
    useLanguageFile("journal.ara", "Arabic");
    auto window = open();
    EXPECT_EQ(window->windowTitle(), "Journal - English 1") << "the class caption, not the file's title";
    EXPECT_EQ(window->Grid()->DataSource()->CellValue(4, 0), QString::fromUtf8("اسم العائلة"));
    EXPECT_EQ(window->layoutDirection(), Qt::RightToLeft);
    ClassJornal* grid = window->Grid();
    // Right to left, column 0 lies to the right of the class days.
    EXPECT_GT(grid->CellRect(0, 0).left(), grid->CellRect(Day1, 0).left()) << "the first column at the right";
    doubleClick(grid, Day1, 1);
    // Marking works as in English.
    EXPECT_EQ(grid->DataSource()->CellValue(Day1, 1), "P");
    EXPECT_EQ(grid->DataSource()->CellValue(Day2, 1), "");
    // A save over another copy's change of the same cell is refused in the file's words.
    markAbsentInAnotherCopy(Day1);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(boxes.prompts().join("|").contains(QString::fromUtf8(
        "غيّرت نسخة أخرى من البرنامج خانات في سجل الصف \"English 1\" بعد أن فتحته، فلم يُحفظ شيء.")))
        << boxes.prompts().join("|").toStdString();
}

TEST_F(JournalWindowTest, TheCommandOpensTheJournalModallyAndItsPrintButtonPrintsTheGridAsItIs)
{
    QWidget owner;
    WorkbookFolder folder;
    // The handler runs while the command's modal journal is open. It checks the owner, the two
    // rows and the class days, then prints.
    dialogs.queue([&](QDialog* journal) {
        EXPECT_EQ(journal->parentWidget(), &owner);
        auto* window = qobject_cast<FormClassJournal*>(journal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Grid()->DataSource()->RowCount(), 2);
        // Wednesday 3 March is a class day and Tuesday 2 March is not.
        EXPECT_TRUE(window->isClassDay(dayOf(Last)));
        EXPECT_FALSE(window->isClassDay(dayOf(QDate(2010, 3, 2))));
        window->show();
        QAction* print = window->findChild<QAction*>("print");
        ASSERT_NE(print, nullptr);
        EXPECT_EQ(print->icon().pixmap(24).toImage(),
                  ProgramIcons::Named("document-print").pixmap(24).toImage()) << "a print picture";
        // An unsaved change, to check that the printout shows the grid as it is.
        window->Grid()->DataSource()->setCellType(Day2, 1, GridCell::Late); // not saved
        QTest::mouseClick(window->findChild<QToolBar*>("tb")->widgetForAction(print), Qt::LeftButton);
        // After printing no override cursor is left on.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(window->isVisible()) << "printing leaves the journal open";
    });
    // The command takes the class and the owner widget in one list of variants.
    ActionManager::instance().Execute("Show class's students",
                                      Variant(std::vector<Variant>{Variant::FromObject(record),
                                                                   Variant::FromObject<QWidget*>(&owner)}));
    EXPECT_EQ(dialogs.shown(), QStringList{"FormClassJournal"});

    // The workbook folder records each workbook opened, and the print opened exactly one.
    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    // Headers are on sheet row 3 and Ann on row 4. Grid column 10 (Day1) lands in sheet column K,
    // unmarked as "--", and Day2 in L as "Late".
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "English 1 - Attendence report"}, {"C3", "First Name"}, {"C4", "Ann"}, {"E4", "Lee"},
        {"K4", "--"}, {"L4", "Late"},
    };
    for (const auto& [cell, text] : cells)
        EXPECT_EQ(book.cell(cell)["value"], text) << cell;
    // Neither the print nor the change before it stored anything.
    EXPECT_EQ(stored(), std::vector<std::string>{}) << "printing saves nothing";
}

TEST_F(JournalWindowTest, TheArrowsMoveTheCellFrameOnTheScreenTheWayTheyPointInEitherReadingDirection)
{
    // The way the frame moved on screen, from its centre's x before and after.
    enum Way { Leftwards, Rightwards, Stays };
    const struct {
        const char* name;
        Qt::Key key;
        qint32 from;
        qint32 to;
        Way onScreen;
    } cases[] = {
        {"Right", Qt::Key_Right, 3, 4, Rightwards},
        {"Left", Qt::Key_Left, 3, 2, Leftwards},
        {"Left at the first column", Qt::Key_Left, 0, 0, Stays},
        {"Right at the last column", Qt::Key_Right, Day2, Day2, Stays},
        {"Arabic: Right", Qt::Key_Right, 3, 2, Rightwards},
        {"Arabic: Left", Qt::Key_Left, 3, 4, Leftwards},
        {"Arabic: Left into the class days", Qt::Key_Left, Day1, Day2, Leftwards},
        {"Arabic: Right at the first column", Qt::Key_Right, 0, 0, Stays},
        {"Arabic: Left at the last column", Qt::Key_Left, Day2, Day2, Stays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useArabicFor(QByteArray(c.name).startsWith("Arabic"));
        auto window = open();
        ClassJornal* grid = window->Grid();
        // The grid is right to left exactly when the Arabic file is in use.
        ASSERT_EQ(grid->isRightToLeft(), inArabic);
        // A click puts the frame on the starting cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(grid, c.from, 1));
        ASSERT_EQ(grid->CurrentCol(), c.from);
        const int before = centre(grid, c.from, 1).x();
        QTest::keyClick(grid, c.key);
        // In Arabic, Right moves to a lower column and Left to a higher, since the columns run
        // from the right. Both ends stay put.
        EXPECT_EQ(grid->CurrentCol(), c.to);
        EXPECT_EQ(grid->CurrentRow(), 1) << "the row stays";
        const int after = centre(grid, grid->CurrentCol(), 1).x();
        EXPECT_EQ(after < before ? Leftwards : after > before ? Rightwards : Stays, c.onScreen);
        // Moving the frame leaves the journal unchanged.
        EXPECT_FALSE(grid->Dirty()) << "moving the frame changes nothing";
    }
}

TEST_F(JournalWindowTest, EveryKeyThatMovesTheCellFrameScrollsTheGridUntilItsCellIsWholeInView)
{
    // More class days than the window's columns and more students than its rows.
    record = storeJournalClass("English 3", "Mon-Wed-Fri", First, First.addDays(60));
    for (int student = 1; student <= 25; ++student)
        enrol(record, QStringLiteral("Pupil %1").arg(student), "Lee");
    struct Keys {
        Qt::Key key;
        // How many presses of the key, each checked on its own.
        int times = 1;
        // Held down: one press and its repeats, no release between them.
        bool held = false;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    enum From { FirstDay, LastDay };
    constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    const struct {
        const char* name;
        std::vector<Keys> keys;
        From from;
        // The expected column as an offset from the starting day: FirstDay plus 20 is column Day1
        // + 20, and LastDay minus 20 is twenty before the last.
        qint32 cols;
        qint32 row;
        // Home shows the row from its start: the first column after the name columns is in view.
        bool fromTheStart = false;
    } cases[] = {
        {"Right past the days in view", {{Qt::Key_Right, 20}}, FirstDay, 20, 1},
        {"Right held", {{Qt::Key_Right, 20, true}}, FirstDay, 20, 1},
        {"Tab", {{Qt::Key_Tab, 20}}, FirstDay, 20, 1},
        {"Right past the days in view, then Left back", {{Qt::Key_Right, 20}, {Qt::Key_Left, 20}}, FirstDay, 0, 1},
        {"End, then Shift+Tab", {{Qt::Key_End}, {Qt::Key_Backtab, 20, false, Qt::ShiftModifier}}, LastDay, -20, 1},
        {"End, then Left held", {{Qt::Key_End}, {Qt::Key_Left, 20, true}}, LastDay, -20, 1},
        {"End, then Home", {{Qt::Key_End}, {Qt::Key_Home}}, FirstDay, 0, 1, true},
        {"Home on the first day", {{Qt::Key_Home}}, FirstDay, 0, 1, true},
        {"Down held past the rows in view", {{Qt::Key_Down, 20, true}}, FirstDay, 0, 21},
        {"Down held, then Up back to the first student", {{Qt::Key_Down, 20, true}, {Qt::Key_Up, 20}}, FirstDay, 0, 1},
        {"Down held, then Up held", {{Qt::Key_Down, 20, true}, {Qt::Key_Up, 15, true}}, FirstDay, 0, 6},
        {"Down, End, then Ctrl+Home", {{Qt::Key_Down, 20}, {Qt::Key_End}, {Qt::Key_Home, 1, false, Ctrl}}, FirstDay, 0, 1,
         true},
        {"Ctrl+End, then Home", {{Qt::Key_End, 1, false, Ctrl}, {Qt::Key_Home}}, FirstDay, 0, 25, true},
        {"Arabic: Left past the days in view", {{Qt::Key_Left, 20}}, FirstDay, 20, 1},
        {"Arabic: Left held", {{Qt::Key_Left, 20, true}}, FirstDay, 20, 1},
        {"Arabic: Tab", {{Qt::Key_Tab, 20}}, FirstDay, 20, 1},
        {"Arabic: Left past the days in view, then Right back", {{Qt::Key_Left, 20}, {Qt::Key_Right, 20}}, FirstDay, 0, 1},
        {"Arabic: End, then Right held", {{Qt::Key_End}, {Qt::Key_Right, 20, true}}, LastDay, -20, 1},
        {"Arabic: End, then Home", {{Qt::Key_End}, {Qt::Key_Home}}, FirstDay, 0, 1, true},
        {"Arabic: Down held, then Up held", {{Qt::Key_Down, 20, true}, {Qt::Key_Up, 15, true}}, FirstDay, 0, 6},
        {"Arabic: Down, End, then Ctrl+Home", {{Qt::Key_Down, 20}, {Qt::Key_End}, {Qt::Key_Home, 1, false, Ctrl}},
         FirstDay, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useArabicFor(QByteArray(c.name).startsWith("Arabic"));
        auto window = open();
        ClassJornal* grid = window->Grid();
        const Matrix& matrix = *grid->DataSource();
        const qint32 lastDay = matrix.ColCount() - 1;
        // The last day must start out of view, or scrolling would not be tested.
        ASSERT_FALSE(grid->viewport()->rect().contains(grid->CellRect(lastDay, 1))) << "the last day is out of view";
        // Every case starts with the frame on Ann's Day1 cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(grid, Day1, 1));
        bool inView = true;
        for (const Keys& keys : c.keys) {
            // The loop stops at the first frame out of view rather than reporting every press
            // after it.
            for (int time = 0; time < keys.times && inView; ++time) {
                if (keys.held) {
                    // After the first press each event is marked auto-repeat, as a held key sends;
                    // the release follows the last.
                    QKeyEvent press(QEvent::KeyPress, keys.key, keys.modifiers, QString(), time > 0);
                    QApplication::sendEvent(grid, &press);
                } else {
                    QTest::keyClick(grid, keys.key, keys.modifiers);
                }
                const auto whole = FrameWholeInView(grid);
                EXPECT_TRUE(whole) << "after " << time + 1 << " presses of key " << keys.key;
                inView = whole;
            }
            if (keys.held)
                QTest::keyRelease(grid, keys.key, keys.modifiers);
        }
        // Down held 20 times ends on row 21, and 15 Ups then bring it to row 6. Ctrl+End reaches
        // row 25, the last student. Home returns to Day1.
        EXPECT_EQ(grid->CurrentCol(), (c.from == FirstDay ? Day1 : lastDay) + c.cols);
        EXPECT_EQ(grid->CurrentRow(), c.row);
        // After Home, column 4 is in view as well as the frame, so the row is scrolled to its
        // start.
        if (c.fromTheStart)
            EXPECT_TRUE(grid->viewport()->rect().contains(grid->CellRect(4, c.row))) << "the row shows from its start";
        // Space marks the day the frame shows, and no other.
        QTest::keyClick(grid, Qt::Key_Space);
        std::vector<std::pair<qint32, qint32>> marked;
        for (qint32 row = 1; row < matrix.RowCount(); ++row) {
            for (qint32 col = Day1; col <= lastDay; ++col) {
                if (matrix.CellType(col, row) == GridCell::Present)
                    marked.emplace_back(col, row);
            }
        }
        EXPECT_EQ(marked, (std::vector<std::pair<qint32, qint32>>{{grid->CurrentCol(), grid->CurrentRow()}}));
        EXPECT_TRUE(FrameWholeInView(grid));
    }
}
