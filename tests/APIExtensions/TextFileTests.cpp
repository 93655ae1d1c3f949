#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "APIExtensions/TextFile.h"
#include "support/ForkedChild.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"
#include "support/TreeSnapshot.h"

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

using Knowledge = TextFile::PathKnowledge;

std::string describe(const TextFile::SaveResult& result) {
    switch (result.status) {
        case TextFile::SaveStatus::unchanged: return result.failure.empty() ? "unchanged" : "unchanged?! " + result.failure;
        case TextFile::SaveStatus::written: return result.failure.empty() ? "written" : "written?! " + result.failure;
        case TextFile::SaveStatus::failed: return "failed: " + result.failure;
    }
    return "?";
}

std::string describe(const TextFile::CompareResult& result) {
    std::string state;
    switch (result.state) {
        case TextFile::FileComparison::same: state = "same"; break;
        case TextFile::FileComparison::different: state = "different"; break;
        case TextFile::FileComparison::missing: state = "missing"; break;
        case TextFile::FileComparison::failed: state = "failed"; break;
    }
    return result.failure.empty() ? state : state + ": " + result.failure;
}

std::string describe(const TextFile::LoadResult& result) {
    return shown(result.text) + (result.failure.empty() ? "" : " / " + result.failure);
}

// What stands at the path, without following a link: `file "bytes"`,
// `link -> target`, `folder`, `fifo`, `socket`, `other` or `missing`.
std::string entryAt(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return "missing";
    if (S_ISREG(info.st_mode)) return "file \"" + readFileBytes(path) + "\"";
    if (S_ISLNK(info.st_mode)) {
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        target.resize(length < 0 ? 0 : static_cast<size_t>(length));
        return "link -> " + target;
    }
    if (S_ISDIR(info.st_mode)) return "folder";
    if (S_ISFIFO(info.st_mode)) return "fifo";
    if (S_ISSOCK(info.st_mode)) return "socket";
    return "other";
}

mode_t modeOf(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : static_cast<mode_t>(-1);
}

ino_t inodeOf(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Sets the umask for one test and gives the old one back.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : _old(::umask(mask)) {}
    ~UmaskScope() { ::umask(_old); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t _old;
};

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// A socket file at the path; false when the path is too long for one.
bool makeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

void makeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

// The entries whose names begin with ".", where a temporary file would be.
std::vector<std::string> hiddenEntries(const TemporaryFolder& folder, const std::string& subfolder = "") {
    std::vector<std::string> hidden;
    for (const std::string& name : folder.entries(subfolder)) {
        if (name.front() == '.') hidden.push_back(name);
    }
    return hidden;
}

// The differences between two snapshots, except at the entry `changed` (relative).
std::vector<std::string> differencesBesides(const testsupport::TreeSnapshot& before,
                                            const testsupport::TreeSnapshot& after, const std::string& changed) {
    return testsupport::treeDifferences(
        before, after, [&](const std::string& path, const testsupport::EntryRecord*, const testsupport::EntryRecord*) {
            return path == changed;
        });
}

const std::vector<std::string> kNoDifferences;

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

struct ReadCase {
    const char* what;
    std::function<std::string(const TemporaryFolder&)> makePath;
    std::string expected;  // as describe() shows the result
};

TEST(TextFile, ReadGivesAFailureOnlyForAFileThatCannotBeRead) {
    const std::vector<ReadCase> cases = {
        {"missing", [](const TemporaryFolder& f) { return f.pathOf("missing.m"); }, "<absent>"},
        {"a folder", [](const TemporaryFolder& f) { return f.makeFolder("folder.m"); }, "<absent>"},
        {"a dangling link", [](const TemporaryFolder& f) { return f.makeLink("missing.m", "dangling.m"); }, "<absent>"},
        {"a link loop",
         [](const TemporaryFolder& f) {
             f.makeLink("loop-b.m", "loop-a.m");
             return f.makeLink("loop-a.m", "loop-b.m");
         },
         "<absent>"},
        {"a path through a file", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + "/b.m"; }, "<absent>"},
        {"a FIFO",
         [](const TemporaryFolder& f) {
             makeFifo(f.pathOf("fifo.m"));
             return f.pathOf("fifo.m");
         },
         "<absent>"},
        {"a device", [](const TemporaryFolder&) { return std::string("/dev/null"); }, "<absent>"},
        {"a socket (open refuses it)",
         [](const TemporaryFolder& f) { return makeSocket(f.pathOf("s.m")) ? f.pathOf("s.m") : std::string(); },
         "<absent>"},
        {"an empty path", [](const TemporaryFolder&) { return std::string(); }, "<absent>"},
        // A NUL in the path names no file, even when the part before it does.
        {"a NUL in the path", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + std::string("\0b", 2); },
         "<absent>"},
        {"a link to a file is read through",
         [](const TemporaryFolder& f) {
             f.writeFile("a.m", "x");
             return f.makeLink("a.m", "link.m");
         },
         "x"},
        {"a name that is not valid UTF-8 is found by its bytes",
         [](const TemporaryFolder& f) { return f.writeFile("\xFF\xC3odd.m", "y"); }, "y"},
        // Sparse: the size alone decides, nothing is read.
        {"2 GiB",
         [](const TemporaryFolder& f) {
             const std::string path = f.writeFile("huge.m", "");
             EXPECT_EQ(::truncate(path.c_str(), off_t{1} << 31), 0);
             return path;
         },
         "<absent> / File too large"},
    };
    for (const ReadCase& readCase : cases) {
        SCOPED_TRACE(readCase.what);
        TemporaryFolder folder;
        const std::string path = readCase.makePath(folder);
        EXPECT_EQ(describe(TextFile::readTextFile(pathText(path))), readCase.expected);
        EXPECT_EQ(shown(TextFile::loadTextFile(pathText(path))), shown(TextFile::readTextFile(pathText(path)).text));
    }
}

