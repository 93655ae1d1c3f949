// The hand scanners against the ICU patterns they replace, on many short
// random texts over small alphabets of the characters each pattern cares
// about: once from every start of every text (the pattern on the text erased
// up to that start), and once as a sequence of consumptions of an erased
// buffer against consumption by offset.
#include <functional>

#include <gtest/gtest.h>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/WorkCodeBuffer.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "support/IcuReference.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

namespace {

using Scanner = std::function<TextRange(const Text&, int32_t)>;

struct ScannerCase {
    const char* name;
    const char16_t* pattern;
    Scanner scanner;
    std::vector<std::u16string> alphabet;
    // The capture group that the scanner's range stands for.
    int32_t group = 0;
};

std::vector<ScannerCase> scannerCases() {
    return {
        {"keyWord", u"([-+][ \t]*\\([^\\(\\)]+\\)[ \t]*){0,1}[%@A-Za-z0-9_$]+", DeclarationScanner::keyWord,
         {u"-", u"+", u" ", u"\t", u"(", u")", u"void", u"a", u"%", u"@", u"_", u"$", u";", u":", u"\n", u"x1", u"*",
          u"\u2028", u"\U0001F600"}},
        {"importFile", u"^[ ]*([<%][^%<>]+[>%])", DeclarationScanner::importFile,
         {u" ", u"<", u">", u"%", u"a", u"/", u".", u"\"", u"\n", u"\t"}, 1},
        {"protocolDeclaration",
         u"^[ ]*[A-Za-z0-9_$]+(\\((?<!%)[@A-Za-z0-9_$]+\\)){0,1}([ ]*\\:[ ]*[A-Za-z0-9_$]+[ ]*(\\<[^<>]+\\>){0,1}){0,1}",
         DeclarationScanner::protocolDeclaration,
         {u" ", u"A", u"b_1", u"$", u"(", u")", u"@", u"%", u":", u"<", u">", u",", u"*", u"\t", u";"}},
        {"name", u"(?<!%)[@A-Za-z0-9_$]+", DeclarationScanner::name,
         {u"%", u"@", u"a", u"B", u"_", u"$", u" ", u"(", u"<", u">", u","}},
        {"protocolName", u"<[^<]+?>", DeclarationScanner::protocolName, {u"<", u">", u"a", u" ", u",", u"\n"}},
        {"categoryName", u"\\((?<!%)[@A-Za-z0-9_$]+\\)", DeclarationScanner::categoryName,
         {u"(", u")", u"@", u"a", u"%", u" ", u"_", u"$"}},
        {"methodName", u"[^ ();*]+$", DeclarationScanner::methodName,
         {u" ", u"(", u")", u";", u"*", u"a", u"\n", u"\r", u"\r\n", u"\u0085", u"\u2028", u"-"}},
        {"methodParameters", u"^[^;%]*[;%]", DeclarationScanner::methodParameters,
         {u";", u"%", u"a", u" ", u":", u"(", u")", u"\n"}},
        {"memberName", u"[^ ;*]+(?=;)", DeclarationScanner::memberName,
         {u" ", u";", u"*", u"a", u"b", u"(", u")", u"\n", u"%"}},
    };
}

TEST(DeclarationScanner, EqualsItsPatternFromEveryStartOfRandomTexts) {
    uint32_t seed = 1;
    for (const ScannerCase& scannerCase : scannerCases()) {
        auto pattern = testsupport::compiledPattern(scannerCase.pattern);
        testsupport::RandomText random(scannerCase.alphabet, seed++);
        for (int round = 0; round < 3000; ++round) {
            const Text text = random.next(14);
            for (int32_t from = 0; from <= text.length(); ++from) {
                const TextRange expected = testsupport::icuFindAfterErasing(*pattern, text, from, scannerCase.group);
                const TextRange actual = scannerCase.scanner(text, from);
                ASSERT_EQ(expected, actual) << scannerCase.name << " on \"" << testsupport::printable(text)
                                            << "\" from " << from;
            }
        }
    }
}

// The parsers consume: a match and everything in front of it leave the buffer.
// Done literally, by erasing the front of an ICU-searched buffer, and done by
// moving the offset of a work buffer, the same texts come out and the same
// text is left after each step.
TEST(DeclarationScanner, ConsumingByOffsetEqualsErasingTheFront) {
    uint32_t seed = 100;
    for (const ScannerCase& scannerCase : scannerCases()) {
        if (scannerCase.group != 0) continue;  // compared below
        auto pattern = testsupport::compiledPattern(scannerCase.pattern);
        testsupport::RandomText random(scannerCase.alphabet, seed++);
        for (int round = 0; round < 3000; ++round) {
            const Text text = random.next(24);
            Text erased = text;
            WorkCodeBuffer buffer(text);
            for (int step = 0; step < 64; ++step) {
                const OptionalText expected = SourceCodeHelper::extractElement(*pattern, erased);
                const TextRange found = scannerCase.scanner(buffer.text(), buffer.offset());
                const OptionalText actual = found.isEmpty() ? OptionalText() : OptionalText(buffer.cut(found));
                ASSERT_EQ(expected, actual) << scannerCase.name << " on \"" << testsupport::printable(text)
                                            << "\" step " << step;
                ASSERT_EQ(erased, buffer.remainingText()) << scannerCase.name << " on \""
                                                          << testsupport::printable(text) << "\"";
                if (!expected) break;
            }
        }
    }
}

// The import operand is the group of its anchored pattern: the spaces in
// front of it are consumed with it.
TEST(DeclarationScanner, ImportOperandConsumptionEqualsErasingTheFront) {
    auto pattern = testsupport::compiledPattern(u"^[ ]*[<%][^%<>]+[>%]");
    testsupport::RandomText random({u" ", u"<", u">", u"%", u"a", u"/", u"\n", u"import"}, 7);
    for (int round = 0; round < 5000; ++round) {
        const Text text = random.next(16);
        Text erased = text;
        WorkCodeBuffer buffer(text);
        for (int step = 0; step < 16; ++step) {
            OptionalText expected = SourceCodeHelper::extractElement(*pattern, erased);
            if (expected) {
                int32_t spaces = 0;
                while (expected->charAt(spaces) == u' ') ++spaces;
                expected = Text(*expected, spaces);
            }
            const TextRange found = DeclarationScanner::importFile(buffer.text(), buffer.offset());
            const OptionalText actual = found.isEmpty() ? OptionalText() : OptionalText(buffer.cut(found));
            ASSERT_EQ(expected, actual) << testsupport::printable(text);
            ASSERT_EQ(erased, buffer.remainingText()) << testsupport::printable(text);
            if (!expected) break;
        }
    }
}

TEST(DeclarationScanner, KeyWordsOfTypicalText) {
    const Text text(u"#import <Kit/Kit.h> - (void) greet; +(id)shared - (void (^)(int))run %__AGCB__N0%@end");
    std::vector<std::string> keyWords;
    for (int32_t from = 0;;) {
        const TextRange found = DeclarationScanner::keyWord(text, from);
        if (found.isEmpty()) break;
        keyWords.push_back(TextConversion::toUtf8(Text(text, found.start, found.length)));
        from = found.end();
    }
    const std::vector<std::string> expected = {"import", "Kit", "Kit", "h", "- (void) greet", "+(id)shared",
                                               "void", "int", "run", "%__AGCB__N0%@end"};
    EXPECT_EQ(expected, keyWords);
}

TEST(DeclarationScanner, MemberNameOfALongWordWithoutSemicolonIsAbsent) {
    Text text(u"@property ");
    for (int i = 0; i < 20000; ++i) text.append(char16_t(u'a'));
    EXPECT_TRUE(DeclarationScanner::memberName(text, 0).isEmpty());
    text.append(u";");
    EXPECT_EQ((TextRange{10, 20000}), DeclarationScanner::memberName(text, 0));
}

TEST(DeclarationScanner, FirstNonWhiteSpaceSkipsBlanksAndLineBreaks) {
    EXPECT_EQ(5, DeclarationScanner::firstNonWhiteSpace(Text(u" \t\n\r\u2028;"), 0));
    EXPECT_EQ(-1, DeclarationScanner::firstNonWhiteSpace(Text(u" \u00A0\u0085 "), 0));
    EXPECT_EQ(3, DeclarationScanner::firstNonWhiteSpace(Text(u";  ;"), 1));
}

}  // namespace
