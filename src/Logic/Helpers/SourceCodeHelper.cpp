/*
 * Scans UTF-16 text for balanced blocks and takes regular expression matches off the front of a
 * work buffer. The short overloads forward to the full ones, with start 0 or with removal switched
 * on. Extraction passes its match range to the trimming step, so the next extraction begins right
 * behind the match.
 */
#include "Logic/Helpers/SourceCodeHelper.h"

#include <memory>

TextRange SourceCodeHelper::firstBlockInString(const Text& string, char16_t opener, char16_t closer) {
    return firstBlockInString(string, 0, opener, closer);
}

TextRange SourceCodeHelper::firstBlockInString(const Text& string, int32_t start, char16_t opener, char16_t closer) {
    if (string.isBogus()) return {};
    const char16_t* units = string.getBuffer();
    const int32_t length = string.length();
    // In ")(())" the stray closer takes the depth to -1, the next opener only brings it back to 0,
    // and the block found is the inner "()" at start 2, length 2.
    int64_t depth = 0;
    bool insideCharacterLiteral = false;
    int32_t blockStart = -1;
    for (int32_t i = start < 0 ? 0 : start; i < length; ++i) {
        const char16_t unit = units[i];
        if (insideCharacterLiteral) {
            if (unit == u'\\') {
                ++i;  // the escaped unit, a quote or a backslash alike
            } else if (unit == u'\'') {
                insideCharacterLiteral = false;
            }
        } else if (unit == u'\'') {
            insideCharacterLiteral = true;
        } else if (unit == opener) {
            if (++depth == 1) blockStart = i;
        } else if (unit == closer) {
            if (--depth == 0) return {blockStart, i - blockStart + 1};
        }
    }
    return {};
}

void SourceCodeHelper::removeProcessedCodeFromBuffer(Text& buffer, TextRange range) {
    // Summed in 64 bits, so a large start plus length cannot overflow before it is cut to the
    // buffer's length.
    const int64_t end = int64_t(range.start) + range.length;
    if (end <= 0) return;
    buffer.remove(0, end > buffer.length() ? buffer.length() : static_cast<int32_t>(end));
}

OptionalText SourceCodeHelper::extractElement(const icu::RegexPattern& pattern, Text& buffer) {
    return extractElement(pattern, buffer, /*keepInBuffer=*/false);
}

OptionalText SourceCodeHelper::extractElement(const icu::RegexPattern& pattern, Text& buffer, bool keepInBuffer) {
    UErrorCode status = U_ZERO_ERROR;
    // A matcher per call: the pattern may be shared between threads, a matcher not.
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(buffer, status));
    if (U_FAILURE(status)) return std::nullopt;
    const bool found = matcher->find(status);
    if (U_FAILURE(status) || !found) return std::nullopt;
    const int32_t matchStart = matcher->start(status);
    const int32_t matchEnd = matcher->end(status);
    if (U_FAILURE(status)) return std::nullopt;
    Text element(buffer, matchStart, matchEnd - matchStart);
    // The matcher refers to the buffer's text, so it is released before the buffer changes.
    matcher.reset();
    if (!keepInBuffer) removeProcessedCodeFromBuffer(buffer, {matchStart, matchEnd - matchStart});
    return element;
}
