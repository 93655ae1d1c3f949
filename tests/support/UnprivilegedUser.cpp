/*
 * Works out once per process whether the tool can be started without root's rights, and starts it
 * accordingly. The result sits in a function-local static, so the probe process runs at most once.
 * Its commandPrefix then picks the route: empty leads to runTool, anything else to runProcess with
 * the prefix's first element as the program.
 */
#include "support/UnprivilegedUser.h"

#include <pwd.h>
#include <unistd.h>

namespace testsupport {

namespace {

// Searches fixed folders in order, not PATH; the first hit wins and an empty string means none.
std::string findProgram(const std::string& name) {
    for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
        const std::string path = folder + name;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

UnprivilegedUser findUnprivilegedUser() {
    UnprivilegedUser user;
    if (::geteuid() != 0) {
        user.available = true;
        // The prefix stays empty, which makes runToolUnprivileged start the tool directly.
        return user;
    }
    const std::string setpriv = findProgram("setpriv");
    if (setpriv.empty()) {
        user.reason = "running as root and setpriv is not installed";
        return user;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        user.reason = "running as root and there is no user \"nobody\"";
        return user;
    }
    user.commandPrefix = {setpriv, "--reuid=" + std::to_string(nobody->pw_uid),
                          "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups"};
    // Without arguments the tool prints its usage and ends with status 1: the
    // proof that this user can reach and start it.
    std::vector<std::string> arguments(user.commandPrefix.begin() + 1, user.commandPrefix.end());
    arguments.push_back(toolPath());
    const ProcessResult probe = runProcess(setpriv, arguments);
    // Status 1 alone could come from another failure, so the usage text must appear too.
    if (probe.exitStatus != 1 || probe.standardOutput.find("Usage:") == std::string::npos) {
        user.reason = "the user \"nobody\" cannot start " + toolPath() + " (" + probe.standardError + ")";
        // An empty prefix therefore also follows a failed probe; only available tells the two
        // cases apart.
        user.commandPrefix.clear();
        return user;
    }
    user.available = true;
    return user;
}

}  // namespace

const UnprivilegedUser& unprivilegedUser() {
    static const UnprivilegedUser user = findUnprivilegedUser();
    return user;
}

ProcessResult runToolUnprivileged(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    const UnprivilegedUser& user = unprivilegedUser();
    if (user.commandPrefix.empty()) return runTool(arguments, options);
    // For the argument "x" this yields --reuid, --regid, --clear-groups, the tool's path, then
    // "x".
    std::vector<std::string> all(user.commandPrefix.begin() + 1, user.commandPrefix.end());
    all.push_back(toolPath());
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runProcess(user.commandPrefix.front(), all, options);
}

}  // namespace testsupport
