#pragma once

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// Up to `count` bars from `first`, counted from 0, to be engraved in a small box: without finger
/// numbers, which would take room from the tablature.
Score excerpt(const Score& score, std::size_t first, std::size_t count);

}  // namespace woodshed::authoring
