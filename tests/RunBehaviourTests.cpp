// Whole runs of the built tool on temporary folders: what a second run, an
// edited source, a renamed class and odd folder layouts do to the output.

#include <sys/stat.h>
#include <utime.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/FolderComparison.h"
#include "support/SampleSources.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

using testsupport::TemporaryFolder;

constexpr char kCollector[] = "KELPGeneratedAttribute.m";

using testsupport::kAlphaHeader;
const std::string kBetaHeader =
    "@interface Beta : NSObject\n"
    "KL_ATTRIBUTE(KeyAttribute, key = @\"b\")\n"
    "- (void)run;\n"
    "@end\n";

void run(const std::string& source, const std::string& destination) {
    const testsupport::ProcessResult result = testsupport::runTool({"-src=" + source, "-dst=" + destination});
    ASSERT_EQ(result.exitStatus, 0) << result.standardOutput << result.standardError;
    EXPECT_EQ(result.standardError, "");
}

// Sets every file's modification time far into the past, so that a rewrite
// shows whatever the file system's time resolution is.
void ageFiles(const std::string& folder) {
    const struct utimbuf past{1000000000, 1000000000};
    for (const auto& [name, bytes] : testsupport::folderFiles(folder)) ::utime((folder + "/" + name).c_str(), &past);
}

// The files of the folder whose modification time is no longer the aged one.
std::vector<std::string> rewrittenFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : testsupport::folderFiles(folder)) {
        struct stat info;
        if (::stat((folder + "/" + name).c_str(), &info) == 0 && info.st_mtime != 1000000000) names.push_back(name);
    }
    return names;
}

std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> result;
    for (const auto& [name, bytes] : testsupport::folderFiles(folder)) result.push_back(name);
    return result;
}

class RunBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        source = folder.makeFolder("src");
        destination = folder.makeFolder("dst");
        folder.writeFile("src/Alpha.h", kAlphaHeader);
        folder.writeFile("src/Beta.h", kBetaHeader);
        run(source, destination);
        ASSERT_EQ(names(destination), (std::vector<std::string>{"Alpha+KLAttributes.m", "Beta+KLAttributes.m", kCollector}));
        ageFiles(destination);
    }

    TemporaryFolder folder;
    std::string source;
    std::string destination;
};

TEST_F(RunBehaviour, SecondRunOnUnchangedSourcesTouchesNoFile) {
    run(source, destination);
    EXPECT_EQ(rewrittenFiles(destination), std::vector<std::string>{});
}

TEST_F(RunBehaviour, ChangedAttributeRewritesOnlyItsClassFile) {
    const std::string collectorBefore = folder.read("dst/" + std::string(kCollector));
    folder.writeFile("src/Beta.h", std::string(kBetaHeader).replace(kBetaHeader.find("@\"b\""), 4, "@\"c\""));
    run(source, destination);
    EXPECT_EQ(rewrittenFiles(destination), std::vector<std::string>{"Beta+KLAttributes.m"});
    EXPECT_NE(folder.read("dst/Beta+KLAttributes.m").find("attr1.key = @\"c\";"), std::string::npos);
    EXPECT_EQ(folder.read("dst/" + std::string(kCollector)), collectorBefore);
}

TEST_F(RunBehaviour, RenamedClassLosesItsOldFile) {
    std::string renamed = kBetaHeader;
    renamed.replace(renamed.find("Beta"), 4, "Gamma");
    folder.writeFile("src/Beta.h", renamed);
    run(source, destination);
    EXPECT_EQ(names(destination), (std::vector<std::string>{"Alpha+KLAttributes.m", "Gamma+KLAttributes.m", kCollector}));
    EXPECT_EQ(folder.read("dst/" + std::string(kCollector)),
              "#import <KELP/NSObject+KLAttributesInternal.h>\n\n"
              "#import \"Alpha+KLAttributes.m\"\n"
              "#import \"Gamma+KLAttributes.m\"\n");
    EXPECT_EQ(rewrittenFiles(destination), (std::vector<std::string>{"Gamma+KLAttributes.m", kCollector}));
}

TEST_F(RunBehaviour, ClassWithoutAttributesLosesFileAndCollectorLine) {
    folder.writeFile("src/Beta.h", "@interface Beta : NSObject\n- (void)run;\n@end\n");
    run(source, destination);
    EXPECT_EQ(names(destination), (std::vector<std::string>{"Alpha+KLAttributes.m", kCollector}));
    EXPECT_EQ(folder.read("dst/" + std::string(kCollector)),
              "#import <KELP/NSObject+KLAttributesInternal.h>\n\n#import \"Alpha+KLAttributes.m\"\n");
}

