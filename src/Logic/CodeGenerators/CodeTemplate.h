// Fills the text templates from which the generated Objective-C is written.
//
// A template is the generated text as it stands, with each variable part named
// between two dollar signs ("$listVariable$"). Keeping whole methods as one
// template lets a reader see the exact shape of the output in the source.
// A template is split into its literal pieces and slots once, when it is
// built (templates live in function-local statics), and each slot name is
// turned into the position of its value in the fill, so that filling is one
// append per piece and never searches the template again. The values are
// inserted verbatim and never scanned, so a value that holds a dollar sign
// (a customizer text, say) comes out unchanged. The generated Objective-C
// itself never needs a literal dollar sign in a template.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "Logic/CodeGenerators/TextWriter.h"

class CodeTemplate final {
public:
    // Splits `pattern`; the slot "$name$" whose name is keys[i] is filled by
    // the i-th value. A name that is not among the keys is written as it stands.
    CodeTemplate(std::u16string_view pattern, std::initializer_list<std::u16string_view> keys);

    // Appends the template to `out` (a TextWriter, or anything else with an
    // append of units) with every slot replaced by its value, the values
    // given in the order of the keys.
    template <class Sink>
    void appendTo(Sink& out, std::initializer_list<std::u16string_view> values) const {
        const std::u16string_view* value = values.begin();
        const size_t valueCount = values.size();
        for (const Piece& piece : _pieces) {
            out.append(piece.literal);
            if (piece.value >= 0 && static_cast<size_t>(piece.value) < valueCount) out.append(value[piece.value]);
        }
    }

    // The units the template writes besides its values, and how often the
    // value of key i is written: enough to know a filled template's length.
    size_t literalLength() const { return _literalLength; }
    size_t usesOfKey(size_t key) const { return key < _keyUses.size() ? _keyUses[key] : 0; }

private:
    struct Piece {
        std::u16string_view literal;
        // Position of the value written after the literal; none for the last piece.
        int32_t value;
    };
    std::vector<Piece> _pieces;
    std::vector<size_t> _keyUses;
    size_t _literalLength = 0;
};
