// The linear passes against their literal definitions (tests/support), and the
// hand scanners against the ICU patterns they stand for, on many short random
// texts made of the units the passes care about.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "support/LiteralPreprocessor.h"
#include "support/RandomText.h"

namespace {

using testsupport::printable;
using testsupport::RandomText;

const std::u16string k_nul(1, u'\0');

// Tokens of source text: quotes, escapes, comment and block delimiters, line
// terminators of every kind ICU's "." stops at, directives (at line starts,
// behind blanks, continued, without a word), linkage heads (whole, in pieces,
// behind a name), NUL units, lone surrogates and marker-shaped text.
std::vector<std::u16string> sourceTokens() {
    return {u"\"", u"\"", u"'", u"\\", u"/", u"/", u"*", u"*", u"[", u"]", u"{", u"}", u"(", u")", u"\n", u"\r",
            u"\t", u" ", u"  ", u"a", u"@", u"#import ", u"#include ", u"#import", u"//", u"/*", u"*/", k_nul,
            std::u16string(1, char16_t(0xD800)), std::u16string(1, char16_t(0xDC00)), u"\u2028", u"\u0085",
            u"\u000B", u"\u000C", u"%", u"%__AGSP__N0%", u"\r\n", u"#", u"\n#", u"\n #if X", u"# define A",
            u"#endif", u"#include_next", u"import", u"\\\n", u"\\\r\n", u"extern", u"extern \"C\" {",
            u"extern\n%__AGSP__N1%\t", u"\"C\"", u"$", u"_"};
}

constexpr int k_rounds = 20000;
constexpr int k_maxTokens = 14;

PreprocessedSourceCode recordWith(const Text& text) {
    PreprocessedSourceCode record;
    record.sourceCode = text;
    return record;
}

// A long random text runs into a stray closer or an unclosed character
// literal early, and nothing behind it is masked. This one keeps most brackets
// paired: closers without an opener and single quotes are mostly left out, and
// most of what is still open is closed at the end.
Text mostlyBalanced(const Text& text, std::mt19937& engine) {
    std::bernoulli_distribution mostly(0.9);
    const std::u16string openers = u"{[(";
    const std::u16string closers = u"}])";
    std::u16string open;
    Text balanced;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        const size_t opener = openers.find(unit);
        const size_t closer = closers.find(unit);
        if (opener != std::u16string::npos) {
            open.push_back(unit);
        } else if (closer != std::u16string::npos) {
            const size_t last = open.find_last_of(openers[closer]);
            if (last == std::u16string::npos) {
                if (mostly(engine)) continue;
            } else {
                open.erase(last, 1);
            }
        } else if (unit == u'\'' && mostly(engine)) {
            continue;
        }
        balanced.append(unit);
    }
    for (auto unit = open.rbegin(); unit != open.rend(); ++unit) {
        if (mostly(engine)) balanced.append(closers[openers.find(*unit)]);
    }
    return balanced;
}

using Pass = std::function<void(PreprocessedSourceCode&)>;

// Runs the fast and the literal form of a pass on the same random texts and
// compares the text and the table.
void expectSamePass(const Pass& fast, const Pass& slow, uint32_t seed, std::vector<std::u16string> tokens = sourceTokens(),
                    int maxTokens = k_maxTokens, int rounds = k_rounds, bool balance = false) {
    RandomText random(std::move(tokens), seed);
    for (int round = 0; round < rounds; ++round) {
        const Text input = balance ? mostlyBalanced(random.next(maxTokens), random.engine()) : random.next(maxTokens);
        PreprocessedSourceCode fastRecord = recordWith(input);
        PreprocessedSourceCode slowRecord = recordWith(input);
        fast(fastRecord);
        slow(slowRecord);
        ASSERT_EQ(*fastRecord.sourceCode, *slowRecord.sourceCode) << "input: " << printable(input);
        ASSERT_TRUE(fastRecord.metaMarkers->dictionary() == slowRecord.metaMarkers->dictionary())
            << "input: " << printable(input);
    }
}

}  // namespace

TEST(SourceCodePreprocessorDifferential, StringLiteralScannerEqualsPattern) {
    expectSamePass(SourceCodePreprocessor::processStringParamsInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlockMatchedRegex(Text(literal::k_stringLiteralPattern),
                                                         MetaMarkerDataTypeString, record);
                   },
                   1);
}

// Without backslashes the literal is read as the pattern first written down
// reads it. Short texts: that pattern backtracks exponentially on an unclosed quote.
TEST(SourceCodePreprocessorDifferential, StringLiteralScannerEqualsOriginalPatternWithoutEscapes) {
    expectSamePass(SourceCodePreprocessor::processStringParamsInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlockMatchedRegex(Text(literal::k_originalStringLiteralPattern),
                                                         MetaMarkerDataTypeString, record);
                   },
                   2, {u"\"", u"\"", u"'", u"a", u"b c", u"\n", u"\r", u"\u2028", u"@", u"/*"}, 10);
}