// As a user whom permissions bind (a forked child that gave up root): a file
// that cannot be read is a failure to read and to compare, yet a save
// replaces it when its folder can be written; a folder that cannot be written
// makes saves and removals fail and keeps every entry in it.
TEST(TextFile, PermissionFailuresAreReportedAndLeaveEverythingInPlace) {
    const std::string unavailable = testsupport::unprivilegedChildUnavailable();
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
    TemporaryFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const std::string locked = folder.writeFile("open/locked.m", "old");
    const std::string kept = folder.writeFile("closed/kept.m", "kept");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    ASSERT_EQ(::chmod(folder.pathOf("open").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.pathOf("closed").c_str(), 0555), 0);
    const testsupport::TreeSnapshot closedBefore = testsupport::snapshotTree(folder.pathOf("closed"));

    const std::string report = testsupport::runInForkedChild([&] {
        const std::string dropped = testsupport::becomeUnprivilegedInChild();
        if (!dropped.empty()) return "cannot give up root: " + dropped;
        if (::access(folder.pathOf("open").c_str(), W_OK | X_OK) != 0) return std::string("cannot reach the folder");
        const Text unlisted = pathText(folder.pathOf("closed/new.m"));
        std::string seen = "read: " + describe(TextFile::readTextFile(pathText(locked)));
        seen += "\ncompare: " + describe(TextFile::compareBytesWithFile("old", pathText(locked)));
        seen += "\nremove from closed: " + TextFile::removeFile(pathText(kept));
        seen += "\nreplace in closed: " + describe(TextFile::saveBytesIfChanged("new", pathText(kept)));
        seen += "\ncreate in closed: " + describe(TextFile::saveBytesIfChanged("new", unlisted));
        seen += "\ncreate unlisted in closed: " +
                describe(TextFile::saveBytesIfChanged("new", unlisted, Knowledge::notListed));
        // Last: it replaces the file the first two read.
        return seen + "\nreplace unreadable: " + describe(TextFile::saveBytesIfChanged("new", pathText(locked)));
    });
    EXPECT_EQ(report,
              "read: <absent> / Permission denied\n"
              "compare: failed: Permission denied\n"
              "remove from closed: Permission denied\n"
              "replace in closed: failed: Permission denied\n"
              "create in closed: failed: Permission denied\n"
              "create unlisted in closed: failed: Permission denied\n"
              "replace unreadable: written");
    EXPECT_EQ(testsupport::treeDifferences(closedBefore, testsupport::snapshotTree(folder.pathOf("closed"))),
              kNoDifferences);
    EXPECT_EQ(modeOf(locked), 0u);  // the replacement keeps the bits of the file it replaced
    ASSERT_EQ(::chmod(locked.c_str(), 0600), 0);
    EXPECT_EQ(readFileBytes(locked), "new");
    EXPECT_EQ(hiddenEntries(folder, "open"), kNoDifferences);
}

