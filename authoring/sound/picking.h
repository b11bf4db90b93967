#pragma once

#include "authoring/sound/timing.h"

// The picking hand: which way it moves and how hard.

namespace woodshed::authoring {

/// How long after its event's start a note is picked. Chords are strummed down on the beat and up
/// off it.
Seconds strum_delay(const Score& score, const Event& event, const Note& note);

/// How hard an event of a bar is picked, from 0 to 1.
double picking_force(const Score& score, int bar, const Event& event);

/// A number from -1 to 1 that looks random but depends on `place` alone: no player hits two notes
/// quite alike, yet every build must.
double unevenness(int place);

}  // namespace woodshed::authoring
