// The front end as a user meets it: the built executable run as a process,
// its exact standard output and its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

using testsupport::ProcessOptions;
using testsupport::runTool;
using testsupport::TemporaryFolder;

// Expected output is compared byte for byte, so the typographic apostrophe is spelled as its three
// UTF-8 bytes. This text closes the usage errors below and opens the help text, so an edit here
// changes both expectations.
const std::string kUsage =
    "Attribute\xE2\x80\x99s code generator.\n"
    "KELP Framework tool\n"
    "Copyright (c) the KELP Framework authors. All rights reserved.\n"
    "\n"
    "Usage:\n"
    "\n"
    "KELPAttributesCodeGenerator -src=path to folder with source code "
    "-dst=path to destination folder where need to create attributes code\n"
    "\n";

// Built from kUsage, so it has to stay below it: strings in one file are initialised in the order
// of their definitions. The "$(SRCROOT)" in it survives expand(), which replaces only "$T".
const std::string kHelp = kUsage +
    "Options:\n"
    "  -check               compare the destination folder with what a run would write and\n"
    "                       delete, change nothing, and print one line per difference\n"
    "  -inputs=FILE         write the list of the source files read (.xcfilelist)\n"
    "  -outputs=FILE        write the list of the generated files, the collector first (.xcfilelist)\n"
    "  -depfile=FILE        write a Makefile-style dependency file of the generated files\n"
    "  -filelist-root=DIR   write paths below DIR in the two lists as $(SRCROOT)/...\n"
    "  -warnings            print PATH:LINE:COLUMN: warning: ... on standard error for every\n"
    "                       annotation that reaches no generated code (also with -check)\n"
    "  -help, --help, -h    print this text\n"
    "  -version, --version  print the version\n"
    "\n"
    "Exit status: 0 success, 1 usage error, 2 a source could not be read or an output not\n"
    "written (each failure is one line on standard error), 3 -check found differences.\n";

const std::string kVersion = "KELPAttributesCodeGenerator 1.0.0\n";

// A usage error is one ERROR line followed by the usage text. The cases expect it on standard
// output with status 1, while standard error stays empty.
const std::string kNoSource = "ERROR: Path to source code was not specified\n" + kUsage;
const std::string kNoDestination = "ERROR: Path to destination folder was not specified\n" + kUsage;
// Expected when a value was given but names no folder. With both folders missing, only this
// message appears, because the source is reported before the destination.
const std::string kSourceNotFolder = "ERROR: Path to source code doesn't point to directory\n" + kUsage;
const std::string kDestinationNotFolder = "ERROR: Path to destination folder doesn't point to directory\n" + kUsage;

// Output of a successful normal run. The paths stand in it exactly as they were typed, so a
// relative path, a trailing slash or a "$T" still to be expanded is passed in unchanged.
std::string banners(const std::string& source, const std::string& destination) {
    return "Start source code processing\nSource code directory:" + source + "\nDirectory for generated code:" +
           destination + "\n\nDone\n\n";
}

// Replaces every "$T" by the test folder's path.
std::string expand(const std::string& text, const std::string& folder) {
    std::string result;
    // With folder "/tmp/a", "-src=$T/src" becomes "-src=/tmp/a/src". compare() stops at the end of
    // the text, so a final lone "$" is no match and is copied like other characters.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "$T") == 0) {
            result += folder;
            // Steps over the "T"; the loop's own increment has accounted for the "$" only. The
            // inserted path is not scanned again.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// One run of the tool. Both the arguments and the expected output may contain "$T", because the
// folder's path is known only once the fixture exists.
struct ArgumentCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string expectedOutput;
    int expectedStatus;
};

