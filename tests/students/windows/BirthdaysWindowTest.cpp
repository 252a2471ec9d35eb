/*
 * Tests the birthdays window against seven seeded students, with the clock pinned through a seam
 * to 0.4 of a day into 15 March 2023. Three students are named Bob O'Brien and share 15 March as
 * their birthday. Two of them share a date of birth and the third was born a year later, so the
 * list shows three rows for him while a result window groups by name and date of birth. The alarm
 * manager is destroyed before and after each test so no reminder state crosses tests. The
 * destructor deletes leftover windows through QPointer, because deleting one window may already
 * have deleted another.
 */
#include "AlarmManager.h"
#include "BirthdayWindows.h"
#include "Clock.h"
#include "DatePicker.h"
#include "DayNumber.h"
#include "FormAlarms.h"
#include "FormStudentList.h"
#include "FromToCtrl.h"
#include "MessageBoxRecorder.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "StudentDatabase.h"
#include "WithDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Turns a calendar date into the day number used in the dob column and returned by the clock.
double day(int year, int month, int dayOfMonth)
{
    return DayNumber::FromDate(QDate(year, month, dayOfMonth));
}

class BirthdaysWindowTest : public WithDialogs<StudentDatabase> {
protected:
    BirthdaysWindowTest()
    {
        AlarmManager::Destroy();
        // Doubled quotes escape the apostrophe in SQL. Students 5 and 6 sit on either side of the
        // year end, and student 7 has no date of birth.
        execute(QStringLiteral("insert into Students (id, firstname, surname, dob) values "
                               "(1, 'Bob', 'O''Brien', %1), (2, 'Zoë', 'Ørsted', %2), (3, 'Bob', 'O''Brien', %1), "
                               "(4, 'Bob', 'O''Brien', %3), (5, 'Eve', 'Yearend', %4), (6, 'Jan', 'First', %5), "
                               "(7, 'Nobody', 'Knows', NULL)")
                    .arg(day(1990, 3, 15))
                    .arg(day(2001, 3, 16))
                    .arg(day(1991, 3, 15))
                    .arg(day(2005, 12, 31))
                    .arg(day(2004, 1, 1)));
    }

    ~BirthdaysWindowTest() override
    {
        // Deleting one window may take others with it.
        std::vector<QPointer<QWidget>> opened;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<FormStudentList*>(window) || qobject_cast<FormAlarms*>(window))
                opened.emplace_back(window);
        }
        // A pointer whose window went with an earlier one reads as null, and deleting null does
        // nothing.
        for (const QPointer<QWidget>& window : opened)
            delete window.data();
        AlarmManager::Destroy();
    }

    static QTreeWidget* list(const QWidget* window) { return window->findChild<QTreeWidget*>("lstAlarms"); }

    // Each row as its type and description.
    static QStringList rows(const QWidget* window)
    {
        QStringList all;
        for (int row = 0; row < list(window)->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list(window)->topLevelItem(row);
            // Column 0 is the type and column 2 the description; column 1 holds the birth date.
            all << item->text(0) + ": " + item->text(2);
        }
        return all;
    }

    static QList<FormStudentList*> resultWindows()
    {
        QList<FormStudentList*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Only visible windows count, so an opened result is told apart from a hidden one.
            if (auto* result = qobject_cast<FormStudentList*>(window); result && result->isVisible())
                found << result;
        }
        return found;
    }

    // The rows of the result as the texts of their name columns.
    static QStringList namesIn(FormStudentList* result)
    {
        QStringList names;
        const QAbstractItemModel* students = result->findChild<QTreeView*>("lstStudents")->model();
        for (int row = 0; row < students->rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < students->columnCount(); ++column) {
                const QString text = students->index(row, column).data().toString();
                // Only the seeded name texts are kept, so other columns drop out; student 1's row
                // yields "Bob O'Brien".
                if (text == "Bob" || text == "O'Brien" || text == "Zoë" || text == "Ørsted")
                    texts << text;
            }
            names << texts.join(" ");
        }
        return names;
    }

    // Tests move the clock by changing now, which the seam returns on each read.
    double now = day(2023, 3, 15) + 0.4;
    ScopedSeam<double()> clock{Clock::seam(), [this] { return now; }};
    MessageBoxRecorder boxes;
};

}

