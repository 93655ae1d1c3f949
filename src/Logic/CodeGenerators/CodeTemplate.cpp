#include "Logic/CodeGenerators/CodeTemplate.h"

CodeTemplate::CodeTemplate(std::u16string_view pattern, std::initializer_list<std::u16string_view> keys)
    : _keyUses(keys.size(), 0) {
    // The literal before the next slot grows over names that are no key, so a
    // piece is always one literal run and at most one value.
    size_t literalStart = 0;
    size_t position = 0;
    while (position < pattern.size()) {
        const size_t open = pattern.find(u'$', position);
        const size_t close = open == std::u16string_view::npos ? open : pattern.find(u'$', open + 1);
        if (close == std::u16string_view::npos) break;
        const std::u16string_view name = pattern.substr(open + 1, close - open - 1);
        int32_t found = -1;
        int32_t index = 0;
        for (const std::u16string_view key : keys) {
            if (key == name) {
                found = index;
                break;
            }
            ++index;
        }
        if (found >= 0) {
            _pieces.push_back({pattern.substr(literalStart, open - literalStart), found});
            ++_keyUses[static_cast<size_t>(found)];
            literalStart = close + 1;
        }
        position = close + 1;
    }
    _pieces.push_back({pattern.substr(literalStart), -1});
    for (const Piece& piece : _pieces) _literalLength += piece.literal.size();
}