// Each test gets its own folder tree, so what one test writes cannot reach another. The cases
// inside one test do share the tree and see the output of earlier cases.
class CommandLineTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder.makeFolder("src");
        folder.makeFolder("dst");
        folder.makeFolder("other");
        // Has to stay without a collector: the cases that expect "would create" and status 3 use
        // it, and they use it only with -check. A normal run into it would turn their result into
        // 0.
        folder.makeFolder("fresh");
        folder.makeFolder("Qu\xC3\xA9llen \xE2\x80\x93 \xE6\xBA\x90");  // "Quéllen – 源"
        // The literal is split because "b" is a hexadecimal digit: written in one piece, the last
        // escape would take it in as part of its number.
        folder.makeFolder("bad\xFF\xFE" "bytes");                       // not valid UTF-8
        folder.writeFile("file.txt", "not a folder");
        folder.makeLink("src", "link-to-src");
        // The link itself exists but its target does not, so a check that only looked for the name
        // would wrongly accept it.
        folder.makeLink("missing", "dangling");
        // The complete output for sources without annotated classes: the import line and a blank
        // line. As "src" is empty, a check against this folder finds no difference.
        folder.writeFile("uptodate/KELPGeneratedAttribute.m", "#import <KELP/NSObject+KLAttributesInternal.h>\n\n");
    }
    TemporaryFolder folder;
};

