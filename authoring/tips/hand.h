#pragma once

#include <array>
#include <optional>
#include <vector>

#include "authoring/score/score.h"

// What the fretting hand does, frame by frame.

namespace woodshed::authoring {

/// What happens on one string.
struct Touch {
    enum class Phase {
        held,
        struck,
        struck_again,  ///< Strokes on successive frames alternate with `struck`, to be told apart.
        resting,       ///< Damped, but the finger stays in place until the next note.
    };

    double fret = 0;            ///< Between two frets during a slide.
    double bend = 0;            ///< In semitones, with any vibrato made wide enough to see.
    std::optional<int> finger;  ///< None for an open string or a dead note.
    bool dead = false;
    Phase phase = Phase::held;
    std::optional<double> slid_from;  ///< The fret of the frame before, during a slide.

    bool operator==(const Touch&) const = default;
};

/// String 1 first.
using Hand = std::array<std::optional<Touch>, string_count>;

/// The hand in each frame of a tips movie, from the first downbeat to the last bar line. A note
/// lands on the frame nearest to its sound, and shows for one frame at least.
std::vector<Hand> film(const Score& score);

}  // namespace woodshed::authoring
