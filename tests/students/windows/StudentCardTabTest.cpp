/*
 * Keyboard tests of the student card: the Tab walk through a new card, Shift+Tab around the
 * multi-line note, a birthday typed part by part under several languages and locales, and where
 * typing lands after the card is switched to another student. Each test opens the card through the
 * fixture's launcher and makes it the active window, because keyboard focus and key delivery
 * follow the active window as they do for a user. The tests then check the focused widget, the
 * texts in the boxes and the rows stored in the database. MessageBoxRecorder collects every
 * prompt, so a test can assert that none appeared.
 */
#include "DayNumber.h"
#include "FormStudent.h"
#include "KeyStrokes.h"
#include "MessageBoxRecorder.h"
#include "Settings.h"
#include "Student.h"
#include "StudentCardFixture.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace {

class StudentCardTabTest : public StudentCardFixture {
protected:
    // A new card, made the active window as the window manager makes it for the user, with a
    // student's names and a note typed.
    FormStudent* openTypedCard()
    {
        // A default Student has no id, so the card shows a new, unsaved student.
        FormStudent* card = openCard(std::make_shared<Student>());
        QApplication::setActiveWindow(card);
        // Key clicks only move focus inside the active window, so the card must be active before
        // anything is typed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(card));
        type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
        type(box(card, "ctrlGeneral", "txtSurname"), "Berg");
        note = card->findChild<QPlainTextEdit*>("txtNote");
        // MouseFocusReason gives the note focus as a click would, not as Tab would.
        note->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(note, "Walks home");
        return card;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    // The name of the field holding the focus: a digits box's inner box goes by the digits box's.
    static QString nameOf(const QWidget* widget)
    {
        // Climbs the parents up to the first named widget, so an unnamed inner line edit reports
        // the name of the field that contains it.
        for (; widget; widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty())
                return widget->objectName();
        }
        // The focus can be nowhere at all, and the failure messages still need a text to print.
        return QStringLiteral("(nothing)");
    }

    // Set by openTypedCard and checked by the tests after the card is open.
    QPlainTextEdit* note = nullptr;
    MessageBoxRecorder boxes;
};

}

TEST_F(StudentCardTabTest, TabWalksANewCardFromItsFirstFieldToSaveThroughTheNoteAndSaveStoresNoTab)
{
    FormStudent* card = openTypedCard();
    QWidget* first = box(card, "ctrlGeneral", "txtFirstName");
    QWidget* save = card->findChild<QWidget*>("btnSave");
    first->setFocus(Qt::TabFocusReason);

    QWidgetList walked{first};
    // The cap of 60 steps ends the walk if Tab cycles through the card without ever reaching Save.
    while (focused() != save && walked.size() < 60) {
        QWidget* from = focused();
        QTest::keyClick(from, Qt::Key_Tab);
        // Focus that does not move means the widget kept the Tab key, for example by inserting a
        // tab character.
        if (focused() == from) {
            ADD_FAILURE() << "Tab stays in " << qPrintable(nameOf(from));
            break;
        }
        walked << focused();
    }
    EXPECT_EQ(focused(), save) << "the walk ends in " << qPrintable(nameOf(focused()));
    EXPECT_TRUE(walked.contains(note));
    // None of the Tab presses may have left a literal tab character in any line box or text box.
    for (const QLineEdit* line : card->findChildren<QLineEdit*>())
        EXPECT_FALSE(line->text().contains('\t')) << qPrintable(nameOf(line));
    for (const QPlainTextEdit* lines : card->findChildren<QPlainTextEdit*>())
        EXPECT_FALSE(lines->toPlainText().contains('\t')) << qPrintable(nameOf(lines));

    // Space activates a focused push button, so this saves the card just as a click would.
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_FALSE(card->isVisible());
    // rows returns each row's columns joined by "|".
    EXPECT_EQ(rows("select firstname, surname, [note] from Students"), Lines{"Anna|Berg|Walks home"});
    // Saving a complete new card raises no question.
    EXPECT_TRUE(boxes.prompts().isEmpty());
}

TEST_F(StudentCardTabTest, ShiftTabFromTheFieldAfterTheNoteComesBackToTheNoteAndLeavesItWithTheNextShiftTab)
{
    FormStudent* card = openTypedCard();
    // A single Tab must leave the note, so the widget focused after it is the field that follows
    // the note.
    QTest::keyClick(note, Qt::Key_Tab);
    QWidget* afterNote = focused();
    ASSERT_NE(afterNote, note) << "Tab stays in the note";

    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier.
    QTest::keyClick(afterNote, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), note);
    QTest::keyClick(note, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(focused(), note);
    // Leaving the note backwards has to stay inside the card and must not pass the focus to
    // another window.
    EXPECT_TRUE(card->isAncestorOf(focused())) << "the focus stays on the card";
    // The Tab presses moved the focus and did not change the note's text.
    EXPECT_EQ(note->toPlainText(), "Walks home");
}

