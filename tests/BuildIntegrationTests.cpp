// The tool as a build step meets it: the check mode that CI runs, the file
// lists and dependency file a build system declares, and the destination's
// files kept whole when a disk fills up or a write is cut short, all on the
// built executable.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/FolderComparison.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"
#include "support/TreeSnapshot.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessResult;
using testsupport::runTool;
using testsupport::TemporaryFolder;

// A copy of the example project's sources in a fresh root, with an empty
// destination beside them.
struct ExampleCopy {
    TemporaryFolder root;
    std::string source;
    std::string destination;
    ExampleCopy() {
        source = root.pathOf("Sources");
        fs::copy(fs::path(KELP_SOURCE_DIR) / "examples" / "DemoApp" / "Sources", source, fs::copy_options::recursive);
        destination = root.makeFolder("Generated");
    }
    ProcessResult run(std::vector<std::string> extra = {}) const {
        std::vector<std::string> arguments = {"-src=" + source, "-dst=" + destination};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return runTool(arguments);
    }
};

std::vector<std::string> sortedFiles(const std::string& folder, const std::string& ending) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file() && path.size() >= ending.size() &&
            path.compare(path.size() - ending.size(), ending.size(), ending) == 0) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// Check tells what a run would change and changes nothing; after a run it
// finds nothing; a file edited by hand, a missing one and a stale one each
// get their line, sorted by path.
TEST(BuildIntegration, CheckBeforeAndAfterARun) {
    const ExampleCopy project;
    const testsupport::TreeSnapshot before = testsupport::snapshotTree(project.root.path());
    const ProcessResult first = project.run({"-check"});
    EXPECT_EQ(first.exitStatus, 3);
    EXPECT_EQ(first.standardError, "");
    std::string expected;
    for (const char* name : {"KDAddress+KLAttributes.m", "KDNetworkService+KLAttributes.m", "KDOrder+KLAttributes.m",
                             "KDPerson+KLAttributes.m", "KDProfileViewController+KLAttributes.m", "KELPGeneratedAttribute.m"}) {
        expected += "would create " + project.destination + "/" + name + "\n";
    }
    EXPECT_EQ(first.standardOutput, expected);
    EXPECT_TRUE(testsupport::treeDifferences(before, testsupport::snapshotTree(project.root.path())).empty());

    EXPECT_EQ(project.run().exitStatus, 0);
    const ProcessResult after = project.run({"-check"});
    EXPECT_EQ(after.exitStatus, 0);
    EXPECT_EQ(after.standardOutput, "");

    project.root.write("Generated/KDOrder+KLAttributes.m", "edited by hand\n");
    fs::remove(project.destination + "/KDAddress+KLAttributes.m");
    project.root.write("Generated/Gone+KLAttributes.m", "stale\n");
    const ProcessResult changed = project.run({"-check"});
    EXPECT_EQ(changed.exitStatus, 3);
    EXPECT_EQ(changed.standardOutput, "would remove " + project.destination + "/Gone+KLAttributes.m\n"
                                      "would create " + project.destination + "/KDAddress+KLAttributes.m\n"
                                      "would update " + project.destination + "/KDOrder+KLAttributes.m\n");
    EXPECT_EQ(project.run().exitStatus, 0);
    EXPECT_EQ(project.run({"-check"}).exitStatus, 0);
}

TEST(BuildIntegration, FileListsOfTheExampleProject) {
    const ExampleCopy project;
    const std::string lists = project.root.makeFolder("lists");
    const std::vector<std::string> options = {"-inputs=" + lists + "/inputs.xcfilelist", "-outputs=" + lists + "/outputs.xcfilelist",
                                              "-depfile=" + lists + "/generator.d", "-filelist-root=" + project.root.path()};
    // Check mode writes no list.
    EXPECT_EQ(project.run({"-check", options[0], options[1], options[2], options[3]}).exitStatus, 3);
    EXPECT_TRUE(project.root.entries("lists").empty());

    ASSERT_EQ(project.run(options).exitStatus, 0);
    std::vector<std::string> sources = sortedFiles(project.source, ".h");
    for (const std::string& file : sortedFiles(project.source, ".m")) sources.push_back(file);
    std::sort(sources.begin(), sources.end());
    std::string inputs;
    for (const std::string& file : sources) inputs += "$(SRCROOT)/" + file.substr(project.root.path().size() + 1) + "\n";
    EXPECT_EQ(project.root.read("lists/inputs.xcfilelist"), inputs);

    const std::string outputs = "$(SRCROOT)/Generated/KELPGeneratedAttribute.m\n"
                                "$(SRCROOT)/Generated/KDAddress+KLAttributes.m\n"
                                "$(SRCROOT)/Generated/KDNetworkService+KLAttributes.m\n"
                                "$(SRCROOT)/Generated/KDOrder+KLAttributes.m\n"
                                "$(SRCROOT)/Generated/KDPerson+KLAttributes.m\n"
                                "$(SRCROOT)/Generated/KDProfileViewController+KLAttributes.m\n";
    EXPECT_EQ(project.root.read("lists/outputs.xcfilelist"), outputs);

    std::string depfile = project.destination + "/KELPGeneratedAttribute.m";
    for (const char* name : {"KDAddress", "KDNetworkService", "KDOrder", "KDPerson", "KDProfileViewController"}) {
        depfile += " \\\n  " + project.destination + "/" + name + "+KLAttributes.m";
    }
    depfile += ":";
    for (const std::string& file : sources) depfile += " \\\n  " + file;
    EXPECT_EQ(project.root.read("lists/generator.d"), depfile + "\n");

    // Unchanged lists are not written again.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : {"inputs.xcfilelist", "outputs.xcfilelist", "generator.d"}) fs::last_write_time(lists + "/" + name, past);
    ASSERT_EQ(project.run(options).exitStatus, 0);
    for (const char* name : {"inputs.xcfilelist", "outputs.xcfilelist", "generator.d"}) {
        EXPECT_EQ(fs::last_write_time(lists + "/" + name), past) << name;
    }

    // Without a root, or outside it, paths are absolute.
    ASSERT_EQ(project.run({"-inputs=" + lists + "/absolute.xcfilelist"}).exitStatus, 0);
    EXPECT_EQ(project.root.read("lists/absolute.xcfilelist").substr(0, sources[0].size() + 1), sources[0] + "\n");
}

