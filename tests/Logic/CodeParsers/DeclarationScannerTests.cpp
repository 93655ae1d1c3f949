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
#include "support/LiteralHeaderParser.h"
#include "support/ModelDump.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

namespace {

using Scanner = std::function<TextRange(const Text&, int32_t)>;
// A literal form for a rule no ICU pattern can state: the range it finds in a
// text erased up to the start, in positions of that text.
using Reference = std::function<TextRange(const Text&)>;

struct ScannerCase {
    const char* name;
    const char16_t* pattern;  // null: `reference` instead
    Scanner scanner;
    std::vector<std::u16string> alphabet;
    // The capture group that the scanner's range stands for.
    int32_t group = 0;
    Reference reference = nullptr;
};

// What the scanner must find from `from`: the pattern's or the reference's
// match in the text erased up to there, in positions of the whole text.
TextRange expectedFrom(const ScannerCase& scannerCase, const icu::RegexPattern* pattern, const Text& text,
                       int32_t from) {
    if (pattern) return testsupport::icuFindAfterErasing(*pattern, text, from, scannerCase.group);
    const TextRange found = scannerCase.reference(Text(text, from));
    return found.isEmpty() ? TextRange{} : TextRange{from + found.start, found.length};
}

std::vector<ScannerCase> scannerCases() {
    return {
        {"keyWord", nullptr, [](const Text& text, int32_t from) { return DeclarationScanner::keyWord(text, from); },
         {u"-", u"+", u" ", u"\t", u"(", u")", u"void", u"a", u"%", u"@", u"_", u"$", u";", u":", u"\n", u"x1", u"*",
          u"\u2028", u"\U0001F600", u">", u"=", u"1", u"((", u"))"},
         0, literal::firstKeyWord},
        {"importFile", u"^[ ]*([<%][^%<>]+[>%])", DeclarationScanner::importFile,
         {u" ", u"<", u">", u"%", u"a", u"/", u".", u"\"", u"\n", u"\t"}, 1},
        {"protocolDeclaration",
         u"^[ ]*[A-Za-z0-9_$]+(\\((?<!%)[@A-Za-z0-9_$]+\\)){0,1}([ ]*\\:[ ]*[A-Za-z0-9_$]+[ ]*(\\<[^<>]+\\>){0,1}){0,1}",
         DeclarationScanner::protocolDeclaration,
         {u" ", u"A", u"b_1", u"$", u"(", u")", u"@", u"%", u":", u"<", u">", u",", u"*", u"\t", u";"}},
        {"name", u"(?<!%)[@A-Za-z0-9_$]+", DeclarationScanner::name,
         {u"%", u"@", u"a", u"B", u"_", u"$", u" ", u"(", u"<", u">", u","}},
        {"protocolName", u"<[^<]+?>", DeclarationScanner::protocolName, {u"<", u">", u"a", u" ", u",", u"\n"}},
        {"methodName", u"[^ ();*]+$", DeclarationScanner::methodName,
         {u" ", u"(", u")", u";", u"*", u"a", u"\n", u"\r", u"\r\n", u"\u0085", u"\u2028", u"-"}},
        {"methodParameters", nullptr,
         [](const Text& text, int32_t from) { return DeclarationScanner::methodParameters(text, from); },
         {u";", u"%", u"a", u" ", u":", u"(", u")", u"\n", u"%__AGCB__N0%", u"%__AGSP__N1%", u"%__AGAR__N2%",
          u"__AGCB__N3%", u"%__AG", u"SP__N", u"CB__N", u"7"},
         0,
         [](const Text& text) {
             const int32_t length = literal::methodParametersLength(text);
             return length > 0 ? TextRange{0, length} : TextRange{};
         }},
    };
}

TEST(DeclarationScanner, EqualsItsPatternFromEveryStartOfRandomTexts) {
    uint32_t seed = 1;
    for (const ScannerCase& scannerCase : scannerCases()) {
        auto pattern = scannerCase.pattern ? testsupport::compiledPattern(scannerCase.pattern) : nullptr;
        testsupport::RandomText random(scannerCase.alphabet, seed++);
        for (int round = 0; round < 3000; ++round) {
            const Text text = random.next(14);
            for (int32_t from = 0; from <= text.length(); ++from) {
                const TextRange expected = expectedFrom(scannerCase, pattern.get(), text, from);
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
        auto pattern = scannerCase.pattern ? testsupport::compiledPattern(scannerCase.pattern) : nullptr;
        testsupport::RandomText random(scannerCase.alphabet, seed++);
        for (int round = 0; round < 3000; ++round) {
            const Text text = random.next(24);
            Text erased = text;
            WorkCodeBuffer buffer(text);
            for (int step = 0; step < 64; ++step) {
                OptionalText expected;
                if (pattern) {
                    expected = SourceCodeHelper::extractElement(*pattern, erased);
                } else if (const TextRange match = scannerCase.reference(erased); !match.isEmpty()) {
                    expected = Text(erased, match.start, match.length);
                    erased.remove(0, match.end());
                }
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
                                               "- (void (^)(int))run", "%__AGCB__N0%@end"};
    EXPECT_EQ(expected, keyWords);
}

// Class heads against their literal form on random head-like texts, from
// every start: the head's length and every part.
TEST(DeclarationScanner, ClassHeadEqualsItsLiteralForm) {
    testsupport::RandomText random({u" ", u"A", u"b_1", u"$", u"(", u")", u"@", u"%", u":", u"<", u">", u",", u"*",
                                    u"\t", u";", u"T *", u"<P>", u"()", u"(C)"},
                                   43);
    auto text = [](const Text& whole, TextRange range) {
        return range.isEmpty() ? std::string("~") : TextConversion::toUtf8(Text(whole, range.start, range.length));
    };
    auto list = [](const std::optional<std::vector<Text>>& names) {
        return names ? "[" + testsupport::joined(*names, "|") + "]" : std::string("~");
    };
    for (int round = 0; round < 20000; ++round) {
        const Text source = random.next(14);
        for (int32_t from = 0; from <= source.length(); ++from) {
            const DeclarationScanner::ClassHead found = DeclarationScanner::classHead(source, from);
            const literal::ClassHeadReading expected = literal::classHead(Text(source, from));
            const std::string where = testsupport::printable(source) + " from " + std::to_string(from);
            ASSERT_EQ(expected.length, found.head.length) << where;
            if (expected.length == 0) continue;
            ASSERT_EQ(testsupport::utf8(expected.name), text(source, found.name)) << where;
            ASSERT_EQ(testsupport::utf8(expected.category), text(source, found.category)) << where;
            std::optional<std::vector<Text>> names;
            if (!found.protocols.isEmpty()) {
                const Text written(source, found.protocols.start, found.protocols.length);
                names = std::vector<Text>(1);
                for (int32_t i = 0; i < written.length(); ++i) {
                    const char16_t unit = written.charAt(i);
                    if (unit == u',') names->emplace_back();
                    else if (unit != u'<' && unit != u'>' && unit != u' ') names->back().append(unit);
                }
            }
            ASSERT_EQ(list(expected.protocols), list(names)) << where;
            ASSERT_EQ(expected.parenthesesAfterName, found.parenthesesAfterName) << where;
        }
    }
}

// Method heads as they are written: return types with nested parentheses,
// and methods without return type behind a sign that may begin one (formerly,
// neither formed a method keyword; their words were ignored).
TEST(DeclarationScanner, MethodHeads) {
    struct Case {
        const char16_t* text;
        const char* keyWord;  // the first keyword
    };
    const Case cases[] = {
        {u"+ (void (^)(int))handlerFor:(id)x;", "+ (void (^)(int))handlerFor"},
        {u"- (NSSet<NSString *> *(^)(NSString *))source;", "- (NSSet<NSString *> *(^)(NSString *))source"},
        {u"- ((void))x", "- ((void))x"},
        {u"- (())x", "- (())x"},
        {u"- ()x", "x"},
        {u"- (void (^)(int)x", "void"},
        {u"- initWithFile:(NSString *)path;", "- initWithFile"},
        {u"-init;", "-init"},
        {u"+\t_shared;", "+\t_shared"},
        {u" - $x", "- $x"},
        {u"- 2x", "2x"},
        {u"= -y", "y"},
        {u"(-x)", "x"},
        {u", -x", "x"},
        {u"* - x", "x"},
        {u"; - x", "- x"},
        {u") -x", "-x"},
        {u"> -x", "-x"},
    };
    for (const Case& methodCase : cases) {
        const Text text(methodCase.text);
        const TextRange found = DeclarationScanner::keyWord(text, 0);
        EXPECT_EQ(methodCase.keyWord, TextConversion::toUtf8(Text(text, found.start, found.length)))
            << TextConversion::toUtf8(text);
    }
    // The sign's neighbour counts only from the start of the scan: what lies
    // in front of it is gone. (A name character or "%" in front would have
    // been a keyword of its own, consumed before.)
    const Text afterEquals(u"x = -y");
    const TextRange found = DeclarationScanner::keyWord(afterEquals, 3);
    EXPECT_EQ("-y", TextConversion::toUtf8(Text(afterEquals, found.start, found.length)));
}

// The parameter text ends at ";" or at the "%" of a block marker; string and
// square-bracket markers do not end it (formerly, every "%" did).
TEST(DeclarationScanner, MethodParametersStepOverStringAndArrayMarkers) {
    struct Case {
        const char16_t* text;
        const char* parameters;  // "~" for none
    };
    const Case cases[] = {
        {u":(const int32_t %__AGAR__N0%)values count:(NSUInteger)count; x", ":(const int32_t %__AGAR__N0%)values count:(NSUInteger)count;"},
        {u":(id)a NS_SWIFT_NAME(%__AGSP__N3%); x", ":(id)a NS_SWIFT_NAME(%__AGSP__N3%);"},
        {u":(id)a %__AGCB__N12% x", ":(id)a %"},
        {u":(int)a 100% x; y", ":(int)a 100% x;"},
        {u":(int)a %__AGCB__N% x", "~"},
        {u"%__AGSP__N0%__AGCB__N1% x", "~"},
        {u"%__AGSP__N0%%__AGCB__N1% x", "%__AGSP__N0%%"},
    };
    for (const Case& parametersCase : cases) {
        const Text text(parametersCase.text);
        const TextRange found = DeclarationScanner::methodParameters(text, 0);
        EXPECT_EQ(parametersCase.parameters,
                  found.isEmpty() ? std::string("~") : TextConversion::toUtf8(Text(text, found.start, found.length)))
            << TextConversion::toUtf8(text);
    }
    // Scanned from inside a string marker, its closing "%" may begin a block
    // marker: a failure from the start says nothing about such later starts.
    const Text misleading(u"%__AGSP__N0%__AGCB__N1% x");
    EXPECT_TRUE(DeclarationScanner::methodParameters(misleading, 0).isEmpty());
    EXPECT_EQ((TextRange{1, 11}), DeclarationScanner::methodParameters(misleading, 1));
}

// The declarator's name against its literal form, on random declarations
// of the characters and words its rules look at.
TEST(DeclarationScanner, DeclaratorNameEqualsItsLiteralForm) {
    testsupport::RandomText random({u" ", u"(", u")", u"^", u"*", u">", u"<", u":", u"1", u"a", u"_b", u"$", u"const",
                                    u"_Nonnull", u"__weak", u"%__AGAR__N0%", u"%__AGSP__N1%", u"%__AGAR__N", u"%",
                                    u",", u"\t", u"API(", u"x"},
                                   41);
    for (int round = 0; round < 30000; ++round) {
        const Text text = random.next(14);
        for (int32_t start : {0, 1}) {
            if (start > text.length()) continue;
            const TextRange found = DeclarationScanner::declaratorName(text, start, text.length());
            const OptionalText actual = found.isEmpty() ? OptionalText() : OptionalText(Text(text, found.start, found.length));
            ASSERT_EQ(testsupport::utf8(literal::declaratorName(Text(text, start))), testsupport::utf8(actual))
                << testsupport::printable(text) << " from " << start;
        }
    }
}

TEST(DeclarationScanner, DeclarationEndsAtTheFirstSemicolon) {
    Text text(u"@property ");
    for (int i = 0; i < 20000; ++i) text.append(char16_t(u'a'));
    EXPECT_EQ(-1, DeclarationScanner::declarationEnd(text, 0));
    text.append(u"; x;");
    EXPECT_EQ(20010, DeclarationScanner::declarationEnd(text, 0));
    EXPECT_EQ(20013, DeclarationScanner::declarationEnd(text, 20011));
}

TEST(DeclarationScanner, FirstNonWhiteSpaceSkipsBlanksAndLineBreaks) {
    EXPECT_EQ(5, DeclarationScanner::firstNonWhiteSpace(Text(u" \t\n\r\u2028;"), 0));
    EXPECT_EQ(-1, DeclarationScanner::firstNonWhiteSpace(Text(u" \u00A0\u0085 "), 0));
    EXPECT_EQ(3, DeclarationScanner::firstNonWhiteSpace(Text(u";  ;"), 1));
}

}  // namespace
