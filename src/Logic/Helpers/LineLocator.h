// Lines and columns of a text as editors and compilers count them, for
// naming a place in a user's file.
//
// LF, CR LF and a lone CR end a line (the other Unicode terminators do not);
// a column is 1 plus the UTF-16 units in front of the place on its line, so a
// tab counts one. A byte-order mark is no part of a loaded text, so it is
// never counted.
//
// Places are asked for in the order of the text (the annotations of a walk),
// so the locator counts line breaks from the last place asked for to the
// next: a file is read at most once, up to its last place, and a file with
// no place to name is not read at all. A place in front of the last one
// counts again from the start.
#pragma once

#include <cstdint>

#include "APIExtensions/ExtendedAPI.h"

class LineLocator {
public:
    // The text must outlive the locator.
    explicit LineLocator(const Text& text) : _units(text.getBuffer()), _length(text.length()) {}

    struct Place {
        int32_t line;  // 1-based
        int32_t column;  // 1-based
    };
    // The place of the unit at `position` (a position at or behind the end
    // is behind the last unit).
    Place placeOf(int32_t position);

private:
    const char16_t* _units;
    int32_t _length;
    // The line of the unit at _counted: every break in front of it counted.
    int32_t _counted = 0;
    int32_t _line = 1;
    // Where the line of _counted starts.
    int32_t _lineStart = 0;
};
