#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// What a run of tests on a display of its own started, ended with it however it ends. A program
// started here is sent SIGTERM by the system as soon as the run's process ends, even by SIGKILL (a
// runner's timeout) or a crash, so that the display removes its lock and socket. The run's folders
// are removed by a watcher outside the run's process tree, which learns the process ids of what the
// run starts through a pipe and, once the pipe closes with the run, waits for them to end (ending
// one that outlives its time) and removes the folders, and the files a display server killed with
// the whole tree at once, as a runner's timeout kills it, had no time to remove.
class RunLeftovers {
public:
    RunLeftovers() = default;
    RunLeftovers(const RunLeftovers&) = delete;
    RunLeftovers& operator=(const RunLeftovers&) = delete;

    // Starts the watcher, which removes `root` once this process and what it started have ended.
    bool watch(const std::filesystem::path& root);
    // Starts a program that ends with this process; its output is dropped.
    pid_t start(const char* program, const std::vector<std::string>& arguments);
    // Has the watcher remove the file, if it is there now, once the run has ended, unless what
    // stands under its name then is another file.
    void removeWithRun(const std::filesystem::path& file);

private:
    void tell(const std::string& line);


    int m_pipe = -1;
};