TEST(TextFile, SaveWritesUtf8WithoutMark) {
    TemporaryFolder folder;
    const std::string path = folder.writeFile("Foo+KLAttributes.m", std::string(100, 'o'));
    const Text text(u"caf\u00E9 \U0001F600\r\n");
    TextFile::saveText(text, pathText(path));
    EXPECT_EQ(readFileBytes(path), "caf\xC3\xA9 \xF0\x9F\x98\x80\r\n");  // shorter text: old tail gone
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

    // A lone surrogate has no UTF-8 form: it is written as U+FFFD.
    EXPECT_EQ(describe(TextFile::saveTextIfChanged(Text(u"a\xD800z"), pathText(path))), "written");
    EXPECT_EQ(readFileBytes(path), "a\xEF\xBF\xBDz");
}

// The rename replaces the name only: a second hard link to the old file
// keeps the old content, as it would if the file had been deleted and made
// anew.
TEST(TextFile, SaveReplacesTheNameAndNeverTheContentOfAHardLink) {
    TemporaryFolder folder;
    const std::string path = folder.writeFile("Foo+KLAttributes.m", "old content\n");
    const std::string planted = folder.pathOf("planted");
    ASSERT_EQ(::link(path.c_str(), planted.c_str()), 0);
    const ino_t before = inodeOf(path);

    EXPECT_EQ(describe(TextFile::saveBytesIfChanged("new content\n", pathText(path))), "written");
    EXPECT_EQ(readFileBytes(path), "new content\n");
    EXPECT_EQ(readFileBytes(planted), "old content\n");
    EXPECT_NE(inodeOf(path), before);
    EXPECT_EQ(inodeOf(planted), before);
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Foo+KLAttributes.m", "planted"}));
}

TEST(TextFile, SaveTextNeverWritesThroughALink) {
    TemporaryFolder folder;
    // The folder is not created.
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("no/such/folder/a.m")));
    EXPECT_FALSE(testsupport::entryExists(folder.pathOf("no")));
    // A folder and an unusable path are left alone; a FIFO (no reader: must not block) gives way to a file.
    folder.makeFolder("dir.m");
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("dir.m")));
    EXPECT_EQ(entryAt(folder.pathOf("dir.m")), "folder");
    makeFifo(folder.pathOf("fifo.m"));
    TextFile::saveText(Text(u"x"), pathText(folder.pathOf("fifo.m")));
    EXPECT_EQ(entryAt(folder.pathOf("fifo.m")), "file \"x\"");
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
    for (const char* name : {"link.m", "dangling.m"}) EXPECT_EQ(entryAt(folder.pathOf(name)), "file \"new\"") << name;
    EXPECT_EQ(hiddenEntries(folder), kNoDifferences);
}

// Both ways in: with no knowledge of the path, and told that a listing of the
// folder does not hold the name, which must give the same results when the
// listing is wrong (something appeared at the path since).
class TextFileSaveIfChanged : public testing::TestWithParam<Knowledge> {
protected:
    static std::string save(const Text& text, const std::string& path) {
        return describe(TextFile::saveTextIfChanged(text, pathText(path), GetParam()));
    }
    static std::string save(std::string_view bytes, const std::string& path) {
        return describe(TextFile::saveBytesIfChanged(bytes, pathText(path), GetParam()));
    }
};

TEST_P(TextFileSaveIfChanged, CreatesMissingFilesAndLeavesEqualOnesAlone) {
    TemporaryFolder folder;
    const std::string path = folder.pathOf("Foo+KLAttributes.m");
    const Text text(u"caf\u00E9\n");
    EXPECT_EQ(save(text, path), "written");
    EXPECT_EQ(readFileBytes(path), "caf\xC3\xA9\n");
    const ino_t created = inodeOf(path);
    EXPECT_EQ(modeOf(path), 0666u & ~currentUmask());  // as open(path, ..., 0666) creates files

    EXPECT_EQ(save(text, path), "unchanged");
    EXPECT_EQ(inodeOf(path), created);
    EXPECT_EQ(save(Text(u"x"), path), "written");
    EXPECT_EQ(readFileBytes(path), "x");
    EXPECT_NE(inodeOf(path), created);  // replaced by a new file, not rewritten in place
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"Foo+KLAttributes.m"}));
}

struct StandingCase {
    const char* what;
    // Makes what stands at the name below the folder; gives the path to save at.
    std::function<std::string(const TemporaryFolder&)> makePath;
    std::string bytes;
    std::string result;      // as describe() shows it
    std::string afterwards;  // as entryAt() shows the path
};

