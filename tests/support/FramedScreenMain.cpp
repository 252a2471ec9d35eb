#include "FramedWindowManager.h"
#include "RunLeftovers.h"
#include "ScopedSeam.h"
#include "UnansweredBox.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The main of the tests that need what only a window manager gives: frames round the windows, drawn
// after a window is shown, and windows placed by their frame's corner. Each run starts a virtual X
// display of its own with a window manager on it, and ends both, and removes its folders, when the
// tests end, however they end. Runs of these tests go side by side on a busy machine: each has its
// own display, home and runtime folders, and waits for its window manager to say it is ready
// instead of for a fixed time.
namespace {

constexpr const char* ScreenSize = "1280x900x24";
// How long a busy machine may take to start the display or the window manager; the waits end as
// soon as each is ready.
constexpr int StartSeconds = 120;

void stop(pid_t child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
}

// Starts Xvfb on a free display and gives its number, or -1.
int startDisplay(RunLeftovers& leftovers, pid_t& server)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    server = leftovers.start("Xvfb", {"-displayfd", std::to_string(ends[1]), "-screen", "0", ScreenSize, "-nolisten",
                                   "tcp"});
    ::close(ends[1]);
    std::string number;
    pollfd ready{ends[0], POLLIN, 0};
    char digit = 0;
    while (::poll(&ready, 1, StartSeconds * 1000) > 0 && ::read(ends[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    ::close(ends[0]);
    if (number.empty())
        return -1;
    // The display's socket, and its lock where the server takes one, which it cannot remove itself
    // when killed with the whole run at once.
    leftovers.removeWithRun("/tmp/.X11-unix/X" + number);
    leftovers.removeWithRun("/tmp/.X" + number + "-lock");
    return std::stoi(number);
}

// A home, configuration, cache, runtime and temporary folder of this run's own, so that two runs'
// window managers and toolkits never share a file, and every folder the tests make lies in them;
// removed when the run ends.
class PrivateFolders {
public:
    PrivateFolders()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowfield-framed-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        for (const auto& [variable, name] : {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                             std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_DATA_HOME", "data"},
                                             std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"TMPDIR", "tmp"}}) {
            const std::filesystem::path folder = m_root / name;
            std::filesystem::create_directory(folder);
            ::chmod(folder.c_str(), 0700);
            ::setenv(variable, folder.c_str(), 1);
        }
    }
    ~PrivateFolders()
    {
        std::error_code ignored;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ignored);
    }
    bool made() const { return !m_root.empty(); }
    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

// Waits until the window manager answers on the display. A manager answers only from its event
// loop, once it frames every window mapped; one that has only taken the screen may still let a
// window's first mapping pass unframed. False when the manager ended or did not answer in time.
bool windowManagerReady(pid_t windowManager)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(StartSeconds);
    const bool ready = FramedWindowManager::Answers(display, [&] {
        if (std::chrono::steady_clock::now() >= deadline || ::waitpid(windowManager, nullptr, WNOHANG) == windowManager)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    });
    XCloseDisplay(display);
    return ready;
}

// True once the window manager frames a window shown on the display.
bool windowManagerFrames()
{
    QWidget probe;
    probe.resize(120, 80);
    probe.show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StartSeconds * 1000) {
        if (!probe.windowHandle()->frameMargins().isNull())
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool listingOnly(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        if (std::string(argv[index]).rfind("--gtest_list_tests", 0) == 0)
            return true;
    }
    return false;
}

}

int main(int argc, char** argv)
{
    const bool listing = listingOnly(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing)
        return RUN_ALL_TESTS();

    const PrivateFolders folders;
    RunLeftovers leftovers;
    if (!folders.made() || !leftovers.watch(folders.root())) {
        std::fprintf(stderr, "No private folder could be made for the virtual display\n");
        return 1;
    }
    pid_t server = -1;
    const int display = startDisplay(leftovers, server);
    if (display < 0) {
        std::fprintf(stderr, "No virtual display could be started (is Xvfb installed?)\n");
        stop(server);
        return 1;
    }
    const std::string name = ':' + std::to_string(display);
    ::setenv("DISPLAY", name.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const pid_t windowManager = leftovers.start("openbox", {"--sm-disable"});
    if (!windowManagerReady(windowManager)) {
        std::fprintf(stderr, "The window manager did not take the display (is openbox installed?)\n");
        stop(windowManager);
        stop(server);
        return 1;
    }
    int status = 1;
    {
        QApplication application(argc, argv);
        WidgetSeams::Install();
        const ScopedSeam<MessageBox::Answer(const MessageBox::Request&)> unanswered(MessageBox::seam(),
                                                                                     UnansweredBox::Fail);
        if (windowManagerFrames())
            status = RUN_ALL_TESTS();
        else
            std::fprintf(stderr, "The window manager framed no window (is openbox installed?)\n");
    }
    stop(windowManager);
    stop(server);
    return status;
}
