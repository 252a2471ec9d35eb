#pragma once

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
#include <algorithm>
#include <memory>
#include <ostream>

// The program as its start shows it, on a database with enough rows to fill every list, for
// gestures made with the real mouse through the window system, and what its lists and cards show.
namespace Gestures {

using namespace FramedWindows;

// What a list window shows of its list when it opens.
struct ListState {
    int horizontal = 0;
    int vertical = 0;
    int currentRow = -1;
    QList<int> selectedRows;
    bool operator==(const ListState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ListState& state)
{
    out << "scrolled " << state.horizontal << " across, " << state.vertical << " down, row " << state.currentRow
        << " current, rows";
    for (const int row : state.selectedRows)
        out << ' ' << row;
    return out << " selected";
}

// The window's own list: its largest list view.
inline QAbstractItemView* listOf(const QWidget* window)
{
    QAbstractItemView* largest = nullptr;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const auto area = [](const QWidget* w) { return w->width() * w->height(); };
        if (view->isVisible() && (!largest || area(view) > area(largest)))
            largest = view;
    }
    return largest;
}

inline ListState stateOf(const QAbstractItemView* list)
{
    ListState state{list->horizontalScrollBar()->value(), list->verticalScrollBar()->value(),
                    list->currentIndex().row(), {}};
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        state.selectedRows << index.row();
    std::sort(state.selectedRows.begin(), state.selectedRows.end());
    return state;
}

// What the window's fields hold and which of its pages is shown.
inline QStringList fieldsOf(const QWidget* window)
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
inline QPoint tellingPoint(const QAbstractItemView* list)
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

// Counts the presses that reach the program in one window, before any filter of the program
// decides what becomes of them.
class PressCount : public QObject {
public:
    explicit PressCount(const QWidget* window) : m_window(window->windowHandle())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PressCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    int presses() const { return m_presses; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::MouseButtonPress)
            ++m_presses;
        return false;
    }

private:
    const QWindow* m_window;
    int m_presses = 0;
};

class GestureFixture : public MainWindowFixture {
protected:
    GestureFixture()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "h4", {4}}});
        UpgradedDatabase::LogIn({"head", "h4", {4}});
        addRows();
        // A busy machine may take its time to open a window between the two clicks of a gesture;
        // the user's hand does not, so the gesture is kept one double-click however long that is.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(GestureMs);
    }
    ~GestureFixture() override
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

    // The student list opened from the menu, once the window manager has placed it.
    static QWidget* openStudentList(QWidget* form)
    {
        form->findChild<QAction*>("mnuStudents")->trigger();
        QWidget* list = shownWindow("FormStudentList");
        if (list)
            waitSettled(list);
        return list;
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

    // Puts the pointer at the point, and waits until the window is the one under it there.
    static void pointAt(QPoint point, const QWidget* window)
    {
        RealMouse::MoveTo(point);
        ASSERT_TRUE(waitFor(nameOf(window) + " under the pointer", [&] { return RealMouse::IsUnderPointer(window); }));
    }

    // A click as a hand makes it: the button held a tenth of a second.
    static void click()
    {
        RealMouse::Press();
        QTest::qWait(100);
        RealMouse::Release();
    }

    // The user pauses after a gesture, so that the next press begins one of its own.
    static void pause() { QTest::qWait(GestureMs + 100); }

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
