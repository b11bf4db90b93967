#pragma once

#include "authoring/score/score.h"
#include "authoring/sound/samples.h"

namespace woodshed::authoring {

/// Sends the guitar through an amplifier and its speaker. All strings share it, so that an
/// overdriven double stop growls as it should.
void pass_through_amplifier(Samples& guitar, Tone tone);

/// Brings out what a phone can play of bass and drums, so that the changes are heard there too.
void voice_for_small_speakers(Samples& band);

/// Adds `wetness` times the echoes of a small club.
void add_room(Samples& sound, double wetness);

}  // namespace woodshed::authoring