// Whatever stands at the name, the save does one thing to that name alone:
// every other entry (a link's target, a folder's content) is left as it was,
// and no temporary file remains.
TEST_P(TextFileSaveIfChanged, TreatsEveryKindOfEntryAtTheName) {
    const std::string utf16Cafe = kUtf16BeMark + encodeUnits(u"caf\u00E9", /*bigEndian=*/true);
    const std::vector<StandingCase> cases = {
        {"nothing", [](const TemporaryFolder& f) { return f.pathOf("new.m"); }, "new", "written", "file \"new\""},
        {"a file with other bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", "old"); }, "new",
         "written", "file \"new\""},
        {"a file with the same bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", "same"); }, "same",
         "unchanged", "file \"same\""},
        {"a marked UTF-16 file with the same text",
         [&](const TemporaryFolder& f) { return f.writeFile("a.m", utf16Cafe); }, "caf\xC3\xA9", "unchanged",
         "file \"" + utf16Cafe + "\""},
        {"a Latin-1 file with the same text", [](const TemporaryFolder& f) { return f.writeFile("a.m", "caf\xE9"); },
         "caf\xC3\xA9", "unchanged", "file \"caf\xE9\""},
        // Loading takes a leading EF BB BF for a mark, so these bytes never load as their own text.
        {"a file with the same bytes, which begin with EF BB BF",
         [](const TemporaryFolder& f) { return f.writeFile("a.m", "\xEF\xBB\xBFx"); }, "\xEF\xBB\xBFx", "written",
         "file \"\xEF\xBB\xBFx\""},
        {"a link to a file with the same bytes", [](const TemporaryFolder& f) { return f.makeLink("target.m", "l.m"); },
         "original", "written", "file \"original\""},
        {"a link to a file", [](const TemporaryFolder& f) { return f.makeLink("target.m", "l.m"); }, "new", "written",
         "file \"new\""},
        {"a dangling link", [](const TemporaryFolder& f) { return f.makeLink("would-be.m", "l.m"); }, "new",
         "written", "file \"new\""},
        {"a link to a folder", [](const TemporaryFolder& f) { return f.makeLink("dir", "l.m"); }, "new", "written",
         "file \"new\""},
        {"a FIFO",
         [](const TemporaryFolder& f) {
             makeFifo(f.pathOf("fifo.m"));
             return f.pathOf("fifo.m");
         },
         "new", "written", "file \"new\""},
        {"a socket",
         [](const TemporaryFolder& f) { return makeSocket(f.pathOf("s.m")) ? f.pathOf("s.m") : f.pathOf("new.m"); },
         "new", "written", "file \"new\""},
        {"a folder", [](const TemporaryFolder& f) { return f.makeFolder("dir.m"); }, "new", "failed: Is a directory",
         "folder"},
        {"a path through a file", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + "/b.m"; }, "new",
         "failed: Not a directory", "missing"},
        {"a missing folder", [](const TemporaryFolder& f) { return f.pathOf("no/such/a.m"); }, "new",
         "failed: No such file or directory", "missing"},
        {"an empty path", [](const TemporaryFolder&) { return std::string(); }, "new", "failed: Empty path",
         "missing"},
        // entryAt stops at the NUL: the file named by the part before it is untouched.
        {"a NUL in the path", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + std::string("\0b", 2); },
         "new", "failed: NUL character in the path", "file \"x\""},
    };
    for (const StandingCase& standing : cases) {
        SCOPED_TRACE(standing.what);
        TemporaryFolder folder;
        folder.writeFile("target.m", "original");
        folder.writeFile("dir/inside.m", "inside");
        const std::string path = standing.makePath(folder);
        const std::string relative = path.size() > folder.path().size() ? path.substr(folder.path().size() + 1) : "";
        const testsupport::TreeSnapshot before = testsupport::snapshotTree(folder.path());
        const ino_t inodeBefore = inodeOf(path);

        EXPECT_EQ(save(std::string_view(standing.bytes), path), standing.result);
        EXPECT_EQ(entryAt(path), standing.afterwards);
        const testsupport::TreeSnapshot after = testsupport::snapshotTree(folder.path());
        if (standing.result == "written") {
            EXPECT_EQ(differencesBesides(before, after, relative), kNoDifferences);
        } else {
            EXPECT_EQ(testsupport::treeDifferences(before, after), kNoDifferences);
            EXPECT_EQ(inodeOf(path), inodeBefore);
        }
    }
}

