#include "Logic/Helpers/PositionMap.h"

#include <algorithm>
#include <utility>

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

int32_t PositionMap::Runs::inputOf(int32_t output) const {
    if (_runs.empty()) return output;
    const auto after = std::upper_bound(_runs.begin(), _runs.end(), output,
                                        [](int32_t value, const Run& run) { return value < run.outputStart; });
    if (after == _runs.begin()) return _runs.front().inputStart;
    const Run& run = *(after - 1);
    return run.isConstant ? run.inputStart : run.inputStart + (output - run.outputStart);
}

int32_t PositionMap::originOf(int32_t position) const {
    for (auto pass = _passes.rbegin(); pass != _passes.rend(); ++pass) position = (*pass)->inputOf(position);
    return position;
}

PositionMap PositionMap::composedWith(Runs runs) const {
    PositionMap composed = *this;
    // A pass that wrote nothing leaves no position to lead back.
    if (!runs.empty()) composed._passes.push_back(std::make_shared<const Runs>(std::move(runs)));
    return composed;
}

PositionMap PositionMap::sliceFrom(int32_t start) const {
    Runs shift;
    shift.copied(0, start);
    return composedWith(std::move(shift));
}
