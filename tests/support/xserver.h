#pragma once
// A private X server (Xvfb) for tests that show a real window, and the X
// tools those tests drive it with (xdotool, import, xdpyinfo).

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "support/process_runner.h"

namespace testsupport {

// The tools a real-window test needs; empty when all are installed, else
// the first one missing (scripts/setup installs them).
inline std::string MissingXTool()
{
    for (const char *tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/import", "/usr/bin/xdpyinfo"}) {
        struct stat st;
        if (stat(tool, &st) != 0)
            return tool;
    }
    return "";
}

class XServer
{
  public:
    // Xvfb picks a free display itself (-displayfd), so tests that run at
    // the same time never share a server; -noreset keeps it from resetting
    // whenever its last client leaves (the readiness probe, a screenshot), a
    // moment in which the program under test could not connect.
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "640x480x24",
                  "-nolisten", "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (pid < 0 || number.empty())
            return;
        display = ":" + number;
        for (int i = 0; i < 100 && !ready; i++) {
            ready = Run("/usr/bin/xdpyinfo", {}) == 0;
            if (!ready)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~XServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // Runs an X tool against this server; its exit status.
    int Run(const std::string &program, const std::vector<std::string> &args) const
    {
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), args.begin(), args.end());
        ProcessOptions options;
        options.env = {"DISPLAY=" + display};
        options.timeoutMs = 10000;
        return RunProcess(argv, options).exitStatus;
    }

    std::string display;
    pid_t pid = -1;
    bool ready = false;
};

// Where real-window tests leave their screenshots for a person to look at.
inline std::string ScreenshotDir()
{
    const std::string dir = std::string(BRAWLBIT_BUILD_DIR) + "/screenshots";
    mkdir(dir.c_str(), 0755);
    return dir;
}

} // namespace testsupport