TEST_F(StudentCardTabTest, ABirthdayTypedPartByPartIsStoredAsThatDateAndTheLastTabLeavesForTheClasses)
{
    using KeyStrokes::Backspace;
    using KeyStrokes::ClickPart;
    using KeyStrokes::Tab;
    // The British short date is day/month/year.
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        const char* language;
        const char* file;
        QLocale locale;
        QStringList steps;
        // Unless a case overrides it, the expected date is 4 March 2010.
        QDate typed = {2010, 3, 4};
        // What the box shows before, when not the card's own date.
        QDate shown = {};
    } cases[] = {
        {"English", nullptr, QLocale::c(), {"4", Tab, "Mar", Tab, "2010", Tab}},
        {"English", nullptr, british, {"04/03/2010", Tab}},
        {"Arabic", "student.ara", QLocale::c(), {"4", Tab, "3", Tab, "2010", Tab}},
        {"Arabic", "student.ara", QLocale(QLocale::Arabic), {"٤", Tab, "٣", Tab, "٢٠١٠", Tab}},
        // As users met it: a day the month shown lacks, a typo mended, a click into a part, digits
        // of the Arabic script in a box of Latin ones.
        {"English", nullptr, british, {"31", Tab, "3", Tab, "2010", Tab}, {2010, 3, 31}, {2010, 2, 1}},
        {"English", nullptr, british, {"14", Tab, "4", Backspace, "3", Tab, "2010", Tab}, {2010, 3, 14}, {2010, 2, 1}},
        {"English", nullptr, british, {ClickPart(0), "20", Tab, Tab, "2011", Tab}, {2011, 2, 20}, {2010, 2, 14}},
        {"English", nullptr, british, {"٢٩/٢/٢٠١٢", Tab}, {2012, 2, 29}, {2010, 2, 1}},
        {"Arabic", "student.ara", QLocale(QLocale::Arabic), {"٣٠", Tab, "٤", Tab, "٢٠١٠", Tab}, {2010, 4, 30},
         {2010, 2, 1}},
    };
    // Each case sets the language and the default locale, opens a fresh card, types the steps into
    // the birthday and saves.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.locale.name().toStdString() + " " + c.steps.join('|').toStdString());
        Settings::instance().setLanguageUsed(c.language);
        // The translation file is copied into the test data folder only when it is not there yet,
        // because an earlier case may already have copied it.
        if (c.file && !QFile::exists(filePath(QStringLiteral("lang/") + c.file))) {
            const QString shipped = QStringLiteral(LANGUAGE_DIR "/") + c.file;
            ASSERT_TRUE(QFile::copy(shipped, filePath(QStringLiteral("lang/") + c.file)));
        }
        // The default locale is restored at the end of each case, so the next case starts from its
        // own locale.
        const ScopedDefaultLocale locale(c.locale);
        FormStudent* card = openTypedCard();
        auto* birthday = card->findChild<QDateEdit*>("txtDOB");
        // The birthday checkbox is ticked first; an unticked box is stored as no date at all.
        card->findChild<QCheckBox*>("chkDOB")->setChecked(true);
        // Setting the shown date first puts the box in a month that lacks the typed day, such as
        // February before 31 is typed, so the test shows that the box does not clamp the day.
        if (c.shown.isValid())
            birthday->setDate(c.shown);
        birthday->setFocus(Qt::TabFocusReason);
        // Press plays the steps in order: text is typed, Tab and Backspace are keys, and ClickPart
        // clicks into a part of the date.
        KeyStrokes::Press(c.steps);
        // The final Tab leaves the birthday and lands in the class list.
        EXPECT_EQ(nameOf(focused()), "lstClasses");
        EXPECT_EQ(birthday->date().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
        click(card, "btnSave");
        // The stored dob is the DayNumber of the typed date; ordering by id and taking the last
        // row picks the student saved in this case, since every earlier case saved one too.
        EXPECT_EQ(rows("select dob from Students order by id desc limit 1"),
                  Lines{std::to_string(static_cast<qint64>(DayNumber::FromDate(c.typed)))});
        // Deleting the card makes the next case open a new card, built under that case's language
        // and locale.
        delete card;
    }
}