TEST(SourceCodePreprocessorDifferential, LinePatternScannersEqualPatterns) {
    expectSamePass(SourceCodePreprocessor::removeSingleLineComments,
                   [](PreprocessedSourceCode& record) { literal::replaceAll(u"//.*", u"", record); }, 3);
    expectSamePass(SourceCodePreprocessor::removeImports,
                   [](PreprocessedSourceCode& record) { literal::replaceAll(u"#import .*", u"", record); }, 4);
    expectSamePass(SourceCodePreprocessor::removeIncludes,
                   [](PreprocessedSourceCode& record) { literal::replaceAll(u"#include .*", u"", record); }, 5);
    expectSamePass(SourceCodePreprocessor::processSingleLineCommentsInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlockMatchedRegex(Text(u"//.*"), MetaMarkerDataTypeSingleLineComments,
                                                         record);
                   },
                   6);
}

TEST(SourceCodePreprocessorDifferential, DirectivesEqualLiteral) {
    expectSamePass(SourceCodePreprocessor::removeDirectives, literal::removeDirectives, 40);
    // Lines dense with heads, blanks, words and continuations.
    const std::vector<std::u16string> tokens = {u"#", u"#", u" ", u"\t", u"\n", u"\r", u"\r\n", u"\\",
                                                u"\\", u"if", u"import", u"include", u"_x9", u"<a.h>", u"/",
                                                u"\u2028", u"\u000B", u"@"};
    expectSamePass(SourceCodePreprocessor::removeDirectives, literal::removeDirectives, 41, tokens, 24);
    // Together with the line passes in front and behind, as the entry points
    // run them in one scan: a continued line's last unit is the one the
    // comment pass leaves, and a continued "#include" goes with its define.
    std::vector<std::u16string> withComments = tokens;
    withComments.insert(withComments.end(), {u"//", u"// c\\", u"#include ", u"#import ", u"\u0085"});
    expectSamePass(
        [](PreprocessedSourceCode& record) {
            SourceCodePreprocessor::removeComments(record);
            SourceCodePreprocessor::removeDirectives(record);
            SourceCodePreprocessor::removeImports(record);
            SourceCodePreprocessor::removeIncludes(record);
        },
        [](PreprocessedSourceCode& record) {
            literal::removeMultiLineComments(record);
            literal::replaceAll(u"//.*", u"", record);
            literal::removeDirectives(record);
            literal::replaceAll(u"#import .*", u"", record);
            literal::replaceAll(u"#include .*", u"", record);
        },
        42, withComments, 24);
}

TEST(SourceCodePreprocessorDifferential, NormalizeEqualsPatterns) {
    expectSamePass(SourceCodePreprocessor::normalizeText, literal::normalizeText, 7);
}

TEST(SourceCodePreprocessorDifferential, MultiLineCommentsEqualLiteral) {
    // Slashes and stars dense, so that deletions join them into new openings.
    const std::vector<std::u16string> tokens = {u"/", u"/", u"*", u"*", u"a", u"\n", u"/*", u"*/", u"//"};
    expectSamePass(SourceCodePreprocessor::removeMultiLineComments, literal::removeMultiLineComments, 8, tokens, 20);
    expectSamePass(SourceCodePreprocessor::processMultiLineCommentsInCode, literal::processMultiLineCommentsInCode,
                   9, tokens, 20);
    expectSamePass(SourceCodePreprocessor::removeMultiLineComments, literal::removeMultiLineComments, 10);
    for (int32_t i = 0; i < 200; ++i) {
        EXPECT_EQ(SourceCodePreprocessor::firstMultiLineCommentInString(RandomText(tokens, 100 + i).next(20)),
                  literal::firstMultiLineCommentInString(RandomText(tokens, 100 + i).next(20)));
    }
}

TEST(SourceCodePreprocessorDifferential, BlocksEqualLiteral) {
    const std::vector<std::u16string> tokens = {u"[", u"[", u"]", u"]", u"{", u"}", u"(", u")", u"'", u"\\", u"a"};
    expectSamePass(SourceCodePreprocessor::processArrayBlocksInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlocksInCode(record, u'[', u']', MetaMarkerDataTypeArray);
                   },
                   11, tokens, 20);
    expectSamePass(SourceCodePreprocessor::processCodeBlocksInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlocksInCode(record, u'{', u'}', MetaMarkerDataTypeCode);
                   },
                   12);
    expectSamePass(SourceCodePreprocessor::processParamsBlocksInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlocksInCode(record, u'(', u')', MetaMarkerDataTypeParams);
                   },
                   13, tokens, 20);
}

