// The work buffer of a parse: a text that the parsers consume from the front.
//
// Consuming is moving an offset, never erasing: erasing the front of a text
// on every keyword costs time quadratic in the size of a file. Everything in
// front of the offset is gone for every reader, as if erased; the scanners of
// the parsers take the text and the offset and never look in front of it.
//
// The searches that may find nothing are the ones a parser can repeat from a
// little further on without consuming anything in between (a declaration
// without ";", an attribute keyword without a parameter list): each would scan
// the whole tail again. The buffer remembers what such a search has learnt
// about its tail, so that a file full of them stays linear. Those memos
// describe this text only; a buffer is never given another text.
#pragma once

#include <cstdint>
#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/BlockSearchIndex.h"
#include "Logic/Helpers/TextRange.h"

class WorkCodeBuffer {
public:
    WorkCodeBuffer() = default;
    explicit WorkCodeBuffer(Text text) : _text(std::move(text)) {}

    WorkCodeBuffer(WorkCodeBuffer&&) = default;
    WorkCodeBuffer& operator=(WorkCodeBuffer&&) = default;

    // The whole text, consumed part included; read it from offset() on.
    const Text& text() const { return _text; }
    int32_t offset() const { return _offset; }
    int32_t length() const { return _text.length() - _offset; }
    bool isEmpty() const { return length() <= 0; }

    // A copy of what is left, for tests and for the few callers that keep it.
    Text remainingText() const { return Text(_text, _offset); }

    // The text of `range`, which must lie in what is left; everything up to
    // its end is consumed.
    Text cut(TextRange range);
    // Consumes everything in front of `end`.
    void consumeTo(int32_t end);

    // The searches below equal their scanners (DeclarationScanner,
    // SourceCodeHelper::firstBlockInString) from the offset.

    // "^[^;%]*[;%]" from the offset.
    TextRange findMethodParameters();
    // "[^ ;*]+(?=;)" from the offset.
    TextRange findMemberName();
    // The first complete parenthesis block from the offset.
    TextRange findParenthesisBlock();

private:
    Text _text;
    int32_t _offset = 0;
    // From here on the text holds no ";" and no "%". The offset only grows,
    // so a later search that starts past this point finds nothing either.
    int32_t _noParametersEndFrom = INT32_MAX;
    // From here on no run of characters other than " ", ";", "*" stands
    // before a ";"; true for every later start as well.
    int32_t _noMemberNameFrom = INT32_MAX;
    // Built when a parenthesis search first finds nothing: from then on every
    // search is a descent of the index instead of a scan to the end.
    std::unique_ptr<BlockSearchIndex> _parenthesisIndex;
};