// A FIFO at the name is replaced without ever being opened: a reader or
// writer that waited for the other end would hang the run (in the child an
// alarm ends the wait).
TEST_P(TextFileSaveIfChanged, NeverWaitsForAFifo) {
    TemporaryFolder folder;
    const std::string path = folder.pathOf("Foo+KLAttributes.m");
    makeFifo(path);
    const std::string report = testsupport::runInForkedChild(
        [&] {
            std::string seen = "read: " + describe(TextFile::readTextFile(pathText(path)));
            seen += "\ncompare: " + describe(TextFile::compareBytesWithFile("x", pathText(path)));
            return seen + "\nsave: " + save(std::string_view("x"), path);
        },
        /*secondsAllowed=*/10);
    EXPECT_EQ(report, "read: <absent>\ncompare: different\nsave: written");
    EXPECT_EQ(entryAt(path), "file \"x\"");
}

// A new file, and one that takes the place of a link or a FIFO, has the mode
// that open(path, ..., 0666) gives under the umask.
TEST_P(TextFileSaveIfChanged, ANewFileGets0666LessTheUmask) {
    for (const mode_t mask : {0000, 0022, 0027, 0077, 0277}) {
        TemporaryFolder folder;
        const std::string target = folder.writeFile("target.m", "original");
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        folder.makeLink("target.m", "link.m");
        folder.makeLink("would-be.m", "dangling.m");
        makeFifo(folder.pathOf("fifo.m"));
        const UmaskScope umask(mask);
        for (const char* name : {"new.m", "link.m", "dangling.m", "fifo.m"}) {
            SCOPED_TRACE(std::string(name) + " under umask " + std::to_string(mask));
            EXPECT_EQ(save(std::string_view("new"), folder.pathOf(name)), "written");
            EXPECT_EQ(modeOf(folder.pathOf(name)), 0666u & ~mask);
            ASSERT_EQ(::chmod(folder.pathOf(name).c_str(), 0600), 0);
            EXPECT_EQ(entryAt(folder.pathOf(name)), "file \"new\"");
        }
        EXPECT_EQ(modeOf(target), 0640u);
        EXPECT_EQ(readFileBytes(target), "original");
    }
}

// The umask is far stricter than the old modes, so a mode computed afresh
// would show. The set-ID bits are not carried over to the new content.
TEST_P(TextFileSaveIfChanged, AReplacedFileKeepsItsPermissionBits) {
    const UmaskScope umask(0077);
    const std::vector<std::pair<mode_t, mode_t>> modes = {
        {0600, 0600}, {0640, 0640}, {0644, 0644}, {0664, 0664}, {0755, 0755}, {0707, 0707},
        // A file nobody may write is replaced all the same: its folder is writable.
        {0444, 0444}, {0400, 0400}, {0000, 0000},
        {04755, 0755}, {02775, 0775}, {01644, 0644},
    };
    for (const auto& [mode, kept] : modes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        TemporaryFolder folder;
        const std::string path = folder.writeFile("Foo+KLAttributes.m", "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_EQ(save(std::string_view("new"), path), "written");
        EXPECT_EQ(modeOf(path), kept);
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(readFileBytes(path), "new");
    }
}

// A write that fails part-way (here at a file size limit of 64 KiB with
// 200 KiB to write: the first write stops short, the next one fails) removes
// what it created and leaves every entry exactly as it was.
TEST_P(TextFileSaveIfChanged, AWriteThatFailsPartWayLeavesEverythingAsItWas) {
    constexpr rlim_t kLimit = rlim_t{64} * 1024;
    const std::string bytes(size_t{200} * 1024, 'n');
    const std::vector<std::pair<const char*, std::function<void(const TemporaryFolder&)>>> setups = {
        {"a file", [](const TemporaryFolder& f) { f.writeFile("Foo+KLAttributes.m", "old content\n"); }},
        {"a file larger than the limit",
         [](const TemporaryFolder& f) { f.writeFile("Foo+KLAttributes.m", std::string(size_t{100} * 1024, 'o')); }},
        {"a file with a second hard link",
         [](const TemporaryFolder& f) {
             const std::string path = f.writeFile("Foo+KLAttributes.m", "old content\n");
             ASSERT_EQ(::link(path.c_str(), f.pathOf("planted").c_str()), 0);
         }},
        {"a symbolic link",
         [](const TemporaryFolder& f) {
             f.writeFile("target.m", "target\n");
             f.makeLink("target.m", "Foo+KLAttributes.m");
         }},
        {"a FIFO", [](const TemporaryFolder& f) { makeFifo(f.pathOf("Foo+KLAttributes.m")); }},
        {"nothing", [](const TemporaryFolder&) {}},
    };
    for (const auto& [what, setup] : setups) {
        SCOPED_TRACE(what);
        TemporaryFolder folder;
        setup(folder);
        const std::string path = folder.pathOf("Foo+KLAttributes.m");
        const testsupport::TreeSnapshot before = testsupport::snapshotTree(folder.path());
        const std::string report = testsupport::runInForkedChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{kLimit, kLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
            return save(std::string_view(bytes), path);
        });
        EXPECT_EQ(report, "failed: File too large");
        EXPECT_EQ(testsupport::treeDifferences(before, testsupport::snapshotTree(folder.path())), kNoDifferences);
    }
}

