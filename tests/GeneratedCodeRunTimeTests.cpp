// The generated code of a small project compiled, linked and run with clang
// against GNUstep's Foundation and a stand-in of the framework's run time:
// what an app asks at run time must be what the annotations say. The project
// (tests/golden/run-time) has a subclass that redeclares its superclass's
// property, a class that declares a property its protocol declares too, two
// classes adopting one protocol, and a class whose header the generator reads
// but whose implementation it does not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ObjcHarness.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> objectiveCFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".m") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(GeneratedCodeRunTime, EveryElementReadsItsOwnAttributes) {
    if (const std::string reason = testsupport::objcUnavailableReason(); !reason.empty()) GTEST_SKIP() << reason;
    const fs::path project = fs::path(KELP_SOURCE_DIR) / "tests" / "golden" / "run-time";
    testsupport::TemporaryFolder destination;
    const testsupport::ProcessResult generated =
        testsupport::runTool({"-src=" + (project / "src").string(), "-dst=" + destination.path()});
    ASSERT_EQ(generated.exitStatus, 0) << generated.standardError;

    // The app compiles its own sources and the collector, which imports every
    // generated file; the header-only class's implementation lies elsewhere.
    std::vector<std::string> files = objectiveCFiles(project / "src");
    for (const std::string& file : objectiveCFiles(project / "driver")) files.push_back(file);
    files.push_back(destination.pathOf("KELPGeneratedAttribute.m"));
    files.push_back(testsupport::standInRuntimeSource());
    const testsupport::ObjcRunResult result = testsupport::buildAndRunObjc({
        .files = files,
        .includeFolders = {(project / "src").string(), destination.path(), testsupport::standInFrameworkIncludeFolder()},
        .extraFlags = {"-DKL_ATTRIBUTE(...)=", "-Werror"},
    });
    ASSERT_TRUE(result.build.succeeded) << result.build.commandLine << "\n" << result.build.output;
    EXPECT_EQ(result.run.exitStatus, 0) << result.run.standardError;
    EXPECT_EQ(result.run.standardOutput,
              "RTDerived properties: extra=[Required] title=[Key(derived_title)]\n"
              "RTBase properties: title=[Key(base_title)]\n"
              "RTDerived properties again: extra=[Required] title=[Key(derived_title)]\n"
              "RTBase ivars: _counter=[Key(counter)]\n"
              "RTBase methods: resetWithValue:=[Action(reset)]\n"
              "RTDerived ivars: _counter=[Key(counter)]\n"
              "RTPerson properties: name=[Key(person_name), Required]\n"
              "RTCompany properties: ceo=[Key(ceo)] name=[Key(protocol_name), Required]\n"
              "RTTeam properties: members=[Key(members)] name=[Key(protocol_name), Required]\n"
              "RTCompany properties again: ceo=[Key(ceo)] name=[Key(protocol_name), Required]\n"
              "RTHeaderOnly properties: path=[Key(path)]\n"
              "RTHeaderOnly class: [Required]\n");
}
