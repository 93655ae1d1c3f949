// Lines and columns of a text as editors and compilers count them, for
// naming a place in a user's file.
//
// LF, CR LF and a lone CR end a line (the other Unicode terminators do not);
// a column is 1 plus the UTF-16 units in front of the place on its line, so a
// tab counts one. A byte-order mark is no part of a loaded text, so it is
// never counted.
#pragma once

#include <cstdint>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class LineStarts {
public:
    // One scan of the text for its line breaks.
    explicit LineStarts(const Text& text);

    struct Place {
        int32_t line;  // 1-based
        int32_t column;  // 1-based
    };
    // The place of the unit at `position` (a position at or behind the end
    // is on the last line).
    Place placeOf(int32_t position) const;

private:
    // Where each line begins; the first at 0.
    std::vector<int32_t> _starts;
};
