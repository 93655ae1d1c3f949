#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "APIExtensions/TextFile.h"
#include "support/TemporaryFolder.h"

namespace {

using testsupport::readFileBytes;
using testsupport::TemporaryFolder;
using namespace std::string_literals;

Text pathText(const std::string& bytes) { return TextConversion::fromFileSystemBytes(bytes); }

// The text as UTF-8 with every U+FFFD shown as "<?>", for readable failures.
std::string shown(const OptionalText& text) {
    if (!text.has_value()) return "<absent>";
    std::string out;
    for (char byte : TextConversion::toUtf8(*text)) out.push_back(byte);
    for (size_t at = out.find("\xEF\xBF\xBD"); at != std::string::npos; at = out.find("\xEF\xBF\xBD", at)) {
        out.replace(at, 3, "<?>");
    }
    return out;
}

std::string encodeUnits(const std::u16string& units, bool bigEndian) {
    std::string bytes;
    for (char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string encodeCodePoints(const std::u32string& codePoints, bool bigEndian) {
    std::string bytes;
    for (char32_t value : codePoints) {
        char quad[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                        static_cast<char>(value)};
        if (!bigEndian) std::swap(quad[0], quad[3]), std::swap(quad[1], quad[2]);
        bytes.append(quad, 4);
    }
    return bytes;
}

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const std::string kUtf16LeMark("\xFF\xFE", 2);
const std::string kUtf16BeMark("\xFE\xFF", 2);
const std::string kUtf32LeMark("\xFF\xFE\x00\x00", 4);
const std::string kUtf32BeMark("\x00\x00\xFE\xFF", 4);

// Line ends of every kind, a NUL, Latin-1, BMP and supplementary characters.
const std::u16string kSample = u"@interface Caf\u00E9 \u20AC\r\n\U0001D11E\t\u0000x\r\u4E2D\n"s;
const std::u32string kSample32 = U"@interface Caf\u00E9 \u20AC\r\n\U0001D11E\t\u0000x\r\u4E2D\n"s;

struct DecodeCase {
    const char* what;
    std::string bytes;
    std::string expected;  // as shown()
};

TEST(TextFile, DecodesEveryEncodingFormWithAndWithoutMark) {
    const std::string sampleUtf8 = TextConversion::toUtf8(Text(kSample.data(), static_cast<int32_t>(kSample.size())));
    const std::vector<DecodeCase> cases = {
        {"UTF-8 without mark", sampleUtf8, sampleUtf8},
        {"UTF-8 with mark", kUtf8Mark + sampleUtf8, sampleUtf8},
        {"UTF-16 LE with mark", kUtf16LeMark + encodeUnits(kSample, false), sampleUtf8},
        {"UTF-16 BE with mark", kUtf16BeMark + encodeUnits(kSample, true), sampleUtf8},
        {"UTF-32 LE with mark", kUtf32LeMark + encodeCodePoints(kSample32, false), sampleUtf8},
        {"UTF-32 BE with mark", kUtf32BeMark + encodeCodePoints(kSample32, true), sampleUtf8},
        // Without a mark every file is UTF-8 first: ASCII in UTF-16 is valid UTF-8 with NULs.
        {"UTF-16 LE without mark, ASCII only", encodeUnits(u"ab", false), std::string("a\0b\0", 4)},
        {"UTF-16 BE without mark, not valid UTF-8", encodeUnits(u"\u00E9", true), std::string("\0\xC3\xA9", 3)},
        {"UTF-32 LE without mark, ASCII only", encodeCodePoints(U"a", false), std::string("a\0\0\0", 4)},
        // A mark alone is an empty text.
        {"UTF-8 mark alone", kUtf8Mark, ""},
        {"UTF-16 LE mark alone", kUtf16LeMark, ""},
        {"UTF-16 BE mark alone", kUtf16BeMark, ""},
        {"UTF-32 LE mark alone", kUtf32LeMark, ""},
        {"UTF-32 BE mark alone", kUtf32BeMark, ""},
        {"empty file", "", ""},
        // FF FE 00 00 starts both UTF-32 LE and UTF-16 LE followed by U+0000: the longer mark wins.
        {"FF FE 00 00 is UTF-32 LE", kUtf32LeMark + encodeCodePoints(U"ok", false), "ok"},
        {"FF FE then a non-zero unit is UTF-16 LE", kUtf16LeMark + encodeUnits(u"\u0100", false), "\xC4\x80"},
        {"a mark later in the text is a character", "a" + std::string(kUtf8Mark), "a\xEF\xBB\xBF"},
    };
    TemporaryFolder folder;
    for (const DecodeCase& decodeCase : cases) {
        SCOPED_TRACE(decodeCase.what);
        const std::string path = folder.writeFile("sample.m", decodeCase.bytes);
        EXPECT_EQ(shown(TextFile::loadTextFile(pathText(path))), decodeCase.expected);
        EXPECT_EQ(shown(TextFile::decodeFileBytes(decodeCase.bytes)), decodeCase.expected);
    }
}

TEST(TextFile, InvalidSequencesInAMarkedFileBecomeReplacementCharacters) {
    const std::vector<DecodeCase> cases = {
        // One U+FFFD for each maximal ill-formed subsequence, as Unicode recommends.
        {"UTF-8 stray byte", kUtf8Mark + std::string("a\xFF" "b"), "a<?>b"},
        {"UTF-8 truncated sequence at the end", kUtf8Mark + std::string("a\xE2\x82"), "a<?>"},
        {"UTF-8 truncated sequence inside", kUtf8Mark + std::string("\xE2\x82z"), "<?>z"},
        {"UTF-8 lone continuation bytes", kUtf8Mark + std::string("\x80\xBF"), "<?><?>"},
        {"UTF-8 encoded surrogate", kUtf8Mark + std::string("\xED\xA0\x80"), "<?><?><?>"},
        {"UTF-8 overlong form", kUtf8Mark + std::string("\xC0\xAF"), "<?><?>"},
        {"UTF-8 above U+10FFFF", kUtf8Mark + std::string("\xF4\x90\x80\x80"), "<?><?><?><?>"},
        {"UTF-8 valid around invalid", kUtf8Mark + std::string("\xC3\xA9\xFE\xC3\xA9"), "\xC3\xA9<?>\xC3\xA9"},
        {"UTF-16 LE odd trailing byte", kUtf16LeMark + encodeUnits(u"ab", false) + "c", "ab<?>"},
        {"UTF-16 BE odd trailing byte", kUtf16BeMark + "c", "<?>"},
        {"UTF-16 LE lone lead surrogate", kUtf16LeMark + encodeUnits(u"\xD800z", false), "<?>z"},
        {"UTF-16 LE lead surrogate at the end", kUtf16LeMark + encodeUnits(u"z\xDBFF", false), "z<?>"},
        {"UTF-16 BE lone trail surrogate", kUtf16BeMark + encodeUnits(u"\xDC00z", true), "<?>z"},
        {"UTF-16 BE two leads then a trail", kUtf16BeMark + encodeUnits(u"\xD834\xD834\xDD1E", true),
         "<?>\xF0\x9D\x84\x9E"},
        {"UTF-32 LE above U+10FFFF", kUtf32LeMark + encodeCodePoints(U"a", false) + encodeCodePoints({0x110000}, false),
         "a<?>"},
        {"UTF-32 BE all bits set", kUtf32BeMark + encodeCodePoints({0xFFFFFFFF}, true), "<?>"},
        {"UTF-32 BE surrogate value", kUtf32BeMark + encodeCodePoints({0xD800, 'x'}, true), "<?>x"},
        {"UTF-32 LE truncated unit", kUtf32LeMark + encodeCodePoints(U"a", false) + std::string("b\0", 2), "a<?>"},
    };
    for (const DecodeCase& decodeCase : cases) {
        SCOPED_TRACE(decodeCase.what);
        EXPECT_EQ(shown(TextFile::decodeFileBytes(decodeCase.bytes)), decodeCase.expected);
    }
}

TEST(TextFile, UnmarkedInvalidUtf8IsReadAsLatin1) {
    const std::vector<DecodeCase> cases = {
        {"Latin-1 text", "caf\xE9", "caf\xC3\xA9"},
        {"valid UTF-8 with one bad byte: the whole file is Latin-1", "\xC3\xA9\xFF", "\xC3\x83\xC2\xA9\xC3\xBF"},
        {"encoded surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"truncated sequence at the end", "ab\xE2\x82", "ab\xC3\xA2\xC2\x82"},
        {"lone continuation byte", "\x80", "\xC2\x80"},
    };
    for (const DecodeCase& decodeCase : cases) {
        SCOPED_TRACE(decodeCase.what);
        EXPECT_EQ(shown(TextFile::decodeFileBytes(decodeCase.bytes)), decodeCase.expected);
    }
    // Every byte is the code point of its value.
    std::string allBytes;
    for (int value = 0; value < 256; ++value) allBytes.push_back(static_cast<char>(value));
    const Text decoded = TextFile::decodeFileBytes(allBytes);
    ASSERT_EQ(decoded.length(), 256);
    for (int value = 0; value < 256; ++value) EXPECT_EQ(decoded.charAt(value), value);
}

TEST(TextFile, LoadGivesAbsentOnlyForWhatCannotBeRead) {
    TemporaryFolder folder;
    folder.makeFolder("folder.m");
    folder.makeLink("missing.m", "dangling.m");
    ASSERT_EQ(::mkfifo(folder.pathOf("fifo.m").c_str(), 0600), 0);
    for (const std::string& unreadable : {folder.pathOf("missing.m"), folder.pathOf("folder.m"),
                                          folder.pathOf("dangling.m"), folder.pathOf("fifo.m"), std::string()}) {
        SCOPED_TRACE(unreadable);
        EXPECT_FALSE(TextFile::loadTextFile(pathText(unreadable)).has_value());
    }
    // A NUL in the path names no file, even when the part before it does.
    const std::string file = folder.writeFile("a.m", "x");
    EXPECT_FALSE(TextFile::loadTextFile(pathText(file + std::string("\0b", 2))).has_value());
    // A link to a file is read through; a name that is not valid UTF-8 is found by its bytes.
    folder.makeLink("a.m", "link.m");
    EXPECT_EQ(shown(TextFile::loadTextFile(pathText(folder.pathOf("link.m")))), "x");
    const std::string oddName = folder.writeFile("\xFF\xC3odd.m", "y");
    EXPECT_EQ(shown(TextFile::loadTextFile(pathText(oddName))), "y");

    if (::geteuid() != 0) {  // root reads a file whatever its mode
        const std::string locked = folder.writeFile("locked.m", "z");
        ::chmod(locked.c_str(), 0);
        EXPECT_FALSE(TextFile::loadTextFile(pathText(locked)).has_value());
    }
}

TEST(TextFile, SaveWritesUtf8WithoutMarkInPlace) {
    TemporaryFolder folder;
    const std::string path = folder.writeFile("Foo+KLAttributes.m", std::string(100, 'o'));
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(::link(path.c_str(), folder.pathOf("hard-link").c_str()), 0);

    const Text text(u"caf\u00E9 \U0001F600\r\n");
    TextFile::saveText(text, pathText(path));
    EXPECT_EQ(readFileBytes(path), "caf\xC3\xA9 \xF0\x9F\x98\x80\r\n");  // shorter text: old tail gone
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // rewritten in place, not replaced
    EXPECT_EQ(readFileBytes(folder.pathOf("hard-link")), readFileBytes(path));
    EXPECT_EQ(TextFile::loadTextFile(pathText(path)), OptionalText(text));

    // An absent text writes nothing: the file keeps its content, and none is created.
    TextFile::saveText(std::nullopt, pathText(path));
    EXPECT_EQ(readFileBytes(path), "caf\xC3\xA9 \xF0\x9F\x98\x80\r\n");
    TextFile::saveText(std::nullopt, pathText(folder.pathOf("new.m")));
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("new.m")));

    // An empty text makes an empty file.
    TextFile::saveText(Text(), pathText(folder.pathOf("empty.m")));
    EXPECT_TRUE(testsupport::entryExists(folder.pathOf("empty.m")));
    EXPECT_EQ(readFileBytes(folder.pathOf("empty.m")), "");
}

TEST(TextFile, SaveFailsSilentlyAndNeverWritesThroughALink) {
    TemporaryFolder folder;
    // The folder is not created.
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("no/such/folder/a.m")));
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("no")));
    // A folder, a FIFO (no reader: must not block) and an unusable path are left alone.
    folder.makeFolder("dir.m");
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("dir.m")));
    ASSERT_EQ(::mkfifo(folder.pathOf("fifo.m").c_str(), 0600), 0);
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("fifo.m")));
    struct stat info;
    ASSERT_EQ(::lstat(folder.pathOf("fifo.m").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    TextFile::saveText(Text(u"x"), Text());

    // A link is replaced by a regular file; its target, and a dangling link's
    // would-be target, stay untouched.
    const std::string target = folder.writeFile("target.m", "original");
    folder.makeLink("target.m", "link.m");
    folder.makeLink("would-be.m", "dangling.m");
    TextFile::saveText(Text(u"new"), pathText(folder.pathOf("link.m")));
    TextFile::saveText(Text(u"new"), pathText(folder.pathOf("dangling.m")));
    EXPECT_EQ(readFileBytes(target), "original");
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("would-be.m")));
    for (const char* name : {"link.m", "dangling.m"}) {
        ASSERT_EQ(::lstat(folder.pathOf(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        EXPECT_EQ(readFileBytes(folder.pathOf(name)), "new");
    }
}

// Both ways in: with no knowledge of the path, and told that a listing of the
// folder does not hold the name, which must give the same results when the
// listing is wrong (something appeared at the path since).
class TextFileSaveIfChanged : public testing::TestWithParam<TextFile::PathKnowledge> {
protected:
    static bool save(const Text& text, const std::string& path) {
        return TextFile::saveTextIfChanged(text, pathText(path), GetParam());
    }
};

TEST_P(TextFileSaveIfChanged, CreatesMissingFilesAndLeavesEqualOnesAlone) {
    TemporaryFolder folder;
    const std::string path = folder.pathOf("Foo+KLAttributes.m");
    const Text text(u"caf\u00E9\n");
    EXPECT_TRUE(save(text, path));
    EXPECT_EQ(readFileBytes(path), "caf\xC3\xA9\n");
    struct stat created;
    ASSERT_EQ(::stat(path.c_str(), &created), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(created.st_mode & 0777, 0666u & ~mask);  // as the rewriting path creates files

    EXPECT_FALSE(save(text, path));
    EXPECT_TRUE(save(Text(u"x"), path));
    EXPECT_EQ(readFileBytes(path), "x");
    struct stat rewritten;
    ASSERT_EQ(::stat(path.c_str(), &rewritten), 0);
    EXPECT_EQ(rewritten.st_ino, created.st_ino);
}

TEST_P(TextFileSaveIfChanged, TreatsWhatStandsAtThePathAsSaveTextDoes) {
    TemporaryFolder folder;
    const std::string target = folder.writeFile("target.m", "original");
    folder.makeLink("target.m", "link.m");
    folder.makeLink("would-be.m", "dangling.m");
    folder.makeLink("target.m", "same-as-link.m");
    folder.makeFolder("dir.m");
    ASSERT_EQ(::mkfifo(folder.pathOf("fifo.m").c_str(), 0600), 0);
    // A link is replaced by a regular file even when its target holds the text.
    for (const char* name : {"link.m", "dangling.m"}) EXPECT_TRUE(save(Text(u"new"), folder.pathOf(name))) << name;
    EXPECT_TRUE(save(Text(u"original"), folder.pathOf("same-as-link.m")));
    for (const char* name : {"link.m", "dangling.m", "same-as-link.m"}) {
        struct stat info;
        ASSERT_EQ(::lstat(folder.pathOf(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    }
    EXPECT_EQ(readFileBytes(folder.pathOf("link.m")), "new");
    EXPECT_EQ(readFileBytes(folder.pathOf("dangling.m")), "new");
    EXPECT_EQ(readFileBytes(folder.pathOf("same-as-link.m")), "original");
    EXPECT_EQ(readFileBytes(target), "original");
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("would-be.m")));

    save(Text(u"x"), folder.pathOf("dir.m"));
    save(Text(u"x"), folder.pathOf("fifo.m"));
    struct stat info;
    ASSERT_EQ(::lstat(folder.pathOf("dir.m").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    ASSERT_EQ(::lstat(folder.pathOf("fifo.m").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    save(Text(u"x"), folder.pathOf("no/such/folder/a.m"));
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("no")));
}

INSTANTIATE_TEST_SUITE_P(Knowledge, TextFileSaveIfChanged,
                         testing::Values(TextFile::PathKnowledge::unknown, TextFile::PathKnowledge::notListed),
                         [](const testing::TestParamInfo<TextFile::PathKnowledge>& info) {
                             return info.param == TextFile::PathKnowledge::unknown ? "Unknown" : "NotListed";
                         });

TEST(TextFile, FileHasNotChangedFromComparesUtf16Units) {
    TemporaryFolder folder;
    const Text text(u"line 1\nline \u00E9\n");
    const Text path = pathText(folder.pathOf("KELPGeneratedAttribute.m"));
    TextFile::saveText(text, path);
    EXPECT_TRUE(TextFile::fileHasNotChangedFrom(path, text));

    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, Text(u"line 1\nline e\n")));
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, Text(u"line 1\r\nline \u00E9\r\n")));
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, Text(u"line 1\nline e\u0301\n")));  // no normalisation
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, Text(u"line 1\nline \u00E9")));
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, Text()));

    // One character changed on disk, then the line ends turned into CR LF.
    folder.writeFile("KELPGeneratedAttribute.m", "line 2\nline \xC3\xA9\n");
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, text));
    folder.writeFile("KELPGeneratedAttribute.m", "line 1\r\nline \xC3\xA9\r\n");
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(path, text));

    // The same text in another encoding form is unchanged.
    folder.writeFile("KELPGeneratedAttribute.m",
                     kUtf16BeMark + encodeUnits(u"line 1\nline \u00E9\n", /*bigEndian=*/true));
    EXPECT_TRUE(TextFile::fileHasNotChangedFrom(path, text));

    // Missing file; an empty file and an empty text are equal.
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(pathText(folder.pathOf("missing.m")), Text()));
    folder.writeFile("empty.m", "");
    EXPECT_TRUE(TextFile::fileHasNotChangedFrom(pathText(folder.pathOf("empty.m")), Text()));

    // A link never counts as unchanged, so the next save replaces it.
    folder.writeFile("target.m", "same");
    folder.makeLink("target.m", "link.m");
    EXPECT_FALSE(TextFile::fileHasNotChangedFrom(pathText(folder.pathOf("link.m")), Text(u"same")));
}

TEST(TextFile, Utf16FileWithMarkLoadsLikeItsUtf8Form) {
    TemporaryFolder folder;
    const std::u16string units = u"// \u00C4rger \U0001F600\r\n@interface A : NSObject\n@end\n";
    const Text text(units.data(), static_cast<int32_t>(units.size()));
    const std::string utf16 = folder.writeFile("a16.h", kUtf16LeMark + encodeUnits(units, false));
    const std::string utf8 = folder.writeFile("a8.h", TextConversion::toUtf8(text));
    EXPECT_EQ(TextFile::loadTextFile(pathText(utf16)), TextFile::loadTextFile(pathText(utf8)));
    EXPECT_EQ(TextFile::loadTextFile(pathText(utf8)), OptionalText(text));
}

}  // namespace
