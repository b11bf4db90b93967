#pragma once

#include <array>
#include <string_view>

#include "authoring/sound/track.h"

namespace woodshed::authoring {

/// One bar, a character for each sixteenth or, if there are twelve, for each triplet eighth.
/// A `.` is silence and a `-` holds the note before.
using Pattern = std::string_view;

/// General MIDI's keys.
enum class Drum {
    sticks = 31,
    kick = 36,
    rim = 37,
    snare = 38,
    hi_hat = 42,
    hi_hat_pedal = 44,
    low_tom = 45,
    high_tom = 48,
    crash = 49,
    ride = 51,
};

/// What the band plays in one groove.
struct Style {
    struct DrumLine {
        Drum drum = Drum::kick;
        Pattern strokes;  ///< Digits, from 1 for a ghost note to 9 for the hardest stroke.
    };

    /// Played in turn. `R`, `3`, `5`, `7` and `8` are the chord's root, third, fifth, seventh and
    /// octave, and `>` is whichever of its notes leads best to the next root.
    std::array<Pattern, 2> bass_bars;

    Instrument kit = Instrument::drums;
    std::vector<DrumLine> drums;
    Pattern fill;  ///< What the snare adds to the last bar.
};

Style style_of(const Score& score);

}  // namespace woodshed::authoring
