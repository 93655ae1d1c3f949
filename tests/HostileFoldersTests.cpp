// Whole runs of the built tool over folder trees that fight back: entries it
// may not read or write, symbolic links that loop, dangle or lead out of the
// destination, FIFOs, names no one types, and folders where files belong.
// Each run must end by itself with status 0 and the banners, leave every
// source file as it was and change nothing outside the generated files of
// the destination (see GuardedRun).

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FolderComparison.h"
#include "support/GuardedRun.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"
#include "support/TreeSnapshot.h"
#include "support/UnprivilegedUser.h"

namespace {

using testsupport::RunAs;
using testsupport::TemporaryFolder;

constexpr char kCollectorName[] = "KELPGeneratedAttribute.m";

std::string annotatedHeader(const std::string& className) {
    return "#import <Foundation/Foundation.h>\n@interface " + className +
           " : NSObject\nKL_ATTRIBUTE(KeyAttribute, key = @\"k\")\n@property (nonatomic) int a;\n@end\n";
}

// The files a run over `files` (relative path -> bytes) writes into an empty
// destination of a plain tree.
std::map<std::string, std::string> plainOutput(const std::map<std::string, std::string>& files) {
    TemporaryFolder folder;
    for (const auto& [path, bytes] : files) folder.writeFile("src/" + path, bytes);
    const std::string source = folder.makeFolder("src");
    const std::string destination = folder.makeFolder("dst");
    testsupport::runTool({"-src=" + source, "-dst=" + destination});
    return testsupport::folderFiles(destination);
}

#define SKIP_WITHOUT_UNPRIVILEGED_USER()                                                          \
    do {                                                                                          \
        if (!testsupport::unprivilegedUser().available) {                                         \
            GTEST_SKIP() << "no user whom file permissions bind: " << testsupport::unprivilegedUser().reason; \
        }                                                                                         \
    } while (false)

// Folders and files the tool may not read are skipped like missing ones.
TEST(HostileFolders, UnreadableFoldersAndFilesAreSkipped) {
    SKIP_WITHOUT_UNPRIVILEGED_USER();
    TemporaryFolder root;
    ::chmod(root.path().c_str(), 0755);
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    root.writeFile("src/Unreadable.h", annotatedHeader("Unreadable"));
    root.writeFile("src/Locked/Hidden.h", annotatedHeader("Hidden"));
    root.writeFile("src/Unlistable/Unlisted.h", annotatedHeader("Unlisted"));
    ::chmod(root.pathOf("src/Unreadable.h").c_str(), 0000);
    ::chmod(root.pathOf("src/Locked").c_str(), 0000);
    ::chmod(root.pathOf("src/Unlistable").c_str(), 0311);  // may be entered, not listed
    const std::string destination = root.makeFolder("dst");
    ::chmod(destination.c_str(), 0777);

    testsupport::runGuarded(root.path(), root.pathOf("src"), destination, RunAs::unprivilegedUser);
    EXPECT_EQ(testsupport::folderFiles(destination), plainOutput({{"Alpha.h", annotatedHeader("Alpha")}}));
}

// Nothing can be written or deleted: the run still ends normally, and the
// destination stays exactly as it was, generated files included.
TEST(HostileFolders, ReadOnlyDestination) {
    SKIP_WITHOUT_UNPRIVILEGED_USER();
    TemporaryFolder root;
    ::chmod(root.path().c_str(), 0755);
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    root.writeFile("dst/Stale+KLAttributes.m", "stale\n");
    root.writeFile("dst/Alpha+KLAttributes.m", "old text\n");
    root.writeFile(std::string("dst/") + kCollectorName, "old collector\n");
    const std::string destination = root.pathOf("dst");
    ::chmod(destination.c_str(), 0555);
    for (const std::string& name : root.entries("dst")) ::chmod(root.pathOf("dst/" + name).c_str(), 0444);

    const testsupport::TreeSnapshot before = testsupport::snapshotTree(root.path());
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination, RunAs::unprivilegedUser);
    for (const std::string& difference : testsupport::treeDifferences(before, testsupport::snapshotTree(root.path()))) {
        ADD_FAILURE() << difference;
    }
}

