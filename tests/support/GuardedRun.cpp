/*
 * Runs the built tool between two snapshots of the root and turns what does not hold into test
 * failures. runGuarded works out from the destination path where output may appear, runs the tool
 * as the chosen user, checks its end and both streams, and passes treeDifferences a filter that
 * recognises output files. The checks do not stop the test, so one run can report several
 * problems, and the result is returned for more checks.
 */
#include "support/GuardedRun.h"

#include <gtest/gtest.h>

#include "support/TreeSnapshot.h"
#include "support/UnprivilegedUser.h"

namespace testsupport {

namespace {

constexpr char kSuffix[] = "+KLAttributes.m";
constexpr char kCollector[] = "KELPGeneratedAttribute.m";

// The size test comes first, because the subtraction would wrap for a text shorter than the
// ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A slash means a deeper level: "Foo+KLAttributes.m" is an output name, "sub/Foo+KLAttributes.m"
// is not.
bool isOutputName(const std::string& name) {
    return name.find('/') == std::string::npos && (endsWith(name, kSuffix) || name == kCollector);
}

}  // namespace

std::string bannerLines(const std::string& source, const std::string& destination) {
    return "Start source code processing\nSource code directory:" + source + "\nDirectory for generated code:" +
           destination + "\n\nDone\n\n";
}

ProcessResult runGuarded(const std::string& root, const std::string& source, const std::string& destination,
                         RunAs user, const ExpectedEnd& expected) {
    // The destination's path relative to the root, "" when it is the root.
    EXPECT_EQ(destination.compare(0, root.size(), root), 0) << destination << " is not below " << root;
    std::string destinationFolder;
    // Root "/t" with destination "/t/out" gives "out/". The closing slash keeps "output/x" from
    // counting as inside "out"; for the root itself the prefix stays empty and fits any path.
    if (destination.size() > root.size()) destinationFolder = destination.substr(root.size() + 1) + "/";
    const TreeSnapshot before = snapshotTree(root);

    const std::vector<std::string> arguments = {"-src=" + source, "-dst=" + destination};
    const ProcessResult result =
        user == RunAs::unprivilegedUser ? runToolUnprivileged(arguments) : runTool(arguments);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut) << "the tool did not end within the time limit";
    EXPECT_EQ(result.signal, 0) << result.standardError;
    EXPECT_EQ(result.exitStatus, expected.exitStatus) << result.standardError;
    EXPECT_EQ(result.standardOutput, bannerLines(source, destination));
    std::string errorLines;
    // The text is compared whole, so an extra, missing or reordered line fails.
    for (const std::string& line : expected.errorLines) errorLines += line + "\n";
    EXPECT_EQ(result.standardError, errorLines);

    const TreeSnapshot after = snapshotTree(root);
    auto isOutput = [&](const std::string& path, const EntryRecord* was, const EntryRecord* is) {
        // An entry that is a folder before or after the run is not output, so a folder that
        // replaces a file, or the reverse, is not excused by its name.
        if ((was != nullptr && was->kind == 'd') || (is != nullptr && is->kind == 'd')) return false;
        return path.compare(0, destinationFolder.size(), destinationFolder) == 0 &&
               isOutputName(path.substr(destinationFolder.size()));
    };
    for (const std::string& difference : treeDifferences(before, after, isOutput)) ADD_FAILURE() << difference;
    return result;
}

}  // namespace testsupport
