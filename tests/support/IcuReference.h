// The ICU forms that the hand scanners of the parsers replace, for
// differential tests: a pattern matched on a copy of the text erased up to a
// start, which is what the parsers' buffers were before they were consumed by
// offset. (A matcher restricted to a region is not the same: with ICU 72 a
// look-behind such as "(?<!%)" still sees the character in front of the
// region, opaque bounds or not.)
#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <unicode/regex.h>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

namespace testsupport {

inline std::unique_ptr<icu::RegexPattern> compiledPattern(const char16_t* pattern) {
    std::unique_ptr<icu::RegexPattern> compiled = ExtendedAPI::regexFromString(Text(pattern));
    EXPECT_TRUE(compiled != nullptr);
    return compiled;
}

// The first match of `pattern` in the text erased up to `from`, in positions
// of the whole text; `group` picks a capture group.
inline TextRange icuFindAfterErasing(const icu::RegexPattern& pattern, const Text& text, int32_t from, int32_t group = 0) {
    const Text erased(text, from);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(erased, status));
    EXPECT_TRUE(U_SUCCESS(status));
    if (!matcher->find(status) || U_FAILURE(status)) return {};
    const int32_t start = matcher->start(group, status);
    const int32_t end = matcher->end(group, status);
    EXPECT_TRUE(U_SUCCESS(status));
    return {from + start, end - start};
}

}  // namespace testsupport
