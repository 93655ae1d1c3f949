/*
 * Checks how a method's name becomes an element name: each line is cut at its first colon and the
 * parameter count is put behind it. The cutting is held against fixed rows and then, on random
 * texts, against the regular expression it has to equal. Both go through withoutColonTails, which
 * gives the writer's output as a text.
 */
#include <gtest/gtest.h>

#include <random>

#include "Logic/CodeGenerators/MethodsAttributesCodeGenerator.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

Text withoutColonTails(const Text& text) {
    Text result;
    {
        // Cutting can only shorten a text, so the input's length is reserve enough.
        TextWriter writer(result, static_cast<size_t>(text.length()));
        MethodsAttributesCodeGenerator::appendWithoutColonTails(writer, textView(text));
    }
    return result;
}

}  // namespace

TEST(MethodsAttributesCodeGenerator, ColonTailsAsThePatternCutsThem) {
    struct Row {
        std::u16string input;
        std::u16string expected;
    };
    // A cut runs from the first colon up to the line break, which stays: "a:b\nc:d" loses ":b" and
    // ":d" and keeps the \n between a and c.
    const Row rows[] = {
        {u"reset", u"reset"},
        {u"runWithValue:", u"runWithValue"},
        {u"moveFrom:to:", u"moveFrom"},
        {u":", u""},
        {u"", u""},
        {u"a:b\nc:d", u"a\nc"},
        {u"a:b\r\nc", u"a\r\nc"},
        {u"a:b\u2028c:d\u0085e", u"a\u2028c\u0085e"},
    };
    for (const Row& row : rows) {
        const Text input(row.input.data(), static_cast<int32_t>(row.input.size()));
        const Text expected(row.expected.data(), static_cast<int32_t>(row.expected.size()));
        EXPECT_EQ(utf8(withoutColonTails(input)), utf8(expected)) << utf8(input);
    }
}

TEST(MethodsAttributesCodeGenerator, ColonTailsEqualTheIcuPatternOnRandomTexts) {
    // Every character the pattern ":.*" treats specially, a surrogate pair and
    // ordinary letters.
    const std::u16string alphabet[] = {u"a", u"b", u":", u"\n", u"\r", u"\v", u"\f", u"\u0085", u"\u2028", u"\u2029",
                                       u"\U0001F600", u"_", u" "};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
    std::uniform_int_distribution<size_t> length(0, 12);
    for (int round = 0; round < 20000; ++round) {
        std::u16string input;
        // Up to 12 pieces, where the surrogate pair counts as one piece but adds two units.
        for (size_t count = length(random); count > 0; --count) input += alphabet[pick(random)];
        const Text text(input.data(), static_cast<int32_t>(input.size()));
        // In ICU the dot does not match a line terminator by default, so each match ends where its
        // line does.
        const OptionalText byPattern = ExtendedAPI::stringByReplacingRegex(Text(u":.*"), Text(), text);
        ASSERT_TRUE(byPattern.has_value());
        ASSERT_EQ(withoutColonTails(text), *byPattern) << "input: " << utf8(text);
    }
}

TEST(MethodsAttributesCodeGenerator, ElementNameCarriesTheParameterCount) {
    const auto& generator = MethodsAttributesCodeGenerator::shared();
    auto foo = classModel("Foo");
    // The number comes from the model's count, not from the colons: "(null)" has none and still
    // gets _p4. "a:b:" is cut to a and becomes a_p2.
    EXPECT_EQ(utf8(generator.elementName(*addMethod(*foo, "runWithValue:", 1))), "runWithValue_p1");
    EXPECT_EQ(utf8(generator.elementName(*addMethod(*foo, "reset", 0))), "reset_p0");
    EXPECT_EQ(utf8(generator.elementName(*addMethod(*foo, "a:b:", 2))), "a_p2");
    EXPECT_EQ(utf8(generator.elementName(*addMethod(*foo, "(null)", 4))), "(null)_p4");
    // Not a method model: no parameters to count.
    EXPECT_EQ(utf8(generator.elementName(*addProperty(*foo, "level"))), "level_p0");
}
