// The program's run: read the two folder switches, check them, and either
// print one error line with the usage text (status 1) or run the processing
// driver once between the start and finish banners (status 0, whatever the
// run met).
//
// It lives in the library rather than in main so that the whole front end,
// messages included, is one call that the entry makes and the tests can reach.
// Every message of the program is printed here, through Console.
#pragma once

#include "Tools/VUNArgumentResolver.h"

class CommandLineFrontEnd final {
public:
    CommandLineFrontEnd() = delete;

    // The whole run; returns the exit status, 0 or 1.
    static int run(int argc, const char* const* argv);

    // True when both folder values are usable; otherwise prints the error
    // line of the first failing test and returns false.
    static bool isValidParameters(VUNArgumentResolver& resolver);

    static void NotifyAboutStartProcessing(VUNArgumentResolver& resolver);
    static void NotifyAboutFinishProcessing(VUNArgumentResolver& resolver);
    static void PrintUsage();
};
