#include "Logic/CodeGenerators/TextWriter.h"

#include <algorithm>
#include <climits>

namespace {

// The largest capacity a text can be asked for.
constexpr size_t k_maximumCapacity = INT32_MAX;

}  // namespace

TextWriter::TextWriter(Text& text, size_t reserve) : _text(text) {
    const size_t length = static_cast<size_t>(text.length());
    if (text.isBogus() || reserve > k_maximumCapacity - length) {
        _failed = true;
        return;
    }
    // A text that many writers append to in turn (a section, one method
    // each) grows by doubling, as in grow(): opened at the exact size each
    // time, it would move its whole content for every writer.
    size_t capacity = length + reserve;
    const size_t current = static_cast<size_t>(std::max(text.getCapacity(), 0));
    if (capacity > current) capacity = std::max(capacity, std::min(k_maximumCapacity, current * 2 + 64));
    // The text's units stay in the opened buffer.
    _start = text.getBuffer(static_cast<int32_t>(capacity));
    if (!_start) {
        _failed = true;
        return;
    }
    _cursor = _start + length;
    _end = _start + capacity;
}

TextWriter::~TextWriter() {
    if (_start) _text.releaseBuffer(static_cast<int32_t>(length()));
    if (_failed) _text.setToBogus();
}

bool TextWriter::grow(size_t needed) {
    if (_failed) return false;
    const size_t used = length();
    const size_t capacity = static_cast<size_t>(_end - _start);
    if (needed > k_maximumCapacity - used) {
        _failed = true;
        return false;
    }
    // Doubling keeps a long run of short estimates linear.
    const size_t grown = std::max(used + needed, std::min(k_maximumCapacity, capacity * 2 + 64));
    _text.releaseBuffer(static_cast<int32_t>(used));
    _start = _text.getBuffer(static_cast<int32_t>(grown));
    if (!_start) {
        _cursor = _end = nullptr;
        _failed = true;
        return false;
    }
    _cursor = _start + used;
    _end = _start + grown;
    return true;
}
