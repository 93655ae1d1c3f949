#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Logic/Helpers/SourceFileHelper.h"
#include "support/TemporaryFolder.h"

namespace {

using testsupport::TemporaryFolder;

// The listed paths as bytes, relative to `root` (which is cut off with its "/").
std::vector<std::string> listed(const std::string& root) {
    std::vector<std::string> paths;
    for (const Text& path : SourceFileHelper::sourceCodeFilesFromPath(TextConversion::fromFileSystemBytes(root))) {
        std::string bytes = TextConversion::fileSystemBytes(path);
        EXPECT_EQ(bytes.compare(0, root.size() + 1, root + "/"), 0) << bytes;
        paths.push_back(bytes.substr(root.size() + 1));
    }
    return paths;
}

using Paths = std::vector<std::string>;

TEST(SourceFileHelper, ListsSourceFilesOnlyInByteOrder) {
    TemporaryFolder folder;
    for (const char* name : {"b.m", "a.h", "notes.txt", ".hidden.m", "B.h", "_x.m", "10.m", "9.m", "z.m",
                             "\xC3\xA9.m", "\xFF\xFE.m", "X.m.orig", "upper.M", "cpp.mm", "cpp.hpp", "m", ".m",
                             "h.", "Foo+KLAttributes.h", "Foo+KLAttributes.m", "KELPGeneratedAttribute.m",
                             "foo+klattributes.m", "KELPGeneratedAttribute.mx", "xKELPGeneratedAttribute.m"}) {
        folder.writeFile(name, "");
    }
    EXPECT_EQ(listed(folder.path()), (Paths{"10.m", "9.m", "B.h", "Foo+KLAttributes.h", "_x.m", "a.h", "b.m",
                                           "foo+klattributes.m", "xKELPGeneratedAttribute.m", "z.m", "\xC3\xA9.m",
                                           "\xFF\xFE.m"}));
}

TEST(SourceFileHelper, WalksDepthFirstWithSubfoldersInPlace) {
    TemporaryFolder folder;
    folder.writeFile("a.m", "");
    folder.writeFile("b/inner.h", "");
    folder.writeFile("b/deeper/x.m", "");
    folder.writeFile("b/z.m", "");
    folder.writeFile("c.h", "");
    folder.writeFile("Lib.m/Lib.h", "");          // a folder named like a source file is entered
    folder.writeFile(".git/objects/x.m", "");     // a hidden folder is not
    folder.writeFile("Out+KLAttributes.m/y.m", "");  // nor one named like a generated file
    folder.writeFile("Gen/Foo+KLAttributes.m", "");
    folder.writeFile("Gen/KELPGeneratedAttribute.m", "");
    folder.writeFile("Gen/Foo.m", "");
    folder.makeFolder("empty");
    EXPECT_EQ(listed(folder.path()), (Paths{"Gen/Foo.m", "Lib.m/Lib.h", "a.m", "b/deeper/x.m", "b/inner.h",
                                           "b/z.m", "c.h"}));
}

TEST(SourceFileHelper, JoinsPathsWithOneSeparator) {
    TemporaryFolder folder;
    folder.writeFile("sub/a.m", "");
    const auto bytesOf = [](const std::vector<Text>& paths) {
        std::vector<std::string> result;
        for (const Text& path : paths) result.push_back(TextConversion::fileSystemBytes(path));
        return result;
    };
    const Text withSlash = TextConversion::fromFileSystemBytes(folder.path() + "/");
    EXPECT_EQ(bytesOf(SourceFileHelper::sourceCodeFilesFromPath(withSlash)), (Paths{folder.path() + "/sub/a.m"}));
    // The folder value is kept as given, even with a doubled separator of its own.
    const Text doubled = TextConversion::fromFileSystemBytes(folder.path() + "//sub");
    EXPECT_EQ(bytesOf(SourceFileHelper::sourceCodeFilesFromPath(doubled)), (Paths{folder.path() + "//sub/a.m"}));

    // enumerate appends to what the list already holds.
    std::vector<Text> files = {Text(u"kept")};
    SourceFileHelper::enumerateFilesFromSourceCodePath(TextConversion::fromFileSystemBytes(folder.path()), files);
    EXPECT_EQ(bytesOf(files), (Paths{"kept", folder.path() + "/sub/a.m"}));
}

// A folder that cannot be listed is reported with its reason, not taken for
// an empty one; one that is not there (it went away) gives nothing.
TEST(SourceFileHelper, FoldersThatCannotBeListedAreReported) {
    TemporaryFolder folder;
    folder.writeFile("file.m", "");
    EXPECT_EQ(listed(folder.path()), (Paths{"file.m"}));
    const auto scanOf = [](const std::string& path) {
        return SourceFileHelper::scanSourceCodeFolder(TextConversion::fromFileSystemBytes(path));
    };
    const SourceFileHelper::SourceScan notAFolder = scanOf(folder.pathOf("file.m"));
    EXPECT_TRUE(notAFolder.files.empty());
    ASSERT_EQ(notAFolder.failures.size(), 1u);
    EXPECT_EQ(notAFolder.failures[0].reason, "Not a directory");
    const SourceFileHelper::SourceScan missing = scanOf(folder.pathOf("none"));
    EXPECT_TRUE(missing.files.empty());
    EXPECT_TRUE(missing.failures.empty());
    EXPECT_EQ(SourceFileHelper::scanSourceCodeFolder(Text()).failures.size(), 1u);
    folder.makeFolder("empty");
    EXPECT_TRUE(listed(folder.pathOf("empty")).empty());

    if (::geteuid() != 0) {  // root lists a folder whatever its mode (the tool-level tests run unprivileged)
        folder.writeFile("locked/hidden.m", "");
        folder.writeFile("open/seen.m", "");
        ::chmod(folder.pathOf("locked").c_str(), 0);
        const SourceFileHelper::SourceScan scan = scanOf(folder.path());
        ASSERT_EQ(scan.failures.size(), 1u);
        EXPECT_EQ(TextConversion::fileSystemBytes(scan.failures[0].path), folder.pathOf("locked"));
        EXPECT_EQ(scan.failures[0].reason, "Permission denied");
    }
}

// Hard links are one file; and folders linked twice to the next level, many
// levels deep, are still walked once each (a walk that entered each route
// would list the deepest file 2^16 times).
TEST(SourceFileHelper, HardLinksAndDoublyLinkedFoldersAreReachedOnce) {
    TemporaryFolder folder;
    folder.writeFile("tree/a.m", "");
    ASSERT_EQ(::link(folder.pathOf("tree/a.m").c_str(), folder.pathOf("tree/b.m").c_str()), 0);
    folder.writeFile("tree/c.m", "");
    EXPECT_EQ(listed(folder.pathOf("tree")), (Paths{"a.m", "c.m"}));

    for (int level = 0; level < 16; ++level) {
        const std::string here = "deep/L" + std::to_string(level);
        folder.writeFile(here + "/f" + std::to_string(level) + ".h", "");
        folder.makeLink("../L" + std::to_string(level + 1), here + "/x");
        folder.makeLink("../L" + std::to_string(level + 1), here + "/y");
    }
    folder.writeFile("deep/L16/last.m", "");
    const Paths paths = listed(folder.pathOf("deep/L0"));
    EXPECT_EQ(paths.size(), 17u);
    EXPECT_EQ(paths.front(), "f0.h");
    EXPECT_EQ(paths.back(), "x/x/x/x/x/x/x/x/x/x/x/x/x/x/x/x/last.m");
}

// Links are followed, and every folder is walked and every file listed once:
// the first path that reaches it (in byte order, depth first) is the one kept.
TEST(SourceFileHelper, FollowsLinksAndReachesEachFolderAndFileOnce) {
    TemporaryFolder folder;
    folder.writeFile("top/a.m", "");
    folder.writeFile("top/sub/b.m", "");
    folder.makeLink("..", "top/sub/up");       // back to top: an ancestor, not entered again
    folder.makeLink(".", "top/sub/self");      // the folder itself
    folder.makeLink(folder.pathOf("top"), "top/sub/root");  // absolute link to the top
    folder.writeFile("shared/s.h", "");
    folder.makeLink("../shared", "top/one");   // two links to one folder elsewhere: the first is entered
    folder.makeLink("../shared", "top/two");
    folder.makeLink("nowhere.m", "top/dangling.m");  // a dangling link with a source name is listed
    folder.makeLink("nowhere", "top/dangling.txt");
    folder.writeFile("outside/o.m", "");
    folder.makeLink("../outside/o.m", "top/linked.m");  // a link to a file already reached by Linked.m/o.m
    folder.makeLink("../outside", "top/Linked.m");      // a link to a folder named like a file is entered
    folder.writeFile("top/z.m", "");
    folder.makeLink("../outside/o.m", "top/zz.m");      // a link to a file reached earlier
    EXPECT_EQ(listed(folder.pathOf("top")), (Paths{"Linked.m/o.m", "a.m", "dangling.m", "one/s.h", "sub/b.m", "z.m"}));

    // A link to the top folder itself, given as the top: its own links back still end.
    folder.makeLink("top", "top-link");
    EXPECT_EQ(listed(folder.pathOf("top-link")).size(), 6u);

    // Two folders whose links point at each other: each walk ends after one round.
    folder.writeFile("ping/p.m", "");
    folder.writeFile("pong/q.m", "");
    folder.makeLink("../pong", "ping/to-pong");
    folder.makeLink("../ping", "pong/to-ping");
    EXPECT_EQ(listed(folder.pathOf("ping")), (Paths{"p.m", "to-pong/q.m"}));
}

TEST(SourceFileHelper, ListsNamesThatAreNotValidUtf8ByTheirBytes) {
    TemporaryFolder folder;
    folder.writeFile("Qu\xC3\xA9llen/\xE6\xBA\x90.m", "x");
    folder.writeFile("bad\xFF/\xC3.h", "y");
    const std::vector<Text> files =
        SourceFileHelper::sourceCodeFilesFromPath(TextConversion::fromFileSystemBytes(folder.path()));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(TextConversion::fileSystemBytes(files[0]), folder.path() + "/Qu\xC3\xA9llen/\xE6\xBA\x90.m");
    EXPECT_EQ(TextConversion::fileSystemBytes(files[1]), folder.path() + "/bad\xFF/\xC3.h");
    // A valid name is carried as its characters, an invalid one by escape.
    EXPECT_TRUE(files[0].endsWith(Text(u"Qu\u00E9llen/\u6E90.m")));
}

TEST(SourceFileHelper, RecognisesGeneratedFileNames) {
    EXPECT_EQ(Text(k_generatedFileNameSuffix), Text(u"+KLAttributes.m"));
    EXPECT_EQ(Text(k_collectorFileName), Text(u"KELPGeneratedAttribute.m"));
    for (const char16_t* name : {u"Foo+KLAttributes.m", u"+KLAttributes.m", u"KELPGeneratedAttribute.m",
                                 u"A+KLAttributes.m+KLAttributes.m"}) {
        EXPECT_TRUE(SourceFileHelper::isGeneratedFile(Text(name)));
    }
    for (const char16_t* name : {u"Foo+KLAttributes.h", u"Foo+klattributes.m", u"Foo+KLAttributes.m.orig",
                                 u"xKELPGeneratedAttribute.m", u"KELPGeneratedAttribute.h", u"KLAttributes.m", u""}) {
        EXPECT_FALSE(SourceFileHelper::isGeneratedFile(Text(name)));
    }
}

TEST(SourceFileHelper, HeaderAndDirectoryOfASourceFile) {
    const std::vector<std::pair<const char16_t*, const char16_t*>> headers = {
        {u"Sources/Person.m", u"Sources/Person.h"}, {u"Person.mm", u"Person.mm"}, {u"a.m/b.h", u"a.m/b.h"},
        {u".m", u".h"},                             {u"Person.M", u"Person.M"},  {u"", u""},
    };
    for (const auto& [path, header] : headers) {
        EXPECT_EQ(SourceFileHelper::headerFileNameForSourceFile(Text(path)), Text(header));
    }
    const std::vector<std::pair<const char16_t*, const char16_t*>> folders = {
        {u"a/b/c.m", u"a/b/"}, {u"/c.m", u"/"}, {u"c.m", u""}, {u"a/b/", u"a/b/"}, {u"", u""},
    };
    for (const auto& [path, folder] : folders) {
        EXPECT_EQ(SourceFileHelper::directoryOfSourceFile(Text(path)), Text(folder));
    }
}

}  // namespace
