/*
 * Tests the appointment list window by driving its toolbar actions, filter box, tree view and the
 * appointment dialog, then checking the listed rows, the selection, the stored rows and the
 * message boxes shown. Each test stores rows with store(), opens windows through open(), and then
 * acts. Dialog scripts and message box answers must be queued before the action that opens the
 * dialog or asks the question, because they run while that action is inside its call. The fixture
 * keeps every window it opens and deletes them when the test ends.
 */
#include "AppError.h"
#include "AppointmentWindows.h"
#include "AppointmentWindowsFixture.h"
#include "DatePicker.h"
#include "DayNumber.h"
#include "ErrorManager.h"
#include "FormAppointment.h"
#include "FormAppointmentList.h"
#include "HeaderDrag.h"
#include "KeyStrokes.h"
#include "ModuleActionHelper.h"
#include "PaintedTexts.h"
#include "RefusedSave.h"
#include "ScopedDefaultLocale.h"
#include "ScopedScreenSize.h"
#include "ScriptedLogin.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "TestAccounts.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimeEdit>
#include <QTreeView>

namespace {

// A date as the lists and the date pickers show it.
QString listDate(const QDate& date)
{
    // Uses the default locale with the date picker's format, so expectations follow any default
    // locale a test sets, as the column-width test does with English (United States).
    return QLocale().toString(date, DatePicker::DisplayFormat());
}

// Member order matters: the destructor body deletes the windows first, and only then are the
// window list, the owner and the fixed screen size destroyed in reverse order.
class AppointmentListTest : public AppointmentWindowsFixture {
protected:
    ~AppointmentListTest() override
    {
        // A QPointer turns null once Qt destroys its window, and deleting null does nothing, so
        // windows already gone are skipped.
        for (const QPointer<FormAppointmentList>& window : windows)
            delete window.data();
    }

    FormAppointmentList* open()
    {
        // Every call makes a new window parented to the owner widget; it is kept so the destructor
        // can delete it.
        windows.emplace_back(AppointmentWindows::ShowAppointmentList(&owner));
        return windows.back();
    }

    static QTreeView* list(QWidget* window) { return window->findChild<QTreeView*>("lstAppointments"); }
    static QComboBox* filter(QWidget* window) { return window->findChild<QComboBox*>("cmbFilter"); }
    // Actions are looked up by object name, so the name passed must match an action of the window.
    static void trigger(QWidget* window, const char* button) { window->findChild<QAction*>(button)->trigger(); }
    static QString text(QWidget* window, int row, int column)
    {
        return list(window)->model()->index(row, column).data().toString();
    }
    static int rowCount(QWidget* window) { return list(window)->model()->rowCount(); }

    // The rows as caller, date and time cells.
    static QStringList shown(QWidget* window)
    {
        QStringList lines;
        for (int row = 0; row < rowCount(window); ++row)
            lines << text(window, row, 0) + "|" + text(window, row, 1) + "|" + text(window, row, 2);
        return lines;
    }

    static QStringList callers(QWidget* window)
    {
        QStringList names;
        for (int row = 0; row < rowCount(window); ++row)
            names << text(window, row, 0);
        return names;
    }

    static QString selected(QWidget* window)
    {
        const QModelIndexList rows = list(window)->selectionModel()->selectedRows();
        // "(none)" stands for an empty selection so it can be compared like a caller name.
        return rows.isEmpty() ? QStringLiteral("(none)") : text(window, rows.first().row(), 0);
    }

    // The caller's row, or an invalid index.
    static QModelIndex row(QWidget* window, const QString& caller)
    {
        const QAbstractItemModel* rows = list(window)->model();
        // Searches column 0 for one exact display match; value(0) on an empty result gives an
        // invalid index.
        return rows->match(rows->index(0, 0), Qt::DisplayRole, caller, 1, Qt::MatchExactly).value(0);
    }

    // An invalid index, for a caller not listed, leaves no current row.
    static void select(QWidget* window, const QString& caller) { list(window)->setCurrentIndex(row(window, caller)); }

