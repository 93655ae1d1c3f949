/*
 * Checks template filling, text writing and decimal formatting against expectations written out by
 * hand or taken from std::to_string. A TextWriter works on a Text that the caller owns, so the
 * tests open it in a block of its own and read the text after the block has closed it.
 */
#include <gtest/gtest.h>

#include "Logic/CodeGenerators/CodeTemplate.h"
#include "Logic/CodeGenerators/DecimalDigits.h"
#include "support/ModelBuilders.h"

using namespace TestModels;

namespace {

// The text starts as "<", so each expected value also shows that filling appends behind what is
// there.
std::string filled(const CodeTemplate& pattern, std::initializer_list<std::u16string_view> values) {
    Text out(u"<");
    {
        TextWriter writer(out, 0);
        pattern.appendTo(writer, values);
    }
    return utf8(out);
}

}  // namespace

TEST(CodeTemplate, SlotsAreFilledByPositionAndOtherDollarsStay) {
    struct Row {
        const char16_t* pattern;
        std::u16string_view first;
        std::u16string_view second;
        const char* expected;
    };
    const Row rows[] = {
        {u"$a$ and $b$", u"1", u"2", "<1 and 2"},
        {u"$b$$a$$b$", u"1", u"2", "<212"},
        {u"no slots", u"1", u"2", "<no slots"},
        {u"", u"1", u"2", "<"},
        // A name that is no key is written as it stands, and pairing goes on after it.
        {u"$c$a$b$", u"1", u"2", "<$c$a2"},
        {u"cost $5 $a$", u"1", u"2", "<cost $5 $a$"},
        {u"open $a", u"1", u"2", "<open $a"},
        // Values are written verbatim, never read as slots.
        {u"[$a$]", u"$b$", u"2", "<[$b$]"},
        {u"$a$", u"", u"2", "<"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(utf8(Text(row.pattern)));
        // A key's place in the list picks its value: a takes the first, b the second. In "$c$a$b$"
        // the unknown $c$ uses up both its dollars, so the a after it is plain text and $b$ is the
        // next slot.
        const CodeTemplate pattern(row.pattern, {u"a", u"b"});
        EXPECT_EQ(filled(pattern, {row.first, row.second}), row.expected);
    }
}

TEST(CodeTemplate, KnowsItsLiteralLengthAndKeyUses) {
    const CodeTemplate pattern(u"x$a$yy$b$$a$$unknown$", {u"a", u"b"});
    // The literals x and yy make 3 units, and $unknown$, being no key, adds its 9.
    EXPECT_EQ(pattern.literalLength(), 3u + 9u);
    EXPECT_EQ(pattern.usesOfKey(0), 2u);
    EXPECT_EQ(pattern.usesOfKey(1), 1u);
    EXPECT_EQ(pattern.usesOfKey(2), 0u);
}

TEST(TextWriter, AppendsAfterWhatIsThereAndGrowsPastItsReserve) {
    Text text(u"head:");
    std::string expected = "head:";
    {
        TextWriter writer(text, 2);
        for (int round = 0; round < 3000; ++round) {
            writer.append(std::u16string_view(u"ab\u00e9", round % 4));
            writer.append(char16_t(u'|'));
            expected += std::string("ab\xc3\xa9").substr(0, round % 4 == 3 ? 4 : round % 4) + "|";
        }
        EXPECT_EQ(writer.length(), static_cast<size_t>(TextConversion::fromUtf8(expected).length()));
    }
    EXPECT_EQ(utf8(text), expected);
    // Once closed the text is an ordinary text again.
    text.append(u"!");
    EXPECT_EQ(utf8(text), expected + "!");
}

TEST(TextWriter, BogusTextStaysBogus) {
    Text text;
    text.setToBogus();
    {
        TextWriter writer(text, 10);
        writer.append(u"lost");
    }
    EXPECT_TRUE(text.isBogus());
    EXPECT_TRUE(ExtendedAPI::isNilOrEmpty(text));
}

TEST(DecimalDigits, WholeRange) {
    // The values cross a change of length at 99 to 100 and end at the widest one, 20 digits.
    for (const uint64_t value : {uint64_t(0), uint64_t(7), uint64_t(10), uint64_t(99), uint64_t(100), uint64_t(123456789),
                                 UINT64_MAX}) {
        const DecimalDigits digits(value);
        EXPECT_EQ(utf8(Text(digits.view().data(), int32_t(digits.view().size()))), std::to_string(value));
        EXPECT_EQ(DecimalDigits::count(value), std::to_string(value).size());
    }
}
