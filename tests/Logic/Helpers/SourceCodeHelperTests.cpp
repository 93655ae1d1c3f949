/*
 * Checks the steps that take source text apart: finding the first balanced block, cutting handled
 * text off the front of a buffer, and pulling out the first match of a pattern. Blocks are given
 * as start and length, with {0, 0} for none, and the same kind of range tells the cut where to
 * end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/SourceCodeHelper.h"

namespace {

struct BlockCase {
    const char16_t* text;
    char16_t opener;
    char16_t closer;
    TextRange expected;
};

// The tests dereference the result unchecked, so each pattern passed here must compile.
std::unique_ptr<icu::RegexPattern> compiled(const char16_t* pattern) {
    return ExtendedAPI::regexFromString(Text(pattern));
}

}  // namespace

TEST(SourceCodeHelper, FirstBlockInString) {
    // A closer ahead of its opener counts as a debt. In "] [[x]]" the first [ only pays it off, so
    // the block starts at 3; in "a ] b [c]" the debt is never overcome and no block is found.
    const BlockCase cases[] = {
        {u"x (a (b) c) y", u'(', u')', {2, 9}},
        {u"(a", u'(', u')', {0, 0}},
        {u"a)", u'(', u')', {0, 0}},
        {u"", u'(', u')', {0, 0}},
        {u"()", u'(', u')', {0, 2}},
        {u"c = ')'; (d)", u'(', u')', {9, 3}},
        {u"'\\'' (d)", u'(', u')', {5, 3}},
        // An escaped backslash closes its literal: the block after it is found.
        {u"c = '\\\\'; (d)", u'(', u')', {10, 3}},
        {u"'\\\\' '(' (d)", u'(', u')', {9, 3}},
        // An unclosed character literal hides every bracket after it.
        {u"don't (d)", u'(', u')', {0, 0}},
        {u"a ] b [c]", u'[', u']', {0, 0}},
        {u"] [[x]]", u'[', u']', {3, 3}},
        {u"{ if (x) { y(); } }", u'{', u'}', {0, 19}},
        {u"a [b [c] d] [e]", u'[', u']', {2, 9}},
        // A quote escaped at the very end does not read past the text.
        {u"'\\", u'(', u')', {0, 0}},
        // Double quotes are not literals here.
        {u"\"(\" )", u'(', u')', {1, 4}},
    };
    for (const BlockCase& c : cases) {
        EXPECT_EQ(SourceCodeHelper::firstBlockInString(Text(c.text), c.opener, c.closer), c.expected)
            << TextConversion::toUtf8(Text(c.text));
    }
}

TEST(SourceCodeHelper, FirstBlockFromAnOffset) {
    const Text text(u"(a) ] (b) (c)");
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(text, 0, u'(', u')'), (TextRange{0, 3}));
    // The range counts from the start of the text, not from the offset: (b) stands at 6. The ] at
    // 4 is ignored, as only the given pair counts.
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(text, 3, u'(', u')'), (TextRange{6, 3}));
    // Starting inside (a), the ) at 2 leaves a debt that (b) and (c) each pay off and run up
    // again.
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(text, 1, u'(', u')'), (TextRange{0, 0}));
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(text, 100, u'(', u')'), (TextRange{0, 0}));
}

TEST(SourceCodeHelper, DeepNestingAndLongTexts) {
    Text nested;
    for (int i = 0; i < 100000; ++i) nested.append(char16_t(u'{'));
    for (int i = 0; i < 100000; ++i) nested.append(char16_t(u'}'));
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(nested, u'{', u'}'), (TextRange{0, 200000}));
    // Without the last closer the outermost block stays open, and the complete inner ones are not
    // offered instead.
    nested.truncate(199999);
    EXPECT_EQ(SourceCodeHelper::firstBlockInString(nested, u'{', u'}'), (TextRange{0, 0}));
}

TEST(SourceCodeHelper, RemoveProcessedCodeFromBuffer) {
    Text buffer(u"abcdefg");
    // Everything up to the end of the range goes, not just the range: 3 + 2 cuts five units,
    // leaving fg.
    SourceCodeHelper::removeProcessedCodeFromBuffer(buffer, {3, 2});
    EXPECT_EQ(buffer, Text(u"fg"));
    SourceCodeHelper::removeProcessedCodeFromBuffer(buffer, {0, 0});
    EXPECT_EQ(buffer, Text(u"fg"));
    // The end, 11, lies past the two units left, so the buffer is emptied.
    SourceCodeHelper::removeProcessedCodeFromBuffer(buffer, {1, 10});
    EXPECT_EQ(buffer, Text(u""));
}

TEST(SourceCodeHelper, ExtractElement) {
    auto word = compiled(u"[A-Za-z]+");
    Text buffer(u"  foo bar");
    EXPECT_EQ(SourceCodeHelper::extractElement(*word, buffer), Text(u"foo"));
    EXPECT_EQ(buffer, Text(u" bar"));

    auto digits = compiled(u"[0-9]+");
    // A failed match must leave the buffer whole, since the next pattern is tried on the same
    // text.
    EXPECT_FALSE(SourceCodeHelper::extractElement(*digits, buffer).has_value());
    EXPECT_EQ(buffer, Text(u" bar"));

    EXPECT_EQ(SourceCodeHelper::extractElement(*word, buffer, /*keepInBuffer=*/true), Text(u"bar"));
    EXPECT_EQ(buffer, Text(u" bar"));

    // Not anchored: what stands in front of the match goes with it, untrimmed.
    auto spaced = compiled(u" b");
    EXPECT_EQ(SourceCodeHelper::extractElement(*spaced, buffer), Text(u" b"));
    EXPECT_EQ(buffer, Text(u"ar"));
}
