// Running the tool as a user whom file permissions bind.
//
// Tests of unreadable sources and read-only destinations mean nothing when
// they run as root, who reads and writes everything. As root, the tool is
// started through setpriv as the user "nobody" (with that user's group and
// no others); as any other user, directly. Where neither works (no setpriv,
// no such user, or the tool cannot be reached by that user) the tests skip
// with the reason.
#pragma once

#include <string>
#include <vector>

#include "support/ToolProcess.h"

namespace testsupport {

struct UnprivilegedUser {
    bool available = false;
    // Why the tests cannot run, when they cannot.
    std::string reason;
    // What goes in front of the tool's path (empty when the tests already run unprivileged).
    std::vector<std::string> commandPrefix;
};

// Found once per test process.
const UnprivilegedUser& unprivilegedUser();

// Runs the generator as that user; only call when available.
ProcessResult runToolUnprivileged(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

}  // namespace testsupport
