// Compiles Objective-C with clang against GNUstep's Foundation, and links and
// runs it, so that tests can prove that generated files are code an app
// compiler accepts and that they behave when called. The framework run time
// that generated files call is not part of this project: a small stand-in
// for it lives in tests/support/objc/framework/ (see KELP/KELPCore.h there),
// and a test adds it like any other folder and source, so that what a
// compile sees is always spelled out in the test. Everything the toolchain
// itself needs (the gcc run time, GNUstep's flags, a stub header that
// GNUstep's headers want with blocks enabled) is added here. The toolchain is
// probed once per process; where it is missing, tests skip with the reason.
//
// Use:
//
//     if (const std::string reason = objcUnavailableReason(); !reason.empty()) GTEST_SKIP() << reason;
//     const ObjcRunResult result = buildAndRunObjc({
//         .files = {categoryFile, mainFile, standInRuntimeSource()},
//         .includeFolders = {userHeaders, standInFrameworkIncludeFolder()},
//         .extraFlags = {"-DKL_ATTRIBUTE(...)="},
//     });
//     ASSERT_TRUE(result.build.succeeded) << result.build.output;
//     EXPECT_EQ(result.run.exitStatus, 0) << result.run.standardError;
//     EXPECT_EQ(result.run.standardOutput, "...");
//
// - Include folders: standInFrameworkIncludeFolder() provides <KELP/KELPCore.h>,
//   <KELP/NSObject+KLAttributesInternal.h> and "KLStandInRuntime.h"; add the
//   folders of the user's headers (the attribute classes, the annotated
//   classes) before it. A build also needs standInRuntimeSource() among the
//   files; a syntax check does not. Compile either the collector or the
//   category files, not both: the collector #imports them.
// - extraFlags go to clang as they are, after the include folders and before
//   the files: "-include", "Prefix.h" for a prefix header, "-DNAME=VALUE" for
//   a definition; "-DKL_ATTRIBUTE(...)=" erases the annotation macro in user
//   headers, and "-Werror" makes warnings (GNUstep's flags hold -Wall) fail
//   the compile.
// - Code: manual reference counting (the gcc run time has no ARC), and every
//   class declares the instance variables of its properties and @synthesizes
//   them (it has no synthesized instance variables either); @YES and @NO do
//   not compile against its headers. A main() wraps its work in
//   @autoreleasepool and prints with printf (NSLog writes to standard error).
// - A factory dictionary's value is an NSInvocation of the list creator with
//   the class as target: KLStandInAttributesFromFactoryEntry(entry), declared
//   in "KLStandInRuntime.h", invokes it and returns the NSArray of attributes.
#pragma once

#include <string>
#include <vector>

#include "support/ToolProcess.h"

namespace testsupport {

// Empty when clang and GNUstep's Foundation build and run a program here;
// otherwise one line saying what is missing. Found once per process.
std::string objcUnavailableReason();

// The "= {}" lets a designated initializer leave members out without GCC's
// missing-initializer warning.
struct ObjcSources {
    // The .m files to compile, as paths.
    std::vector<std::string> files = {};
    // Searched in this order for <...> imports, and for "..." imports after
    // the importing file's own folder.
    std::vector<std::string> includeFolders = {};
    // Passed to clang unchanged.
    std::vector<std::string> extraFlags = {};
};

struct ObjcCompileResult {
    bool succeeded = false;
    // What was run, for the failure message of a test.
    std::string commandLine;
    // The compiler's standard error and output: diagnostics, warnings included.
    std::string output;
};

struct ObjcRunResult {
    // Compiling and linking, in one clang run.
    ObjcCompileResult build;
    // The program's run; `started` is false when the build failed.
    ProcessResult run;
};

// Compiles every file for its diagnostics alone; nothing is written.
ObjcCompileResult checkObjcSyntax(const ObjcSources& sources);

// Builds the files into one program in a scratch folder, removed afterwards,
// and runs it there with no arguments and standard input from /dev/null; a
// run that lasts longer than the limit is killed and reported as timed out.
ObjcRunResult buildAndRunObjc(const ObjcSources& sources, double runTimeoutSeconds = 60);

// The folder that holds the stand-in framework's headers and the helper header.
std::string standInFrameworkIncludeFolder();
// The stand-in run time's one source file.
std::string standInRuntimeSource();

}  // namespace testsupport
