/*
 * Makes the text that stands over a bar: each change of chord becomes a label with its length,
 * chord name, numeral and remark, unless the request hides chord symbols.
 */
#include "authoring/engraving/labels.h"

#include <fmt/format.h>

#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

/// A dot or an arrow keeps a remark such as "min" from being read as part of the chord.
std::string remark_on(const Bar& bar, const Change& change) {
    std::vector<std::string> words;
    // The bar's remark, or "?" for a bar without events, goes only with a change at the very
    // start, so later changes do not repeat it. With stops, "min" becomes "· min · stop".
    if (change.start == 0 && !bar.remark.empty()) {
        words.push_back(bar.remark.starts_with("→") ? bar.remark : "· " + bar.remark);
    } else if (change.start == 0 && bar.events.empty()) {
        words.emplace_back("?");
    }
    if (change.band == Change::Band::stops) {
        words.emplace_back("stop");
    }
    return fmt::format("{}", fmt::join(words, " · "));
}

}  // namespace

std::vector<Label> labels_over(const Bar& bar, const EngravingRequest& request) {
    if (request.chord_symbols == ChordSymbols::hidden) {
        return {};
    }
    std::vector<Label> labels;
    for (auto change = bar.changes.begin(); change != bar.changes.end(); ++change) {
        const auto next = std::next(change);
        // A change lasts until the next one begins, or to the end of the bar, so the changes must
        // be in order of time.
        const Ticks end = next == bar.changes.end() ? request.score.bar_length() : next->start;
        const std::optional<Chord>& chord = change->chord;
        const bool numbered = chord && request.numerals == Page::Numerals::shown;
        labels.push_back({end - change->start, chord ? name_of(*chord) : "N.C.",
                          numbered ? numeral_of(*chord, request.score.key) : "",
                          remark_on(bar, *change)});
    }
    return labels;
}

}  // namespace woodshed::authoring
