#include "support/ObjcHarness.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace testsupport {

namespace {

// What every compile is given besides the test's own sources and flags.
struct ObjcToolchain {
    std::string clang;
    std::vector<std::string> compileFlags;
    std::vector<std::string> linkFlags;
    // Empty when a Foundation program builds and runs.
    std::string problem;
};

std::string objcSupportFolder() { return std::string(KELP_SOURCE_DIR) + "/tests/support/objc"; }

std::string findOnPath(const std::string& name) {
    const char* variable = std::getenv("PATH");
    const std::string searchPath = variable != nullptr && *variable != '\0' ? variable : "/usr/bin:/bin";
    size_t start = 0;
    while (true) {
        const size_t colon = searchPath.find(':', start);
        const std::string folder = searchPath.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string::npos) return "";
        start = colon + 1;
    }
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The line that says most about a failed compile or run: the first that
// reports an error, else the first that is not empty.
std::string telltaleLine(const std::string& output) {
    std::istringstream stream(output);
    std::string firstLine;
    for (std::string line; std::getline(stream, line);) {
        if (line.find("error") != std::string::npos) return line;
        if (firstLine.empty()) firstLine = line;
    }
    return firstLine;
}

// The words of a command, quoted where a shell would split or expand them, so
// that a failure message can be pasted into one.
std::string shellLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line = program;
    for (const std::string& argument : arguments) {
        line += ' ';
        if (!argument.empty() && argument.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                            "0123456789_-+=/.,:@") == std::string::npos) {
            line += argument;
            continue;
        }
        line += '\'';
        for (const char character : argument) {
            if (character == '\'') {
                line += "'\\''";
            } else {
                line += character;
            }
        }
        line += '\'';
    }
    return line;
}

ObjcCompileResult runCompiler(const ObjcToolchain& toolchain, const std::vector<std::string>& arguments) {
    ObjcCompileResult result;
    result.commandLine = shellLine(toolchain.clang, arguments);
    const ProcessResult compiler = runProcess(toolchain.clang, arguments);
    result.output = compiler.standardOutput + compiler.standardError;
    if (!compiler.started) result.output += "clang could not be started\n";
    if (compiler.timedOut) result.output += "clang was stopped at the time limit\n";
    result.succeeded = compiler.started && !compiler.timedOut && compiler.exitStatus == 0;
    return result;
}

// Every compile's arguments up to the files: the toolchain's, then the test's.
std::vector<std::string> compileArguments(const ObjcToolchain& toolchain, const ObjcSources& sources) {
    std::vector<std::string> arguments = toolchain.compileFlags;
    for (const std::string& folder : sources.includeFolders) arguments.push_back("-I" + folder);
    arguments.insert(arguments.end(), sources.extraFlags.begin(), sources.extraFlags.end());
    return arguments;
}

ObjcRunResult buildAndRun(const ObjcToolchain& toolchain, const ObjcSources& sources, double runTimeoutSeconds) {
    ObjcRunResult result;
    const TemporaryFolder scratch;
    const std::string program = scratch.pathOf("program");
    std::vector<std::string> arguments = compileArguments(toolchain, sources);
    arguments.insert(arguments.end(), sources.files.begin(), sources.files.end());
    arguments.emplace_back("-o");
    arguments.push_back(program);
    arguments.insert(arguments.end(), toolchain.linkFlags.begin(), toolchain.linkFlags.end());
    result.build = runCompiler(toolchain, arguments);
    if (!result.build.succeeded) return result;
    ProcessOptions options;
    options.workingDirectory = scratch.path();
    options.timeoutSeconds = runTimeoutSeconds;
    result.run = runProcess(program, {}, options);
    return result;
}

