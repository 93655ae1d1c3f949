// Where each position of a text made by preprocessing came from in the file
// it was made of.
//
// The preprocessor's passes cut out, delete and fold text, and the parsers
// walk what is left; to tell a user the line and column of an annotation, a
// position of the walked text must lead back to one of the file. Each pass
// copies its input to its output in runs, left to right: a run of copied
// units, a marker standing for a fragment cut out, one space for a run of
// white space. A pass that is asked to records where each run of its output
// begins and where in its input it comes from (PositionMap::Runs), as it
// writes; the map of a text is the list of the runs of the passes that made
// it, and a position is led back through them one pass at a time, last pass
// first. Keeping the map costs one entry per run; only the few positions
// asked for (an annotation's keyword) are ever led back, each in a binary
// search per pass. Maps made from one another share their passes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PositionMap {
public:
    // What one pass wrote: where each run of its output begins and where in
    // its input that run begins. Runs are added in output order, and their
    // input positions never go back.
    class Runs {
    public:
        // A run of units copied from the input.
        void copied(int32_t outputStart, int32_t inputStart) { add(outputStart, inputStart, false); }
        // Output that stands for the input from `inputStart` on (a marker).
        void standsFor(int32_t outputStart, int32_t inputStart) { add(outputStart, inputStart, true); }
        bool empty() const { return _runs.empty(); }

        // The input position that output position `output` comes from.
        int32_t inputOf(int32_t output) const;

    private:
        struct Run {
            int32_t outputStart;
            int32_t inputStart;
            bool isConstant;
        };
        void add(int32_t outputStart, int32_t inputStart, bool isConstant);
        std::vector<Run> _runs;
    };

    // The map of a text that is the file itself.
    static PositionMap identity() { return PositionMap(); }

    // The position in the file that `position` of the text comes from.
    int32_t originOf(int32_t position) const;

    // The map of the text a pass wrote from this map's text.
    PositionMap composedWith(Runs runs) const;

    // The map of the part of this map's text that begins at `start`, taken
    // as a text of its own (its position 0 is `start`).
    PositionMap sliceFrom(int32_t start) const;

private:
    // In the order the passes ran.
    std::vector<std::shared_ptr<const Runs>> _passes;
};

// Where the fragments that one pass cut out of a text came from: the map of
// the text they were cut from and where in it each began, by the number of
// its marker (the pass numbers them from 0 as it cuts them).
struct FragmentOrigins {
    PositionMap source;
    std::vector<int32_t> starts;

    // The map of the inside of fragment `number` without its first unit (a
    // block without its opening brace); absent for a number the pass did not
    // give.
    std::optional<PositionMap> insideOf(uint64_t number) const {
        if (number >= starts.size()) return std::nullopt;
        return source.sliceFrom(starts[number] + 1);
    }
};
