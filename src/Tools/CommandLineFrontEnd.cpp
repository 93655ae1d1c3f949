/*
 * Turns the argument list into one run of the processing driver, and that run's report into
 * printed lines and an exit status. Help and version requests are answered first, before a folder
 * is looked at; then the folders are checked, the optional switches are copied into the run
 * options, and the driver is called. One resolver serves the whole run: the folder check fills its
 * cached paths, and the banners and the driver call read them again. The folder check and the
 * option reader print their own error line and return false; run() then adds the usage text and
 * picks the status.
 */
#include "Tools/CommandLineFrontEnd.h"

#include <cstring>

#include "Logic/SourceFilesProcessor.h"
#include "Tools/Console.h"

#ifndef KELP_VERSION
#error "KELP_VERSION is set by the build from the project's version"
#endif

namespace {

// A switch beyond the two folders that takes a value.
struct ValueSwitch {
    // Written without the "=", which exactSwitchValue appends before it compares.
    const char16_t* name;
    OptionalText SourceFilesProcessor::RunOptions::*field;
};

// The member pointer lets the one loop in readOptions fill a different option for each row. The
// help text is not built from this table, so a new row also needs its line in PrintHelp.
constexpr ValueSwitch kValueSwitches[] = {
    {u"-inputs", &SourceFilesProcessor::RunOptions::inputListPath},
    {u"-outputs", &SourceFilesProcessor::RunOptions::outputListPath},
    {u"-depfile", &SourceFilesProcessor::RunOptions::dependencyFilePath},
    {u"-filelist-root", &SourceFilesProcessor::RunOptions::fileListRoot},
};

// Compares whole arguments and requires exactly one, so -help beside -src=a is no help request and
// the run goes on to the folder check. With no arguments the size test returns first, which keeps
// front() off an empty list.
bool isOnlyArgument(const VUNArgumentResolver& resolver, std::initializer_list<const char16_t*> switches) {
    if (resolver.cmdLineArguments().size() != 1) return false;
    for (const char16_t* each : switches) {
        if (resolver.cmdLineArguments().front() == Text(each)) return true;
    }
    return false;
}

// The options of the run, or false after printing the error line of a
// value switch given without its value.
bool readOptions(const VUNArgumentResolver& resolver, SourceFilesProcessor::RunOptions& options) {
    options.checkOnly = resolver.hasSwitch(Text(u"-check"));
    options.warnings = resolver.hasSwitch(Text(u"-warnings"));
    for (const ValueSwitch& each : kValueSwitches) {
        OptionalText value = resolver.exactSwitchValue(Text(each.name));
        // An absent switch gives no value and passes, leaving its option absent. "-inputs=" gives
        // a value of length 0, which must stop the run here rather than reach the driver as a
        // path.
        if (value.has_value() && value->isEmpty()) {
            Console::writeLine(Text(u"ERROR: Value of ").append(each.name).append(u" was not specified"));
            return false;
        }
        options.*each.field = std::move(value);
    }
    return true;
}

// Warnings first: they are about the sources, and a failure's line is then
// the last a build log shows.
void printErrors(const SourceFilesProcessor::RunReport& report) {
    for (const Text& line : report.warnings) Console::writeErrorLine(line);
    for (const Text& line : report.errors) Console::writeErrorLine(line);
}

}  // namespace

CommandLineFrontEnd::Outcome CommandLineFrontEnd::run(int argc, const char* const* argv) {
    VUNArgumentResolver resolver(argv, argc);
    if (isOnlyArgument(resolver, {u"-help", u"--help", u"-h"})) {
        PrintHelp();
        return {k_success, nullptr};
    }
    if (isOnlyArgument(resolver, {u"-version", u"--version"})) {
        PrintVersion();
        return {k_success, nullptr};
    }
    SourceFilesProcessor::RunOptions options;
    // The folder check comes first, and its failure skips readOptions, so a single error line
    // stands above the usage text even when both would fail.
    if (!isValidParameters(resolver) || !readOptions(resolver, options)) {
        PrintUsage();
        return {k_usageError, nullptr};
    }
    // The values were checked above, so both are present here.
    const Text& destination = *resolver.destinationPath();
    // Both references point into the resolver's cached values, so the resolver must outlive the
    // driver call.
    const Text& source = *resolver.sourcePath();
    // A check prints what would change and nothing else on standard output:
    // no banners. Only a check has differences.
    if (!options.checkOnly) NotifyAboutStartProcessing(resolver);
    SourceFilesProcessor::RunReport report = SourceFilesProcessor::run(destination, source, options);
    for (const Text& line : report.differences) Console::writeLine(line);
    printErrors(report);
    if (!options.checkOnly) NotifyAboutFinishProcessing(resolver);
    const int status = report.readFailed || report.writeFailed ? k_ioFailure
                       : report.differences.empty()            ? k_success
                                                               : k_checkFoundDifferences;
    // Moving the pointer out keeps the models alive after the local report is destroyed; the
    // caller decides when they are released.
    return {status, std::move(report.models)};
}