TEST_F(RunBehaviour, EmptyAndUnusableFilesChangeNothing) {
    folder.writeFile("src/Empty.m", "");
    folder.writeFile("src/OnlyMark.h", "\xEF\xBB\xBF");
    folder.makeFolder("src/Folder.m");
    run(source, destination);
    EXPECT_EQ(rewrittenFiles(destination), std::vector<std::string>{});
}

TEST_F(RunBehaviour, SourcesWithoutClassesLeaveOnlyTheCollector) {
    ::unlink((source + "/Alpha.h").c_str());
    ::unlink((source + "/Beta.h").c_str());
    folder.writeFile("dst/Old+KLAttributes.m", "stale");
    folder.writeFile("dst/Keep+KLAttributes.h", "other ending");
    run(source, destination);
    EXPECT_EQ(names(destination), (std::vector<std::string>{kCollector, "Keep+KLAttributes.h"}));
    EXPECT_EQ(folder.read("dst/" + std::string(kCollector)), "#import <KELP/NSObject+KLAttributesInternal.h>\n\n");
}

// Output written into the source tree is never read back as input: a run into
// a folder inside the sources, or into the source folder itself, gives what a
// run into a separate folder gives, and a second run changes nothing.
TEST(RunLayout, DestinationInsideOrEqualToSourceFolder) {
    TemporaryFolder folder;
    folder.writeFile("src/Alpha.h", kAlphaHeader);
    folder.writeFile("src/Lib/Beta.h", kBetaHeader);
    const std::string separate = folder.makeFolder("separate");
    run(folder.pathOf("src"), separate);
    const std::map<std::string, std::string> expected = testsupport::folderFiles(separate);

    for (const std::string& relative : {std::string("src/Generated"), std::string("src")}) {
        SCOPED_TRACE(relative);
        const std::string destination = folder.makeFolder(relative);
        run(folder.pathOf("src"), destination);
        ageFiles(destination);
        run(folder.pathOf("src"), destination);
        std::map<std::string, std::string> produced;
        for (const auto& [name, bytes] : expected) produced[name] = folder.read(relative + "/" + name);
        EXPECT_EQ(produced, expected);
        for (const std::string& name : rewrittenFiles(destination)) ADD_FAILURE() << "rewritten: " << name;
    }
}

}  // namespace

// A small file whose every class adopts one protocol twice once made the
// protocol's customizers double with each class (a gigabyte of memory for 22
// classes): planning changes no shared model, so the run stays small.
TEST(RunSize, AProtocolAdoptedTwiceByManyClassesStaysSmall) {
    testsupport::TemporaryFolder root;
    std::string file = "KL_ATTRIBUTE(A, x = 1)\n@protocol P\nKL_ATTRIBUTE(B)\n@property int p;\n@end\n";
    for (int index = 0; index < 22; ++index) file += "@interface C" + std::to_string(index) + " : NSObject <P, P>\n@end\n";
    root.writeFile("src/Many.h", file);
    const std::string destination = root.makeFolder("dst");
    // A child's peak counts the pages it shared with its parent until exec,
    // and this test process may be large by now: a small launcher forks the
    // tool and reports the tool's own peak on standard error.
    const testsupport::ProcessResult result = testsupport::runProcess(
        "/usr/bin/env", {"python3", "-c",
                         "import os, sys\n"
                         "pid = os.fork()\n"
                         "if pid == 0:\n"
                         "    os.execv(sys.argv[1], sys.argv[1:])\n"
                         "_, status, usage = os.wait4(pid, 0)\n"
                         "print(usage.ru_maxrss, file=sys.stderr)\n"
                         "sys.exit(os.waitstatus_to_exitcode(status))\n",
                         testsupport::toolPath(), "-src=" + root.pathOf("src"), "-dst=" + destination});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_LT(std::stol(result.standardError), 64 * 1024);
    size_t output = 0;
    for (const std::string& name : root.entries("dst")) output += root.read("dst/" + name).size();
    EXPECT_LT(output, 1024u * 1024u);
    EXPECT_EQ(root.entries("dst").size(), 23u);
}
