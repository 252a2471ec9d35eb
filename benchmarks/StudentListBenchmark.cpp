// The first opening of the student list in a fresh session, as a user waits for it: for schools of
// 1,000, 10,000 and 100,000 students with three classes each, every measured opening is a process
// of its own that starts as the program starts (login, main window, schema check) and, half a
// second after the main window is painted, runs the Students entry, timed until the list is
// painted. Beside it, the same statements on SQLite alone, each round on a fresh connection; and
// the memory the open list added. Prints the medians, the build type and the core count.

#include "ActionShowStudents.h"
#include "FormStudentList.h"
#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "LoginPrompt.h"
#include "MainForm.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ProductInfo.h"
#include "ProgramFolder.h"
#include "ProgramStartWindows.h"
#include "StartWindows.h"
#include "StatementReplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

const int Schools[] = {1000, 10000, 100000};
constexpr int Openings = 5;
constexpr int BareRounds = 3;
// From the main window painted to the user's choice of the Students entry.
constexpr int ThinkingTime = 500;

// Ends a measured session that cannot go on; the benchmark reports what it wrote.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The memory the process holds: resident, as the system counts it, and in use on the heap.
struct Memory {
    qint64 resident = 0;
    qint64 heap = 0;

    static Memory Now()
    {
        Memory memory;
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (statm.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> pages = statm.readAll().split(' ');
            if (pages.size() > 1)
                memory.resident = pages[1].toLongLong() * sysconf(_SC_PAGESIZE);
        }
        memory.heap = static_cast<qint64>(mallinfo2().uordblks);
        return memory;
    }
};

// The run of the program with the login answered; once the main window is up, opens the student
// list as the Students entry does, measures it and closes the main window, which ends the run.
class MeasuredSession : public StartWindows {
public:
    LoginPrompt& Login() override { return m_login; }
    void ShowMainWindow() override
    {
        m_windows.ShowMainWindow();
        // A user opens the list from a main window that is painted, and not in the same instant.
        QTimer::singleShot(0, [this] {
            WaitUntilPainted(mainWindow());
            QTimer::singleShot(ThinkingTime, [this] { OpenStudentList(); });
        });
    }
    void UnloadAll() override { m_windows.UnloadAll(); }

    double milliseconds = 0;
    Memory added;
    StatementReplay::Statements statements;

private:
    static MainForm* mainWindow()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<MainForm*>(window))
                return main;
        }
        fail("the main window did not open");
    }
    void OpenStudentList()
    {
        MainForm* main = mainWindow();
        const Memory before = Memory::Now();
        const StatementReplay::Recording opening = StatementReplay::Record(ModuleActionHelper::GetConnection(), [&] {
            main->ShowStudents();
            FormStudentList* list = ActionShowStudents::MainList();
            if (!list)
                fail("the student list did not open");
            WaitUntilPainted(list->findChild<QTreeView*>(QStringLiteral("lstStudents"))->viewport());
        });
        const Memory after = Memory::Now();
        milliseconds = opening.milliseconds;
        statements = opening.statements;
        added = {after.resident - before.resident, after.heap - before.heap};
        main->close();
    }
    static void WaitUntilPainted(QWidget* widget)
    {
        PaintWatch watch;
        widget->installEventFilter(&watch);
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        widget->removeEventFilter(&watch);
    }
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    };

    ProgramStartWindows m_windows{[] { return new MainForm(); }};
    BenchmarkDatabase::AccountLogin m_login;
};

// One measured opening, in this process: the program's folder is the given one. Prints the
// opening's time, SQLite's time alone and the memory added, in bytes.
int openInFreshSession(int argc, char** argv, const QString& folder)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(ProductInfo::Name);
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramFolder::seam().replace([folder] { return folder; });
    MeasuredSession session;
    ModuleStart::Main(session);
    if (session.statements.empty())
        return 1;
    const double bare =
        StatementReplay::BareFirstMilliseconds(BenchmarkDatabase::Path(folder), session.statements, BareRounds);
    std::printf("%.3f %.3f %lld %lld %d\n", session.milliseconds, bare, static_cast<long long>(session.added.resident),
                static_cast<long long>(session.added.heap), StatementReplay::CountedStatements(session.statements));
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the openings of one school, each in a process of its own, and prints their medians.
void measureSchool(int students, const QString& folder)
{
    std::vector<double> program, bare, ratio, resident, heap;
    int statements = 0;
    for (int opening = 0; opening < Openings; ++opening) {
        QProcess session;
        session.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--open"), folder});
        if (!session.waitForFinished(600000) || session.exitCode() != 0) {
            std::printf("an opening failed: %s\n", session.readAllStandardError().constData());
            return;
        }
        const QList<QByteArray> figures = session.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() < 5)
            return;
        program.push_back(figures[0].toDouble());
        bare.push_back(figures[1].toDouble());
        ratio.push_back(program.back() / bare.back());
        resident.push_back(figures[2].toDouble() / 1024 / students);
        heap.push_back(figures[3].toDouble() / 1024 / students);
        statements = figures[4].toInt();
    }
    std::printf("%7d students: program %9.1f ms, bare SQLite %8.1f ms, ratio %5.2fx, list memory %5.2f KB a student "
                "(heap %5.2f KB), %d statements\n",
                students, median(program), median(bare), median(ratio), median(resident), median(heap), statements);
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--open")
        return openInFreshSession(argc, argv, QString::fromLocal8Bit(argv[2]));
    BenchmarkProgram program(argc, argv);
    std::printf("the first opening of the student list in a fresh session, 3 classes a student, median of %d "
                "openings (%s build, %d cores)\n",
                Openings, BUILD_TYPE, QThread::idealThreadCount());
    for (const int students : Schools) {
        program.UseNewFolder(QString::number(students));
        BenchmarkDatabase::FillSchool(students, 300, 3, false);
        // The measured sessions have the file to themselves.
        ModuleActionHelper::CloseConnection();
        measureSchool(students, program.Folder());
    }
    return 0;
}