// Tests presence before existence: a missing -src and an empty "-src=" both stop at the first
// test, so the folder tests further down can dereference the values. The source is tested before
// the destination in both pairs.
bool CommandLineFrontEnd::isValidParameters(VUNArgumentResolver& resolver) {
    using ExtendedAPI::isFolderAtPath;
    using ExtendedAPI::isNilOrEmpty;
    if (isNilOrEmpty(resolver.sourcePath())) {
        Console::writeLine(Text(u"ERROR: Path to source code was not specified"));
        return false;
    }
    if (isNilOrEmpty(resolver.destinationPath())) {
        Console::writeLine(Text(u"ERROR: Path to destination folder was not specified"));
        return false;
    }
    if (!isFolderAtPath(*resolver.sourcePath())) {
        Console::writeLine(Text(u"ERROR: Path to source code doesn't point to directory"));
        return false;
    }
    if (!isFolderAtPath(*resolver.destinationPath())) {
        Console::writeLine(Text(u"ERROR: Path to destination folder doesn't point to directory"));
        return false;
    }
    return true;
}

// The resolver is taken as non-const because its path getters store the value they find.
void CommandLineFrontEnd::NotifyAboutStartProcessing(VUNArgumentResolver& resolver) {
    Console::writeLine(Text(u"Start source code processing"));
    Console::writeLine(Text(u"Source code directory:") + ExtendedAPI::formatted(resolver.sourcePath()));
    Console::writeLine(Text(u"Directory for generated code:") + ExtendedAPI::formatted(resolver.destinationPath()));
    // An empty text still gets its line feed and so prints a blank line, where an absent one would
    // print nothing.
    Console::writeLine(Text());
}

void CommandLineFrontEnd::NotifyAboutFinishProcessing(VUNArgumentResolver& /*resolver*/) {
    Console::writeLine(Text(u"Done"));
    Console::writeLine(Text());
}

// Goes to standard output both for a usage error and for help; after an error, the line naming the
// problem has already been printed.
void CommandLineFrontEnd::PrintUsage() {
    Console::writeLine(Text(u"Attribute\u2019s code generator."));
    Console::writeLine(Text(u"KELP Framework tool"));
    Console::writeLine(Text(u"Copyright (c) the KELP Framework authors. All rights reserved."));
    Console::writeLine(Text());
    Console::writeLine(Text(u"Usage:"));
    Console::writeLine(Text());
    // ASCII hyphens, as the switches must be typed: a usage line pasted back
    // must work.
    Console::writeLine(Text(u"KELPAttributesCodeGenerator -src=path to folder with source code "
                            u"-dst=path to destination folder where need to create attributes code"));
    Console::writeLine(Text());
}

void CommandLineFrontEnd::PrintHelp() {
    PrintUsage();
    for (const char16_t* line : {
             u"Options:",
             u"  -check               compare the destination folder with what a run would write and",
             u"                       delete, change nothing, and print one line per difference",
             u"  -inputs=FILE         write the list of the source files read (.xcfilelist)",
             u"  -outputs=FILE        write the list of the generated files, the collector first (.xcfilelist)",
             u"  -depfile=FILE        write a Makefile-style dependency file of the generated files",
             u"  -filelist-root=DIR   write paths below DIR in the two lists as $(SRCROOT)/...",
             u"  -warnings            print PATH:LINE:COLUMN: warning: ... on standard error for every",
             u"                       annotation that reaches no generated code (also with -check)",
             u"  -help, --help, -h    print this text",
             u"  -version, --version  print the version",
             u"",
             u"Exit status: 0 success, 1 usage error, 2 a source could not be read or an output not",
             u"written (each failure is one line on standard error), 3 -check found differences.",
         }) {
        // The literals carry no line feed of their own, since writeLine ends each one.
        Console::writeLine(Text(line));
    }
}

void CommandLineFrontEnd::PrintVersion() {
    // The version macro is a narrow string while Text is built from UTF-16 units, hence the
    // conversion before appending.
    Console::writeLine(Text(u"KELPAttributesCodeGenerator ").append(TextConversion::fromUtf8(KELP_VERSION)));
}
