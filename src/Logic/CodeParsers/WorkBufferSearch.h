// The searches of the element parsers that may find nothing in the rest of
// the work buffer, answered with the notes the parse state keeps for the
// buffer (WorkCodeBufferNotes): what a search has found nowhere from some
// point on is not looked for again from any later point, so a file full of
// declarations that never end stays linear. Each answers exactly what its
// scanner answers from the buffer's offset (the parenthesis search from the
// start it is given, at or after the offset).
#pragma once

#include <cstdint>

#include "Logic/Helpers/TextRange.h"

class CodeParseState;

class WorkBufferSearch final {
public:
    WorkBufferSearch() = delete;

    // DeclarationScanner::keyWord from the offset.
    static TextRange keyWord(CodeParseState& state);
    // DeclarationScanner::methodParameters from the offset.
    static TextRange methodParameters(CodeParseState& state);
    // DeclarationScanner::declarationEnd from the offset.
    static int32_t declarationEnd(CodeParseState& state);
    // The first complete parenthesis block from `from` (at or after the
    // offset).
    static TextRange parenthesisBlock(CodeParseState& state, int32_t from);
};
