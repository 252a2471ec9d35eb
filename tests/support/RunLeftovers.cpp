#include "RunLeftovers.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The started programs' chatter is not the tests' output, and a watcher holding the test's output
// open would keep its runner waiting.
void silence()
{
    const int null = ::open("/dev/null", O_RDWR);
    for (const int stream : {0, 1, 2})
        ::dup2(null, stream);
    if (null > 2)
        ::close(null);
}

// Whether the process has not ended: one that ended but that no parent has collected yet has.
bool running(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || line.find(" Z ", nameEnd) != nameEnd + 1;
}

// Reads the started programs' ids until the run ends, then waits for them and removes the folders.
[[noreturn]] void removeWhenDone(int pipe, const std::filesystem::path& root)
{
    std::string read;
    char buffer[64];
    for (;;) {
        const ssize_t count = ::read(pipe, buffer, sizeof buffer);
        if (count > 0)
            read.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    std::vector<pid_t> started;
    std::size_t from = 0;
    for (std::size_t end; (end = read.find('\n', from)) != std::string::npos; from = end + 1)
        started.push_back(static_cast<pid_t>(std::stol(read.substr(from, end - from))));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (const pid_t process : started) {
        while (running(process) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running(process))
            ::kill(process, SIGKILL);
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    ::_exit(0);
}

}

bool RunLeftovers::watch(const std::filesystem::path& root)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    const pid_t first = ::fork();
    if (first == 0) {
        // A session of its own and a second fork leave the watcher outside the run's process group
        // and tree, which a runner ends with the run.
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        ::close(ends[1]);
        silence();
        removeWhenDone(ends[0], root);
    }
    ::close(ends[0]);
    if (first < 0) {
        ::close(ends[1]);
        return false;
    }
    ::waitpid(first, nullptr, 0);
    m_pipe = ends[1];
    return true;
}

pid_t RunLeftovers::start(const char* program, const std::vector<std::string>& arguments)
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The run may have ended before the request above was made.
        if (::getppid() != parent)
            ::_exit(127);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        silence();
        ::execvp(program, argv.data());
        ::_exit(127);
    }
    if (child > 0 && m_pipe >= 0) {
        const std::string line = std::to_string(child) + '\n';
        [[maybe_unused]] const ssize_t written = ::write(m_pipe, line.data(), line.size());
    }
    return child;
}
