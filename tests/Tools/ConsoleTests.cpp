#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "Tools/Console.h"
#include "support/TemporaryFolder.h"

namespace {

// What `print` wrote to standard output, caught by pointing descriptor 1 at a file.
template <typename Print>
std::string capturedStandardOutput(Print print) {
    testsupport::TemporaryFolder folder;
    const std::string path = folder.pathOf("stdout");
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    FILE* sink = std::fopen(path.c_str(), "wb");
    ::dup2(::fileno(sink), STDOUT_FILENO);
    print();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::fclose(sink);
    return testsupport::readFileBytes(path);
}

TEST(Console, WritesOneLinePerTextAndNothingForAnAbsentText) {
    const std::string output = capturedStandardOutput([] {
        Console::writeLine(std::nullopt);
        Console::writeLine(Text());
        Console::writeLine(Text(u"Attribute\u2019s \u2013 \U0001F600"));
        Console::writeLine(Text(u"a\u0000b", 3));
        // Escaped bytes come out as the bytes they stand for; a lone surrogate
        // that is no escape becomes U+FFFD.
        Console::writeLine(TextConversion::fromFileSystemBytes("/x\xFF\xC3") + Text(u"\xD800"));
    });
    static const char expected[] =
        "\n"
        "Attribute\xE2\x80\x99s \xE2\x80\x93 \xF0\x9F\x98\x80\n"
        "a\0b\n"
        "/x\xFF\xC3\xEF\xBF\xBD\n";
    EXPECT_EQ(output, std::string(expected, sizeof expected - 1));
}

}  // namespace
