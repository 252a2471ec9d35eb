/*
 * Tests the dialog for a new or existing class: its defaults, what it stores, the day and title
 * choosers, print, the language file, Enter and Escape, and dates and times typed part by part in
 * English and Arabic locales. Each test queues a script with dialogs.queue, and each script runs
 * on the next dialog shown. A script for a nested picker is therefore queued inside the outer
 * script before the click that opens the picker. After the dialog closes, the test compares the
 * Classes rows read with rows(). The fixture seeds three class levels, two live teachers and one
 * deleted teacher.
 */
#include "ActionEditClass.h"
#include "ActionManager.h"
#include "AnotherWindow.h"
#include "ClassWindowsFixture.h"
#include "DayNumber.h"
#include "KeyStrokes.h"
#include "SelectClassesData.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "WorkbookFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

class ClassDialogTest : public ClassWindowsFixture {
protected:
    ClassDialogTest()
    {
        // The dialog lists these titles from the highest level down: Gamma, Beta, Alpha.
        execute("insert into ClassLevels ([level], [name]) values (0, 'Alpha'), (1, 'Beta'), (2, 'Gamma')");
        registerTeachers({{7, "Ann", "Lee"}, {9, "Bo", "Kim"}});
        // Teachers 7 and 9 are listed. Teacher 5 is deleted, so it is left out of the list and
        // serves as the teacher no longer listed.
        execute("insert into Teachers (id, firstname, surname) values (7, 'Ann', 'Lee'), (9, 'Bo', 'Kim')");
        execute("insert into Teachers (id, firstname, surname, deleted) values (5, 'Cy', 'Old', 1)");
    }

    // Finds a child by object name. A missing control is recorded as a failure naming it, and the
    // test goes on with the pointer as found.
    template <class Control>
    static Control* control(QDialog* dialog, const char* name)
    {
        auto* found = dialog->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QStringList items(const QComboBox* box)
    {
        QStringList texts;
        for (int index = 0; index < box->count(); ++index)
            texts << box->itemText(index);
        return texts;
    }

    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // findText gives -1 for a text not in the list, and setCurrentIndex(-1) clears the selection.
    static void choose(QDialog* dialog, const char* box, const QString& text)
    {
        auto* combo = control<QComboBox>(dialog, box);
        combo->setCurrentIndex(combo->findText(text));
    }

    static void click(QDialog* dialog, const char* button)
    {
        QTest::mouseClick(control<QAbstractButton>(dialog, button), Qt::LeftButton);
    }

    // Runs the Edit Class action with owner as its parent form and the record as its argument.
    void edit(const std::shared_ptr<Class>& record)
    {
        auto* command = dynamic_cast<ActionEditClass*>(ActionManager::instance().action("Edit Class"));
        command->setParentForm(&owner);
        command->Execute(Variant::FromObject(record));
    }

    // The dialog opens with owner as its parent, which the first test checks.
    void newClass() { ActionManager::instance().Execute("New Class", Variant::FromObject<QWidget*>(&owner)); }

    // Opens a new class in a language and a locale, as the active window the user types into, for
    // the script to drive.
    void newClassIn(const char* language, const char* file, const QLocale& locale,
                    const std::function<void(QDialog*)>& script)
    {
        // The language file is removed before it is chosen again for this dialog.
        QFile::remove(filePath(QStringLiteral("lang/") + file));
        useLanguageFile(file, language);
        // The locale stays the default until newClassIn returns, after newClass has run the whole
        // dialog.
        const ScopedDefaultLocale scoped(locale);
        // The script is queued before newClass opens the dialog. The dialog is shown and made
        // active first, so that the key strokes the script sends reach it.
        dialogs.queue([&](QDialog* dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            script(dialog);
        });
        newClass();
    }

    static const char* const StoredColumns;

    QWidget owner;
};

// Expected rows list these columns in this order, for example "Beta||S-5|start|end|9|Mon-Thu":
// level, college code, school code, start and end day numbers, teacher id and days.
const char* const ClassDialogTest::StoredColumns =
    "select level, codecollege, codeschool, [start], [end], idteacher, days from Classes";

}

