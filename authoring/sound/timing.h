#pragma once

#include "authoring/score/score.h"
#include "platform/movie/frame.h"

// From musical time to seconds, counted from the first downbeat.

namespace woodshed::authoring {

struct Period {
    Seconds start{};
    Seconds end{};
};

Seconds beat_duration(const Score& score);
Seconds bar_duration(const Score& score);

/// From the first downbeat to the last bar line.
Seconds duration(const Score& score);

/// When a place in a bar is played, bars counted from 0. A shuffle delays the offbeat eighths.
Seconds time_of(const Score& score, int bar, Ticks place);

}  // namespace woodshed::authoring
