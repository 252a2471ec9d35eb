#include "ScopedSeam.h"
#include "UnansweredBox.h"
#include "WidgetSeams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The main of the tests that need what only a window manager gives: frames round the windows, drawn
// after a window is shown, and windows placed by their frame's corner. Each run starts a virtual X
// display of its own with a window manager on it, and ends both when the tests are done.
namespace {

constexpr const char* ScreenSize = "1280x900x24";

pid_t startProgram(const char* program, const std::vector<std::string>& arguments)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // The window manager's own chatter is not the tests' output.
        std::freopen("/dev/null", "w", stderr);
        ::execvp(program, argv.data());
        ::_exit(127);
    }
    return child;
}

void stop(pid_t child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
}

// Starts Xvfb on a free display and gives its number, or -1.
int startDisplay(pid_t& server)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    server = startProgram("Xvfb", {"-displayfd", std::to_string(ends[1]), "-screen", "0", ScreenSize, "-nolisten",
                                   "tcp"});
    ::close(ends[1]);
    std::string number;
    pollfd ready{ends[0], POLLIN, 0};
    char digit = 0;
    while (::poll(&ready, 1, 10000) > 0 && ::read(ends[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    ::close(ends[0]);
    return number.empty() ? -1 : std::stoi(number);
}

// True once the window manager frames a window shown on the display.
bool windowManagerFrames()
{
    QWidget probe;
    probe.resize(120, 80);
    probe.show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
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

    pid_t server = -1;
    const int display = startDisplay(server);
    if (display < 0) {
        std::fprintf(stderr, "No virtual display could be started (is Xvfb installed?)\n");
        stop(server);
        return 1;
    }
    ::setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const pid_t windowManager = startProgram("openbox", {"--sm-disable"});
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