TEST_F(ClassDialogTest, ANewClassStartsTodayAndStoresWhatTheUserEntered)
{
    useLanguageFile("class.eng", "English");
    dialogs.queue([&](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), "FormNewClass");
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(dialog->windowTitle(), "New Class");
        // A new class defaults to today through tomorrow, from 18:00 to 21:00, with no title or
        // teacher chosen.
        EXPECT_EQ(control<QDateEdit>(dialog, "txtStart")->date(), Today);
        EXPECT_EQ(control<QDateEdit>(dialog, "txtEnd")->date(), Today.addDays(1));
        EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpStartTime")->time(), QTime(18, 0));
        EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpEndTime")->time(), QTime(21, 0));
        EXPECT_EQ(items(control<QComboBox>(dialog, "cmbNames")), (QStringList{"Gamma", "Beta", "Alpha"}));
        EXPECT_EQ(control<QComboBox>(dialog, "cmbNames")->currentIndex(), -1);
        EXPECT_EQ(items(control<QComboBox>(dialog, "txtTeacher")), (QStringList{"Ann Lee", "Bo Kim"}));
        EXPECT_EQ(control<QComboBox>(dialog, "txtTeacher")->currentIndex(), -1);
        EXPECT_EQ(control<QLineEdit>(dialog, "txtSchoolCode")->text(), "");
        EXPECT_EQ(control<QLineEdit>(dialog, "txtDays")->text(), "");

        choose(dialog, "cmbNames", "Beta");
        DialogScripts::Type(dialog, "txtSchoolCode", "S-5");
        choose(dialog, "txtTeacher", "Bo Kim");
        // The picker script is queued before btnDays opens the picker. Ticking the boxes in the
        // order 3 then 0 still gives "Mon-Thu", so the result follows the weekdays and not the
        // click order.
        dialogs.queue([](QDialog* picker) {
            EXPECT_EQ(picker->objectName(), "FormDays");
            QTest::mouseClick(picker->findChild<QAbstractButton*>("cnkDays3"), Qt::LeftButton);
            QTest::mouseClick(picker->findChild<QAbstractButton*>("cnkDays0"), Qt::LeftButton);
            DialogScripts::Click(picker, "btnOK");
        });
        click(dialog, "btnDays");
        EXPECT_EQ(control<QLineEdit>(dialog, "txtDays")->text(), "Mon-Thu");
        control<QDateTimeEdit>(dialog, "dtpStartTime")->setTime(QTime(9, 30));
        control<QDateTimeEdit>(dialog, "dtpEndTime")->setTime(QTime(11, 15));
        click(dialog, "btnSave");
        EXPECT_FALSE(dialog->isVisible());
    });
    newClass();

    EXPECT_EQ(dialogs.shown(), (QStringList{"FormNewClass", "FormDays"}));
    // The college code stays empty, the dates are today and tomorrow as day numbers, and 9 is Bo
    // Kim's id.
    EXPECT_EQ(rows(StoredColumns), Lines{QStringLiteral("Beta||S-5|%1|%2|9|Mon-Thu")
                                              .arg(day(0))
                                              .arg(day(1))
                                              .toStdString()});
    // The class is read back by the highest id to check the typed times, which the compared
    // columns leave out.
    const auto stored = loaded(std::stoi(rows("select max(id) from Classes").front()));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(DayNumber::ToDateTime(stored->TimeStart()).time(), QTime(9, 30));
    EXPECT_EQ(DayNumber::ToDateTime(stored->TimeEnd()).time(), QTime(11, 15));
    EXPECT_EQ(stored->TeacherName(), "Bo Kim");
}

