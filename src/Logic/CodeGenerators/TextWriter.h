// Appends to a text through its open buffer.
//
// A generated file is written in many small pieces (a name, a line of a
// template, a number), several hundred per method. Appending each through the
// text's own operations costs more in checks than in copying; the writer
// instead opens the text's buffer once, sized for what is to come, copies the
// pieces straight in and grows the buffer itself when an estimate was short.
// The text reads as usual again once the writer is gone. While a writer is
// open, its text must not be used otherwise, and no piece may come from the
// text itself (growing may move it). Should the buffer not open or grow (a
// text that is bogus or would pass 2^31 units), the text is left bogus, which
// reads as empty.
#pragma once

#include <climits>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"

class TextWriter final {
public:
    // Opens `text` for appending at its end, with room for `reserve` more units.
    TextWriter(Text& text, size_t reserve);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void append(std::u16string_view units) {
        if (units.empty()) return;
        if (units.size() > static_cast<size_t>(_end - _cursor) && !grow(units.size())) return;
        std::memcpy(_cursor, units.data(), units.size() * sizeof(char16_t));
        _cursor += units.size();
    }

    void append(char16_t unit) {
        if (_cursor == _end && !grow(1)) return;
        *_cursor++ = unit;
    }

    // The units written so far, the text's earlier ones included.
    size_t length() const { return static_cast<size_t>(_cursor - _start); }

private:
    bool grow(size_t needed);

    Text& _text;
    char16_t* _start = nullptr;
    char16_t* _cursor = nullptr;
    char16_t* _end = nullptr;
    bool _failed = false;
};

// The units of a text, as a piece to write.
inline std::u16string_view textView(const Text& text) {
    return std::u16string_view(text.getBuffer(), static_cast<size_t>(text.length()));
}

// A text of a string literal that aliases the literal instead of copying it:
// the kinds' names are asked for once per element, and an alias costs no
// copy (a change to the text, should one come, copies it first).
template <size_t N>
Text literalText(const char16_t (&units)[N]) {
    return Text(true, units, static_cast<int32_t>(N - 1));
}

// Makes room for `additional` more units at the end of the text, so that the
// appends (and the insertions in front) that follow copy nothing twice: a
// text that grows one piece at a time moves its whole content at every step
// of its growth. A bogus text, or one that would pass 2^31 units, is left as it is.
inline void reserveRoom(Text& text, size_t additional) {
    const size_t length = static_cast<size_t>(text.length());
    if (text.isBogus() || additional > static_cast<size_t>(INT32_MAX) - length) return;
    if (text.getBuffer(static_cast<int32_t>(length + additional)) != nullptr) text.releaseBuffer(static_cast<int32_t>(length));
}

// Appends a piece to a text that no writer holds open.
inline void appendView(Text& out, std::u16string_view view) {
    out.append(view.data(), static_cast<int32_t>(view.size()));
}
