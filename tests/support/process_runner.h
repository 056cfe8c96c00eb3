#pragma once
// Runs the real game binary (or any program) in a folder with a time limit
// and captures what a person would see on the console.

#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    std::string out;     // standard output
    std::string err;     // standard error
    int exitStatus = -1; // exit status, or -1 when killed or not started
    bool timedOut = false;
};

struct ProcessOptions {
    std::string workingDir;                 // folder the program starts in
    std::vector<std::string> env;           // extra NAME=value entries
    std::string stdinText;                  // written to standard input, then closed
    int timeoutMs = 20000;
};

ProcessResult RunProcess(const std::vector<std::string> &argv, const ProcessOptions &options);

// The built game binary and the folder holding the generated data tree.
std::string GameBinary();
std::string GameDir();
// The running test binary itself, to run one of its tests in a fresh process.
std::string SelfBinary();

// A fresh temporary folder, removed by the caller with RemoveTree.
std::string MakeTempDir();
void RemoveTree(const std::string &path);

// Copies the generated data tree (or a part of it) into another folder.
bool CopyTree(const std::string &from, const std::string &to);

std::string ReadFile(const std::string &path);
bool WriteFile(const std::string &path, const std::string &bytes);

// Every file below folder (in its subfolders too) whose name ends in suffix.
std::vector<std::string> FilesBelow(const std::string &folder, const std::string &suffix);

// The lines of text, without their line ends.
std::vector<std::string> SplitLines(const std::string &text);

} // namespace testsupport