TEST_F(ClassDialogTest, ARefusedSaveIsReportedAndKeepsTheDialogOpenWithTheEntries)
{
    dialogs.queue([&](QDialog* dialog) {
        dialog->show();
        dialogs.queue([](QDialog* picker) { DialogScripts::Click(picker, "btnCancel"); });
        click(dialog, "btnDays");
        // The picker's cancel leaves the days box empty.
        EXPECT_EQ(control<QLineEdit>(dialog, "txtDays")->text(), "") << "a cancelled picker changes nothing";
        control<QDateEdit>(dialog, "txtEnd")->setDate(Today.addDays(3));
        // With no title, school code or college code, the save shows the prompt below and leaves
        // the dialog open.
        click(dialog, "btnSave");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(boxes.prompts(),
                  QStringList{"Error: Not enough information.\nEnter 'Level', 'School Code' and 'College Code'.\n"
                              "Send bug report now?"});
        // The school code alone is enough for the next save. The stored row keeps the empty title,
        // college code and days, with teacher 0 and the end date three days ahead.
        DialogScripts::Type(dialog, "txtSchoolCode", "S-1");
        click(dialog, "btnSave");
        EXPECT_FALSE(dialog->isVisible());
    });
    newClass();
    EXPECT_EQ(rows(StoredColumns),
              Lines{QStringLiteral("||S-1|%1|%2|0|").arg(day(0)).arg(day(3)).toStdString()});
}

TEST_F(ClassDialogTest, ATitleOrTeacherNoLongerListedIsKeptUnlessTheUserPicksAnother)
{
    // The class is stored with the title "Retired title", a start three days back and teacher 5,
    // who is deleted.
    const qint32 id = storeClass("Retired title", -3, 30, 5);
    const struct {
        const char* name;
        std::function<void(QDialog*)> change;
        std::string stored;
    } cases[] = {
        {"kept", [](QDialog*) {}, "Retired title|5"},
        {"others picked",
         [](QDialog* dialog) {
             choose(dialog, "cmbNames", "Alpha");
             choose(dialog, "txtTeacher", "Ann Lee");
         },
         "Alpha|7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row is reset on every pass because the second case stores other values.
        execute(QStringLiteral("update Classes set level = 'Retired title', idteacher = 5 where id = %1").arg(id));
        const auto record = loaded(id);
        dialogs.queue([&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Class Retired title");
            EXPECT_EQ(control<QComboBox>(dialog, "cmbNames")->currentText(), "Retired title");
            // A deleted teacher shows as "(no longer listed)". Saving without a new choice keeps
            // teacher id 5, as the first case expects.
            EXPECT_EQ(control<QComboBox>(dialog, "txtTeacher")->currentText(), "(no longer listed)");
            EXPECT_EQ(control<QLineEdit>(dialog, "txtSchoolCode")->text(), "S-Retired title");
            EXPECT_EQ(control<QLineEdit>(dialog, "txtDays")->text(), "Mon-Wed");
            EXPECT_EQ(control<QDateEdit>(dialog, "txtStart")->date(), Today.addDays(-3));
            c.change(dialog);
            click(dialog, "btnSave");
        });
        edit(record);
        EXPECT_EQ(rows(QStringLiteral("select level, idteacher from Classes where id = %1").arg(id)), Lines{c.stored});
    }
}

TEST_F(ClassDialogTest, CloseStoresNothingAndLeavesTheClassAsItWas)
{
    // The class starts as Beta with teacher 7. Cancel after changing the title and school code
    // must leave both the table and the loaded record as they were.
    const qint32 id = storeClass("Beta", -3, 30, 7);
    const auto record = loaded(id);
    const Lines before = rows(StoredColumns);
    dialogs.queue([](QDialog* dialog) {
        choose(dialog, "cmbNames", "Gamma");
        DialogScripts::Type(dialog, "txtSchoolCode", "changed");
        click(dialog, "btnCancel");
    });
    edit(record);
    EXPECT_EQ(rows(StoredColumns), before);
    EXPECT_EQ(record->level(), "Beta");
    EXPECT_EQ(record->SchoolCode(), "S-Beta");
    EXPECT_EQ(record->TeacherName(), "Ann Lee");
}

TEST_F(ClassDialogTest, TheTitleButtonRefillsTheTitlesAndSelectsTheChosenOne)
{
    const qint32 id = storeClass("Beta", -3, 30, 7);
    dialogs.queue([&](QDialog* dialog) {
        choose(dialog, "cmbNames", "Alpha");
        dialogs.queue([](QDialog* chooser) {
            EXPECT_EQ(chooser->objectName(), "FormSelectClassLevels");
            // The title is inserted while the chooser is open, and the "ref" action reloads the
            // list, so Delta can be selected.
            execute("insert into ClassLevels ([level], [name]) values (3, 'Delta')");
            chooser->findChild<QAction*>("ref")->trigger();
            auto* list = chooser->findChild<QListWidget*>("lstLevels");
            list->setCurrentItem(list->findItems("Delta", Qt::MatchExactly).first());
            DialogScripts::Click(chooser, "btnSelect");
        });
        click(dialog, "btnSelectLevel");
        // After Select, the dialog's box holds the new title too, at the top because its level is
        // the highest.
        EXPECT_EQ(items(control<QComboBox>(dialog, "cmbNames")), (QStringList{"Delta", "Gamma", "Beta", "Alpha"}));
        EXPECT_EQ(control<QComboBox>(dialog, "cmbNames")->currentText(), "Delta");

        dialogs.queue([](QDialog* chooser) { DialogScripts::Click(chooser, "btnCancel"); });
        // Cancelling the chooser puts the class's own title back, not the Alpha chosen in the box
        // before.
        click(dialog, "btnSelectLevel");
        EXPECT_EQ(control<QComboBox>(dialog, "cmbNames")->currentText(), "Beta") << "the class's own title again";
        click(dialog, "btnCancel");
    });
    edit(loaded(id));
}

// The user adds a title in the chooser to put it on the class: Select takes it, not the one first
// listed, and the list keeps its order.
TEST_F(ClassDialogTest, ATitleJustAddedInTheChooserIsTheOneSelectPutsOnTheClass)
{
    dialogs.queue([&](QDialog* dialog) {
        // In the chooser, the add action opens a name dialog. Enter there adds Zeta at the end of
        // the list and makes it current, and Select must take that item.
        dialogs.queue([&](QDialog* chooser) {
            chooser->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser));
            auto* list = control<QListWidget>(chooser, "lstLevels");
            const QStringList before = items(list);
            dialogs.queue([](QDialog* newName) {
                EXPECT_EQ(newName->objectName(), "FormNewLevel");
                newName->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(newName));
                auto* name = newName->findChild<QLineEdit*>("txtLevelName");
                name->setFocus();
                QTest::keyClicks(name, "Zeta");
                QTest::keyClick(name, Qt::Key_Return);
            });
            auto* toolbar = control<QToolBar>(chooser, "Toolbar1");
            QTest::mouseClick(toolbar->widgetForAction(control<QAction>(chooser, "add")), Qt::LeftButton);
            EXPECT_EQ(items(list), before + QStringList{"Zeta"});
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_EQ(list->currentItem()->text(), "Zeta");
            click(chooser, "btnSelect");
        });
        click(dialog, "btnSelectLevel");
        EXPECT_EQ(control<QComboBox>(dialog, "cmbNames")->currentText(), "Zeta");
        click(dialog, "btnCancel");
    });
    newClass();
    // Zeta is stored with no level, even though the class dialog is then cancelled.
    EXPECT_EQ(rows("select [name] from ClassLevels where [level] is null"), Lines{"Zeta"});
}

