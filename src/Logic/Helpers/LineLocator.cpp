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
        _lineStart = 0;
    }
    // The start of the line is noted while the breaks are counted, so that
    // many places on one long line do not each walk back to its start.
    for (int32_t i = _counted; i < position; ++i) {
        if (endsLine(i)) {
            ++_line;
            _lineStart = i + 1;
        }
    }
    _counted = position;
    return {_line, position - _lineStart + 1};
}
