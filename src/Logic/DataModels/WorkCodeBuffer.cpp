#include "Logic/DataModels/WorkCodeBuffer.h"

Text WorkCodeBuffer::cut(TextRange range) {
    // From the units: ICU's substring constructor costs twice as much.
    Text element(_text.getBuffer() + range.start, range.length);
    consumeTo(range.end());
    return element;
}

void WorkCodeBuffer::consumeTo(int32_t end) {
    if (end > _text.length()) end = _text.length();
    if (end > _offset) _offset = end;
}