TEST_F(ClassDialogTest, PrintShowsWhatTheDialogHoldsStoredOrNot)
{
    WorkbookFolder folder;
    const qint32 id = storeClass("Beta", -3, 30, 7);
    const auto record = loaded(id);
    dialogs.queue([](QDialog* dialog) {
        DialogScripts::Type(dialog, "txtSchoolCode", "unsaved");
        // Print uses the dialog's unsaved school code: B2 is the school code, B6 the title and B7
        // the teacher, in the order PrintClassInfo writes.
        click(dialog, "btnPrint");
        click(dialog, "btnCancel");
    });
    edit(record);
    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    EXPECT_EQ(book.cell("B2")["value"], "unsaved");
    EXPECT_EQ(book.cell("B6")["value"], "Beta");
    EXPECT_EQ(book.cell("B7")["value"], "Ann Lee");
    // Printing copies the entries into the loaded class object but not into the table.
    EXPECT_EQ(record->SchoolCode(), "unsaved") << "the class keeps what was printed";
    EXPECT_EQ(rows(QStringLiteral("select codeschool from Classes where id = %1").arg(id)), Lines{"S-Beta"});
}

TEST_F(ClassDialogTest, TheLanguageFileGivesTheTextsAndItsDirection)
{
    const struct {
        const char* language;
        const char* file;
        QString caption;
        QString label;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"English", "class.eng", "New Class", "Class name", Qt::LeftToRight},
        {"Arabic", "class.ara", "صف جديد", "اسم الصف", Qt::RightToLeft},
        {"English", nullptr, "New Class", "Class name", Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QFile::remove(filePath("lang/class.eng"));
        if (c.file)
            useLanguageFile(c.file, c.language);
        else
            Settings::instance().setLanguageUsed(c.language);
        dialogs.queue([&](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), c.caption);
            EXPECT_EQ(control<QLabel>(dialog, "labName")->text(), c.label);
            EXPECT_EQ(dialog->layoutDirection(), c.direction);
            click(dialog, "btnCancel");
        });
    }
}

