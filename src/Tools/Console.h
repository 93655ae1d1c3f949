// The one way the program prints: a whole line to standard output, or, for
// failures and warnings, to standard error (where build systems and CI logs
// look for them).
//
// Every message is one line ended by a line feed, written through the C
// library's buffered streams. Texts
// are written as UTF-8, except that bytes carried by surrogate escape (file
// names and arguments that were not valid UTF-8) come out as the very bytes
// they stand for, so a banner shows a path exactly as it was typed.
#pragma once

#include "APIExtensions/ExtendedAPI.h"

class Console final {
public:
    Console() = delete;

    // Prints the text and a line feed; an absent text prints nothing at all.
    static void writeLine(const OptionalText& text);
    // The same on standard error.
    static void writeErrorLine(const OptionalText& text);
};
