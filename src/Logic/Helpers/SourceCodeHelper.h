// The small text operations under the preprocessor and the parsers: the first
// balanced bracketed block of a text, and taking the next element off the front
// of a work buffer.
//
// A parser reads by consuming its buffer from the front: an extraction returns
// what a pattern matched and deletes everything up to the end of that match,
// including any text in front of it (patterns that must match at the front say
// so with "^"). Block search counts nesting with a signed depth, so a stray
// closer shifts the count for the rest of the text, and skips single-quoted
// character literals, in which a backslash escapes the next code unit: "'\\'"
// ends at its last quote instead of leaving the rest of the file inside a
// literal. Double quotes get no treatment; callers work on text whose string
// literals are masked.
#pragma once

#include <cstdint>

#include <unicode/regex.h>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

class SourceCodeHelper final {
public:
    SourceCodeHelper() = delete;

    // The first complete top-level block of opener and closer (brackets, never
    // quotes or backslashes), brackets included; (0, 0) when there is none.
    static TextRange firstBlockInString(const Text& string, char16_t opener, char16_t closer);
    // The same, scanning from `start` as if the text began there; the range is
    // in positions of the whole text.
    static TextRange firstBlockInString(const Text& string, int32_t start, char16_t opener, char16_t closer);

    // Deletes the buffer from position 0 to the end of the range.
    static void removeProcessedCodeFromBuffer(Text& buffer, TextRange range);

    // The text of the pattern's first match anywhere in the buffer; the buffer
    // then loses the match and everything in front of it unless keepInBuffer.
    // Absent, with the buffer unchanged, when nothing matches.
    static OptionalText extractElement(const icu::RegexPattern& pattern, Text& buffer);
    static OptionalText extractElement(const icu::RegexPattern& pattern, Text& buffer, bool keepInBuffer);
};
