// The work buffer of a parse: a text that the parsers consume from the front.
//
// Consuming is moving an offset, never erasing: erasing the front of a text
// on every keyword costs time quadratic in the size of a file. Everything in
// front of the offset is gone for every reader, as if erased; the scanners of
// the parsers take the text and the offset and never look in front of it.
#pragma once

#include <cstdint>

#include "APIExtensions/ExtendedAPI.h"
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

private:
    Text _text;
    int32_t _offset = 0;
};