// Make's special characters are escaped in the dependency file; a path that
// holds a line break cannot stand in a list, which is then a failure of its
// own while the run writes everything else.
TEST(BuildIntegration, PathsThatListsMustEscapeOrCannotHold) {
    TemporaryFolder root;
    root.writeFile("src $#/A.h", "@interface A : NSObject\nKL_ATTRIBUTE(K)\n@property int a;\n@end\n");
    const std::string destination = root.makeFolder("dst");
    const ProcessResult escaped =
        runTool({"-src=" + root.pathOf("src $#"), "-dst=" + destination, "-depfile=" + root.pathOf("a.d")});
    ASSERT_EQ(escaped.exitStatus, 0) << escaped.standardError;
    const std::string escapedRoot = root.path();  // a temporary folder's name needs no escape
    EXPECT_NE(root.read("a.d").find(" \\\n  " + escapedRoot + "/src\\ $$\\#/A.h\n"), std::string::npos) << root.read("a.d");

    root.writeFile("src $#/Line\nBreak.h", "@interface B : NSObject\nKL_ATTRIBUTE(K)\n@property int b;\n@end\n");
    const ProcessResult broken = runTool({"-src=" + root.pathOf("src $#"), "-dst=" + destination,
                                          "-inputs=" + root.pathOf("in.xcfilelist"), "-outputs=" + root.pathOf("out.xcfilelist")});
    EXPECT_EQ(broken.exitStatus, 2);
    EXPECT_EQ(broken.standardError.rfind("error: cannot write " + root.pathOf("in.xcfilelist") + ": a path holds a line break: ", 0),
              0u)
        << broken.standardError;
    EXPECT_FALSE(root.exists("in.xcfilelist"));
    EXPECT_TRUE(root.exists("out.xcfilelist"));
    EXPECT_TRUE(root.exists("dst/B+KLAttributes.m"));
}

// A planted hard link in the destination shares the generated file's inode:
// the run replaces the name, and the file it shared keeps its text.
TEST(BuildIntegration, HardLinkInTheDestinationIsNotWrittenThrough) {
    TemporaryFolder root;
    root.writeFile("src/A.h", "@interface A : NSObject\nKL_ATTRIBUTE(K)\n@property int a;\n@end\n");
    root.writeFile("outside/precious.txt", "precious\n");
    const std::string destination = root.makeFolder("dst");
    ASSERT_EQ(::link(root.pathOf("outside/precious.txt").c_str(), (destination + "/A+KLAttributes.m").c_str()), 0);
    EXPECT_EQ(runTool({"-src=" + root.pathOf("src"), "-dst=" + destination}).exitStatus, 0);
    EXPECT_EQ(root.read("outside/precious.txt"), "precious\n");
    EXPECT_NE(root.read("dst/A+KLAttributes.m").find("@implementation A(KLAttribute)"), std::string::npos);
}