// Links that loop back up the tree, point at themselves or at nothing: the
// walk ends and reads each real file at most as often as a path reaches it.
TEST(HostileFolders, LinkCyclesAndDanglingLinks) {
    TemporaryFolder root;
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    root.makeLink(".", "src/Loop");
    root.makeLink("..", "src/Sub/Up");
    root.makeLink("../Sub", "src/Sub/Again/Back");
    root.makeLink("Self.h", "src/Self.h");
    root.makeLink("missing.h", "src/Dangling.h");
    root.makeLink("/nonexistent/folder", "src/Gone");
    const std::string destination = root.makeFolder("dst");
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);
    EXPECT_EQ(testsupport::folderFiles(destination), plainOutput({{"Alpha.h", annotatedHeader("Alpha")}}));
}

// Spaces, quotes, line breaks, non-ASCII letters and bytes that are not UTF-8
// in file names, folder names and both folder arguments.
TEST(HostileFolders, NamesWithSpacesQuotesLineBreaksAndOtherLetters) {
    TemporaryFolder root;
    const std::string sourceName = "so urce \"q\" 'a'\n\xC3\xBC";
    const std::string destinationName = "de st\n\"\xE2\x80\x99\"";
    const std::map<std::string, std::string> files = {
        {"With Space.h", annotatedHeader("Spaced")},
        {"Quote\"d'.h", annotatedHeader("Quoted")},
        {"Line\nBreak.m", annotatedHeader("Broken")},
        {"Caf\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC.h", annotatedHeader("Nihon")},
        {"Latin\xE9/Bytes\xFF.h", annotatedHeader("Bytes")},
        {" lead and trail .h", annotatedHeader("Padded")},
    };
    for (const auto& [path, bytes] : files) root.writeFile(sourceName + "/" + path, bytes);
    const std::string destination = root.makeFolder(destinationName);
    testsupport::runGuarded(root.path(), root.pathOf(sourceName), destination);

    const std::map<std::string, std::string> output = testsupport::folderFiles(destination);
    EXPECT_EQ(output, plainOutput(files));
    for (const char* name : {"Spaced", "Quoted", "Broken", "Nihon", "Bytes", "Padded"}) {
        EXPECT_EQ(output.count(name + std::string("+KLAttributes.m")), 1u) << name;
    }
}

// A folder named like a source file is entered; a folder named like a
// generated file is neither written nor removed, and what it holds stays.
TEST(HostileFolders, FoldersWhereFilesBelong) {
    TemporaryFolder root;
    root.writeFile("src/Lib.m/Inner.h", annotatedHeader("Inner"));
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    root.writeFile("dst/Alpha+KLAttributes.m/keep.txt", "kept\n");
    root.writeFile("dst/Stale+KLAttributes.m/keep.txt", "kept\n");
    root.makeFolder(std::string("dst/") + kCollectorName + "/sub");
    const std::string destination = root.pathOf("dst");
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);

    EXPECT_EQ(root.entries("dst"), (std::vector<std::string>{"Alpha+KLAttributes.m", "Inner+KLAttributes.m",
                                                             kCollectorName, "Stale+KLAttributes.m"}));
    EXPECT_EQ(root.read("dst/Inner+KLAttributes.m"),
              plainOutput({{"Inner.h", annotatedHeader("Inner")}}).at("Inner+KLAttributes.m"));
}

// The destination inside the source folder and equal to it: output is never
// read back, and the sources stay as they were.
TEST(HostileFolders, DestinationInsideOrEqualToTheSource) {
    const std::map<std::string, std::string> files = {{"Alpha.h", annotatedHeader("Alpha")},
                                                      {"Lib/Beta.h", annotatedHeader("Beta")}};
    const std::map<std::string, std::string> expected = plainOutput(files);
    for (const std::string& destinationFolder : {std::string("src/Generated"), std::string("src")}) {
        SCOPED_TRACE(destinationFolder);
        TemporaryFolder root;
        for (const auto& [path, bytes] : files) root.writeFile("src/" + path, bytes);
        const std::string destination = root.makeFolder(destinationFolder);
        for (int run = 0; run < 2; ++run) testsupport::runGuarded(root.path(), root.pathOf("src"), destination);
        for (const auto& [name, bytes] : expected) EXPECT_EQ(root.read(destinationFolder + "/" + name), bytes) << name;
    }
}

