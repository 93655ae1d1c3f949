// One run of the built tool over a tree that may be hostile, with the checks
// that hold for every run whatever the input.
//
// The tree lives in one folder (the root) that holds the source folder, the
// destination folder (it may lie inside the source folder or be it) and
// whatever the test puts beside them. The root is recorded before the run;
// afterwards the tool must have ended by itself within the time limit, with
// the expected status (0 unless the test says otherwise), the start and
// finish banners as its only output and exactly the expected failure lines on
// standard error (none unless the test says otherwise), and nothing below
// the root may differ except generated files and the collector at the top
// level of the destination (a folder of such a name must stay as it was,
// with everything in it).
#pragma once

#include <string>
#include <vector>

#include "support/ToolProcess.h"

namespace testsupport {

enum class RunAs { currentUser, unprivilegedUser };

// What a run must end with.
struct ExpectedEnd {
    int exitStatus = 0;
    // The lines on standard error, in order.
    std::vector<std::string> errorLines;
};

// The lines a run with valid arguments prints.
std::string bannerLines(const std::string& source, const std::string& destination);

// Runs the tool with -src=source -dst=destination (both below root) and adds a
// test failure for everything above that does not hold.
ProcessResult runGuarded(const std::string& root, const std::string& source, const std::string& destination,
                         RunAs user = RunAs::currentUser, const ExpectedEnd& expected = {});

}  // namespace testsupport
