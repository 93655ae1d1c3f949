/*
 * Locates the declaration's end, scans up to there for the declarator's name, then moves the
 * buffer on, name or not.
 */
#include "Logic/CodeParsers/DeclaratorParser.h"

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/CodeParsers/WorkBufferSearch.h"
#include "Logic/DataModels/CodeParseState.h"

OptionalText DeclaratorParser::extractNameFromBuffer(CodeParseState& state) {
    const int32_t end = WorkBufferSearch::declarationEnd(state);
    if (end < 0) return std::nullopt;
    WorkCodeBuffer& buffer = state.workCodeBuffer;
    const TextRange name = DeclarationScanner::declaratorName(buffer.text(), buffer.offset(), end);
    OptionalText found;
    // The range counts from the start of the whole text, not from the buffer's offset.
    if (!name.isEmpty()) found = Text(buffer.text().getBuffer() + name.start, name.length);
    buffer.consumeTo(end);
    return found;
}
