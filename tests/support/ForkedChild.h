// Work run in a forked child of the test process, for what a test must not do
// to its own process: lower a resource limit, give up root, or make a call
// that might never return.
//
// The child hands back the text its work returns through a pipe and leaves
// with _exit, so nothing the test process set up is torn down twice. An alarm
// ends a child that hangs, so a call that blocks fails its test at once
// instead of stalling the suite. Test assertions belong in the parent: the
// work describes what it saw, and the parent compares.
#pragma once

#include <functional>
#include <string>

namespace testsupport {

// What the work returned, or "<killed by signal N>" / "<exit status N>" when
// the child did not get to hand it back.
std::string runInForkedChild(const std::function<std::string()>& work, unsigned secondsAllowed = 20);

// Why a forked child cannot run as a user whom file permissions bind; empty
// when it can (the test process is not root, or the user "nobody" exists).
std::string unprivilegedChildUnavailable();

// Inside a forked child: as root, becomes the user "nobody", with that user's
// group and no others; as any other user, changes nothing. Empty on success,
// otherwise what failed.
std::string becomeUnprivilegedInChild();

}  // namespace testsupport
