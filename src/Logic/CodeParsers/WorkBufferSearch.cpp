#include "Logic/CodeParsers/WorkBufferSearch.h"

#include <memory>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/Helpers/SourceCodeHelper.h"

TextRange WorkBufferSearch::methodParameters(CodeParseState& state) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    WorkCodeBufferNotes& notes = state.workCodeBufferNotes;
    if (buffer.offset() >= notes.noParametersEndFrom) return {};
    const TextRange found = DeclarationScanner::methodParameters(buffer.text(), buffer.offset());
    if (found.isEmpty()) notes.noParametersEndFrom = buffer.offset();
    return found;
}

TextRange WorkBufferSearch::memberName(CodeParseState& state) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    WorkCodeBufferNotes& notes = state.workCodeBufferNotes;
    if (buffer.offset() >= notes.noMemberNameFrom) return {};
    const TextRange found = DeclarationScanner::memberName(buffer.text(), buffer.offset());
    if (found.isEmpty()) notes.noMemberNameFrom = buffer.offset();
    return found;
}

TextRange WorkBufferSearch::parenthesisBlock(CodeParseState& state, int32_t from) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    WorkCodeBufferNotes& notes = state.workCodeBufferNotes;
    if (from < buffer.offset()) from = buffer.offset();
    if (notes.parenthesisIndex) return notes.parenthesisIndex->firstBlock(buffer.text(), from);
    const TextRange found = SourceCodeHelper::firstBlockInString(buffer.text(), from, u'(', u')');
    if (found.isEmpty()) notes.parenthesisIndex = std::make_unique<BlockSearchIndex>(buffer.text(), u'(', u')');
    return found;
}
