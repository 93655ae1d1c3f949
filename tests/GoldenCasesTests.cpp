// End-to-end cases: the built tool is run on the sources of each folder below
// tests/golden/ that has a src/ folder, and its output folder must equal the
// case's expected/ folder byte for byte, file set included. The run prints
// nothing on standard error. A case with an expected-warnings.txt is run with
// -warnings as well, from the case's folder (so its lines name the files as
// "src/..."), and its standard error must equal that file.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FolderComparison.h"
#include "support/GoldenFile.h"
#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

std::vector<std::string> goldenCases() {
    std::vector<std::string> cases;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(KELP_SOURCE_DIR) / "tests" / "golden")) {
        if (fs::is_directory(entry.path() / "src")) cases.push_back(entry.path().filename().string());
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, ToolOutputEqualsExpectedFolder) {
    const fs::path caseFolder = fs::path(KELP_SOURCE_DIR) / "tests" / "golden" / GetParam();
    const fs::path expectedWarnings = caseFolder / "expected-warnings.txt";
    std::vector<std::vector<std::string>> extraArguments = {{}};
    if (fs::exists(expectedWarnings)) extraArguments.push_back({"-warnings"});
    for (const std::vector<std::string>& extra : extraArguments) {
        TemporaryFolder destination;
        std::vector<std::string> arguments = {"-src=src", "-dst=" + destination.path()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        testsupport::ProcessOptions options;
        options.workingDirectory = caseFolder.string();
        const testsupport::ProcessResult result = testsupport::runTool(arguments, options);
        ASSERT_EQ(result.exitStatus, 0) << result.standardOutput << result.standardError;
        EXPECT_TRUE(testsupport::folderMatches((caseFolder / "expected").string(), destination.path()));
        if (extra.empty()) {
            EXPECT_EQ(result.standardError, "");
        } else {
            EXPECT_TRUE(GoldenFile::matches(GetParam() + "/expected-warnings.txt", result.standardError));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// The example project's generated files are kept in the repository beside its
// sources; a run must reproduce every byte of them.
TEST(ExampleProject, ToolOutputEqualsCheckedInGeneratedFiles) {
    const fs::path project = fs::path(KELP_SOURCE_DIR) / "examples" / "DemoApp";
    TemporaryFolder destination;
    const testsupport::ProcessResult result =
        testsupport::runTool({"-src=" + (project / "Sources").string(), "-dst=" + destination.path()});
    ASSERT_EQ(result.exitStatus, 0) << result.standardOutput;
    EXPECT_TRUE(testsupport::folderMatches((project / "Generated").string(), destination.path()));
}

}  // namespace
