/*
 * Checks the text, regex and folder helpers of ExtendedAPI, and the TextConversion calls that
 * carry bytes into and out of Text. Results are compared as UTF-8 strings where a readable failure
 * message helps, with a marker standing for an absent value. The regex cases run through both the
 * copying and the in-place replacement, so the two must agree. The folder cases build real entries
 * in a temporary folder and pass their paths through the same byte conversion that the round-trip
 * test exercises with random input.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "support/TemporaryFolder.h"

namespace {

using ExtendedAPI::appendLine;
using ExtendedAPI::isNilOrEmpty;
using ExtendedAPI::numberOfMatchesToRegex;
using ExtendedAPI::regexFromString;
using ExtendedAPI::replaceRegex;
using ExtendedAPI::stringByReplacingRegex;

// An absent text shows as "<absent>", so a table of plain strings can expect absence and an empty
// result separately.
std::string utf8(const OptionalText& text) { return text ? TextConversion::toUtf8(*text) : "<absent>"; }

TEST(ExtendedAPI, IsNilOrEmpty) {
    EXPECT_TRUE(isNilOrEmpty(OptionalText()));
    EXPECT_TRUE(isNilOrEmpty(Text()));
    EXPECT_TRUE(isNilOrEmpty(OptionalText(Text())));
    EXPECT_TRUE(isNilOrEmpty(Text(u"(null)")));
    EXPECT_TRUE(isNilOrEmpty(OptionalText(Text(u"(null)"))));
    for (const char16_t* notEmpty : {u" ", u"(NULL)", u"(null) ", u" (null)", u"null", u"\u0000"}) {
        // The NUL case needs an explicit length of 1: with -1 the length is found by looking for
        // the terminator, which would give an empty text and defeat the case.
        EXPECT_FALSE(isNilOrEmpty(Text(notEmpty, notEmpty[0] == 0 ? 1 : -1))) << utf8(Text(notEmpty));
    }
}

TEST(ExtendedAPI, AppendLineLeavesNoTraceOfEmptyLines) {
    Text growable;
    appendLine(growable, Text(u"a"));
    appendLine(growable, Text());
    appendLine(growable, OptionalText());
    appendLine(growable, Text(u"(null)"));
    appendLine(growable, Text(u"b"));
    appendLine(growable, Text(u" "));
    // Only "a", "b" and " " leave a line. The empty, absent and "(null)" arguments add not even a
    // line break, while a single space counts as content.
    EXPECT_EQ(growable, Text(u"a\nb\n \n"));
}

TEST(ExtendedAPI, PatternsCompileWithoutFlags) {
    EXPECT_NE(regexFromString(Text(u"[.]m$")), nullptr);
    // In order: an unclosed group, an unclosed set, a quantifier with nothing to repeat, a range
    // whose maximum is below its minimum, and a look-behind of unbounded length.
    for (const char16_t* invalid : {u"(", u"[a", u"*", u"a{2,1}", u"(?<!a+)b"}) {
        EXPECT_EQ(regexFromString(Text(invalid)), nullptr) << utf8(Text(invalid));
    }
    // Case-sensitive; "." stops at line breaks; "^" and "$" anchor at the ends of the whole text.
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"abc"), Text(u"ABC abc")), 1u);
    // Only the final "a b" counts; the first two candidates have a line feed and a carriage return
    // where "." must match.
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"a.b"), Text(u"a\nb a\rb a b")), 1u);
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"^x"), Text(u"x\nx\nx")), 1u);
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"x$"), Text(u"x\nx\nx")), 1u);
}

struct ReplaceCase {
    const char16_t* pattern;
    const char16_t* replacementTemplate;
    const char16_t* text;
    const char* expected;  // UTF-8, or "<absent>"
};

TEST(ExtendedAPI, StringByReplacingRegex) {
    // In the "aa" row the matches start at offsets 0 and 2, and the fifth "a" is left over, giving
    // "bba". In the "\\$1" row the backslash makes the dollar sign literal, so no group is
    // inserted.
    const std::vector<ReplaceCase> cases = {
        {u"[.]m$", u".h", u"Sources/Person.m", "Sources/Person.h"},
        {u"[.]m$", u".h", u"Sources/Person.mm", "Sources/Person.mm"},
        {u"[.]m$", u".h", u"a.m/b.m", "a.m/b.h"},
        {u"[.]m$", u".h", u"a.m\n", "a.h\n"},  // "$" also stands before a final line break
        {u"[^/]+$", u"", u"a/b/c.m", "a/b/"},
        {u"[^/]+$", u"", u"a/b/", "a/b/"},
        {u"[^/]+$", u"", u"c.m", ""},
        {u"(b)", u"\n$1", u"abcb", "a\nbc\nb"},
        {u"(b)", u"\\$1", u"abc", "a$1c"},
        {u"x*", u"-", u"ab", "-a-b-"},  // empty matches, non-overlapping
        {u"aa", u"b", u"aaaaa", "bba"},
        {u"\u00E9", u"e", u"caf\u00E9 \U0001F600\u00E9", "cafe \xF0\x9F\x98\x80" "e"},
        {u"nothing", u"x", u"", ""},
        {u"(", u"x", u"a(b", "<absent>"},
        {u"(a)", u"$2", u"a", "<absent>"},  // a template naming a group the pattern lacks
    };
    for (const ReplaceCase& replaceCase : cases) {
        SCOPED_TRACE(utf8(Text(replaceCase.pattern)) + " -> " + utf8(Text(replaceCase.replacementTemplate)));
        EXPECT_EQ(utf8(stringByReplacingRegex(Text(replaceCase.pattern), Text(replaceCase.replacementTemplate),
                                              Text(replaceCase.text))),
                  replaceCase.expected);
        Text inPlace(replaceCase.text);
        replaceRegex(Text(replaceCase.pattern), Text(replaceCase.replacementTemplate), inPlace);
        // The in-place form has no result to mark as absent, so a bad pattern or template must
        // leave the text as it was: "a(b" stays "a(b".
        const std::string expectedInPlace =
            std::string(replaceCase.expected) == "<absent>" ? utf8(Text(replaceCase.text)) : replaceCase.expected;
        EXPECT_EQ(utf8(inPlace), expectedInPlace);
    }
}

TEST(ExtendedAPI, NumberOfMatchesToRegex) {
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"a"), Text(u"banana")), 3u);
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"ana"), Text(u"banana")), 1u);  // non-overlapping
    // An empty pattern matches at offsets 0, 1, 2 and 3, the end of the text included.
    EXPECT_EQ(numberOfMatchesToRegex(Text(u""), Text(u"abc")), 4u);
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"\\("), Text(u"f((x)) (")), 3u);
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"z"), Text(u"abc")), 0u);
    // A pattern that does not compile counts as no matches rather than as an error.
    EXPECT_EQ(numberOfMatchesToRegex(Text(u"("), Text(u"(((")), 0u);
}

TEST(ExtendedAPI, IsFolderAtPath) {
    testsupport::TemporaryFolder folder;
    folder.makeFolder("dir");
    // The name mixes a valid two-byte character with the invalid byte FF, so it is found only if
    // the escaped byte is turned back before the file system sees it.
    folder.makeFolder("na\xC3\xAFve \xFF");
    folder.writeFile("file.m", "x");
    folder.makeLink("dir", "to-dir");
    folder.makeLink("file.m", "to-file");
    folder.makeLink("missing", "dangling");
    auto isFolder = [](const std::string& bytes) {
        return ExtendedAPI::isFolderAtPath(TextConversion::fromFileSystemBytes(bytes));
    };
    EXPECT_TRUE(isFolder(folder.path()));
    EXPECT_TRUE(isFolder(folder.pathOf("dir")));
    EXPECT_TRUE(isFolder(folder.pathOf("dir/")));
    EXPECT_TRUE(isFolder(folder.pathOf("na\xC3\xAFve \xFF")));
    EXPECT_TRUE(isFolder(folder.pathOf("to-dir")));
    EXPECT_FALSE(isFolder(folder.pathOf("file.m")));
    EXPECT_FALSE(isFolder(folder.pathOf("to-file")));
    EXPECT_FALSE(isFolder(folder.pathOf("dangling")));
    EXPECT_FALSE(isFolder(folder.pathOf("nowhere")));
    EXPECT_FALSE(isFolder(""));
    // The length 5 keeps the leading NUL in the string. If the path were cut there, what remained
    // would be the temporary folder itself and the answer would wrongly be true.
    EXPECT_FALSE(isFolder(folder.path() + std::string("\0/dir", 5)));  // a NUL never cuts the path short
}

TEST(TextConversion, FileSystemBytesRoundTripForAnyBytes) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(20240611);
    // Bytes biased towards the interesting ones: ASCII, continuation bytes, leads, and invalid leads.
    const std::vector<unsigned char> alphabet = {'a', '/', '.', 0x00, 0x7F, 0x80, 0xA9, 0xBF, 0xC0, 0xC1, 0xC3,
                                                 0xE2, 0xED, 0xA0, 0xEF, 0xF0, 0xF4, 0x90, 0xF5, 0xFE, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 11, so empty input is covered too.
        std::string bytes(random() % 12, '\0');
        for (char& byte : bytes) byte = static_cast<char>(alphabet[random() % alphabet.size()]);
        const Text text = TextConversion::fromFileSystemBytes(bytes);
        ASSERT_EQ(TextConversion::fileSystemBytes(text), bytes);
    }
    // Valid UTF-8 becomes its characters; only invalid bytes are escaped.
    EXPECT_EQ(TextConversion::fromFileSystemBytes("\xC3\xA9\xF0\x9F\x98\x80"), Text(u"\u00E9\U0001F600"));
    // An invalid byte becomes U+DC00 plus its value: FF gives U+DCFF, and C3, a lead byte with
    // nothing after it, gives U+DCC3.
    EXPECT_EQ(TextConversion::fromFileSystemBytes("a\xFF\xC3"), Text(u"a\xDCFF\xDCC3"));
    // These bytes would encode the surrogate U+D800, which UTF-8 forbids, so each of the three is
    // escaped on its own.
    EXPECT_EQ(TextConversion::fromFileSystemBytes("\xED\xA0\x80"), Text(u"\xDCED\xDCA0\xDC80"));
}

TEST(TextConversion, PlainUtf8ReplacesWhatItCannotCarry) {
    // The truncated pair E2 82 yields one U+FFFD, not two. The literal is split after FF because
    // "b" would otherwise be read as another hex digit.
    EXPECT_EQ(TextConversion::fromUtf8("a\xFF" "b\xE2\x82"), Text(u"a\uFFFDb\uFFFD"));
    // An escaped byte such as U+DCFF is lost here like any lone surrogate, so paths have to go
    // through fileSystemBytes instead.
    EXPECT_EQ(TextConversion::toUtf8(Text(u"\u00E9\xD800x\xDCFF")), "\xC3\xA9\xEF\xBF\xBDx\xEF\xBF\xBD");
    EXPECT_EQ(TextConversion::toUtf8(Text(u"\U0001F600")), "\xF0\x9F\x98\x80");
}

}  // namespace
