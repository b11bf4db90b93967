#pragma once

#include <span>

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// Refuses a pitch that is held for a beat or longer, is foreign to the key and to every chord
/// under it, and is not marked as meant.
void check_harmony(std::span<const Bar> bars, const Score& setting);

}  // namespace woodshed::authoring
