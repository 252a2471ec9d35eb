#include "FramedWindows.h"
#include "MainWindowFixture.h"
#include "ModuleActionHelper.h"
#include "ProgramStartWindows.h"
#include "RealMouse.h"
#include "SchemaUpgrade.h"
#include "UpgradedDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTabWidget>

// A window opened by a double-click, made with the real mouse through the window system, opens as
// it does from the menu: the second click of the gesture never reaches it.
namespace {

using namespace FramedWindows;

// What a list window shows of its list when it opens.
struct ListState {
    int horizontal = 0;
    int vertical = 0;
    int currentRow = -1;
    QList<int> selectedRows;
    bool operator==(const ListState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ListState& state)
{
    out << "scrolled " << state.horizontal << " across, " << state.vertical << " down, row " << state.currentRow
        << " current, rows";
    for (const int row : state.selectedRows)
        out << ' ' << row;
    return out << " selected";
}

// The window's own list: its largest list view.
QAbstractItemView* listOf(const QWidget* window)
{
    QAbstractItemView* largest = nullptr;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const auto area = [](const QWidget* w) { return w->width() * w->height(); };
        if (view->isVisible() && (!largest || area(view) > area(largest)))
            largest = view;
    }
    return largest;
}

ListState stateOf(const QAbstractItemView* list)
{
    ListState state{list->horizontalScrollBar()->value(), list->verticalScrollBar()->value(),
                    list->currentIndex().row(), {}};
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        state.selectedRows << index.row();
    std::sort(state.selectedRows.begin(), state.selectedRows.end());
    return state;
}

// What the window's fields hold and which of its pages is shown.
QStringList fieldsOf(const QWidget* window)
{
    QStringList fields;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName() + '=';
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            fields << name + line->text();
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
            fields << name + text->toPlainText();
        else if (const auto* choice = qobject_cast<const QComboBox*>(w))
            fields << name + QString::number(choice->currentIndex());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            fields << name + QString::number(button->isChecked());
        else if (const auto* pages = qobject_cast<const QTabWidget*>(w))
            fields << name + QString::number(pages->currentIndex());
    }
    return fields;
}

// A point of the list's third row where a press would change what the list shows: in the first
// column that is only partly in view, or else in the last column.
QPoint tellingPoint(const QAbstractItemView* list)
{
    const QModelIndex row = list->model()->index(2, 0);
    const QRect rowRect = list->visualRect(row);
    const int width = list->viewport()->width();
    int column = list->model()->columnCount() - 1;
    for (int c = 0; c < list->model()->columnCount(); ++c) {
        const QRect cell = list->visualRect(list->model()->index(2, c));
        if (cell.left() < width && cell.right() >= width) {
            column = c;
            break;
        }
    }
    const QRect cell = list->visualRect(list->model()->index(2, column));
    const int x = std::clamp(cell.left() + 8, 2, width - 3);
    return list->viewport()->mapToGlobal(QPoint(x, rowRect.center().y()));
}

