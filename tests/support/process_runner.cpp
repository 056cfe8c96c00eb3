/*
 * Runs a program in a child process made with fork and execv, with its standard input, output and
 * error tied to three pipes. The parent writes the given input, closes it, then drains both output
 * pipes with poll until each closes or the deadline passes; on timeout the child is killed with
 * SIGKILL. The deadline is read from a monotonic clock, so changes to the wall clock do not move
 * it. The folder helpers either hand the work to rm and cp through RunProcess or do it in this
 * process with the C and C++ libraries.
 */
#include "support/process_runner.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Milliseconds on a monotonic clock; only differences matter, e.g. 3 s and 250000000 ns give 3250.
long long NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

} // namespace

ProcessResult RunProcess(const std::vector<std::string> &argv, const ProcessOptions &options)
{
    ProcessResult result;
    int outPipe[2], errPipe[2], inPipe[2];
    // If any pipe cannot be made, the default result comes back: empty output and exitStatus -1.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0 || pipe(inPipe) != 0)
        return result;

    pid_t pid = fork();
    if (pid < 0)
        return result;
    // In the child the pipe ends become descriptors 0, 1 and 2 and all six originals are closed,
    // so each pipe has exactly one writer left and end-of-file arrives when that writer closes.
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(inPipe[0]); close(inPipe[1]);
        close(outPipe[0]); close(outPipe[1]);
        close(errPipe[0]); close(errPipe[1]);
        // Exit status 126 marks a working folder that could not be entered; PWD is set to match so
        // programs reading it see the new folder.
        if (!options.workingDir.empty()) {
            if (chdir(options.workingDir.c_str()) != 0)
                _exit(126);
            setenv("PWD", options.workingDir.c_str(), 1);
        }
        // An entry with '=' sets the name before it to the rest, e.g. "DISPLAY=:5" sets DISPLAY to
        // ":5"; an entry without '=' removes that variable.
        for (const std::string &entry : options.env) {
            std::string::size_type eq = entry.find('=');
            if (eq == std::string::npos)
                unsetenv(entry.c_str());
            else
                setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
        std::vector<char *> args;
        for (const std::string &a : argv)
            args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        // execv does no PATH search, so argv[0] must be a full path; 127 marks a program that
        // could not be started.
        execv(args[0], args.data());
        _exit(127);
    }

    // The parent closes the child's ends so the reads below see end-of-file once the child exits.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    // All of the input is written in one call before any output is read; closing the write end
    // afterwards gives the child end-of-file.
    if (!options.stdinText.empty()) {
        ssize_t ignored = write(inPipe[1], options.stdinText.data(), options.stdinText.size());
        (void)ignored;
    }
    close(inPipe[1]);

    // The limit covers the whole read loop, e.g. timeoutMs 20000 allows 20 s from here.
    long long deadline = NowMs() + options.timeoutMs;
    bool outOpen = true, errOpen = true;
    char buffer[4096];
    while (outOpen || errOpen) {
        long long left = deadline - NowMs();
        if (left <= 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        // A finished stream gets fd -1, which poll ignores, so only open pipes are watched.
        pollfd fds[2] = {{outOpen ? outPipe[0] : -1, POLLIN, 0}, {errOpen ? errPipe[0] : -1, POLLIN, 0}};
        int n = poll(fds, 2, static_cast<int>(left));
        // EINTR goes round the loop again with the time still left; any other poll error stops
        // reading.
        if (n < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; i++) {
            // POLLHUP and POLLERR are read too, so a closed pipe yields a read of 0 and marks that
            // stream done.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t got = read(fds[i].fd, buffer, sizeof(buffer));
            if (got > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(got));
            } else {
                (i == 0 ? outOpen : errOpen) = false;
            }
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);

    int status = 0;
    // waitpid reaps the child, also after SIGKILL; exitStatus stays -1 on a timeout or when the
    // child ended by a signal.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && !result.timedOut)
        result.exitStatus = WEXITSTATUS(status);
    return result;
}

std::string GameBinary() { return BRAWLBIT_BINARY; }
std::string GameDir() { return BRAWLBIT_GAME_DIR; }

std::string SelfBinary()
{
    char path[4096];
    // readlink writes no terminator, so one byte is kept free for it; an empty string comes back
    // on failure.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return "";
    path[n] = '\0';
    return path;
}

std::string MakeTempDir()
{
    const char *base = getenv("BRAWLBIT_SCRATCH");
    // A set, non-empty BRAWLBIT_SCRATCH replaces /tmp as the parent; mkdtemp fills in the six X's
    // of a writable copy of the pattern, and an empty string means it failed.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/case.XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return std::string();
    return std::string(buf.data());
}

void RemoveTree(const std::string &path)
{
    // An empty path and the root folder are refused; anything else goes to rm -rf in a child
    // process with the default 20 s limit.
    if (path.empty() || path == "/")
        return;
    ProcessOptions options;
    RunProcess({"/bin/rm", "-rf", path}, options);
}

bool CopyTree(const std::string &from, const std::string &to)
{
    ProcessOptions options;
    ProcessResult r = RunProcess({"/bin/cp", "-R", from, to}, options);
    // True only when cp exits with 0; a timeout or a kill leaves -1 and so gives false.
    return r.exitStatus == 0;
}

std::string ReadFile(const std::string &path)
{
    // A missing or unreadable file gives an empty string, since nothing streams from a stream that
    // failed to open.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // True only when both the open and the write succeeded.
    return static_cast<bool>(out);
}

namespace {

void CollectFiles(const std::string &folder, const std::string &suffix, std::vector<std::string> &found)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    // Subfolders are searched recursively; stat follows symbolic links, entries it cannot stat are
    // skipped, and the order is readdir's, not sorted.
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0)
            continue;
        // A name must be longer than the suffix, so for suffix ".map" a file named just ".map" is
        // not found.
        if (S_ISDIR(st.st_mode))
            CollectFiles(path, suffix, found);
        else if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(path);
    }
    closedir(dir);
}

} // namespace

std::vector<std::string> FilesBelow(const std::string &folder, const std::string &suffix)
{
    std::vector<std::string> found;
    CollectFiles(folder, suffix, found);
    return found;
}

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n' and a final newline adds no empty line, e.g. "a\nb\n" gives {"a",
    // "b"}; a '\r' stays in the line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace testsupport