TEST(SourceCodePreprocessorDifferential, LinkageBlocksEqualLiteral) {
    // Heads in every spacing, markers of other kinds and shapes, names in
    // front of "extern", stray and unclosed braces, character literals.
    const std::vector<std::u16string> tokens = {
        u"extern", u"extern", u" ", u"\n", u"\r\n", u"\t", u"\u000B", u"%__AGSP__N0%", u"%__AGSP__N17%",
        u"%__AGSP__N%", u"%__AGCB__N0%", u"%", u"{", u"{", u"}", u"}", u"'", u"\\", u"x", u"$", u"_", u"9"};
    expectSamePass(SourceCodePreprocessor::processCodeBlocksInCode,
                   [](PreprocessedSourceCode& record) {
                       literal::processBlocksInCode(record, u'{', u'}', MetaMarkerDataTypeCode);
                   },
                   43, tokens, 24);
}

TEST(SourceCodePreprocessorDifferential, EntryPointsEqualLiteral) {
    using Entry = std::function<std::shared_ptr<PreprocessedSourceCode>(const Text&)>;
    const std::pair<Entry, Entry> entries[] = {
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForParsingWithImports(text); },
         literal::prepareCodeForParsingWithImports},
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForParsingWithoutImports(text); },
         literal::prepareCodeForParsingWithoutImports},
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForInjecting(text); },
         literal::prepareCodeForInjecting},
    };
    uint32_t seed = 14;
    for (const auto& [fast, slow] : entries) {
        RandomText random(sourceTokens(), seed++);
        for (int round = 0; round < k_rounds; ++round) {
            const Text input = random.next(k_maxTokens);
            auto fastRecord = fast(input);
            auto slowRecord = slow(input);
            ASSERT_EQ(fastRecord == nullptr, slowRecord == nullptr) << printable(input);
            if (!fastRecord) continue;
            ASSERT_EQ(*fastRecord->sourceCode, *slowRecord->sourceCode) << "input: " << printable(input);
            ASSERT_TRUE(fastRecord->metaMarkers->dictionary() == slowRecord->metaMarkers->dictionary())
                << "input: " << printable(input);
        }
    }
}

// Longer texts, so that the scanners' eight-unit steps and the tables' growth
// are part of what is compared; every other one mostly balanced.
TEST(SourceCodePreprocessorDifferential, LongTextsEqualLiteral) {
    using Entry = std::shared_ptr<PreprocessedSourceCode> (*)(const Text&);
    const std::pair<Entry, Entry> entries[] = {
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForParsingWithImports(text); },
         literal::prepareCodeForParsingWithImports},
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForParsingWithoutImports(text); },
         literal::prepareCodeForParsingWithoutImports},
        {[](const Text& text) { return SourceCodePreprocessor::prepareCodeForInjecting(text); },
         literal::prepareCodeForInjecting},
    };
    RandomText random(sourceTokens(), 30);
    for (int round = 0; round < 600; ++round) {
        const Text input = round % 2 ? mostlyBalanced(random.next(400), random.engine()) : random.next(400);
        for (const auto& [fast, slow] : entries) {
            auto fastRecord = fast(input);
            auto slowRecord = slow(input);
            ASSERT_EQ(fastRecord == nullptr, slowRecord == nullptr);
            if (!fastRecord) continue;
            ASSERT_EQ(*fastRecord->sourceCode, *slowRecord->sourceCode) << "input: " << printable(input);
            ASSERT_TRUE(fastRecord->metaMarkers->dictionary() == slowRecord->metaMarkers->dictionary());
            for (const bool singlePass : {false, true}) {
                PreprocessedSourceCode fastExpansion;
                PreprocessedSourceCode slowExpansion;
                fastExpansion.metaMarkers = slowExpansion.metaMarkers = fastRecord->metaMarkers;
                fastExpansion.sourceCode = slowExpansion.sourceCode = fastRecord->sourceCode;
                SourceCodePreprocessor::expandMetaMarkers(fastExpansion, singlePass);
                literal::expandMetaMarkers(slowExpansion, singlePass);
                ASSERT_EQ(*fastExpansion.sourceCode, *slowExpansion.sourceCode) << "input: " << printable(input);
            }
        }
    }
}

