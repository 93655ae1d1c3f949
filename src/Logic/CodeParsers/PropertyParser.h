// Reads a property declaration (the text after "@property") into a new
// property model whose name is the word written directly before the
// declaration's ";": "(nonatomic, copy) Text *name;" gives "name". The work
// buffer loses everything up to the end of the name; the ";" stays. A buffer
// with no word before any ";" gives an absent name and stays as it was.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"

class CodeParseState;
class PropertyModel;

class PropertyParser final {
public:
    PropertyParser() = delete;

    static std::shared_ptr<PropertyModel> parseFrom(CodeParseState& state);
    // The first maximal run of characters other than " ", ";", "*" that stands
    // directly before a ";", cut from the buffer (the ";" stays).
    static OptionalText extractPropertyNameFromBuffer(CodeParseState& state);
};
