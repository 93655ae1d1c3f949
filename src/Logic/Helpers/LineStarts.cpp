/*
 * Records where every line begins in one scan, then answers each place by binary search.
 */
#include "Logic/Helpers/LineStarts.h"

#include <algorithm>

#include "Logic/Helpers/UnitSearch.h"

LineStarts::LineStarts(const Text& text) {
    _starts.push_back(0);
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    if (units == nullptr) return;
    const char16_t* const end = units + length;
    for (const char16_t* i = units; (i = UnitSearch::findFirstOf(i, end, u'\r', u'\n', u'\n')) != end;) {
        if (*i == u'\r' && i + 1 != end && i[1] == u'\n') ++i;
        ++i;
        _starts.push_back(static_cast<int32_t>(i - units));
    }
}

LineStarts::Place LineStarts::placeOf(int32_t position) const {
    const auto after = std::upper_bound(_starts.begin(), _starts.end(), position);
    const auto line = after - 1;
    return {static_cast<int32_t>(line - _starts.begin()) + 1, position - *line + 1};
}
