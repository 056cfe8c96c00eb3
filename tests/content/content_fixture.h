#pragma once
// Helpers shared by the content catalogue tests: a scratch data folder, the
// order in which a folder yields its entries, and running a piece of code in
// a child process to see what it prints and how it ends.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process_runner.h"

namespace contenttest {

class ScratchFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        root = testsupport::MakeTempDir();
        ASSERT_FALSE(root.empty());
    }
    void TearDown() override { testsupport::RemoveTree(root); }

    // A folder below root (parents made too); returns its path with a "/".
    std::string Dir(const std::string &relative)
    {
        std::string path = root + "/" + relative;
        std::string partial;
        for (size_t i = 0; i <= path.size(); i++) {
            if (i == path.size() || path[i] == '/') {
                if (!partial.empty())
                    mkdir(partial.c_str(), 0755);
            }
            if (i < path.size())
                partial += path[i];
        }
        return path.back() == '/' ? path : path + "/";
    }

    // Writes a file below root; returns its full path.
    std::string File(const std::string &relative, const std::string &content = "x")
    {
        std::string::size_type slash = relative.rfind('/');
        if (slash != std::string::npos)
            Dir(relative.substr(0, slash));
        std::string path = root + "/" + relative;
        EXPECT_TRUE(testsupport::WriteFile(path, content)) << path;
        return path;
    }

    std::string root;
};

// Entry names of a folder in the order the folder yields them.
inline std::vector<std::string> StreamOrder(const std::string &dir)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d))
            names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

struct ChildResult {
    std::string out;
    int exitStatus = -1; // -1: killed or still running at the time limit
    bool blockedBeforeInput = false;
};

// Runs body in a child process with its standard output captured. When
// stdinText is given, the child's standard input is a pipe that stays empty
// for waitMs (blockedBeforeInput tells whether the child was still running
// then) before the text is written and the pipe closed. A body that returns
// ends the child with status 99.
inline ChildResult RunInChild(const std::function<void()> &body, const std::string *stdinText = nullptr,
                              int waitMs = 300)
{
    ChildResult result;
    int outPipe[2];
    int inPipe[2];
    if (pipe(outPipe) != 0 || pipe(inPipe) != 0)
        return result;
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        close(outPipe[0]);
        close(outPipe[1]);
        if (stdinText) {
            dup2(inPipe[0], STDIN_FILENO);
        } else {
            int devnull = open("/dev/null", O_RDONLY);
            dup2(devnull, STDIN_FILENO);
        }
        close(inPipe[0]);
        close(inPipe[1]);
        body();
        fflush(stdout);
        _exit(99);
    }
    close(outPipe[1]);
    close(inPipe[0]);
    if (stdinText) {
        usleep(waitMs * 1000);
        int status = 0;
        result.blockedBeforeInput = waitpid(pid, &status, WNOHANG) == 0;
        if (!result.blockedBeforeInput) {
            if (WIFEXITED(status))
                result.exitStatus = WEXITSTATUS(status);
        }
        if (!stdinText->empty())
            (void)!write(inPipe[1], stdinText->data(), stdinText->size());
    }
    close(inPipe[1]);

    char buf[4096];
    ssize_t n;
    while ((n = read(outPipe[0], buf, sizeof(buf))) > 0)
        result.out.append(buf, static_cast<size_t>(n));
    close(outPipe[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    return result;
}

} // namespace contenttest
