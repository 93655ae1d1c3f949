// A record that keeps positions must lead every position of its text back to
// the unit of the file it stands for: a copied unit to itself, a folded space
// to white space (or a linkage block's brace), a marker to where its fragment
// began; and the inside of every code block, walked as a text of its own and
// passed through the passes the parser runs on it, must lead back as well.
// Keeping positions must change nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/CodeTransformators/SourceCodePreprocessor.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/PreprocessedSourceCode.h"
#include "Logic/Helpers/PositionMap.h"
#include "support/RandomText.h"

namespace {

using testsupport::printable;
using testsupport::RandomText;

// The units the passes care about, without marker-shaped text: a marker
// copied from the file would be taken for one the passes made.
std::vector<std::u16string> positionTokens() {
    return {u"\"",     u"\"",  u"'",   u"\\",       u"/",   u"/",      u"*",        u"[",       u"]",
            u"{",      u"}",   u"{",   u"}",        u"(",   u")",      u"\n",       u"\r",      u"\r\n",
            u"\t",     u" ",   u"   ", u"a",        u"KL",  u"@end",   u"#import ", u"#include ", u"//",
            u"/*",     u"*/",  u"#",   u"\n#if X",  u"\\\n", u"extern", u"extern \"C\" {", u"\"C\"",
            u"\u2028", u"%",   u"_x"};
}

bool isFoldedSpace(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n'; }

// Checks every position of `text` against `original` through `map`.
// `folded`: white space may stand for a longer run, a space for a brace.
void expectLeadsBack(const Text& original, const Text& text, const PositionMap& map,
                     const MetaMarkersContainer& table, bool folded, const std::string& context) {
    int32_t lastOrigin = -1;
    for (int32_t position = 0; position < text.length();) {
        const int32_t origin = map.originOf(position);
        ASSERT_GT(origin, lastOrigin) << context << " at " << position;
        ASSERT_LT(origin, original.length()) << context << " at " << position;
        lastOrigin = origin;
        const TextRange marker = MetaMarkersContainer::firstMetaMarkerInString(text, position, text.length());
        if (!marker.isEmpty() && marker.start == position) {
            const OptionalText fragment = table.dataForMetaMarker(text, marker.start, marker.length);
            ASSERT_TRUE(fragment.has_value()) << context;
            ASSERT_EQ(original.charAt(origin), fragment->charAt(0)) << context << " marker at " << position;
            for (int32_t inside = position; inside < marker.end(); ++inside) {
                ASSERT_EQ(map.originOf(inside), origin) << context << " inside marker at " << inside;
            }
            position = marker.end();
            continue;
        }
        const char16_t unit = text.charAt(position);
        const char16_t source = original.charAt(origin);
        if (folded && unit == u' ') {
            ASSERT_TRUE(isFoldedSpace(source) || source == u'{' || source == u'}') << context << " at " << position;
        } else {
            ASSERT_EQ(source, unit) << context << " at " << position;
        }
        ++position;
    }
}

}  // namespace

TEST(SourceCodePreprocessorPositions, EveryPositionLeadsBackToTheFile) {
    RandomText random(positionTokens(), 77);
    int blocksSeen = 0;
    for (int round = 0; round < 20000; ++round) {
        const Text input = random.next(18);
        for (bool removeImports : {false, true}) {
            const auto prepare = removeImports ? SourceCodePreprocessor::prepareCodeForParsingWithoutImports
                                               : SourceCodePreprocessor::prepareCodeForParsingWithImports;
            const auto plain = prepare(input, nullptr, false);
            const auto located = prepare(input, nullptr, true);
            if (!plain) {
                ASSERT_FALSE(located);
                continue;
            }
            const std::string context = "input: " + printable(input);
            ASSERT_EQ(*located->sourceCode, *plain->sourceCode) << context;
            ASSERT_TRUE(located->metaMarkers->dictionary() == plain->metaMarkers->dictionary()) << context;
            ASSERT_FALSE(plain->positions.has_value());
            ASSERT_TRUE(located->positions.has_value() && located->codeBlockOrigins) << context;
            expectLeadsBack(input, *located->sourceCode, *located->positions, *located->metaMarkers, true, context);
            if (HasFatalFailure()) return;

            // Each code block of the text, walked as the parser walks an
            // instance-variable block: its inside, its own blocks masked
            // into the file's table, its white space folded.
            const Text& text = *located->sourceCode;
            for (int32_t from = 0;;) {
                const TextRange marker = MetaMarkersContainer::firstMetaMarkerInString(text, from, text.length());
                if (marker.isEmpty()) break;
                from = marker.end();
                if (!MetaMarkersContainer::isMetaMarker(text, marker.start, marker.length, MetaMarkerDataTypeCode)) continue;
                const Text block = *located->metaMarkers->dataForMetaMarker(text, marker.start, marker.length);
                const int32_t insideLength = block.length() - 2;
                const std::optional<PositionMap> inside =
                    located->codeBlockOrigins->insideOf(
                    MetaMarkersContainer::markerNumber(text, marker.start, marker.length));
                ASSERT_TRUE(inside.has_value()) << context;
                PreprocessedSourceCode walked(Text(block, 1, insideLength), located->metaMarkers);
                walked.positions = *inside;
                expectLeadsBack(input, *walked.sourceCode, *walked.positions, *located->metaMarkers, false,
                                context + " block");
                SourceCodePreprocessor::processCodeBlocksInCode(walked);
                SourceCodePreprocessor::normalizeText(walked);
                ASSERT_TRUE(walked.positions.has_value());
                expectLeadsBack(input, *walked.sourceCode, *walked.positions, *located->metaMarkers, true,
                                context + " walked block");
                if (HasFatalFailure()) return;
                ++blocksSeen;
            }
        }
    }
    EXPECT_GT(blocksSeen, 1000);
}

// The record passes keep a record's map in step, and the expansion, which
// puts back text the map does not follow, drops it.
TEST(SourceCodePreprocessorPositions, RecordPassesKeepTheMap) {
    const Text input(u"a /* c */ \"s\"  [x y]\n// tail\n{ b }\t\t;");
    PreprocessedSourceCode record(input, std::make_shared<MetaMarkersContainer>());
    record.positions = PositionMap::identity();
    SourceCodePreprocessor::processStringParamsInCode(record);
    SourceCodePreprocessor::processMultiLineCommentsInCode(record);
    SourceCodePreprocessor::processSingleLineCommentsInCode(record);
    SourceCodePreprocessor::processArrayBlocksInCode(record);
    SourceCodePreprocessor::processCodeBlocksInCode(record);
    SourceCodePreprocessor::normalizeText(record);
    ASSERT_TRUE(record.positions.has_value());
    expectLeadsBack(input, *record.sourceCode, *record.positions, *record.metaMarkers, true, "passes");
    EXPECT_EQ(record.positions->originOf(record.sourceCode->indexOf(u';')), input.indexOf(u';'));

    PreprocessedSourceCode regex(Text(u"x  KL y KL"), std::make_shared<MetaMarkersContainer>());
    regex.positions = PositionMap::identity();
    SourceCodePreprocessor::processBlockMatchedRegex(Text(u"KL"), MetaMarkerDataTypeParams, regex);
    SourceCodePreprocessor::normalizeText(regex);
    expectLeadsBack(Text(u"x  KL y KL"), *regex.sourceCode, *regex.positions, *regex.metaMarkers, true, "regex");

    SourceCodePreprocessor::expandMetaMarkers(record, false);
    EXPECT_FALSE(record.positions.has_value());
}