INSTANTIATE_TEST_SUITE_P(Knowledge, TextFileSaveIfChanged, testing::Values(Knowledge::unknown, Knowledge::notListed),
                         [](const testing::TestParamInfo<Knowledge>& info) {
                             return info.param == Knowledge::unknown ? "Unknown" : "NotListed";
                         });

// A run killed part-way through replacing a file (here by the signal of the
// file size limit) leaves the old file whole; what it leaves beside it is a
// temporary file whose name begins with ".", which neither the source scan
// nor the stale-file removal takes.
TEST(TextFile, ASaveKilledPartWayLeavesTheOldFileWhole) {
    constexpr rlim_t kLimit = rlim_t{64} * 1024;
    const std::string bytes(size_t{200} * 1024, 'n');
    TemporaryFolder folder;
    const std::string path = folder.writeFile("Foo+KLAttributes.m", "old content\n");
    const std::string report = testsupport::runInForkedChild([&] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return std::string("setrlimit failed");
        }
        return describe(TextFile::saveBytesIfChanged(bytes, pathText(path)));
    });
    EXPECT_EQ(report, "<killed by signal " + std::to_string(SIGXFSZ) + ">");
    EXPECT_EQ(readFileBytes(path), "old content\n");
    const std::vector<std::string> hidden = hiddenEntries(folder);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(folder.entries().size(), 2u);
    EXPECT_EQ(readFileBytes(folder.pathOf(hidden.front())), bytes.substr(0, kLimit));
    for (const char* sourceSuffix : {".m", ".h"}) {
        EXPECT_FALSE(hidden.front().ends_with(sourceSuffix)) << hidden.front();
    }
}

// A destination on a disk that fills up: every save that does not fit fails
// with the reason, and the files already there keep every byte; the space of
// the failed attempts comes back, so a save that fits still succeeds.
TEST(TextFile, AFullDiskLeavesEveryFileAsItWas) {
    TemporaryFolder folder;
    const std::string disk = folder.makeFolder("disk");
    const testsupport::SmallDisk mounted(disk, "256k");
    if (!mounted.skipReason().empty()) GTEST_SKIP() << mounted.skipReason();

    // Four good files of 40 KiB fill 160 KiB of the 256.
    auto content = [](char fill, size_t kibibytes) { return std::string(kibibytes * 1024, fill); };
    for (int index = 0; index < 4; ++index) {
        const std::string path = disk + "/Good" + std::to_string(index) + "+KLAttributes.m";
        ASSERT_EQ(describe(TextFile::saveBytesIfChanged(content(static_cast<char>('a' + index), 40), pathText(path))),
                  "written");
    }
    const testsupport::TreeSnapshot before = testsupport::snapshotTree(disk);

    const std::vector<std::pair<std::string, Knowledge>> saves = {
        {"Good0+KLAttributes.m", Knowledge::unknown},  {"Good1+KLAttributes.m", Knowledge::notListed},
        {"New0+KLAttributes.m", Knowledge::unknown},   {"New1+KLAttributes.m", Knowledge::notListed},
        {"Good2+KLAttributes.m", Knowledge::unknown},  {"Good3+KLAttributes.m", Knowledge::unknown},
    };
    for (const auto& [name, knowledge] : saves) {
        SCOPED_TRACE(name);
        EXPECT_EQ(describe(TextFile::saveBytesIfChanged(content('x', 120), pathText(disk + "/" + name), knowledge)),
                  "failed: No space left on device");
    }
    EXPECT_EQ(testsupport::treeDifferences(before, testsupport::snapshotTree(disk)), kNoDifferences);

    const std::string fits = content('y', 60);
    EXPECT_EQ(describe(TextFile::saveBytesIfChanged(fits, pathText(disk + "/Good2+KLAttributes.m"))), "written");
    EXPECT_EQ(readFileBytes(disk + "/Good2+KLAttributes.m"), fits);
    EXPECT_EQ(readFileBytes(disk + "/Good3+KLAttributes.m"), content('d', 40));
}

