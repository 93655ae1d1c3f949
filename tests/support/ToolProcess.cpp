/*
 * Forks a child whose output and error streams go to two pipes, drains both until each reaches its
 * end or the deadline passes, then reaps the child to learn how it ended. Both pipes are read in
 * one poll loop because a child blocked on one full pipe would never finish while the parent
 * waited on the other. runTool takes the same route with the path from KELP_TOOL_PATH.
 */
#include "support/ToolProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace testsupport {

namespace {

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
    ProcessResult result;
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    // O_CLOEXEC closes the original pipe ends at execv. The copies that dup2 makes do not inherit
    // the flag, so the program keeps its standard streams.
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return result;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        closeIfOpen(outPipe[0]);
        closeIfOpen(outPipe[1]);
        return result;
    }

    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls are made.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const char* workingDirectory = options.workingDirectory ? options.workingDirectory->c_str() : nullptr;

    const pid_t child = ::fork();
    if (child == 0) {
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        // A failed chdir or execv reaches the caller as exit status 126 or 127 with started set,
        // since the fork itself worked.
        if (workingDirectory != nullptr && ::chdir(workingDirectory) != 0) ::_exit(126);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // The parent must drop its own write ends, or read would never report the end of a stream,
    // even after the child exits.
    closeIfOpen(outPipe[1]);
    closeIfOpen(errPipe[1]);
    if (child < 0) {
        closeIfOpen(outPipe[0]);
        closeIfOpen(errPipe[0]);
        return result;
    }
    result.started = true;

    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long long>(options.timeoutSeconds * 1000));
    int readEnds[2] = {outPipe[0], errPipe[0]};
    std::string* sinks[2] = {&result.standardOutput, &result.standardError};
    while (readEnds[0] >= 0 || readEnds[1] >= 0) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (remaining.count() <= 0) {
            result.timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        // poll skips negative descriptors and reports 0 for them, so a finished stream can stay in
        // the array as -1 while the other is still read.
        pollfd watched[2] = {{readEnds[0], POLLIN, 0}, {readEnds[1], POLLIN, 0}};
        const int ready = ::poll(watched, 2, static_cast<int>(remaining.count()));
        if (ready < 0 && errno != EINTR) break;
        for (int stream = 0; stream < 2; ++stream) {
            if (readEnds[stream] < 0 || (watched[stream].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            char buffer[65536];
            const ssize_t count = ::read(readEnds[stream], buffer, sizeof buffer);
            if (count > 0) {
                sinks[stream]->append(buffer, static_cast<size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                closeIfOpen(readEnds[stream]);
            }
        }
    }
    closeIfOpen(readEnds[0]);
    closeIfOpen(readEnds[1]);

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Only one of the two applies and the other field keeps its default: death by SIGKILL gives
    // signal 9 and exitStatus -1.
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

std::string toolPath() { return KELP_TOOL_PATH; }

ProcessResult runTool(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    return runProcess(toolPath(), arguments, options);
}

}  // namespace testsupport
