#pragma once

#include <optional>
#include <vector>

#include "authoring/sound/style.h"

namespace woodshed::authoring {

/// The band's time, from the first downbeat and after swing. Triplets and sixteenths are exact.
using Pulse = int;
inline constexpr Pulse pulses_per_beat = 12;
inline constexpr Pulse pulses_per_bar = Score::beats_per_bar * pulses_per_beat;

/// The time from one change to the next, which never crosses a bar line.
struct Stretch {
    Pulse start = 0;
    Pulse end = 0;
    Chord chord;
    Change::Band band = Change::Band::plays;
    NoteName next_root;

    int bar() const { return start / pulses_per_bar; }
};

/// A note or stroke of a pattern.
struct Step {
    char sign = '.';
    Pulse start = 0;
    Pulse end = 0;
};

/// What the band reads: the chords of a score, without its notes.
struct Chart {
    explicit Chart(const Score& score);

    Seconds time(Pulse pulse) const { return beat * pulse / pulses_per_beat; }

    /// The steps of a pattern that start within a stretch, none held beyond it.
    std::vector<Step> steps(Pattern pattern, const Stretch& stretch) const;

    Style style;
    Feel feel;
    Seconds beat;
    Pulse end;
    std::vector<Stretch> stretches;  ///< There are none where there is no chord.
};

}  // namespace woodshed::authoring