struct CompareCase {
    const char* what;
    std::function<std::string(const TemporaryFolder&)> makePath;
    std::string bytes;
    std::string expected;  // as describe() shows it
};

TEST(TextFile, CompareFindsWhatASaveWouldFind) {
    const std::vector<CompareCase> cases = {
        {"the same bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", "same\n"); }, "same\n", "same"},
        {"an empty file and no bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", ""); }, "", "same"},
        {"other bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", "same\n"); }, "same\r\n",
         "different"},
        {"nothing there", [](const TemporaryFolder& f) { return f.pathOf("a.m"); }, "x", "missing"},
        {"the same text in marked UTF-16",
         [](const TemporaryFolder& f) { return f.writeFile("a.m", kUtf16LeMark + encodeUnits(u"\u00E9!", false)); },
         "\xC3\xA9!", "same"},
        {"the same text in marked UTF-8",
         [](const TemporaryFolder& f) { return f.writeFile("a.m", std::string(kUtf8Mark) + "x"); }, "x", "same"},
        {"the same text in Latin-1", [](const TemporaryFolder& f) { return f.writeFile("a.m", "caf\xE9"); },
         "caf\xC3\xA9", "same"},
        // Bytes beginning with EF BB BF stand for a text beginning with U+FEFF,
        // which a file holding those very bytes does not load as, and a file
        // with a mark before them does.
        {"the same bytes beginning with EF BB BF", [](const TemporaryFolder& f) { return f.writeFile("a.m", "\xEF\xBB\xBFx"); },
         "\xEF\xBB\xBFx", "different"},
        {"a mark, then bytes beginning with EF BB BF",
         [](const TemporaryFolder& f) { return f.writeFile("a.m", "\xEF\xBB\xBF\xEF\xBB\xBFx"); }, "\xEF\xBB\xBFx",
         "same"},
        // Bytes that are not UTF-8 stand for no text: only the same bytes match.
        {"the same ill-formed bytes", [](const TemporaryFolder& f) { return f.writeFile("a.m", "caf\xE9"); }, "caf\xE9",
         "same"},
        {"the text that ill-formed bytes would load as",
         [](const TemporaryFolder& f) { return f.writeFile("a.m", "caf\xC3\xA9"); }, "caf\xE9", "different"},
        {"a link to a file with the same bytes",
         [](const TemporaryFolder& f) {
             f.writeFile("target.m", "same");
             return f.makeLink("target.m", "a.m");
         },
         "same", "different"},
        {"a dangling link", [](const TemporaryFolder& f) { return f.makeLink("nowhere.m", "a.m"); }, "x", "different"},
        {"a FIFO",
         [](const TemporaryFolder& f) {
             makeFifo(f.pathOf("a.m"));
             return f.pathOf("a.m");
         },
         "x", "different"},
        {"a device", [](const TemporaryFolder&) { return std::string("/dev/null"); }, "", "different"},
        {"a folder", [](const TemporaryFolder& f) { return f.makeFolder("a.m"); }, "x", "failed: Is a directory"},
        {"a path through a file", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + "/b.m"; }, "x",
         "failed: Not a directory"},
        {"an empty path", [](const TemporaryFolder&) { return std::string(); }, "x", "failed: Empty path"},
        {"a NUL in the path", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x") + std::string("\0", 1); },
         "x", "failed: NUL character in the path"},
        {"2 GiB", [](const TemporaryFolder& f) {
             const std::string path = f.writeFile("huge.m", "");
             EXPECT_EQ(::truncate(path.c_str(), off_t{1} << 31), 0);
             return path;
         }, "x", "failed: File too large"},
    };
    for (const CompareCase& compareCase : cases) {
        SCOPED_TRACE(compareCase.what);
        TemporaryFolder folder;
        const std::string path = compareCase.makePath(folder);
        EXPECT_EQ(describe(TextFile::compareBytesWithFile(compareCase.bytes, pathText(path))), compareCase.expected);
    }
}

struct RemoveCase {
    const char* what;
    std::function<std::string(const TemporaryFolder&)> makePath;
    std::string failure;
    std::string afterwards;  // as entryAt() shows the path
};

