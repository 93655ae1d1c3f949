/*
 * Forks a child, runs the given work there and collects its text through a pipe. The parent reads
 * until the pipe closes, then waits for the child and replaces the text with a bracketed message
 * if the child ended abnormally. The two functions about the unprivileged user go together: the
 * parent asks first whether the change is possible, and the work then makes it.
 */
#include "support/ForkedChild.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {

std::string runInForkedChild(const std::function<std::string()>& work, unsigned secondsAllowed) {
    int channel[2];
    if (::pipe(channel) != 0) return std::string("<pipe failed: ") + std::strerror(errno) + ">";
    const pid_t child = ::fork();
    if (child < 0) return std::string("<fork failed: ") + std::strerror(errno) + ">";
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(secondsAllowed);
        const std::string report = work();
        size_t written = 0;
        // A write may take fewer bytes than offered, so the rest is sent in further rounds.
        while (written < report.size()) {
            const ssize_t count = ::write(channel[1], report.data() + written, report.size() - written);
            if (count <= 0) ::_exit(2);
            written += static_cast<size_t>(count);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    // Reading comes before waiting: a report larger than the pipe's capacity would block the child
    // in write while the parent waited for it to exit. The end of data arrives only once the write
    // ends are closed, hence the parent closes its own first.
    for (;;) {
        const ssize_t count = ::read(channel[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        report.append(buffer, static_cast<size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    // A signal can interrupt the wait, which is then repeated so that status gets filled.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Text received before an abnormal end is dropped. A child stopped by its alarm is reported
    // here, with the number of SIGALRM.
    if (WIFSIGNALED(status)) return "<killed by signal " + std::to_string(WTERMSIG(status)) + ">";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<exit status " + std::to_string(WEXITSTATUS(status)) + ">";
    return report;
}

std::string unprivilegedChildUnavailable() {
    if (::geteuid() != 0) return "";
    if (::getpwnam("nobody") == nullptr) return "running as root and there is no user \"nobody\"";
    return "";
}

std::string becomeUnprivilegedInChild() {
    if (::geteuid() != 0) return "";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return "no user \"nobody\"";
    // Groups first: once the user is changed, they can no longer be.
    if (::setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
    // The group goes before the user, because without root the process may no longer change it.
    if (::setgid(nobody->pw_gid) != 0) return std::string("setgid: ") + std::strerror(errno);
    if (::setuid(nobody->pw_uid) != 0) return std::string("setuid: ") + std::strerror(errno);
    return "";
}

}  // namespace testsupport