TEST_F(CommandLineTool, AnswersEveryArgumentCaseWithItsLinesAndStatus) {
    const std::string valid = banners("$T/src", "$T/dst");
    // Two cases side by side show where blanks count. In "-src=$T/src " the blank ends the
    // argument and is trimmed, but in "-dst= $T/dst" it follows the "=" and stays, so the value
    // begins with a blank and names no folder. Similarly, "-src=$T/src=ignored" yields only the
    // part between the first and second "=".
    const std::vector<ArgumentCase> cases = {
        {"no arguments", {}, kNoSource, 1},
        {"only a source folder", {"-src=$T/src"}, kNoDestination, 1},
        {"only a destination folder", {"-dst=$T/dst"}, kNoSource, 1},
        {"both folders", {"-src=$T/src", "-dst=$T/other"}, banners("$T/src", "$T/other"), 0},
        {"both folders, other order", {"-dst=$T/dst", "-src=$T/src"}, valid, 0},
        {"unknown arguments are ignored", {"-v", "-src=$T/src", "extra", "-dst=$T/dst"}, valid, 0},
        {"en dash switches as the usage shows them",
         {"\xE2\x80\x93src=$T/src", "\xE2\x80\x93" "dst=$T/dst"}, kNoSource, 1},
        {"switch in capitals", {"-SRC=$T/src", "-dst=$T/dst"}, kNoSource, 1},
        {"first source argument decides, even when empty", {"-src=", "-src=$T/src", "-dst=$T/dst"}, kNoSource, 1},
        {"first destination argument decides", {"-src=$T/src", "-dst=$T/nowhere", "-dst=$T/dst"},
         kDestinationNotFolder, 1},
        {"source value (null)", {"-src=(null)", "-dst=$T/dst"}, kNoSource, 1},
        {"destination value (null)", {"-src=$T/src", "-dst=(null)"}, kNoDestination, 1},
        {"source names a regular file", {"-src=$T/file.txt", "-dst=$T/dst"}, kSourceNotFolder, 1},
        {"source names nothing", {"-src=$T/nowhere", "-dst=$T/dst"}, kSourceNotFolder, 1},
        {"destination names a regular file", {"-src=$T/src", "-dst=$T/file.txt"}, kDestinationNotFolder, 1},
        {"destination names nothing", {"-src=$T/src", "-dst=$T/nowhere"}, kDestinationNotFolder, 1},
        {"both values missing", {"-src=$T/nowhere", "-dst=$T/nowhere"}, kSourceNotFolder, 1},
        {"both switches absent", {"src", "dst"}, kNoSource, 1},
        {"value as a separate word", {"-src", "$T/src", "-dst=$T/dst"}, kNoSource, 1},
        {"bare switch with no value", {"-src", "-dst=$T/dst"}, kNoSource, 1},
        {"prefix match: -srcdir counts as the source", {"-srcdir=$T/src", "-dst=$T/dst"}, valid, 0},
        {"value ends at the second =", {"-src=$T/src=ignored", "-dst=$T/dst=x=y"}, valid, 0},
        {"blanks around an argument are trimmed", {"  -src=$T/src \t", "\n-dst=$T/dst\r\n"}, valid, 0},
        {"Unicode blanks and line breaks are trimmed",
         {"\xC2\xA0\xE2\x80\x83-src=$T/src\xE2\x80\xA8", "\xC2\x85-dst=$T/dst\xE2\x80\xA9\xE3\x80\x80"}, valid, 0},
        {"blanks inside a value stay", {"-src=$T/src ", "-dst= $T/dst"}, kDestinationNotFolder, 1},
        {"link to a folder is a folder", {"-src=$T/link-to-src", "-dst=$T/dst"},
         banners("$T/link-to-src", "$T/dst"), 0},
        {"dangling link is no folder", {"-src=$T/dangling", "-dst=$T/dst"}, kSourceNotFolder, 1},
        {"trailing slash is kept as typed", {"-src=$T/src/", "-dst=$T/dst//"}, banners("$T/src/", "$T/dst//"), 0},
        {"non-ASCII folder name",
         {"-src=$T/Qu\xC3\xA9llen \xE2\x80\x93 \xE6\xBA\x90", "-dst=$T/dst"},
         banners("$T/Qu\xC3\xA9llen \xE2\x80\x93 \xE6\xBA\x90", "$T/dst"), 0},
        {"folder name that is not valid UTF-8", {"-src=$T/bad\xFF\xFE" "bytes", "-dst=$T/dst"},
         banners("$T/bad\xFF\xFE" "bytes", "$T/dst"), 0},
        {"the usage line pasted back", {"-src=$T/src", "-dst=$T/dst"}, valid, 0},
        {"-help", {"-help"}, kHelp, 0},
        {"--help", {"--help"}, kHelp, 0},
        {"-h", {"-h"}, kHelp, 0},
        {"-version", {"-version"}, kVersion, 0},
        {"--version", {"--version"}, kVersion, 0},
        {"help beside other arguments is an unknown argument", {"-help", "-src=$T/src", "-dst=$T/dst"}, valid, 0},
        {"help beside a missing folder", {"--help", "-dst=$T/dst"}, kNoSource, 1},
        {"help switches are matched exactly", {"-helpme"}, kNoSource, 1},
        {"version switches are matched exactly", {"--versions"}, kNoSource, 1},
        {"check with a missing folder", {"-check", "-src=$T/src"}, kNoDestination, 1},
        {"check of an up-to-date destination", {"-check", "-src=$T/src", "-dst=$T/uptodate"}, "", 0},
        {"check of a destination that lacks the collector", {"-check", "-src=$T/src", "-dst=$T/fresh"},
         "would create $T/fresh/KELPGeneratedAttribute.m\n", 3},
        {"check switch is matched exactly", {"-checked", "-src=$T/src", "-dst=$T/uptodate"},
         banners("$T/src", "$T/uptodate"), 0},
        {"a list switch without its value", {"-src=$T/src", "-dst=$T/dst", "-inputs="},
         "ERROR: Value of -inputs was not specified\n" + kUsage, 1},
    };
    for (const ArgumentCase& argumentCase : cases) {
        // Names the case in a failure message, since all cases report from the same lines.
        SCOPED_TRACE(argumentCase.what);
        std::vector<std::string> arguments;
        for (const std::string& argument : argumentCase.arguments) arguments.push_back(expand(argument, folder.path()));
        const testsupport::ProcessResult result = runTool(arguments);
        // Stops the whole test when the process could not be launched, as its output and status
        // would then say nothing about the tool.
        ASSERT_TRUE(result.started);
        EXPECT_EQ(result.standardOutput, expand(argumentCase.expectedOutput, folder.path()));
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(result.exitStatus, argumentCase.expectedStatus);
        // A tool ended by a signal fails here by name, whatever the exit status holds in that
        // case.
        EXPECT_EQ(result.signal, 0);
    }
}

