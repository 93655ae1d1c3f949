// Fills the text templates from which the generated Objective-C is written.
//
// A template is the generated text as it stands, with each variable part named
// between two dollar signs ("$listVariable$"). Keeping whole methods as one
// template lets a reader see the exact shape of the output in the source; the
// values are inserted verbatim and never scanned again, so a value that holds
// a dollar sign (a customizer text, say) comes out unchanged. The generated
// Objective-C itself never needs a literal dollar sign in a template.
#pragma once

#include <initializer_list>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"

class CodeTemplate final {
public:
    CodeTemplate() = delete;

    struct Value {
        std::u16string_view key;
        const Text& text;
    };

    // Appends `pattern` to `out` with every "$key$" replaced by the text of the
    // value of that key. A name that no value has is written as it stands.
    static void appendTo(Text& out, std::u16string_view pattern, std::initializer_list<Value> values);
};
