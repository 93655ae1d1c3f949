// The program's run: read the folder switches and the optional ones, check
// them, and either print one error line with the usage text (status 1) or
// run the processing driver once and report what it met.
//
// A run prints the start and finish banners on standard output; every
// failure it met is one line "error: ..." on standard error, and the status
// tells a build system what happened: 0 success, 1 usage error, 2 a source
// could not be read or an output not written, 3 the check found differences
// (a read failure wins over 3). With -check the run compares instead of
// writing and prints one line per difference, without the banners. The only
// argument -help, --help or -h prints the usage with the options; -version or
// --version the version.
//
// It lives in the library rather than in main so that the whole front end,
// messages included, is one call that the entry makes and the tests can reach.
// Every message of the program is printed here, through Console.
#pragma once

#include <memory>

#include "Tools/VUNArgumentResolver.h"

class CommandLineFrontEnd final {
public:
    CommandLineFrontEnd() = delete;

    // Exit statuses.
    static constexpr int k_success = 0;
    static constexpr int k_usageError = 1;
    static constexpr int k_ioFailure = 2;
    static constexpr int k_checkFoundDifferences = 3;

    // What a run ends with: the exit status, and the run's models, which the
    // caller may leave to the end of the process.
    struct Outcome {
        int status = k_success;
        std::shared_ptr<const void> models;
    };

    // The whole run.
    static Outcome run(int argc, const char* const* argv);

    // True when both folder values are usable; otherwise prints the error
    // line of the first failing test and returns false.
    static bool isValidParameters(VUNArgumentResolver& resolver);

    static void NotifyAboutStartProcessing(VUNArgumentResolver& resolver);
    static void NotifyAboutFinishProcessing(VUNArgumentResolver& resolver);
    static void PrintUsage();
    // The usage text followed by the options and exit statuses.
    static void PrintHelp();
    // "KELPAttributesCodeGenerator" and the version.
    static void PrintVersion();
};
