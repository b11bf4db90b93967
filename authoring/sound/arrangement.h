#pragma once

#include "authoring/sound/track.h"

namespace woodshed::authoring {

/// All that is played in one take, timed from the take's start.
struct Arrangement {
    std::vector<Track> guitar;
    std::vector<Track> band;
    Tone tone = Tone::clean;
    Seconds length{};
};

enum class Opening { count_in, downbeat };

/// A score played to its end, where the band closes and the last chord has `ring_out` to die away.
Arrangement arrange_piece(const Score& score, Opening opening, Seconds ring_out);

/// One pass of a score that goes round, and the `overhang` in which it rings into the next.
Arrangement arrange_pass(const Score& score, Seconds overhang);

/// The drums' pickup, which takes `lead_in`, and its `overhang`.
Arrangement arrange_pickup(const Score& score, Seconds lead_in, Seconds overhang);

}  // namespace woodshed::authoring