    static void doubleClick(QWidget* window, const QString& caller)
    {
        QTreeView* view = list(window);
        // visualRect is empty for a window that was never laid out, so the tests that double-click
        // show the window first.
        const QPoint point = view->visualRect(row(window, caller)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // A dialog script that replaces the caller's name and saves.
    static DialogScripts::Script saveWithCaller(const QString& caller)
    {
        // The caller is captured by value because the script runs later, when the dialog opens.
        // Clearing first replaces the stored name; typing alone appends to it, as the edit test
        // shows with " changed".
        return [caller](QDialog* dialog) {
            lineBox(dialog, "txtCallerName")->clear();
            type(lineBox(dialog, "txtCallerName"), caller);
            DialogScripts::Click(dialog, "btnSave");
        };
    }

    // A fixed screen size keeps window placement and column widths the same on every machine.
    ScopedScreenSize screen{1280, 800};
    QWidget owner;
    std::vector<QPointer<FormAppointmentList>> windows;
};

}

TEST_F(AppointmentListTest, TheFiltersCompareCalendarDaysWithTodayOnAFixedClock)
{
    // The expectations show the fixture's clock on 2024-05-15. Times are fractions of a day: 0.375
    // × 24 = 9 gives 09:00, 0.75 gives 18:00. A date or time of 0 gives an empty cell, so the
    // midnight row has no time.
    store("Yesterday", day(-1), 0.5);
    store("Never set", 0, 0);
    store("Earlier today", day(0), 0.375);
    store("Later today", day(0), 0.75);
    store("At midnight", day(0), 0);
    store("Tomorrow", day(1), 0.5);
    FormAppointmentList* window = open();
    const QString dayText = listDate(QDate(2024, 5, 15));

    // Filter indexes are 0 all, 1 expired, 2 upcoming, 3 today; the row with no date counts as
    // expired, and the midnight row counts as today.
    const struct {
        int filter;
        QStringList rows;
    } cases[] = {
        {0, {"Never set||", "Yesterday|" + listDate(QDate(2024, 5, 14)) + "|12:00",
             "Later today|" + dayText + "|18:00", "Earlier today|" + dayText + "|09:00", "At midnight|" + dayText + "|",
             "Tomorrow|" + listDate(QDate(2024, 5, 16)) + "|12:00"}},
        {1, {"Never set||", "Yesterday|" + listDate(QDate(2024, 5, 14)) + "|12:00"}},
        {2, {"Tomorrow|" + listDate(QDate(2024, 5, 16)) + "|12:00"}},
        {3, {"Later today|" + dayText + "|18:00", "Earlier today|" + dayText + "|09:00", "At midnight|" + dayText + "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        filter(window)->setCurrentIndex(c.filter);
        EXPECT_EQ(shown(window), c.rows);
    }
}

TEST_F(AppointmentListTest, AColumnSortByValueIsKeptThroughEveryRefill)
{
    store("Second", day(2), 0.5);
    store("Third", day(10), 0.5);
    store("First", day(-30), 0.5);
    FormAppointmentList* window = open();
    // The signal is emitted twice on the date column, leaving it sorted descending: day 10, day 2,
    // day -30.
    list(window)->header()->sectionClicked(1);
    list(window)->header()->sectionClicked(1);
    EXPECT_EQ(callers(window), (QStringList{"Third", "Second", "First"}));

    // The new row at day 40 lands first under the kept descending sort, and the upcoming filter
    // then drops only the day -30 row without changing that order.
    store("Fourth", day(40), 0.5);
    trigger(window, "refresh");
    EXPECT_EQ(callers(window), (QStringList{"Fourth", "Third", "Second", "First"}));
    filter(window)->setCurrentIndex(2);
    EXPECT_EQ(callers(window), (QStringList{"Fourth", "Third", "Second"}));
}

namespace {

// Each cell of the column shows its text whole: the column holds the widest text with the list's
// margins on both sides, and what the list paints is the text itself, not a shortened one.
::testing::AssertionResult ColumnShowsWhole(QTreeView* view, int column)
{
    // An item view leaves the focus frame margin plus one pixel on each side of the text, hence
    // twice that sum.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // Joining all painted texts lets one contains() call find a cell's text anywhere; an elided
    // cell would be missing from it.
    const QString painted = PaintedTexts(view).join(QLatin1Char('\n'));
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString text = view->model()->index(row, column).data().toString();
        const int need = view->fontMetrics().horizontalAdvance(text) + margins;
        // Fails on the first row whose column is narrower than the text plus margins, or whose
        // text was not painted whole, naming the width, the need and whether the text was cut.
        if (view->columnWidth(column) < need || !painted.contains(text))
            return ::testing::AssertionFailure() << "column " << column << " is " << view->columnWidth(column)
                                                 << " wide and shows \"" << text.toStdString() << "\" in " << need
                                                 << (painted.contains(text) ? "" : ", cut");
    }
    return ::testing::AssertionSuccess();
}

}

TEST_F(AppointmentListTest, EachReloadWidensAColumnToItsLongestTextAndAWidthTheUserSetStays)
{
    using KeyStrokes::Tab;
    // The default locale is fixed so listDate formats dates the same way in both passes.
    const ScopedDefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The second pass switches to the shipped Arabic texts and expects a right-to-left list.
    for (const QString language : {"English", "Arabic"}) {
        SCOPED_TRACE(language.toStdString());
        if (language == "Arabic")
            useLanguage("Arabic", {{"appointments.ara", shippedFile("appointments.ara")}});
        // The rows of the previous pass are removed so each pass starts from Ann alone.
        execute("delete from Appointments");
        store("Ann", DayNumber::FromDate(QDate(2024, 1, 1)), 0);
        FormAppointmentList* window = open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTreeView* view = list(window);
        ASSERT_EQ(view->isRightToLeft(), language == "Arabic");

        dialogs.queue([](QDialog* dialog) {
            dialog->show();
            // The dialog must be the active window for the key presses to reach its focused
            // editor.
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            type(lineBox(dialog, "txtCallerName"), "Bartholomew Fitzgerald");
            dialog->findChild<QTimeEdit*>("txtTime")->setFocus(Qt::TabFocusReason);
            // The time editor gets hour 16, then minute 30, giving 16:30.
            KeyStrokes::Press({"16", Tab, "30"});
            dialog->findChild<QDateEdit*>("txtDate")->setFocus(Qt::TabFocusReason);
            // The date editor gets day 20, month 1 and year 2027 in its sections, giving
            // 2027-01-20 as expected below.
            KeyStrokes::Press({"20", Tab, "1", Tab, "2027"});
            DialogScripts::Click(dialog, "btnSave");
        });
        trigger(window, "add");
        ASSERT_EQ(shown(window), (QStringList{"Ann|" + listDate(QDate(2024, 1, 1)) + "|",
                                              "Bartholomew Fitzgerald|" + listDate(QDate(2027, 1, 20)) + "|16:30"}));
        for (int column : {0, 1, 2})
            EXPECT_TRUE(ColumnShowsWhole(view, column)) << "after the add";

        // The user narrows the date; another copy stores a longer name and date, and Refresh shows them.
        ResizeColumnByHand(view, 1, -15);
        const int usersWidth = view->columnWidth(1);
        // Makes sure the hand resize made the column narrower than the date text itself, so a
        // reload that widened it would show.
        ASSERT_LT(usersWidth, view->fontMetrics().horizontalAdvance(listDate(QDate(2027, 1, 20)))) << "resized by hand";
        Appointment other;
        other.CallerName = QStringLiteral("Maximilian Alexander Montgomery-Worthington");
        other.AppointmentDate = DayNumber::FromDate(QDate(2027, 12, 20));
        // 16 × 60 + 30 = 990 minutes, and 990 / 1440 = 0.6875 of a day, which lists as 16:30.
        other.AppointmentTime = (16 * 60 + 30) / 1440.0;
        // A new appointment written straight to the database stands in for another running copy of
        // the program; the list sees it only on Refresh.
        other.UpdateInDB();
        trigger(window, "refresh");
        ASSERT_EQ(rowCount(window), 3);
        EXPECT_TRUE(ColumnShowsWhole(view, 0)) << "after the refresh";
        EXPECT_TRUE(ColumnShowsWhole(view, 2)) << "after the refresh";
        // The name and time columns widen to the new longest texts, while the date column keeps
        // the width the user set.
        EXPECT_EQ(view->columnWidth(1), usersWidth) << "the width the user set stays";

        // Fewer or shorter rows narrow nothing.
        std::vector<int> widths;
        for (int column = 0; column < 3; ++column)
            widths.push_back(view->columnWidth(column));
        // The expired filter leaves only Ann, whose 2024 date is before the fixed clock's day.
        filter(window)->setCurrentIndex(1);
        ASSERT_EQ(callers(window), QStringList{"Ann"});
        trigger(window, "refresh");
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(view->columnWidth(column), widths[column]) << "column " << column << " stays as wide";
        // Closing ends the pass so the next one opens its own window.
        window->close();
    }
}

TEST_F(AppointmentListTest, AddStoresTheNewAppointmentAndSelectsItWhileCancelChangesNothing)
{
    store("Existing", day(1), 0.5);
    FormAppointmentList* window = open();

    dialogs.queue(DialogScripts::PressCancel());
    trigger(window, "add");
    // Cancel stores nothing and the list keeps its single row.
    EXPECT_EQ(rows("select count(*) from Appointments"), Lines{"1"});
    EXPECT_EQ(callers(window), QStringList{"Existing"});

    dialogs.queue(saveWithCaller("New family"));
    trigger(window, "add");
    // "=0" yields 1 or 0 in SQL: the existing row has a date and a time, while the new one, saved
    // without touching them, stores zero for both.
    EXPECT_EQ(rows("select CallerName, AppointmentDate=0, AppointmentTime=0 from Appointments order by ID"),
              (Lines{"Existing|0|0", "New family|1|1"}));
    // The new row has no date, so it lists before the dated one, like the row with no date in the
    // filter test.
    EXPECT_EQ(callers(window), (QStringList{"New family", "Existing"}));
    EXPECT_EQ(selected(window), "New family");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AppointmentListTest, AFailedInsertKeepsTheDialogOpenWithItsInputUntilASaveSucceeds)
{
    FormAppointmentList* window = open();
    failInserts(true);
    // The script runs inside the add action, so the dialog is still open while each check runs.
    dialogs.queue([this](QDialog* dialog) {
        dialog->show();
        type(lineBox(dialog, "txtCallerName"), "Persistent caller");
        type(lineBox(dialog, "txtStudent1"), "Lina");
        DialogScripts::Click(dialog, "btnSave");
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        EXPECT_FALSE(static_cast<FormAppointment*>(dialog)->OK());
        // One box for the failed insert; the total stays at one after the later save succeeds.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.shown()[0].prompt.contains("The disk is full"));
        EXPECT_EQ(lineBox(dialog, "txtCallerName")->text(), "Persistent caller");
        EXPECT_EQ(rows("select count(*) from Appointments"), Lines{"0"});

        // With inserts working again, the same dialog saves the kept input and closes.
        failInserts(false);
        DialogScripts::Click(dialog, "btnSave");
        EXPECT_FALSE(dialog->isVisible());
    });

    trigger(window, "add");

    // Both typed fields reached the stored row from the second save.
    EXPECT_EQ(rows("select CallerName, NameOfStudent1 from Appointments"), Lines{"Persistent caller|Lina"});
    EXPECT_EQ(callers(window), QStringList{"Persistent caller"});
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(AppointmentListTest, EditChangesTheListedAppointmentInPlaceAndCancelLeavesItAsLoaded)
{
    store("Early", day(-2), 0.5);
    const qint64 id = store("Edited", day(0), 0.5);
    store("Late", day(3), 0.5);
    FormAppointmentList* window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // Typing appends " changed" to the loaded name before the cancel.
    dialogs.queue([](QDialog* dialog) {
        type(lineBox(dialog, "txtCallerName"), " changed");
        DialogScripts::Click(dialog, "btnCancel");
    });
    doubleClick(window, "Edited");
    EXPECT_EQ(callers(window), (QStringList{"Early", "Edited", "Late"}));
    // The double click both opened the dialog and made the row current.
    EXPECT_EQ(selected(window), "Edited");

    dialogs.queue([](QDialog* dialog) {
        // The dialog opens with the stored name, so the cancelled text was not kept.
        EXPECT_EQ(lineBox(dialog, "txtCallerName")->text(), "Edited");
        lineBox(dialog, "txtCallerName")->clear();
        type(lineBox(dialog, "txtCallerName"), "Renamed");
        DialogScripts::Click(dialog, "btnSave");
    });
    select(window, "Edited");
    trigger(window, "edit");

    // Each save raises rowversion by one, from 0 to 1 here.
    EXPECT_EQ(rows(QStringLiteral("select CallerName, rowversion from Appointments where ID=%1").arg(id)),
              Lines{"Renamed|1"});
    EXPECT_EQ(callers(window), (QStringList{"Early", "Renamed", "Late"}));
    EXPECT_EQ(selected(window), "Renamed");

    dialogs.queue(saveWithCaller("Renamed again"));
    // No select is needed: the renamed row is still current. This second save succeeds only
    // because the list kept the version from the first save; a stale version would be refused like
    // the change by another copy below.
    trigger(window, "edit");
    EXPECT_EQ(rows(QStringLiteral("select CallerName, rowversion from Appointments where ID=%1").arg(id)),
              Lines{"Renamed again|2"}) << "the listed record keeps its new version";
}

TEST_F(AppointmentListTest, ARefusedOrFailedEditIsReportedOnceAndKeepsTheDialogWithWhatWasTyped)
{
    // The main window's timer ticks while the box waits for the user, as in the running program.
    boxes.whileShown([] { ErrorManager::instance().HandleErrorsOf([] {}); });
    // What goes wrong between the opening and the save: another copy of the program saves or
    // deletes the appointment, or the database refuses to write it.
    const SaveMishap mishaps[] = {
        {"saved by another copy", "update Appointments set rowversion=rowversion+1 where ID=%1", nullptr,
         "was changed in another copy of the program"},
        {"deleted by another copy", "delete from Appointments where ID=%1", nullptr, "no longer exists"},
        {"refused by the database", nullptr, "update Appointments set", "disk I/O error"},
    };
    for (const auto& m : mishaps) {
        SCOPED_TRACE(m.name);
        execute("delete from Appointments");
        const qint64 id = store("Edited", day(0), 0.5);
        FormAppointmentList* window = open();
        // Capturing by reference is enough here: the script runs inside the edit action, before
        // this loop pass ends.
        dialogs.queue([&](QDialog* dialog) {
            dialog->show();
            lineBox(dialog, "txtCallerName")->clear();
            type(lineBox(dialog, "txtCallerName"), "Renamed");
            if (m.anotherCopy)
                inAnotherCopy(QString::fromLatin1(m.anotherCopy).arg(id));
            // The snapshot is taken after the other copy's change, so comparing it afterwards
            // checks that the refused save wrote nothing.
            const Lines before = rows("select * from Appointments");
            ASSERT_TRUE(SaveReportedOnce(boxes, ModuleActionHelper::GetConnection(), m.failing, m.message, [dialog] {
                QTest::mouseClick(dialog->findChild<QPushButton*>("btnSave"), Qt::LeftButton);
            }));
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(lineBox(dialog, "txtCallerName")->text(), "Renamed");
            EXPECT_EQ(rows("select * from Appointments"), before);
            DialogScripts::Click(dialog, "btnCancel");
        });
        select(window, "Edited");
        trigger(window, "edit");
        // The list is not reloaded after a refused edit, even when the row was deleted elsewhere.
        EXPECT_EQ(callers(window), QStringList{"Edited"}) << "the list keeps the appointment as it was loaded";
    }
}

TEST_F(AppointmentListTest, DeleteAsksTwiceAndSelectsTheAppointmentThatTookThePlace)
{
    store("A", day(1), 0.5);
    store("B", day(2), 0.5);
    store("C", day(3), 0.5);
    FormAppointmentList* window = open();

    select(window, "A");
    // Yes to the first question and No to the second cancels the delete, after both questions were
    // asked.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::No);
    trigger(window, "delete");
    EXPECT_EQ(callers(window), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(boxes.prompts(), (QStringList{"Do you want to delete selected appointment?", "Are you sure?"}));

    const struct {
        const char* removed;
        QStringList left;
        const char* selectedAfter;
    } steps[] = {{"A", {"B", "C"}, "B"}, {"C", {"B"}, "B"}, {"B", {}, "(none)"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.removed);
        select(window, step.removed);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        boxes.queueAnswer(MessageBox::Answer::Yes);
        trigger(window, "delete");
        EXPECT_EQ(callers(window), step.left);
        EXPECT_EQ(selected(window), step.selectedAfter);
    }
    EXPECT_EQ(rows("select count(*) from Appointments"), Lines{"0"});
}

TEST_F(AppointmentListTest, ADeletionOverAnotherCopysChangeIsRefusedInDeleteWordsAndTheListShowsWhatIsStored)
{
    // Another copy of the program changes or deletes appointment B after the list read it.
    const struct {
        const char* name;
        const char* anotherCopy;
        const char* refusal;
        QStringList listed;
        QString selected;
    } cases[] = {
        {"changed", "update Appointments set CallerName='Bee', rowversion=rowversion+1 where ID=%1",
         "Error: The appointment with \"B\" was changed in another copy of the program after you opened it. Nothing "
         "was deleted: the list now shows what is stored.\nSend bug report now?",
         {"A", "Bee", "C"}, "Bee"},
        {"deleted", "delete from Appointments where ID=%1",
         "Error: The appointment with \"B\" no longer exists; it may have been deleted.\nSend bug report now?",
         {"A", "C"}, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("delete from Appointments");
        store("A", day(1), 0.5);
        const qint64 b = store("B", day(2), 0.5);
        store("C", day(3), 0.5);
        FormAppointmentList* window = open();
        select(window, "B");
        // The other copy acts after the list read row B and B was selected.
        inAnotherCopy(QString::fromLatin1(c.anotherCopy).arg(b));
        const Lines before = rows("select * from Appointments order by ID");
        // A recorder of its own collects these prompts; the refusal text is the third prompt,
        // after the two answered questions.
        MessageBoxRecorder asked;
        asked.queueAnswer(MessageBox::Answer::Yes);
        asked.queueAnswer(MessageBox::Answer::Yes);
        trigger(window, "delete");
        EXPECT_EQ(asked.prompts(), (QStringList{"Do you want to delete selected appointment?", "Are you sure?", c.refusal}));
        // A refused delete leaves the stored rows exactly as they were before it.
        EXPECT_EQ(rows("select * from Appointments order by ID"), before);
        // After the refusal the list reloads: the changed row shows its new name "Bee" and stays
        // selected, while a deleted row gives way to A.
        EXPECT_EQ(callers(window), c.listed);
        EXPECT_EQ(selected(window), c.selected);
    }
}

TEST_F(AppointmentListTest, AnAppointmentNumberedAbove32767IsAddedEditedAndDeleted)
{
    // The next new ID is 40001, past 32767, the highest value a signed 16-bit number holds.
    continueIdsFrom(40000);
    FormAppointmentList* window = open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    dialogs.queue(saveWithCaller("Big number"));
    trigger(window, "add");
    EXPECT_EQ(rows("select ID, CallerName from Appointments"), Lines{"40001|Big number"});
    EXPECT_EQ(selected(window), "Big number");

    dialogs.queue(saveWithCaller("Still big"));
    doubleClick(window, "Big number");
    EXPECT_EQ(rows("select ID, CallerName from Appointments"), Lines{"40001|Still big"});
    trigger(window, "refresh");
    // The refresh still finds and selects the edited row by its large ID.
    EXPECT_EQ(selected(window), "Still big");

    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    trigger(window, "delete");
    EXPECT_EQ(rows("select count(*) from Appointments"), Lines{"0"});
    // The two delete questions were the only boxes, so the large ID raised no error.
    EXPECT_EQ(boxes.shown().size(), 2u) << "only the two questions";
}

TEST_F(AppointmentListTest, MissingLanguageKeysStillGiveFourFilterEntriesInTheirPlaces)
{
    store("Yesterday", day(-1), 0.5);
    store("Today", day(0), 0.5);
    // The file gives texts for the all and today entries, the title and the date header only; the
    // entry key is read as written, "fileter_all", as the first entry shows.
    useLanguage("English", {{"appointments.eng", "[Form]\ntitle=Enquiries\n[Toolbar]\nfileter_all=Everything\n"
                                                 "filter_today=This day\n[List]\ndate=Day\n"}});
    FormAppointmentList* window = open();

    QStringList entries;
    for (int index = 0; index < filter(window)->count(); ++index)
        entries << filter(window)->itemText(index);
    // Entries without a text fall back to their built-in words and keep their places, so index 3
    // still filters today's rows.
    EXPECT_EQ(entries, (QStringList{"Everything", "Expired", "Upcomming", "This day"}));
    EXPECT_EQ(window->windowTitle(), "Enquiries");
    EXPECT_EQ(list(window)->model()->headerData(1, Qt::Horizontal).toString(), "Day");
    EXPECT_EQ(list(window)->model()->headerData(0, Qt::Horizontal).toString(), "Caller Name");
    filter(window)->setCurrentIndex(3);
    EXPECT_EQ(callers(window), QStringList{"Today"});
    // Missing keys raise no message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AppointmentListTest, ArabicTextsComeFromTheShippedFileAndTheWindowReadsRightToLeft)
{
    // The texts come from the file shipped with the program, not from one written by the test.
    useLanguage("Arabic", {{"appointments.ara", shippedFile("appointments.ara")}});
    FormAppointmentList* window = open();
    EXPECT_EQ(window->windowTitle(), "المواعيد");
    EXPECT_EQ(filter(window)->itemText(1), "المنتهية");
    EXPECT_TRUE(window->isRightToLeft());
}

TEST_F(AppointmentListTest, EachRequestOpensAnotherWindowAndEachRemembersItsPlaceWhenClosed)
{
    // An empty settings file starts with no remembered placement.
    writeSettingsFile(QStringList());
    FormAppointmentList* first = open();
    FormAppointmentList* second = open();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parentWidget(), &owner);
    // A window opened with no remembered placement is at least 539 by 364.
    EXPECT_GE(first->width(), 539);
    EXPECT_GE(first->height(), 364);

    second->resize(600, 420);
    second->move(100, 120);
    // Both sizes are taken before the close, while the window still has its frame.
    const QSize outer = second->frameGeometry().size();
    const QSize inside = second->size();
    second->close();
    const Settings& settings = Settings::instance();
    EXPECT_EQ(settings.Placement(Settings::ApTop), 120);
    EXPECT_EQ(settings.Placement(Settings::ApLeft), 100);
    // The corner is the frame's, the size the inside's: what a restore puts back before the frame exists.
    EXPECT_EQ(settings.Placement(Settings::ApHeight), inside.height());
    EXPECT_EQ(settings.Placement(Settings::ApWidth), inside.width());
    FormAppointmentList* third = open();
    EXPECT_EQ(third->frameGeometry(), QRect(QPoint(100, 120), outer));
    // Opening and closing another window leaves the first one as it was.
    EXPECT_TRUE(first->isVisible());
}

TEST_F(AppointmentListTest, AGuestCannotOpenTheAppointmentBook)
{
    // Dropping the security manager lets the scripted login below start a fresh session as the
    // guest.
    SecurityManager::Destroy();
    for (const QString& statement : TestAccounts::Rows({{"guest", "secret", {SecurityManager::Guests}}}))
        execute(statement);
    ASSERT_TRUE(ScriptedLogin::LogIn("guest", "secret"));
    try {
        AppointmentWindows::ShowAppointmentList(&owner);
        // Reached only when no error was thrown, which fails the test.
        ADD_FAILURE() << "opened";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description(), "Access denied");
    }
}