// Files the tool writes that are symbolic links, to files outside the
// destination (a source file among them) and to nothing: every link is
// replaced by a regular file with the generated text and no target changes;
// a stale generated file that is a link loses the link, not its target.
TEST(HostileFolders, LinksInTheDestinationAreNeverWrittenThrough) {
    TemporaryFolder root;
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    root.writeFile("src/Beta.h", annotatedHeader("Beta"));
    root.writeFile("outside/target.txt", "outside target\n");
    root.writeFile("outside/stale.txt", "stale target\n");
    root.makeLink("../outside/target.txt", "dst/Alpha+KLAttributes.m");
    root.makeLink("../src/Alpha.h", std::string("dst/") + kCollectorName);
    root.makeLink("../outside/missing.txt", "dst/Beta+KLAttributes.m");
    root.makeLink("../outside/stale.txt", "dst/Stale+KLAttributes.m");
    const std::string destination = root.pathOf("dst");
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);

    const std::map<std::string, std::string> expected =
        plainOutput({{"Alpha.h", annotatedHeader("Alpha")}, {"Beta.h", annotatedHeader("Beta")}});
    EXPECT_EQ(testsupport::folderFiles(destination), expected);
    for (const auto& [name, bytes] : expected) {
        struct stat info;
        ASSERT_EQ(::lstat(root.pathOf("dst/" + name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    }
    EXPECT_FALSE(root.exists("dst/Stale+KLAttributes.m"));
    EXPECT_FALSE(root.exists("outside/missing.txt"));
}

// FIFOs where sources and outputs are expected are never opened in a way
// that waits for a writer or reader.
TEST(HostileFolders, FifosAreNeverWaitedFor) {
    TemporaryFolder root;
    root.writeFile("src/Alpha.h", annotatedHeader("Alpha"));
    const std::string destination = root.makeFolder("dst");
    for (const std::string& path : {root.pathOf("src/Pipe.h"), root.pathOf("src/Pipe.m"),
                                    destination + "/Alpha+KLAttributes.m", destination + "/" + kCollectorName}) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
    }
    testsupport::runGuarded(root.path(), root.pathOf("src"), destination);
    EXPECT_EQ(root.entries("dst"), (std::vector<std::string>{"Alpha+KLAttributes.m", kCollectorName}));
}

// The corpus generator's stress trees, when it is at hand: big files, many
// literals, long lines, deep nesting, unclosed quotes and comments, classes
// split over folders, encodings, odd names, and links.
TEST(HostileFolders, CorpusGeneratorStressTrees) {
    const std::string synth = KELP_CORPUS_SYNTH;
    if (::access(synth.c_str(), R_OK) != 0) GTEST_SKIP() << "corpus generator not found at " << synth;
    TemporaryFolder root;
    const std::string source = root.pathOf("src");
    const testsupport::ProcessResult generated = testsupport::runProcess(
        "/usr/bin/env", {"python3", synth, source, "--files", "0", "--stress",
                         "big,strings,longlines,nesting,quote,comment,split,encodings,names,tricky,links", "--big-mb", "1,3",
                         "--strings", "2000,20000", "--long-line-kb", "100,1000", "--split-classes", "60", "--jobs",
                         "2"});
    ASSERT_EQ(generated.exitStatus, 0) << generated.standardOutput << generated.standardError;
    const std::string destination = root.makeFolder("dst");
    for (int run = 0; run < 2; ++run) testsupport::runGuarded(root.path(), source, destination);
    EXPECT_GT(root.entries("dst").size(), 1u);
}

}  // namespace
