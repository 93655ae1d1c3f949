// Runs a program as a child process and captures what it did: its standard
// output and standard error as bytes, and how it ended.
//
// Arguments are byte strings handed to the program unchanged (so a test can
// pass bytes that are not valid UTF-8); standard input is /dev/null. The
// working directory can be set for the child alone. A child that outlives the
// time limit is killed, so a hang fails its test instead of the whole suite.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    std::string standardOutput;
    std::string standardError;
    // The exit status when the program ended by itself; -1 otherwise.
    int exitStatus = -1;
    // The terminating signal, 0 when it exited normally.
    int signal = 0;
    bool timedOut = false;
    // False when the program could not be started at all.
    bool started = false;
};

struct ProcessOptions {
    std::optional<std::string> workingDirectory;
    double timeoutSeconds = 120;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// The generator built alongside the tests.
ProcessResult runTool(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

// The path of the generator built alongside the tests.
std::string toolPath();

}  // namespace testsupport
