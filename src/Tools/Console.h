// The one way the program prints: a whole line to standard output.
//
// Every message is one line ended by a line feed, written through the C
// library's buffered standard output; nothing goes to standard error. Texts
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
};