TEST_F(ClassDialogTest, EnterInTheBoxesMovesToTheNextBoxOrButtonInsteadOfSaving)
{
    dialogs.queue([](QDialog* dialog) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        const struct {
            const char* from;
            const char* to;
        } steps[] = {{"txtSchoolCode", "txtTeacher"}, {"txtTeacher", "txtDays"}, {"txtEnd", "btnSave"}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.from);
            QWidget* box = dialog->findChild<QWidget*>(step.from);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), step.to);
            EXPECT_TRUE(dialog->isVisible());
        }
        click(dialog, "btnCancel");
    });
    newClass();
    EXPECT_EQ(rows("select count(*) from Classes"), Lines{"0"});
}

TEST_F(ClassDialogTest, ADateTypedPartByPartIsThatDateAndTheBoxesAroundKeepTheirOwn)
{
    using KeyStrokes::Backspace;
    using KeyStrokes::ClickPart;
    using KeyStrokes::Tab;
    const QLocale British(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        const char* language;
        const char* file;
        QLocale locale;
        const char* box;
        QStringList steps;
        QDate typed;
        const char* next;
        // What the box shows before, when not the dialog's own date.
        QDate shown = {};
    } cases[] = {
        // As a user met it: the Tab after the whole day skipped the month and the year went into
        // the start time.
        {"English", "class.eng", QLocale::c(), "txtEnd", {"14", Tab, "Mar", Tab, "2027", Tab}, QDate(2027, 3, 14),
         "dtpStartTime"},
        {"English", "class.eng", QLocale::c(), "txtStart", {"1432024", Tab}, QDate(2024, 3, 14), "txtEnd"},
        {"Arabic", "class.ara", QLocale::c(), "txtEnd", {"14 March 2027", Tab}, QDate(2027, 3, 14), "dtpStartTime"},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic), "txtEnd", {"١٤", Tab, "٣", Tab, "٢٠٢٧", Tab},
         QDate(2027, 3, 14), "dtpStartTime"},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic), "txtStart", {"14/3/2024", Tab}, QDate(2024, 3, 14), "txtEnd"},
        // As users met it: a day the month shown lacks, a typo mended with Backspace, a click into
        // a part, digits of the Arabic script.
        {"English", "class.eng", British, "txtStart", {"31", Tab, "3", Tab, "2024", Tab}, QDate(2024, 3, 31), "txtEnd",
         QDate(2024, 2, 1)},
        {"English", "class.eng", British, "txtEnd", {"31", Tab, "5", Tab, "2027", Tab}, QDate(2027, 5, 31),
         "dtpStartTime", QDate(2027, 4, 1)},
        {"English", "class.eng", British, "txtEnd", {"29", Tab, "2", Tab, "2028", Tab}, QDate(2028, 2, 29),
         "dtpStartTime", QDate(2027, 2, 1)},
        {"English", "class.eng", British, "txtEnd", {"15", Backspace, "4", Tab, "3", Tab, "2027", Tab}, QDate(2027, 3, 14),
         "dtpStartTime", QDate(2027, 2, 1)},
        {"English", "class.eng", British, "txtEnd", {ClickPart(0), "20", Tab, Tab, "2028", Tab}, QDate(2028, 3, 20),
         "dtpStartTime", QDate(2027, 3, 14)},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic), "txtStart", {"٢٩/٢/٢٠٢٤", Tab}, QDate(2024, 2, 29), "txtEnd",
         QDate(2024, 2, 1)},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic), "txtEnd", {"٣١", Tab, "٤", Backspace, "٥", Tab, "٢٠٢٧", Tab},
         QDate(2027, 5, 31), "dtpStartTime", QDate(2027, 4, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.locale.name().toStdString() + " " + c.box);
        // Whichever date box is typed into, the other one is recorded and must keep its date.
        const bool typingStart = qstrcmp(c.box, "txtStart") == 0;
        QDate untouched;
        newClassIn(c.language, c.file, c.locale, [&](QDialog* dialog) {
            choose(dialog, "cmbNames", "Beta");
            // Some cases start from a month that lacks the typed day, for example 1 February
            // before typing 31 March, to check that the whole date typed is the one kept.
            if (c.shown.isValid())
                control<QDateEdit>(dialog, c.box)->setDate(c.shown);
            auto* other = control<QDateEdit>(dialog, typingStart ? "txtEnd" : "txtStart");
            untouched = other->date();
            // The tab focus reason starts the typing in the first part of the box, as moving in
            // with Tab would.
            control<QDateEdit>(dialog, c.box)->setFocus(Qt::TabFocusReason);
            KeyStrokes::Press(c.steps);
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(dialog, c.next));
            EXPECT_EQ(control<QDateEdit>(dialog, c.box)->date().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
            EXPECT_EQ(other->date(), untouched);
            // Typing a date must not spill into the times, which keep 18:00 and 21:00.
            EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpStartTime")->time().toString(Qt::ISODate), "18:00:00");
            EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpEndTime")->time().toString(Qt::ISODate), "21:00:00");
            click(dialog, "btnSave");
        });
        // The expected row pairs the typed date with the untouched one, for example start 14 March
        // 2024 with today's default end.
        const QDate start = typingStart ? c.typed : untouched;
        const QDate end = typingStart ? untouched : c.typed;
        const QString stored = QStringLiteral("%1|%2").arg(DayNumber::FromDate(start)).arg(DayNumber::FromDate(end));
        EXPECT_EQ(rows("select [start], [end] from Classes where id = (select max(id) from Classes)"),
                  Lines{stored.toStdString()});
    }
}