// Whatever the removal does, it does to the name alone: a link's target and
// a folder's content stay.
TEST(TextFile, RemoveFileRemovesTheNameAndNothingBehindIt) {
    const std::vector<RemoveCase> cases = {
        {"a file", [](const TemporaryFolder& f) { return f.writeFile("a.m", "x"); }, "", "missing"},
        {"a link to a file", [](const TemporaryFolder& f) { return f.makeLink("target.m", "a.m"); }, "", "missing"},
        {"a link to a folder", [](const TemporaryFolder& f) { return f.makeLink("dir", "a.m"); }, "", "missing"},
        {"a dangling link", [](const TemporaryFolder& f) { return f.makeLink("nowhere.m", "a.m"); }, "", "missing"},
        {"a FIFO",
         [](const TemporaryFolder& f) {
             makeFifo(f.pathOf("a.m"));
             return f.pathOf("a.m");
         },
         "", "missing"},
        {"nothing", [](const TemporaryFolder& f) { return f.pathOf("a.m"); }, "", "missing"},
        {"a path through a file", [](const TemporaryFolder& f) { return f.pathOf("target.m/a.m"); }, "", "missing"},
        {"an empty path", [](const TemporaryFolder&) { return std::string(); }, "", "missing"},
        {"a folder", [](const TemporaryFolder& f) { return f.makeFolder("a.m"); }, "Is a directory", "folder"},
    };
    for (const RemoveCase& removeCase : cases) {
        SCOPED_TRACE(removeCase.what);
        TemporaryFolder folder;
        folder.writeFile("target.m", "target");
        folder.writeFile("dir/inside.m", "inside");
        const std::string path = removeCase.makePath(folder);
        EXPECT_EQ(TextFile::removeFile(pathText(path)), removeCase.failure);
        EXPECT_EQ(entryAt(path), removeCase.afterwards);
        EXPECT_EQ(readFileBytes(folder.pathOf("target.m")), "target");
        EXPECT_EQ(readFileBytes(folder.pathOf("dir/inside.m")), "inside");
    }
}

TEST(TextFile, ComparingATextWithAFileComparesUtf16Units) {
    // Whether the file holds the text, as the saves compare it.
    const auto unchanged = [](const Text& path, const Text& text) {
        return TextFile::compareBytesWithFile(TextConversion::toUtf8(text), path).state == TextFile::FileComparison::same;
    };
    TemporaryFolder folder;
    const Text text(u"line 1\nline \u00E9\n");
    const Text path = pathText(folder.pathOf("KELPGeneratedAttribute.m"));
    TextFile::saveText(text, path);
    EXPECT_TRUE(unchanged(path, text));

    EXPECT_FALSE(unchanged(path, Text(u"line 1\nline e\n")));
    EXPECT_FALSE(unchanged(path, Text(u"line 1\r\nline \u00E9\r\n")));
    EXPECT_FALSE(unchanged(path, Text(u"line 1\nline e\u0301\n")));  // no normalisation
    EXPECT_FALSE(unchanged(path, Text(u"line 1\nline \u00E9")));
    EXPECT_FALSE(unchanged(path, Text()));

    // One character changed on disk, then the line ends turned into CR LF.
    folder.writeFile("KELPGeneratedAttribute.m", "line 2\nline \xC3\xA9\n");
    EXPECT_FALSE(unchanged(path, text));
    folder.writeFile("KELPGeneratedAttribute.m", "line 1\r\nline \xC3\xA9\r\n");
    EXPECT_FALSE(unchanged(path, text));

    // The same text in another encoding form is unchanged.
    folder.writeFile("KELPGeneratedAttribute.m",
                     kUtf16BeMark + encodeUnits(u"line 1\nline \u00E9\n", /*bigEndian=*/true));
    EXPECT_TRUE(unchanged(path, text));

    // Missing file; an empty file and an empty text are equal.
    EXPECT_FALSE(unchanged(pathText(folder.pathOf("missing.m")), Text()));
    folder.writeFile("empty.m", "");
    EXPECT_TRUE(unchanged(pathText(folder.pathOf("empty.m")), Text()));

    // A link never counts as unchanged, so the next save replaces it.
    folder.writeFile("target.m", "same");
    folder.makeLink("target.m", "link.m");
    EXPECT_FALSE(unchanged(pathText(folder.pathOf("link.m")), Text(u"same")));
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
