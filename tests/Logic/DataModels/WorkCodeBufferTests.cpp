// Consuming by offset, and the searches that remember a failure in the parse
// state: what they answer after a failure is what a fresh scan would answer.
#include <gtest/gtest.h>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/DataModels/WorkCodeBuffer.h"
#include "Logic/Helpers/SourceCodeHelper.h"
#include "support/RandomText.h"
#include "support/TextPrinter.h"

namespace {

TEST(CodeParseState, NewRecord) {
    const CodeParseState state;
    EXPECT_TRUE(state.currentAttributesList && state.currentAttributesList->attributeModels().empty());
    EXPECT_TRUE(state.currentImportFilesList.empty());
    EXPECT_FALSE(state.isProtocolMode);
    EXPECT_FALSE(state.isFieldMode);
    EXPECT_EQ(nullptr, state.sourceCodeInfo);
    EXPECT_EQ(nullptr, state.currentClass);
    EXPECT_EQ(nullptr, state.currentProtocol);
    EXPECT_EQ(nullptr, state.parsedSourceFile);
    EXPECT_TRUE(state.workCodeBuffer.isEmpty());
}

TEST(WorkCodeBuffer, CutConsumesUpToTheEndOfTheRange) {
    WorkCodeBuffer buffer(Text(u"abcdefg"));
    EXPECT_EQ(Text(u"de"), buffer.cut({3, 2}));
    EXPECT_EQ(Text(u"fg"), buffer.remainingText());
    buffer.consumeTo(1);  // never backwards
    EXPECT_EQ(5, buffer.offset());
    buffer.consumeTo(99);
    EXPECT_TRUE(buffer.isEmpty());
}

// Random consumption steps between searches: each search, remembered
// failures and all, answers as its scanner does from the current offset.
TEST(WorkCodeBuffer, SearchesAfterFailuresEqualFreshScans) {
    testsupport::RandomText random({u"(", u")", u"'", u"\\", u";", u"%", u"*", u" ", u"a", u"-", u"+", u"%__AGCB__N0%",
                                    u"%__AGSP__N1%", u"__AGCB__N2%", u"<", u">", u":"},
                                   5);
    for (int round = 0; round < 3000; ++round) {
        const Text text = random.next(40);
        CodeParseState state;
        state.workCodeBuffer = WorkCodeBuffer(text);
        WorkCodeBuffer& buffer = state.workCodeBuffer;
        std::uniform_int_distribution<int> step(0, 3);
        while (!buffer.isEmpty()) {
            const int32_t offset = buffer.offset();
            ASSERT_EQ(DeclarationScanner::keyWord(text, offset), WorkBufferSearch::keyWord(state))
                << testsupport::printable(text) << " from " << offset;
            ASSERT_EQ(DeclarationScanner::methodParameters(text, offset), WorkBufferSearch::methodParameters(state))
                << testsupport::printable(text) << " from " << offset;
            ASSERT_EQ(DeclarationScanner::declarationEnd(text, offset), WorkBufferSearch::declarationEnd(state));
            // Class heads with the notes of the buffer.
            const DeclarationScanner::ClassHead fresh = DeclarationScanner::classHead(text, offset);
            const DeclarationScanner::ClassHead noted =
                DeclarationScanner::classHead(text, offset, &state.workCodeBufferNotes.angleBrackets);
            ASSERT_TRUE(fresh.head == noted.head && fresh.protocols == noted.protocols && fresh.category == noted.category &&
                        fresh.parenthesesAfterName == noted.parenthesesAfterName)
                << testsupport::printable(text) << " from " << offset;
            // The block search may start a little behind the offset.
            const int32_t from = offset + step(random.engine());
            ASSERT_EQ(SourceCodeHelper::firstBlockInString(text, from, u'(', u')'),
                      WorkBufferSearch::parenthesisBlock(state, from))
                << testsupport::printable(text) << " from " << from;
            buffer.consumeTo(offset + step(random.engine()));
            if (buffer.offset() == offset) buffer.consumeTo(offset + 1);
        }
    }
}

}  // namespace
