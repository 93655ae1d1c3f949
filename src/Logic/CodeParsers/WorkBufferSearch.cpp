#include "Logic/CodeParsers/WorkBufferSearch.h"

#include <memory>

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/DataModels/CodeParseState.h"
#include "Logic/Helpers/SourceCodeHelper.h"

TextRange WorkBufferSearch::keyWord(CodeParseState& state) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    return DeclarationScanner::keyWord(buffer.text(), buffer.offset(), &state.workCodeBufferNotes.returnTypeParentheses);
}

TextRange WorkBufferSearch::methodParameters(CodeParseState& state) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    WorkCodeBufferNotes& notes = state.workCodeBufferNotes;
    // A failed scan has read every position after its start except the
    // insides of the markers it stepped over, and from any position it read it
    // goes on as a scan started there would. (After a keyword, where the
    // parsers search, the offset is never inside a marker.)
    const int32_t offset = buffer.offset();
    if (offset >= notes.noParametersEndFrom &&
        (offset >= buffer.text().length() || !DeclarationScanner::isMarkerCharacter(buffer.text().charAt(offset)))) {
        return {};
    }
    const TextRange found = DeclarationScanner::methodParameters(buffer.text(), offset);
    if (found.isEmpty() && offset < notes.noParametersEndFrom) notes.noParametersEndFrom = offset;
    return found;
}

int32_t WorkBufferSearch::declarationEnd(CodeParseState& state) {
    const WorkCodeBuffer& buffer = state.workCodeBuffer;
    WorkCodeBufferNotes& notes = state.workCodeBufferNotes;
    if (buffer.offset() >= notes.noDeclarationEndFrom) return -1;
    const int32_t found = DeclarationScanner::declarationEnd(buffer.text(), buffer.offset());
    if (found < 0) notes.noDeclarationEndFrom = buffer.offset();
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