class OpeningGestureTest : public MainWindowFixture {
protected:
    OpeningGestureTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "h4", {4}}});
        UpgradedDatabase::LogIn({"head", "h4", {4}});
        addRows();
        // A busy machine may take its time to open a window between the two clicks of a gesture;
        // the user's hand does not, so the gesture is kept one double-click however long that is.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(GestureMs);
    }
    ~OpeningGestureTest() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
        if (m_windows)
            m_windows->UnloadAll();
    }

    // The main window as the program's start shows it, with what the start installs.
    QWidget* start(const QString& language = QString())
    {
        if (!language.isEmpty()) {
            useLanguage(language);
            for (const char* file : {"students.ara", "classes.ara", "appointments.ara"}) {
                QFile::copy(QStringLiteral(TALLOWFIELD_DATA_DIR "/lang/") + file,
                            filePath(QStringLiteral("lang/") + file));
            }
        }
        m_windows = std::make_unique<ProgramStartWindows>([] { return new MainForm(); });
        m_windows->ShowMainWindow();
        QWidget* form = shownWindow("MainForm");
        EXPECT_NE(form, nullptr);
        if (form)
            waitSettled(form);
        return form;
    }

    // The user double-clicks the entry of the list window: a tenth of a second each press, the
    // second once the window has appeared under the pointer (`atOnce`: both before the program has
    // handled the first); then the window opened as it does from the menu.
    void doubleClickOpens(QWidget* form, const char* entry, const char* item, const char* name, bool atOnce)
    {
        const QPoint pointer = entryPoint(form, entry);
        const ListState fromMenu = openFromMenuAndPlace(form, item, name, pointer);
        RealMouse::MoveTo(pointer);
        ASSERT_TRUE(waitFor([&] { return RealMouse::IsUnderPointer(form); })) << "the closed list still covers the entry";
        if (atOnce) {
            RealMouse::DoubleClickAtOnce();
        } else {
            RealMouse::Press();
            QTest::qWait(100);
            RealMouse::Release();
            ASSERT_TRUE(waitFor([&] { return shownWindow(name) != nullptr; }));
            waitSettled(shownWindow(name));
            ASSERT_TRUE(waitFor([&] { return RealMouse::IsUnderPointer(shownWindow(name)); }));
            RealMouse::Press();
            QTest::qWait(100);
            RealMouse::Release();
        }
        expectOpenedAsFromMenu(name, fromMenu, pointer);
        if (QWidget* window = shownWindow(name))
            window->close();
        pause();
    }

    // The middle of the command list's entry on the screen.
    static QPoint entryPoint(QWidget* form, const QString& key)
    {
        auto* list = form->findChild<QListWidget*>("lstCommands");
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == key)
                return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
        }
        ADD_FAILURE() << "no entry " << key.toStdString();
        return {};
    }

    // The user pauses after a gesture, so that the next press begins one of its own.
    static void pause() { QTest::qWait(GestureMs + 100); }

    // Opens the window from the menu, notes what its list shows, and leaves it where the telling
    // point of its list lies under `pointer`; then closes it.
    ListState openFromMenuAndPlace(QWidget* form, const char* item, const char* name, QPoint pointer)
    {
        form->findChild<QAction*>(item)->trigger();
        QWidget* window = shownWindow(name);
        EXPECT_NE(window, nullptr) << name;
        if (!window)
            return {};
        waitSettled(window);
        QAbstractItemView* list = listOf(window);
        EXPECT_GE(list->model()->rowCount(), 3) << name;
        const ListState fromMenu = stateOf(list);
        const QPoint corner = outerOf(window).topLeft() + (pointer - tellingPoint(list));
        window->move(corner);
        EXPECT_TRUE(waitFor([&] { return outerOf(window).topLeft() == corner; })) << name;
        window->close();
        return fromMenu;
    }

    // After a double-click on the entry: the window is open and in front, and its list shows what
    // it shows when opened from the menu.
    void expectOpenedAsFromMenu(const char* name, const ListState& fromMenu, QPoint pointer)
    {
        QWidget* window = nullptr;
        ASSERT_TRUE(waitFor([&] { return (window = shownWindow(name)) != nullptr; })) << name;
        waitSettled(window);
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == window; }))
            << name << " is not the window in front";
        QAbstractItemView* list = listOf(window);
        EXPECT_EQ(stateOf(list), fromMenu) << name;
        EXPECT_EQ(QApplication::widgetAt(pointer), list->viewport()) << name << " did not open under the pointer";
        EXPECT_TRUE(boxes.shown().empty());
    }

    static constexpr int GestureMs = 2500;

private:
    void addRows()
    {
        ado::Connection& connection = ModuleActionHelper::GetConnection();
        const double today = QDate(1899, 12, 30).daysTo(QDate::currentDate());
        for (int n = 1; n <= 30; ++n) {
            connection.Execute(QStringLiteral("insert into Students (firstname, secondname, surname, deleted) "
                                              "values ('First%1', 'Second%1', 'Family%1', 0)")
                                   .arg(n));
            connection.Execute(QStringLiteral("insert into Teachers (firstname, surname, deleted, tflag, estatus) "
                                              "values ('Name%1', 'Surname%1', 0, %2, '')")
                                   .arg(n)
                                   .arg(n % 2));
            connection.Execute(QStringLiteral("insert into Classes (level, codecollege, codeschool, start, [end], "
                                              "idteacher, days, deleted) values ('Level%1', 'C%1', 'S%1', %2, %3, 1, "
                                              "'Mon', 0)")
                                   .arg(n)
                                   .arg(today - 30)
                                   .arg(today + 200));
            connection.Execute(QStringLiteral("insert into Appointments (CallerName, NameOfStudent1, "
                                              "AppointmentDate, AppointmentTime) values ('Caller%1', 'Kid%1', %2, 0.5)")
                                   .arg(n)
                                   .arg(today + n));
        }
    }

    const int m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    std::unique_ptr<ProgramStartWindows> m_windows;
};

}