TEST_F(CommandLineTool, RelativePathsAreTakenFromTheWorkingDirectory) {
    ProcessOptions options;
    // The test process keeps its own working directory; only the child is started in the test
    // folder, where "src" and "./dst" can be found.
    options.workingDirectory = folder.path();
    const testsupport::ProcessResult result = runTool({"-src=src", "-dst=./dst"}, options);
    // The banner repeats "src" and "./dst", so paths must not be made absolute or normalised
    // before they are printed.
    EXPECT_EQ(result.standardOutput, banners("src", "./dst"));
    EXPECT_EQ(result.exitStatus, 0);

    // No tilde expansion: "~" is an ordinary name.
    const testsupport::ProcessResult tilde = runTool({"-src=~", "-dst=dst"}, options);
    // No entry called "~" exists in the test folder. Had the tool replaced it by the home folder,
    // the source would have been accepted.
    EXPECT_EQ(tilde.standardOutput, kSourceNotFolder);
    EXPECT_EQ(tilde.exitStatus, 1);
}

TEST_F(CommandLineTool, RejectedArgumentsLeaveTheFoldersAlone) {
    // The parent "dst" exists, so creating "new" would have been possible; the run has to refuse
    // the path instead.
    const testsupport::ProcessResult result =
        runTool({"-src=" + folder.pathOf("src"), "-dst=" + folder.pathOf("dst/new")});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("dst/new")));  // never created
}

}  // namespace

// Warnings go to standard error, after the run, in a normal run and with
// -check alike, and leave the exit status as it would be without them.
TEST_F(CommandLineTool, WarningsGoToStandardErrorAndLeaveTheStatus) {
    // The annotation comes after the last @end with nothing behind it. It is on the third line
    // after two blanks, and columns count from 1, which gives the 3:3 in the expected warning.
    folder.writeFile("warned/A.h", "@interface A : NSObject\n@end\n  KL_ATTRIBUTE(Late)\n");
    const std::string line = "$T/warned/A.h:3:3: warning: KL_ATTRIBUTE(Late) reaches no generated code: "
                             "nothing follows it in this file\n";
    // Unlike ArgumentCase, this one expects text on standard error too, so each case also shows
    // which stream a line went to.
    struct WarningCase {
        const char* what;
        std::vector<std::string> arguments;
        std::string expectedOutput;
        std::string expectedError;
        int expectedStatus;
    };
    // The order matters: the first two cases run normally and leave the collector in "dst", which
    // is what makes the later -check of "dst" find it up to date. Class A has no attribute of its
    // own, so the collector is the only file to expect.
    const std::vector<WarningCase> cases = {
        {"run", {"-src=$T/warned", "-dst=$T/dst", "-warnings"}, banners("$T/warned", "$T/dst"), line, 0},
        {"run without the switch", {"-src=$T/warned", "-dst=$T/dst"}, banners("$T/warned", "$T/dst"), "", 0},
        {"check of a destination that differs", {"-check", "-warnings", "-src=$T/warned", "-dst=$T/fresh"},
         "would create $T/fresh/KELPGeneratedAttribute.m\n", line, 3},
        {"check of an up-to-date destination", {"-warnings", "-check", "-src=$T/warned", "-dst=$T/dst"}, "", line, 0},
        {"switch is matched exactly", {"-warningsx", "-src=$T/warned", "-dst=$T/dst"},
         banners("$T/warned", "$T/dst"), "", 0},
    };
    for (const WarningCase& warningCase : cases) {
        SCOPED_TRACE(warningCase.what);
        std::vector<std::string> arguments;
        for (const std::string& argument : warningCase.arguments) arguments.push_back(expand(argument, folder.path()));
        const testsupport::ProcessResult result = runTool(arguments);
        EXPECT_EQ(result.standardOutput, expand(warningCase.expectedOutput, folder.path()));
        // The whole stream is compared, so a repeated warning or an additional line fails as
        // surely as a missing one.
        EXPECT_EQ(result.standardError, expand(warningCase.expectedError, folder.path()));
        EXPECT_EQ(result.exitStatus, warningCase.expectedStatus);
    }
}
