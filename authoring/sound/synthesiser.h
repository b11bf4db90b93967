#pragma once

#include <span>

#include "authoring/sound/samples.h"
#include "authoring/sound/sound_font.h"

namespace woodshed::authoring {

/// The sound of up to sixteen tracks, without effects.
Samples synthesise(std::span<const Track> tracks, Seconds length, SoundFont& font);

}  // namespace woodshed::authoring