TEST_F(OpeningGestureTest, AListOpenedByDoubleClickingItsEntryOpensAsFromTheMenu)
{
    const struct {
        const char* entry;
        const char* item;
        const char* window;
    } lists[] = {
        {"students", "mnuStudents", "FormStudentList"},     {"classes", "mnuClasses", "FormClassList"},
        {"teachers", "mnuTeachers", "FormTeachers"},        {"employees", "mnuEmployees", "FormEmployees"},
        {"appointments", "mnuAppointments", "FormAppointmentList"},
    };
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    for (const auto& l : lists) {
        SCOPED_TRACE(l.window);
        doubleClickOpens(form, l.entry, l.item, l.window, false);
    }
}

TEST_F(OpeningGestureTest, ADoubleClickQuickerThanTheProgramLeavesTheListItOpenedInFront)
{
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    doubleClickOpens(form, "students", "mnuStudents", "FormStudentList", true);
}

TEST_F(OpeningGestureTest, InArabicTheStudentListOpenedByADoubleClickStartsAtItsFirstColumn)
{
    QWidget* form = start(QStringLiteral("Arabic"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isRightToLeft());
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "quicker than the program" : "after the list appeared");
        doubleClickOpens(form, "students", "mnuStudents", "FormStudentList", atOnce);
    }
}

TEST_F(OpeningGestureTest, ACardOpenedByDoubleClickingAListRowOpensAsFromTheEditCommand)
{
    const struct {
        const char* item;
        const char* list;
        const char* edit;
        const char* card;
        // The card is shown modally, through the dialogs' seam.
        bool modal;
    } lists[] = {
        {"mnuStudents", "FormStudentList", "edit", "FormStudent", false},
        {"mnuTeachers", "FormTeachers", "mnuEdit", "FormTeacher", true},
        {"mnuEmployees", "FormEmployees", "mnuEdit", "FormTeacher", true},
    };
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        form->findChild<QAction*>(l.item)->trigger();
        QWidget* window = shownWindow(l.list);
        ASSERT_NE(window, nullptr);
        waitSettled(window);
        QAbstractItemView* list = listOf(window);
        // Notes what the card shows once it is in front, then closes it.
        QStringList shown;
        const auto readCard = [&](QWidget* card) {
            waitSettled(card);
            EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == card; })) << "the card is not in front";
            shown = fieldsOf(card);
            card->close();
        };
        const auto opened = [&] {
            if (l.modal)
                return;
            QWidget* card = nullptr;
            ASSERT_TRUE(waitFor([&] { return (card = shownWindow(l.card)) != nullptr; }));
            readCard(card);
        };
        if (l.modal)
            dialogs.queue([&](QDialog* dialog) { dialog->show(); readCard(dialog); });
        const QModelIndex third = list->model()->index(2, 1);
        list->setCurrentIndex(third);
        const ListState selected = stateOf(list);
        window->findChild<QAction*>(l.edit)->trigger();
        opened();
        const QStringList fromCommand = shown;
        ASSERT_FALSE(fromCommand.isEmpty());

        shown.clear();
        if (l.modal)
            dialogs.queue([&](QDialog* dialog) { dialog->show(); readCard(dialog); });
        list->setCurrentIndex(list->model()->index(0, 0));
        pause();
        RealMouse::MoveTo(list->viewport()->mapToGlobal(list->visualRect(third).center()));
        ASSERT_TRUE(waitFor([&] { return RealMouse::IsUnderPointer(window); })) << "the closed card still covers the list";
        RealMouse::Press();
        QTest::qWait(100);
        RealMouse::Release();
        RealMouse::Press();
        QTest::qWait(100);
        RealMouse::Release();
        opened();
        EXPECT_EQ(shown, fromCommand);
        EXPECT_EQ(stateOf(list), selected);
        window->close();
        pause();
    }
    EXPECT_TRUE(boxes.shown().empty());
}
