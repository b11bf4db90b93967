#pragma once

#include "authoring/sound/arrangement.h"
#include "authoring/sound/synthesiser.h"

namespace woodshed::authoring {

/// The sound of an arrangement: the guitar in front of the band, both in one room.
Samples mix(const Arrangement& arrangement, SoundFont& font);

/// Gives a mix the loudness of every other, peaks that survive encoding, and ends without a click.
void master(Samples& sound);

/// In LUFS, which leave pauses out. Minus infinity for silence.
double loudness_of(const Samples& sound);

}  // namespace woodshed::authoring
