#pragma once

#include <span>

#include "authoring/sound/performance.h"
#include "authoring/sound/track.h"

namespace woodshed::authoring {

/// A track for each string, so that a bend moves one note only, and one for the dead notes.
std::vector<Track> guitar_tracks(std::span<const PlayedNote> notes);

}  // namespace woodshed::authoring
