// A stretch of a text: a start and a length, both in UTF-16 code units.
//
// Every scanner and parser of the generator reports what it found this way. A
// range of length 0 means that nothing was found; its start then carries no
// meaning (the scanners give 0).
#pragma once

#include <cstdint>

struct TextRange {
    int32_t start = 0;
    int32_t length = 0;

    int32_t end() const { return start + length; }
    bool isEmpty() const { return length == 0; }

    friend bool operator==(const TextRange&, const TextRange&) = default;
};
