#include "Logic/CodeGenerators/CodeTemplate.h"

namespace {

void appendView(Text& out, std::u16string_view view) {
    out.append(view.data(), static_cast<int32_t>(view.size()));
}

}  // namespace

void CodeTemplate::appendTo(Text& out, std::u16string_view pattern, std::initializer_list<Value> values) {
    size_t position = 0;
    while (position < pattern.size()) {
        const size_t open = pattern.find(u'$', position);
        const size_t close = open == std::u16string_view::npos ? open : pattern.find(u'$', open + 1);
        if (close == std::u16string_view::npos) {
            appendView(out, pattern.substr(position));
            return;
        }
        appendView(out, pattern.substr(position, open - position));
        const std::u16string_view key = pattern.substr(open + 1, close - open - 1);
        const Value* found = nullptr;
        for (const Value& value : values) {
            if (value.key == key) {
                found = &value;
                break;
            }
        }
        if (found) {
            out.append(found->text);
        } else {
            appendView(out, pattern.substr(open, close - open + 1));
        }
        position = close + 1;
    }
}