TEST_F(ClassDialogTest, ATimeTypedPartByPartIsThatTimeAndTheEndTimeKeepsItsOwn)
{
    using KeyStrokes::Tab;
    const struct {
        const char* language;
        const char* file;
        QLocale locale;
        QStringList steps;
    } cases[] = {
        {"English", "class.eng", QLocale::c(), {"19", Tab, "30", Tab, "00", Tab}},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic),
         {"7", Tab, "30", Tab, QLocale(QLocale::Arabic).pmText(), Tab}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        newClassIn(c.language, c.file, c.locale, [&](QDialog* dialog) {
            control<QDateTimeEdit>(dialog, "dtpStartTime")->setFocus(Qt::TabFocusReason);
            KeyStrokes::Press(c.steps);
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(dialog, "dtpEndTime"));
            EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpStartTime")->time().toString(Qt::ISODate), "19:30:00");
            EXPECT_EQ(control<QDateTimeEdit>(dialog, "dtpEndTime")->time().toString(Qt::ISODate), "21:00:00");
            click(dialog, "btnCancel");
        });
    }
}

// A date retyped in place is held until whole again; refused, it keeps the dialog from acting on
// a click of the level button, and Escape takes back only the date, so that the next Escape is
// the one that closes the dialog.
TEST_F(ClassDialogTest, ARetypedDateIsRefusedWholeAndEscapeTakesBackOnlyIt)
{
    using KeyStrokes::ClickPart;
    using KeyStrokes::Escape;
    using KeyStrokes::Tab;
    const struct {
        const char* language;
        const char* file;
        QLocale locale;
        QStringList first;
        QStringList retyped;
    } cases[] = {
        {"English", "class.eng", QLocale(QLocale::English, QLocale::UnitedKingdom), {"14", Tab, "3", Tab, "2027"},
         {ClickPart(0), "31", Tab, "4", Tab, "2027"}},
        {"Arabic", "class.ara", QLocale(QLocale::Arabic), {"١٤", Tab, "٣", Tab, "٢٠٢٧"},
         {ClickPart(0), "٣١", Tab, "٤", Tab, "٢٠٢٧"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        bool rejected = false;
        newClassIn(c.language, c.file, c.locale, [&](QDialog* dialog) {
            QObject::connect(dialog, &QDialog::rejected, [&] { rejected = true; });
            DialogScripts::Type(dialog, "txtSchoolCode", "S-7");
            auto* end = control<QDateEdit>(dialog, "txtEnd");
            end->setFocus(Qt::TabFocusReason);
            KeyStrokes::Press(c.first);
            ASSERT_EQ(end->date(), QDate(2027, 3, 14));
            const QString stored = end->text();
            KeyStrokes::Press(c.retyped);
            EXPECT_EQ(end->date(), QDate(2027, 3, 14)) << "no part retyped on the way was stored";
            // The count of dialogs shown before the click proves the level button opened no
            // chooser while the date is refused.
            const qsizetype opened = dialogs.shown().size();
            click(dialog, "btnSelectLevel");
            EXPECT_EQ(dialogs.shown().size(), opened) << "the level button did nothing";
            EXPECT_EQ(QApplication::focusWidget(), end);
            // The first Escape brings back only the date's stored text and keeps the school code
            // and the dialog. The second Escape rejects the dialog.
            KeyStrokes::Press({Escape});
            EXPECT_FALSE(rejected);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(end->text(), stored);
            EXPECT_EQ(end->date(), QDate(2027, 3, 14));
            EXPECT_EQ(control<QLineEdit>(dialog, "txtSchoolCode")->text(), "S-7");
            KeyStrokes::Press({Escape});
            EXPECT_TRUE(rejected) << "the next Escape closes the dialog";
        });
        EXPECT_EQ(rows("select count(*) from Classes"), Lines{"0"});
    }
}

// One digit typed into the start time's hour or the start date's day, where the system gives those
// parts two digits, then the user goes to another window and back: the dialog keeps what is
// typed, and leaving the box stores it.
TEST_F(ClassDialogTest, APartHalfTypedOutlivesAVisitToAnotherWindow)
{
    using KeyStrokes::ClickPart;
    using KeyStrokes::Tab;
    const struct {
        QLocale system;
        const char* box;
        QStringList leaving;
        const char* next;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "dtpStartTime", {Tab, Tab}, "dtpEndTime"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "dtpStartTime", {Tab, Tab}, "dtpEndTime"},
        {QLocale(QLocale::German, QLocale::Germany), "txtStart", {Tab, Tab, Tab}, "txtEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system.name().toStdString() + " " + c.box);
        newClassIn("English", "class.eng", c.system, [&](QDialog* dialog) {
            auto* box = control<QDateTimeEdit>(dialog, c.box);
            const QDateTime before = box->dateTime();
            box->setFocus(Qt::TabFocusReason);
            // Clicking the first part and typing one digit leaves a part half typed where the
            // locale gives it two digits.
            KeyStrokes::Press({ClickPart(0), "1"});
            const QString typed = box->text();
            // While the user is in another window the box keeps its text, and no value is stored
            // until the user leaves the box.
            VisitAnotherWindow(dialog, [&] { EXPECT_EQ(box->text(), typed); });
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), typed);
            EXPECT_EQ(box->dateTime(), before) << "nothing stored while the user was away";
            KeyStrokes::Press(c.leaving);
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(dialog, c.next));
            // The single digit becomes the hour with the minute kept, for example 1:00 from 18:00,
            // or the day of the month with the month and year kept.
            if (box->displayedSections() & QDateTimeEdit::HourSection)
                EXPECT_EQ(box->time(), QTime(1, before.time().minute()));
            else
                EXPECT_EQ(box->date(), QDate(before.date().year(), before.date().month(), 1));
            click(dialog, "btnCancel");
        });
    }
}
