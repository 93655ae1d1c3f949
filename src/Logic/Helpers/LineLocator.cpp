#include "Logic/Helpers/LineLocator.h"

#include <algorithm>

LineLocator::Place LineLocator::placeOf(int32_t position) {
    position = std::clamp(position, 0, std::max(_length, 0));
    if (_units == nullptr) return {1, position + 1};
    // A CR ends a line unless an LF follows it, which then ends the line.
    const auto endsLine = [this](int32_t i) {
        return _units[i] == u'\n' || (_units[i] == u'\r' && (i + 1 >= _length || _units[i + 1] != u'\n'));
    };
    if (position < _counted) {
        _counted = 0;
        _line = 1;
    }
    int32_t breaks = 0;
    for (int32_t i = _counted; i < position; ++i) breaks += endsLine(i) ? 1 : 0;
    _line += breaks;
    _counted = position;
    int32_t lineStart = position;
    while (lineStart > 0 && !endsLine(lineStart - 1)) --lineStart;
    return {_line, position - lineStart + 1};
}