// Runs a helper program that prints one answer, and returns it without the
// line end; empty when the program fails.
std::string answerOf(const std::string& program, const std::vector<std::string>& arguments) {
    const ProcessResult answer = runProcess(program, arguments);
    if (answer.exitStatus != 0) return "";
    std::string text = answer.standardOutput;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

ObjcToolchain findToolchain() {
    ObjcToolchain toolchain;
    toolchain.clang = findOnPath("clang");
    const std::string gnustepConfig = findOnPath("gnustep-config");
    const std::string gcc = findOnPath("gcc");
    if (toolchain.clang.empty()) {
        toolchain.problem = "clang is not on PATH (Debian package clang)";
        return toolchain;
    }
    if (gnustepConfig.empty()) {
        toolchain.problem = "gnustep-config is not on PATH (Debian package libgnustep-base-dev)";
        return toolchain;
    }
    if (gcc.empty()) {
        toolchain.problem = "gcc is not on PATH; its include folder holds the Objective-C run time's headers";
        return toolchain;
    }
    const std::string objcFlags = answerOf(gnustepConfig, {"--objc-flags"});
    const std::string baseLibraries = answerOf(gnustepConfig, {"--base-libs"});
    const std::string gccIncludeFolder = answerOf(gcc, {"-print-file-name=include"});
    // gcc answers a bare "include" when it has no such folder.
    if (objcFlags.empty() || baseLibraries.empty() || gccIncludeFolder.empty() || gccIncludeFolder.front() != '/') {
        toolchain.problem = "gnustep-config or gcc does not answer the flags to build with";
        return toolchain;
    }

    // Debian's GNUstep is built for the gcc Objective-C run time, whose
    // headers lie in gcc's own include folder, which clang does not search;
    // after the system folders, so that clang's own headers come first.
    toolchain.compileFlags = {"-fobjc-runtime=gcc", "-fblocks", "-idirafter", gccIncludeFolder};
    // The flags are written for GNUstep's make files: -MMD and -MP write
    // dependency files into the working folder and -I. searches it. A test's
    // compile reads only what the test names and writes only its program.
    for (const std::string& flag : splitWords(objcFlags)) {
        if (flag != "-MMD" && flag != "-MP" && flag != "-I.") toolchain.compileFlags.push_back(flag);
    }
    toolchain.compileFlags.push_back("-I" + objcSupportFolder() + "/toolchain");
    toolchain.linkFlags = splitWords(baseLibraries);

    // A program that needs Foundation's headers, its library and the run time
    // at once: only when it builds and runs can a test's failure be blamed on
    // the test's code.
    const TemporaryFolder scratch;
    const std::string probe = scratch.writeFile("probe.m", R"objc(#import <Foundation/Foundation.h>

int main(void) {
    @autoreleasepool {
        NSString *greeting = [NSString stringWithFormat:@"%@ %d", @"probe", 42];
        printf("%s\n", [greeting UTF8String]);
    }
    return 0;
}
)objc");
    const ObjcRunResult probed = buildAndRun(toolchain, {.files = {probe}}, /*runTimeoutSeconds=*/60);
    if (!probed.build.succeeded) {
        toolchain.problem = "a Foundation program does not build with clang and GNUstep: " +
                            telltaleLine(probed.build.output);
    } else if (probed.run.exitStatus != 0 || probed.run.standardOutput != "probe 42\n") {
        toolchain.problem = "a Foundation program built with clang and GNUstep does not run: " +
                            telltaleLine(probed.run.standardError + probed.run.standardOutput);
    }
    return toolchain;
}

const ObjcToolchain& objcToolchain() {
    static const ObjcToolchain found = findToolchain();
    return found;
}

ObjcCompileResult unavailable(const ObjcToolchain& toolchain) {
    ObjcCompileResult result;
    result.output = "Objective-C cannot be compiled here: " + toolchain.problem + "\n";
    return result;
}

}  // namespace

std::string objcUnavailableReason() { return objcToolchain().problem; }

ObjcCompileResult checkObjcSyntax(const ObjcSources& sources) {
    const ObjcToolchain& toolchain = objcToolchain();
    if (!toolchain.problem.empty()) return unavailable(toolchain);
    std::vector<std::string> arguments = compileArguments(toolchain, sources);
    arguments.emplace_back("-fsyntax-only");
    arguments.insert(arguments.end(), sources.files.begin(), sources.files.end());
    return runCompiler(toolchain, arguments);
}

ObjcRunResult buildAndRunObjc(const ObjcSources& sources, double runTimeoutSeconds) {
    const ObjcToolchain& toolchain = objcToolchain();
    if (!toolchain.problem.empty()) return {.build = unavailable(toolchain), .run = {}};
    return buildAndRun(toolchain, sources, runTimeoutSeconds);
}

std::string standInFrameworkIncludeFolder() { return objcSupportFolder() + "/framework"; }

std::string standInRuntimeSource() { return standInFrameworkIncludeFolder() + "/KLStandInRuntime.m"; }

}  // namespace testsupport
