#include "RunLeftovers.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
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

// What tells a file apart from one made later under the same name, by another run's display: the
// file system's number for it and the time it was made, or nothing when there is no such file.
std::string identityOf(const std::filesystem::path& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return {};
    return std::to_string(status.st_ino) + '-' + std::to_string(status.st_ctim.tv_sec) + '-'
        + std::to_string(status.st_ctim.tv_nsec);
}

// Reads the ids of the started programs and the files their display made until the run ends, then
// waits for the programs, removes the files still as they were made, and removes the folders. A
// display server killed with the whole run at once has no time to remove its socket and lock.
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
    std::vector<std::pair<std::string, std::filesystem::path>> made;
    std::istringstream lines(read);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string identity;
        std::string path;
        long process = 0;
        words >> kind;
        if (kind == "process" && words >> process)
            started.push_back(static_cast<pid_t>(process));
        else if (kind == "file" && words >> identity && std::getline(words >> std::ws, path))
            made.emplace_back(identity, path);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (const pid_t process : started) {
        while (running(process) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (running(process))
            ::kill(process, SIGKILL);
    }
    // What was killed just now may take a moment to end.
    for (const pid_t process : started) {
        for (int wait = 0; running(process) && wait < 100; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::error_code ignored;
    for (const auto& [identity, path] : made) {
        if (identityOf(path) == identity)
            std::filesystem::remove(path, ignored);
    }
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
    if (child > 0)
        tell("process " + std::to_string(child));
    return child;
}

void RunLeftovers::removeWithRun(const std::filesystem::path& file)
{
    const std::string identity = identityOf(file);
    if (!identity.empty())
        tell("file " + identity + ' ' + file.string());
}

void RunLeftovers::tell(const std::string& line)
{
    if (m_pipe < 0)
        return;
    const std::string text = line + '\n';
    [[maybe_unused]] const ssize_t written = ::write(m_pipe, text.data(), text.size());
}