TEST_F(StudentCardTabTest, ACardSwitchedToAnotherStudentShownOrClosedTakesWhatIsTypedAtOnceInPlaceOfFirstName)
{
    // Stores the student before the card opens, so the card shows a stored student with an id.
    const auto stored = [](const char* name) {
        auto student = std::make_shared<Student>();
        student->setFirstName(QLatin1String(name));
        student->setSurname(QStringLiteral("Stored"));
        student->InsertIntoDB(*student);
        return student;
    };
    // Where the user left the focus on the shown student's card before opening another.
    const auto onParentsTabs = [](FormStudent* card) {
        auto* tabs = card->findChild<QTabBar*>("tabPages");
        tabs->setFocus(Qt::TabFocusReason);
        // Two presses of the Right arrow on the focused tab bar move it to the third tab, with the
        // focus left on the tabs.
        QTest::keyClick(tabs, Qt::Key_Right);
        QTest::keyClick(tabs, Qt::Key_Right);
        EXPECT_EQ(tabs->currentIndex(), 2);
    };
    const auto inParentField = [](FormStudent* card) {
        // Opens the third tab directly and clicks into the father's name, so the focus sits inside
        // a parent field.
        card->findChild<QTabBar*>("tabPages")->setCurrentIndex(2);
        box(card, "ctrlFather", "txtName")->setFocus(Qt::MouseFocusReason);
    };
    const auto lowOnGeneralPage = [](FormStudent* card) {
        // Leaves the focus on a field low on the General page, away from the first name.
        box(card, "ctrlGeneral", "txtHowHear")->setFocus(Qt::MouseFocusReason);
    };
    // Whether the first card is hidden before the other student is opened, and whether Esc or the
    // Close button hides it.
    enum class Closed { No, WithEsc, WithClose };
    const struct {
        const char* name;
        const char* shown;
        std::function<void(FormStudent*)> leaveFocus;
        Closed closed;
        // None for New Student.
        const char* opened;
    } cases[] = {
        {"the Parents tabs, another student", "Ann", onParentsTabs, Closed::No, "Bob"},
        {"a Parents field, New Student", "Cid", inParentField, Closed::No, nullptr},
        {"low on the General page, another student", nullptr, lowOnGeneralPage, Closed::No, "Dan"},
        {"a Parents field, closed with Esc, another student", "Eve", inParentField, Closed::WithEsc, "Fay"},
        {"the Parents tabs, closed with Close, another student", "Gus", onParentsTabs, Closed::WithClose, "Hal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a shown name opens the card on a new student.
        FormStudent* card = openCard(c.shown ? stored(c.shown) : std::make_shared<Student>());
        QApplication::setActiveWindow(card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        c.leaveFocus(card);
        // The focus has to start away from the first name; otherwise the check at the end could
        // not show that the card moved it there.
        ASSERT_FALSE(box(card, "ctrlGeneral", "txtFirstName")->hasFocus());
        if (c.closed == Closed::WithEsc)
            QTest::keyClick(focused(), Qt::Key_Escape);
        else if (c.closed == Closed::WithClose)
            click(card, "btnCancel");
        // Esc and Close only hide the card, so the same window remains to be re-targeted.
        ASSERT_EQ(card->isHidden(), c.closed != Closed::No);
        // The other student is chosen in another window, the list, which is active then.
        QWidget list;
        list.show();
        QApplication::setActiveWindow(&list);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));

        // The launcher has to reuse the same card and not open a second one.
        ASSERT_EQ(openCard(c.opened ? stored(c.opened) : std::make_shared<Student>()), card);
        QApplication::setActiveWindow(card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        // The keys are sent to the window handle, so they reach whatever holds the focus, as real
        // typing does; the loop gives the three letters of "Zed" because QByteArray's size leaves
        // out the terminating null.
        for (const char letter : QByteArray("Zed"))
            QTest::keyClick(card->windowHandle(), letter);

        QLineEdit* firstName = box(card, "ctrlGeneral", "txtFirstName");
        EXPECT_TRUE(firstName->hasFocus()) << qPrintable(nameOf(focused()));
        // The typed letters replace the name that was shown.
        EXPECT_EQ(firstName->text(), "Zed") << "what is typed replaces the shown name";
        // The card also switches to the General page, where the first name lives.
        EXPECT_TRUE(card->findChild<QWidget*>("ctrlGeneral")->isVisible());
        delete card;
    }
}
