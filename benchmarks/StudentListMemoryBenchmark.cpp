// The memory an open student list keeps over a working session: on a school of 300 students with
// three classes each, after a warm-up pass, 1,000 moves of the selection (each painted, the
// selected student's classes shown) and then 100 openings of the student card, closed in turn
// with its Close button (the card is kept for the next opening) and with its close box (the card
// goes). Prints the heap in use that each pass added and the resident size, and exits with 1 when
// a pass kept more than a few kilobytes. The warm-up fills what is meant to stay: Qt's own bounded
// caches, and each student's whole record, which the list keeps once a card has read it.

#include "ActionManager.h"
#include "ActionShowStudents.h"
#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "CommandRegistration.h"
#include "FormStudentList.h"
#include "StudentForms.h"
#include "Variant.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTreeView>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int Students = 300;
constexpr int Moves = 1000;
constexpr int Cards = 100;
// More than a pass may keep: a few allocations that settle late, never a little for each step.
constexpr qint64 BoundBytes = 64 * 1024;

qint64 heapInUse()
{
    return static_cast<qint64>(mallinfo2().uordblks);
}

qint64 resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Lets the windows paint and the closed ones go, as the event loop does between a user's steps.
void settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Session {
public:
    explicit Session(FormStudentList* list)
        : m_list(list), m_rows(list->findChild<QTreeView*>(QStringLiteral("lstStudents")))
    {
    }

    void MoveSelection(int moves)
    {
        for (int move = 0; move < moves; ++move) {
            m_rows->setCurrentIndex(m_rows->model()->index(m_next++ % m_rows->model()->rowCount(), 0));
            settle();
        }
    }
    void OpenCards(int cards)
    {
        for (int card = 0; card < cards; ++card) {
            MoveSelection(1);
            m_list->findChild<QAction*>(QStringLiteral("edit"))->trigger();
            settle();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() != QLatin1String("FormStudent") || !window->isVisible())
                    continue;
                if (card % 2 == 0)
                    window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                else
                    window->close();
            }
            settle();
        }
    }

private:
    FormStudentList* m_list;
    QTreeView* m_rows;
    int m_next = 0;
};

// Runs the pass and prints what it kept; false when that is over the bound.
template <class Pass>
bool measure(const char* name, Pass pass)
{
    const qint64 heapBefore = heapInUse();
    const qint64 residentBefore = resident();
    pass();
    const qint64 kept = heapInUse() - heapBefore;
    const bool within = kept <= BoundBytes;
    std::printf("%-28s heap in use %+9.1f KB, resident %+9.1f KB%s\n", name, kept / 1024.0,
                (resident() - residentBefore) / 1024.0, within ? "" : "  OVER THE BOUND");
    std::fflush(stdout);
    return within;
}

}

int main(int argc, char** argv)
{
    BenchmarkProgram program(argc, argv);
    BenchmarkDatabase::FillSchool(Students, 60, 3, true);
    CommandRegistration::RegisterAll();
    StudentForms::Register();
    QWidget owner;
    ActionManager::instance().Execute(QStringLiteral("Show Students"), Variant::FromObject<QWidget*>(&owner));
    FormStudentList* list = ActionShowStudents::MainList();
    if (!list) {
        std::fprintf(stderr, "the student list did not open\n");
        return 1;
    }
    list->show();
    settle();
    Session session(list);
    std::printf("memory kept by the open student list, %d students, bound %lld KB a pass (%s build)\n", Students,
                static_cast<long long>(BoundBytes / 1024), BUILD_TYPE);
    session.MoveSelection(Moves);
    session.OpenCards(Students);
    bool within = measure("1,000 selection moves:", [&] { session.MoveSelection(Moves); });
    within = measure("100 cards opened and closed:", [&] { session.OpenCards(Cards); }) && within;
    return within ? 0 : 1;
}