// Folders linked twice from every level, sixteen deep: each is walked once,
// so the deepest class is read once and its attributes appear once.
TEST(BuildIntegration, FoldersReachedByManyPathsAreReadOnce) {
    TemporaryFolder root;
    for (int level = 0; level < 16; ++level) {
        const std::string here = "src/L" + std::to_string(level);
        root.makeFolder(here);
        root.makeLink("../L" + std::to_string(level + 1), here + "/x");
        root.makeLink("../L" + std::to_string(level + 1), here + "/y");
    }
    root.writeFile("src/L16/Deep.h", "@interface Deep : NSObject\nKL_ATTRIBUTE(K, v = 1)\n@property int a;\n@end\n");
    ASSERT_EQ(::link(root.pathOf("src/L16/Deep.h").c_str(), root.pathOf("src/L0/Again.h").c_str()), 0);
    const std::string destination = root.makeFolder("dst");
    const ProcessResult result = runTool({"-src=" + root.pathOf("src/L0"), "-dst=" + destination}, {std::nullopt, 60});
    ASSERT_EQ(result.exitStatus, 0);
    const std::string file = root.read("dst/Deep+KLAttributes.m");
    EXPECT_EQ(file.find("attr1.v = 1;"), file.rfind("attr1.v = 1;"));
    EXPECT_NE(file.find("attr1.v = 1;"), std::string::npos);
    EXPECT_EQ(file.find("<KELP/KELPCore.h>"), std::string::npos);  // never folded into itself
}

// A write cut short by the file size limit (its signal ignored, as a
// process may have it): the file keeps its old text, nothing half written or
// temporary is left, the failure is reported and the run ends with status 2.
TEST(BuildIntegration, AWriteCutShortLeavesTheOldFile) {
    TemporaryFolder root;
    std::string header = "@interface Big : NSObject\n";
    for (int index = 0; index < 400; ++index) header += "KL_ATTRIBUTE(K, v = " + std::to_string(index) + ")\n@property int p" + std::to_string(index) + ";\n";
    root.writeFile("src/Big.h", header + "@end\n");
    root.writeFile("src/Small.h", "@interface Small : NSObject\nKL_ATTRIBUTE(K)\n@property int a;\n@end\n");
    const std::string destination = root.makeFolder("dst");
    root.writeFile("dst/Big+KLAttributes.m", "the old text\n");

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    // prlimit sets the limit for the tool alone; the ignored signal passes on to it.
    const ProcessResult result = testsupport::runProcess(
        "/usr/bin/env", {"prlimit", "--fsize=65536", testsupport::toolPath(), "-src=" + root.pathOf("src"), "-dst=" + destination});
    ::sigaction(SIGXFSZ, &previous, nullptr);
    if (!result.started || result.exitStatus == 127) GTEST_SKIP() << "prlimit is not at hand: " << result.standardError;

    EXPECT_EQ(result.exitStatus, 2) << result.standardError;
    EXPECT_EQ(result.standardError, "error: cannot write " + destination + "/Big+KLAttributes.m: File too large\n");
    EXPECT_EQ(root.read("dst/Big+KLAttributes.m"), "the old text\n");
    EXPECT_EQ(root.entries("dst"), (std::vector<std::string>{"Big+KLAttributes.m", "KELPGeneratedAttribute.m", "Small+KLAttributes.m"}));
}

// A destination on a disk that fills up mid-run: the files that do not fit
// are reported and keep their old text; nothing is left empty.
TEST(BuildIntegration, AFullDiskLosesNoFile) {
    TemporaryFolder root;
    const std::string destination = root.makeFolder("dst");
    const testsupport::SmallDisk mounted(destination, "128k");
    if (!mounted.skipReason().empty()) GTEST_SKIP() << mounted.skipReason();
    // Ten classes whose files fit, generated once; then each grows tenfold.
    auto header = [](int index, int properties) {
        std::string text = "@interface C" + std::to_string(index) + " : NSObject\n";
        for (int p = 0; p < properties; ++p) text += "KL_ATTRIBUTE(K)\n@property int p" + std::to_string(p) + ";\n";
        return text + "@end\n";
    };
    for (int index = 0; index < 10; ++index) root.writeFile("src/C" + std::to_string(index) + ".h", header(index, 1));
    ASSERT_EQ(runTool({"-src=" + root.pathOf("src"), "-dst=" + destination}).exitStatus, 0);
    std::map<std::string, std::string> good;
    for (const std::string& name : root.entries("dst")) good[name] = root.read("dst/" + name);
    for (int index = 0; index < 10; ++index) root.writeFile("src/C" + std::to_string(index) + ".h", header(index, 40));

    const ProcessResult full = runTool({"-src=" + root.pathOf("src"), "-dst=" + destination});
    EXPECT_EQ(full.exitStatus, 2);
    EXPECT_NE(full.standardError.find(": No space left on device\n"), std::string::npos) << full.standardError;
    for (const auto& [name, bytes] : good) {
        const std::string now = root.read("dst/" + name);
        EXPECT_FALSE(now.empty()) << name;
        // Each file is either its old text or the whole new one.
        if (now != bytes) {
            EXPECT_EQ(now.substr(now.size() - 5), "@end\n") << name;
        }
        if (now == bytes && name != "KELPGeneratedAttribute.m") {
            EXPECT_NE(full.standardError.find("error: cannot write " + destination + "/" + name + ": No space left on device\n"),
                      std::string::npos)
                << name;
        }
    }
    for (const std::string& name : root.entries("dst")) EXPECT_NE(name.front(), '.') << "temporary file left: " << name;
}
