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

TEST(SourceFileHelper, FoldersThatCannotBeListedGiveNothing) {
    TemporaryFolder folder;
    folder.writeFile("file.m", "");
    EXPECT_EQ(listed(folder.path()), (Paths{"file.m"}));
    EXPECT_TRUE(SourceFileHelper::sourceCodeFilesFromPath(TextConversion::fromFileSystemBytes(folder.pathOf("file.m")))
                    .empty());
    EXPECT_TRUE(SourceFileHelper::sourceCodeFilesFromPath(TextConversion::fromFileSystemBytes(folder.pathOf("none")))
                    .empty());
    EXPECT_TRUE(SourceFileHelper::sourceCodeFilesFromPath(Text()).empty());
    folder.makeFolder("empty");
    EXPECT_TRUE(listed(folder.pathOf("empty")).empty());

    if (::geteuid() != 0) {  // root lists a folder whatever its mode
        folder.writeFile("locked/hidden.m", "");
        folder.writeFile("open/seen.m", "");
        ::chmod(folder.pathOf("locked").c_str(), 0);
        EXPECT_EQ(listed(folder.path()), (Paths{"file.m", "open/seen.m"}));
    }
}

TEST(SourceFileHelper, FollowsLinksAndEndsOnACycle) {
    TemporaryFolder folder;
    folder.writeFile("top/a.m", "");
    folder.writeFile("top/sub/b.m", "");
    folder.makeLink("..", "top/sub/up");       // back to top: an ancestor, not entered again
    folder.makeLink(".", "top/sub/self");      // the folder itself
    folder.makeLink(folder.pathOf("top"), "top/sub/root");  // absolute link to the top
    folder.writeFile("shared/s.h", "");
    folder.makeLink("../shared", "top/one");   // two links to one folder elsewhere: both entered
    folder.makeLink("../shared", "top/two");
    folder.makeLink("nowhere.m", "top/dangling.m");  // a dangling link with a source name is listed
    folder.makeLink("nowhere", "top/dangling.txt");
    folder.writeFile("outside/o.m", "");
    folder.makeLink("../outside/o.m", "top/linked.m");  // a link to a file is a file
    folder.makeLink("../outside", "top/Linked.m");      // a link to a folder named like a file is entered
    EXPECT_EQ(listed(folder.pathOf("top")),
              (Paths{"Linked.m/o.m", "a.m", "dangling.m", "linked.m", "one/s.h", "sub/b.m", "two/s.h"}));

    // A link to the top folder itself, given as the top: its own links back still end.
    folder.makeLink("top", "top-link");
    EXPECT_EQ(listed(folder.pathOf("top-link")).size(), 7u);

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