TEST_F(BirthdaysWindowTest, TheWindowOpensOnTodayAndTomorrowAndSaysWhichDayEachBirthdayIs)
{
    FormAlarms window;
    EXPECT_EQ(window.windowTitle(), "Birthdays");
    auto* range = window.findChild<FromToCtrl*>("fromToFilter");
    EXPECT_EQ(range->DateFrom(), day(2023, 3, 15));
    EXPECT_EQ(range->DateTo(), day(2023, 3, 16));
    // Three rows for Bob O'Brien, one each for students 1, 3 and 4, and one for Zoë, whose
    // birthday falls on 16 March.
    EXPECT_EQ(rows(&window), (QStringList{"Birthday: Bob O'Brien has birthday today", "Birthday: Zoë Ørsted has birthday tomorrow",
                                          "Birthday: Bob O'Brien has birthday today",
                                          "Birthday: Bob O'Brien has birthday today"}));
    // The date column shows the birth date, formatted by the locale with the picker's display
    // format.
    EXPECT_EQ(list(&window)->topLevelItem(0)->text(1), QLocale().toString(QDate(1990, 3, 15), DatePicker::DisplayFormat()));
    EXPECT_EQ(list(&window)->headerItem()->text(2), "Desc");

    // Moving the start to 16 March drops today's birthdays, while 31 December brings in Eve with a
    // named day; 1 January stays outside the range.
    range->setDateFrom(day(2023, 3, 16));
    range->setDateTo(day(2023, 12, 31));
    window.FillAlarms();
    EXPECT_EQ(rows(&window), (QStringList{"Birthday: Zoë Ørsted has birthday tomorrow",
                                          "Birthday: Eve Yearend has birthday on 31 December"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BirthdaysWindowTest, OnNewYearsEveTheDefaultRangeTakesTodayAndTomorrowOverTheYearEnd)
{
    // Late on 31 December, tomorrow is 1 January 2024, so Jan First's birthday shows across the
    // year change.
    now = day(2023, 12, 31) + 0.9;
    FormAlarms window;
    EXPECT_EQ(rows(&window), (QStringList{"Birthday: Eve Yearend has birthday today",
                                          "Birthday: Jan First has birthday tomorrow"}));
}

TEST_F(BirthdaysWindowTest, ARowOpensAResultWindowOfEveryStudentWithThatNameAndDateOfBirth)
{
    FormAlarms window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* rowsList = list(&window);
    // With no current row, the show action must open nothing.
    rowsList->setCurrentItem(nullptr);
    window.findChild<QAction*>("show")->trigger();
    EXPECT_TRUE(resultWindows().isEmpty()) << "no row selected, nothing opens";

    const QTreeWidgetItem* obrien = rowsList->topLevelItem(0);
    const QPoint point = rowsList->visualItemRect(obrien).center();
    // A double-click reaches a widget as a click followed by the double-click itself.
    QTest::mouseClick(rowsList->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(rowsList->viewport(), Qt::LeftButton, {}, point);
    ASSERT_EQ(resultWindows().size(), 1);
    FormStudentList* result = resultWindows().first();
    EXPECT_EQ(result->windowTitle(), FormStudentList::SearchResultCaption);
    EXPECT_TRUE(result->SearchResult());
    EXPECT_EQ(namesIn(result), (QStringList{"Bob O'Brien", "Bob O'Brien"})) << "students 1 and 3, not 4";

    rowsList->setCurrentItem(rowsList->topLevelItem(1));
    window.findChild<QAction*>("show")->trigger();
    ASSERT_EQ(resultWindows().size(), 2) << "every opening is a new window";
    QList<FormStudentList*> second = resultWindows();
    second.removeAll(result);
    EXPECT_EQ(namesIn(second.first()), QStringList{"Zoë Ørsted"});
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(BirthdaysWindowTest, ActivatingTheWindowAcknowledgesTheReminder)
{
    std::vector<bool> shown;
    AlarmManager::instance().setShowHot([&shown](bool hot) { shown.push_back(hot); });
    // One minute on, a tick raises the reminder exactly once and starts the blinking.
    now += 60.0 / 86400;
    AlarmManager::instance().Tick();
    ASSERT_EQ(shown, std::vector<bool>{true});
    ASSERT_TRUE(AlarmManager::instance().Blinking());

    BirthdayWindows::Show(nullptr);
    FormAlarms* window = BirthdayWindows::OpenWindow();
    ASSERT_NE(window, nullptr);
    // Activating the window must clear the reminder, reported to the callback as false.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(shown.back(), false);
    EXPECT_FALSE(AlarmManager::instance().Blinking());

    BirthdayWindows::Show(nullptr);
    EXPECT_EQ(BirthdayWindows::OpenWindow(), window) << "one window, brought forward";
    // The width is unset before unloading; unloading takes effect once events are processed, after
    // which no window is open and its width has been written to the settings.
    ASSERT_EQ(Settings::instance().Placement(Settings::AlWidth), 0);
    BirthdayWindows::Unload();
    QApplication::processEvents();
    EXPECT_EQ(BirthdayWindows::OpenWindow(), nullptr);
    EXPECT_GE(Settings::instance().Placement(Settings::AlWidth), 540) << "the placement is kept";
    // Clears the callback so it no longer refers to the local vector after the test.
    AlarmManager::instance().setShowHot({});
}

TEST_F(BirthdaysWindowTest, TheArabicFileTranslatesTheWindowAndItsRowsAndReadsRightToLeft)
{
    Settings::instance().setLanguageUsed("Arabic");
    // The language is chosen and its file copied before the window is built, so every text the
    // window shows comes from that file.
    ASSERT_TRUE(QFile::copy(LANGUAGE_DIR "/birthdays.ara", filePath("lang/birthdays.ara")));
    FormAlarms window;
    EXPECT_EQ(window.windowTitle(), "أعياد الميلاد");
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(rows(&window).first(), "عيد ميلاد: عيد ميلاد Bob O'Brien اليوم");
    EXPECT_EQ(window.findChild<QAction*>("show")->toolTip(), "عرض الطالب");
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "من");
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "إلى");
}