// Every pass on its own, on longer texts, mostly balanced.
TEST(SourceCodePreprocessorDifferential, PassesOnLongTextsEqualLiteral) {
    const auto pattern = [](const char16_t* pattern, uint32_t type) {
        return [pattern, type](PreprocessedSourceCode& record) {
            literal::processBlockMatchedRegex(Text(pattern), type, record);
        };
    };
    const auto blocks = [](char16_t opener, char16_t closer, uint32_t type) {
        return [opener, closer, type](PreprocessedSourceCode& record) {
            literal::processBlocksInCode(record, opener, closer, type);
        };
    };
    const auto deletion = [](const char16_t* pattern) {
        return [pattern](PreprocessedSourceCode& record) { literal::replaceAll(pattern, u"", record); };
    };
    const std::pair<Pass, Pass> passes[] = {
        {SourceCodePreprocessor::processStringParamsInCode,
         pattern(literal::k_stringLiteralPattern, MetaMarkerDataTypeString)},
        {SourceCodePreprocessor::removeMultiLineComments, literal::removeMultiLineComments},
        {SourceCodePreprocessor::removeSingleLineComments, deletion(u"//.*")},
        {SourceCodePreprocessor::removeDirectives, literal::removeDirectives},
        {SourceCodePreprocessor::removeImports, deletion(u"#import .*")},
        {SourceCodePreprocessor::removeIncludes, deletion(u"#include .*")},
        {SourceCodePreprocessor::processArrayBlocksInCode, blocks(u'[', u']', MetaMarkerDataTypeArray)},
        {SourceCodePreprocessor::processCodeBlocksInCode, blocks(u'{', u'}', MetaMarkerDataTypeCode)},
        {SourceCodePreprocessor::processParamsBlocksInCode, blocks(u'(', u')', MetaMarkerDataTypeParams)},
        {SourceCodePreprocessor::normalizeText, literal::normalizeText},
        {SourceCodePreprocessor::processMultiLineCommentsInCode, literal::processMultiLineCommentsInCode},
        {SourceCodePreprocessor::processSingleLineCommentsInCode,
         pattern(u"//.*", MetaMarkerDataTypeSingleLineComments)},
    };
    uint32_t seed = 50;
    for (const auto& [fast, slow] : passes) {
        expectSamePass(fast, slow, seed++, sourceTokens(), 400, 100, /*balance=*/true);
    }
}

// Random tables whose fragments hold markers, pieces of markers and "%", and
// random texts of the same pieces: markers of the table, markers met twice,
// markers of no table, and pieces that only a restored fragment completes.
TEST(SourceCodePreprocessorDifferential, ExpansionEqualsLiteral) {
    const std::vector<std::u16string> pieces = {
        u"%__AGSP__N0%", u"%__AGSP__N1%", u"%__AGSP__N2%", u"%__AGAR__N0%", u"%__AGCB__N0%", u"%__AGSP__N9%",
        u"%__AGSP__N",   u"%__AG",         u"SP",           u"__N",          u"0",            u"1",
        u"%",            u"_",             u"x",            u" ",            u"\""};
    RandomText random(pieces, 21);
    std::uniform_int_distribution<int> kindDistribution(0, 2);
    for (int round = 0; round < k_rounds; ++round) {
        PreprocessedSourceCode fastRecord;
        const int entries = round % 7;
        for (int i = 0; i < entries; ++i) {
            // Mostly fragments that open with a quote or bracket, as the
            // preprocessor makes them; sometimes anything.
            Text data = random.next(4);
            if (round % 3 != 0) data.insert(0, u"\"");
            fastRecord.metaMarkers->addData(data, static_cast<uint32_t>(kindDistribution(random.engine())));
        }
        const Text input = random.next(10);
        for (const bool singlePass : {false, true}) {
            PreprocessedSourceCode slowRecord;
            slowRecord.metaMarkers = fastRecord.metaMarkers;
            fastRecord.sourceCode = input;
            slowRecord.sourceCode = input;
            SourceCodePreprocessor::expandMetaMarkers(fastRecord, singlePass);
            literal::expandMetaMarkers(slowRecord, singlePass);
            ASSERT_EQ(*fastRecord.sourceCode, *slowRecord.sourceCode)
                << (singlePass ? "single pass" : "full") << ", input: " << printable(input);
        }
    }
}

// Masking for injection and full expansion give the text back, for text that
// holds no marker-shaped text of its own.
TEST(SourceCodePreprocessorDifferential, InjectionRoundTrip) {
    std::vector<std::u16string> tokens = sourceTokens();
    std::erase_if(tokens, [](const std::u16string& token) { return token.find(u'%') != std::u16string::npos; });
    RandomText random(tokens, 22);
    for (int round = 0; round < k_rounds; ++round) {
        const Text input = random.next(k_maxTokens);
        auto record = SourceCodePreprocessor::prepareCodeForInjecting(input);
        if (!record) continue;
        SourceCodePreprocessor::expandMetaMarkers(*record, /*singlePass=*/false);
        ASSERT_EQ(*record->sourceCode, input) << printable(input);
    }
}
