#pragma once

#include <span>

#include "authoring/sound/chart.h"
#include "authoring/sound/performance.h"

// The rhythm section. Times count from the first downbeat, so a count-in has negative ones.

namespace woodshed::authoring {

/// The chord on which a performance closes, and how long it is held.
struct LastChord {
    NoteName root;
    Period held;
};

/// Every note is a note of its chord, and every chord begins with its root. After that the bass
/// listens to the guitar, and falls back on the fifth or the root where its pattern would rub.
Track bass_track(const Chart& chart, std::span<const PlayedNote> guitar);
void add_last_chord_to_bass(Track& bass, const LastChord& last);

Track drum_track(const Chart& chart);
void add_last_chord_to_drums(Track& drums, const LastChord& last);

/// A bar of sticks.
void add_count_in(Track& drums, const Chart& chart);

/// As many strokes on the snare as fit into `room` before the downbeat.
Track drum_pickup(const Chart& chart, Seconds room);

}  // namespace woodshed::authoring
