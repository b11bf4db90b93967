/*
 * Copies a run of bars into a score of its own, which keeps the rest of the original but takes its
 * location from the first bar copied.
 */
#include "authoring/sheets/excerpt.h"

#include <algorithm>

namespace woodshed::authoring {
namespace {

Bar without_fingers(Bar bar) {
    for (Event& event : bar.events) {
        for (Note& note : event.notes) {
            note.finger.reset();
        }
    }
    return bar;
}

}  // namespace

Score excerpt(const Score& score, std::size_t first, std::size_t count) {
    Score part = score;
    // Throws if first lies past the last bar, whereas a count that reaches too far is merely cut
    // short below.
    part.location = score.bars.at(first).location;
    part.bars.clear();
    for (std::size_t bar = first; bar < std::min(first + count, score.bars.size()); ++bar) {
        part.bars.push_back(without_fingers(score.bars[bar]));
    }
    return part;
}

}  // namespace woodshed::authoring
