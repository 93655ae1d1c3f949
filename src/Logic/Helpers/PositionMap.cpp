#include "Logic/Helpers/PositionMap.h"

#include <algorithm>

void PositionMap::Runs::add(int32_t outputStart, int32_t inputStart, bool isConstant) {
    // A run that begins where the last one would have gone on anyway adds
    // nothing; one at the same output start replaces it (it wrote nothing).
    if (!_runs.empty()) {
        Run& last = _runs.back();
        if (last.outputStart == outputStart) {
            last = {outputStart, inputStart, isConstant};
            return;
        }
        if (!isConstant && !last.isConstant && inputStart - last.inputStart == outputStart - last.outputStart) return;
    }
    _runs.push_back({outputStart, inputStart, isConstant});
}

PositionMap PositionMap::identity() {
    PositionMap map;
    map._segments.push_back({0, 0, false});
    return map;
}

int32_t PositionMap::originOf(int32_t position) const {
    if (_segments.empty()) return position;
    auto after = std::upper_bound(_segments.begin(), _segments.end(), position,
                                  [](int32_t value, const Segment& segment) { return value < segment.start; });
    if (after == _segments.begin()) return _segments.front().origin;
    const Segment& segment = *(after - 1);
    return segment.isConstant ? segment.origin : segment.origin + (position - segment.start);
}

PositionMap PositionMap::composedWith(const Runs& runs) const {
    if (_segments.empty() || runs._runs.empty()) return *this;
    PositionMap composed;
    const std::vector<Segment>& inner = _segments;
    size_t at = 0;  // the inner segment that holds the current input position
    const auto seek = [&](int32_t input) {
        while (at + 1 < inner.size() && inner[at + 1].start <= input) ++at;
    };
    const auto add = [&](int32_t start, int32_t origin, bool isConstant) {
        std::vector<Segment>& segments = composed._segments;
        if (!segments.empty()) {
            Segment& last = segments.back();
            if (last.start == start) {
                last = {start, origin, isConstant};
                return;
            }
            if (!isConstant && !last.isConstant && origin - last.origin == start - last.start) return;
        }
        segments.push_back({start, origin, isConstant});
    };
    const std::vector<Runs::Run>& outer = runs._runs;
    for (size_t index = 0; index < outer.size(); ++index) {
        const Runs::Run& run = outer[index];
        seek(run.inputStart);
        const Segment& segment = inner[at];
        const int32_t origin = segment.isConstant ? segment.origin : segment.origin + (run.inputStart - segment.start);
        if (run.isConstant || segment.isConstant) {
            add(run.outputStart, origin, true);
            if (run.isConstant) continue;
        } else {
            add(run.outputStart, origin, false);
        }
        // A copied run crosses every inner segment that begins inside it,
        // up to where the next run begins.
        const int32_t length = index + 1 < outer.size() ? outer[index + 1].outputStart - run.outputStart : INT32_MAX;
        while (at + 1 < inner.size() && inner[at + 1].start - run.inputStart < length) {
            ++at;
            const Segment& next = inner[at];
            add(run.outputStart + (next.start - run.inputStart), next.origin, next.isConstant);
        }
    }
    if (composed._segments.front().start != 0) composed._segments.insert(composed._segments.begin(), {0, originOf(0), false});
    return composed;
}

PositionMap PositionMap::sliceFrom(int32_t start, int32_t length) const {
    PositionMap slice;
    if (_segments.empty()) {
        slice._segments.push_back({0, start, false});
        return slice;
    }
    auto after = std::upper_bound(_segments.begin(), _segments.end(), start,
                                  [](int32_t value, const Segment& segment) { return value < segment.start; });
    auto first = after == _segments.begin() ? after : after - 1;
    const int32_t firstOrigin = first->isConstant ? first->origin : first->origin + (start - first->start);
    slice._segments.push_back({0, firstOrigin, first->isConstant});
    for (auto segment = first + 1; segment != _segments.end() && segment->start < start + length; ++segment) {
        slice._segments.push_back({segment->start - start, segment->origin, segment->isConstant});
    }
    return slice;
}
