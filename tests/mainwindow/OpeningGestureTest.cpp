#include "GestureFixture.h"

#include <QMenu>
#include <QMenuBar>

// A window opened by a double-click, made with the real mouse through the window system, opens as
// it does from the menu: the second click of the gesture never reaches it, and it stays in front.
namespace {

using namespace Gestures;

class OpeningGestureTest : public GestureFixture {
protected:
    // The user double-clicks the entry of the list window: a tenth of a second each press, the
    // second once the window has appeared under the pointer (`atOnce`: both before the program has
    // handled the first); then the window opened as it does from the menu.
    void doubleClickOpens(QWidget* form, const char* entry, const char* item, const char* name, bool atOnce)
    {
        const QPoint pointer = entryPoint(form, entry);
        const ListState fromMenu = openFromMenuAndPlace(form, item, name, pointer);
        pointAt(pointer, form);
        if (atOnce) {
            RealMouse::DoubleClickAtOnce();
        } else {
            click();
            secondClickOnceOpened(name);
        }
        expectOpenedAsFromMenu(name, fromMenu, pointer);
        if (QWidget* window = shownWindow(name))
            window->close();
        pause();
    }

    // Once the window the first click opened is under the pointer, the second click of the gesture.
    void secondClickOnceOpened(const char* name)
    {
        ASSERT_TRUE(waitFor(std::string(name) + " to open", [&] { return shownWindow(name) != nullptr; }));
        waitSettled(shownWindow(name));
        ASSERT_TRUE(waitFor(std::string(name) + " under the pointer",
                            [&] { return RealMouse::IsUnderPointer(shownWindow(name)); }));
        click();
    }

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
        EXPECT_TRUE(moveFrameTo(window, corner));
        window->close();
        return fromMenu;
    }

    // After a double-click on the entry: the window is open and in front, and its list shows what
    // it shows when opened from the menu.
    void expectOpenedAsFromMenu(const char* name, const ListState& fromMenu, QPoint pointer)
    {
        QWidget* window = nullptr;
        ASSERT_TRUE(waitFor(std::string(name) + " to open", [&] { return (window = shownWindow(name)) != nullptr; }));
        waitSettled(window);
        EXPECT_TRUE(waitFor(std::string(name) + " in front", [&] { return QApplication::activeWindow() == window; }));
        QAbstractItemView* list = listOf(window);
        EXPECT_EQ(stateOf(list), fromMenu) << name;
        EXPECT_EQ(QApplication::widgetAt(pointer), list->viewport()) << name << " did not open under the pointer";
        EXPECT_TRUE(boxes.shown().empty());
    }

    // Whether the window is the active one and, as the window manager stacks them, above the other.
    static bool inFrontOf(const QWidget* window, const QWidget* other)
    {
        return QApplication::activeWindow() == window && RealMouse::StackedAbove(window, other);
    }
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

TEST_F(OpeningGestureTest, ADoubleClickQuickerThanTheProgramOpensTheListAsFromTheMenu)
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

TEST_F(OpeningGestureTest, AListOpenedByDoubleClickingItsMenuItemOpensAsFromASingleClick)
{
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    auto* item = form->findChild<QAction*>("mnuStudents");
    auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* menu = nullptr;
    for (QAction* title : bar->actions()) {
        if (title->menu() && title->menu()->actions().contains(item))
            menu = title->menu();
    }
    ASSERT_NE(menu, nullptr);
    const QPoint title = bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center());
    // Opens the menu as the user does and gives where its item lies.
    const auto openMenu = [&] {
        pointAt(title, form);
        click();
        EXPECT_TRUE(waitFor("the menu to open", [&] { return menu->isVisible(); }));
        return menu->mapToGlobal(menu->actionGeometry(item).center());
    };
    const QPoint point = openMenu();
    menu->close();
    const ListState fromMenu = openFromMenuAndPlace(form, "mnuStudents", "FormStudentList", point);
    pause();

    ASSERT_EQ(openMenu(), point);
    pointAt(point, menu);
    click();
    secondClickOnceOpened("FormStudentList");
    expectOpenedAsFromMenu("FormStudentList", fromMenu, point);
}

TEST_F(OpeningGestureTest, AListOpenedOrBroughtForwardAwayFromThePointerStaysInFrontWhenTheSecondPressMisses)
{
    QWidget* form = start();
    ASSERT_NE(form, nullptr);
    const QPoint pointer = entryPoint(form, "students");
    // The user left the list away from the entry: the second press of the gesture lands on the main
    // window, which the window manager raises over the list.
    QWidget* list = openStudentList(form);
    ASSERT_NE(list, nullptr);
    const QRect screen = list->screen()->geometry();
    const QPoint corner(pointer.x() < screen.center().x() ? screen.right() - outerOf(list).width() : 0, 0);
    ASSERT_TRUE(moveFrameTo(list, corner));
    ASSERT_FALSE(outerOf(list).contains(pointer)) << "the screen is too small to keep the list away from the entry";
    list->close();
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "the list open behind the main window" : "the list closed");
        if (open) {
            list = openStudentList(form);
            ASSERT_NE(list, nullptr);
            form->raise();
            form->activateWindow();
            ASSERT_TRUE(waitFor("the main window in front", [&] { return inFrontOf(form, list); }));
        }
        pointAt(pointer, form);
        const PressCount count(form);
        click();
        ASSERT_TRUE(waitFor("the list in front", [&] {
            list = shownWindow("FormStudentList");
            return list && inFrontOf(list, form);
        }));
        click();
        // The window manager raises the window pressed before the program hears of the press.
        ASSERT_TRUE(waitFor("the second press to reach the program", [&] { return count.presses() == 2; }));
        EXPECT_TRUE(waitFor("the list back in front", [&] { return inFrontOf(list, form); }));
        list->close();
        pause();
    }
    EXPECT_TRUE(boxes.shown().empty());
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
            EXPECT_TRUE(waitFor("the card in front", [&] { return QApplication::activeWindow() == card; }));
            shown = fieldsOf(card);
            card->close();
        };
        const auto opened = [&] {
            if (l.modal)
                return;
            QWidget* card = nullptr;
            ASSERT_TRUE(waitFor("the card to open", [&] { return (card = shownWindow(l.card)) != nullptr; }));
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
        pointAt(list->viewport()->mapToGlobal(list->visualRect(third).center()), window);
        click();
        click();
        opened();
        EXPECT_EQ(shown, fromCommand);
        EXPECT_EQ(stateOf(list), selected);
        window->close();
        pause();
    }
    EXPECT_TRUE(boxes.shown().empty());
}
