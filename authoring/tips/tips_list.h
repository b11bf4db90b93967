#pragma once

#include "authoring/tips/tip_clip.h"

namespace woodshed::authoring {

/// The root of a tips movie: each title with the buttons of its slow and its fast twin beside it.
Timeline tips_list(std::span<const Demonstration> demonstrations, const TipWords& words);

}  // namespace woodshed::authoring
