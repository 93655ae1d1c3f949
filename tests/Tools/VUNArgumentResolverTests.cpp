/*
 * Checks how switches are looked up in an argument list, and how their values are cut out and
 * trimmed, without starting the tool. The static helpers are tested on single texts, while
 * resolverFor() builds a resolver from a made-up argv for the lookups. Results are compared as
 * bytes through bytesOf(), which keeps an absent value apart from an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tools/VUNArgumentResolver.h"

namespace {

std::string bytesOf(const OptionalText& text) {
    return text.has_value() ? TextConversion::fileSystemBytes(*text) : std::string("<absent>");
}

VUNArgumentResolver resolverFor(const std::vector<std::string>& arguments) {
    // The program name contains "-src=" on purpose: it must be neither searched nor counted as an
    // argument.
    std::vector<const char*> argv = {"/any/name/-src=/not/looked/at"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    // The pointer array ends with this function, while the returned resolver is still queried by
    // the tests.
    return VUNArgumentResolver(argv.data(), static_cast<int>(argv.size()));
}

TEST(VUNArgumentResolver, ValueFromArgumentIsBetweenFirstAndSecondEquals) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"-src=/a", "/a"},       {"-src=/a=b", "/a"}, {"-src=", ""},    {"-src", "<absent>"},
        {"=", ""},               {"==x", ""},         {"a=b=c=d", "b"}, {"-src=/a b", "/a b"},
        {"", "<absent>"},
    };
    for (const auto& [argument, expected] : cases) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(bytesOf(VUNArgumentResolver::valueFromArgument(TextConversion::fromUtf8(argument))), expected);
    }
}

TEST(VUNArgumentResolver, TrimsWhiteSpaceAndLineBreaksOnly) {
    // Trimmed: tab, LF..CR, NEL, Zs (space, NBSP, em space, ideographic space), Zl, Zp.
    EXPECT_EQ(VUNArgumentResolver::trimmed(Text(u"\t\n\v\f\r\u0085 \u00A0\u2003\u3000x y\u2028\u2029 ")), Text(u"x y"));
    // Not trimmed: other controls, zero-width space (Cf), a letter, escaped bytes.
    for (const char16_t* kept : {u"\u0000x", u"\u200Bx", u"\u001Fx", u"x\u00AD", u"\xDCA0x"}) {
        EXPECT_EQ(VUNArgumentResolver::trimmed(Text(kept)), Text(kept));
    }
    EXPECT_EQ(VUNArgumentResolver::trimmed(Text(u" \u2028\t")), Text());
    EXPECT_EQ(VUNArgumentResolver::trimmed(Text()), Text());
}

TEST(VUNArgumentResolver, FirstArgumentWithTheSwitchPrefixDecides) {
    // The shorter prefix "-s" also meets "-src=" before "-src=/a", so it finds the same empty
    // value.
    VUNArgumentResolver resolver = resolverFor({"-dst", "-src=", "-src=/a", "-dst=/b"});
    EXPECT_EQ(bytesOf(resolver.sourcePath()), "");
    EXPECT_EQ(bytesOf(resolver.destinationPath()), "<absent>");  // the bare "-dst" came first
    EXPECT_EQ(bytesOf(resolver.cmdLineArgumentValueForSwith(Text(u"-s"))), "");
    EXPECT_EQ(bytesOf(resolver.cmdLineArgumentValueForSwith(Text(u"-x"))), "<absent>");
    // Repeated lookups give the same value.
    EXPECT_EQ(bytesOf(resolver.sourcePath()), "");
}

TEST(VUNArgumentResolver, ArgumentBytesRoundTripUnchanged) {
    // Mixes stray bytes, an encoded surrogate and a code point above U+10FFFF with a valid letter.
    // substr(5) below drops "-src=".
    const std::string invalid = "-src=/tmp/\xFF\xC3(\xED\xA0\x80\xF4\x90\x80\x80 \xC3\xA9";
    VUNArgumentResolver resolver = resolverFor({invalid, " -dst=/b\t"});
    EXPECT_EQ(bytesOf(resolver.sourcePath()), invalid.substr(5));
    EXPECT_EQ(bytesOf(resolver.destinationPath()), "/b");
    ASSERT_EQ(resolver.cmdLineArguments().size(), 2u);
}

}  // namespace
