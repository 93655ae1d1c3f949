// The generated files of a small project written the way iOS and macOS code
// is (headers wrapped for C++, nullability and availability macros, block
// properties and instance variables, generics, protocols adopted in class
// extensions, bit-field and array instance variables, methods without a
// return type) must be Objective-C a compiler accepts: each is checked with
// clang against the project's own headers, GNUstep's Foundation and the
// stand-in of the framework's headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ObjcHarness.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace fs = std::filesystem;

TEST(RealWorldProject, EveryGeneratedFileCompiles) {
    if (const std::string reason = testsupport::objcUnavailableReason(); !reason.empty()) GTEST_SKIP() << reason;
    const fs::path project = fs::path(KELP_SOURCE_DIR) / "tests" / "golden" / "real-world";
    testsupport::TemporaryFolder destination;
    const testsupport::ProcessResult generated =
        testsupport::runTool({"-src=" + (project / "src").string(), "-dst=" + destination.path()});
    ASSERT_EQ(generated.exitStatus, 0) << generated.standardError;

    std::vector<std::string> includeFolders;
    for (const char* folder : {"Support", "Models", "Networking"}) includeFolders.push_back((project / "src" / folder).string());
    includeFolders.push_back(destination.path());
    includeFolders.push_back(testsupport::standInFrameworkIncludeFolder());
    int checked = 0;
    for (const std::string& name : destination.entries()) {
        SCOPED_TRACE(name);
        const testsupport::ObjcCompileResult result = testsupport::checkObjcSyntax({
            .files = {destination.pathOf(name)},
            .includeFolders = includeFolders,
            .extraFlags = {"-include", (project / "Prefix.h").string(), "-Werror"},
        });
        EXPECT_TRUE(result.succeeded) << result.commandLine << "\n" << result.output;
        ++checked;
    }
    EXPECT_EQ(checked, 4);  // the collector and the three annotated classes
}
