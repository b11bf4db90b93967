#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "authoring/graphics/drawing.h"

namespace woodshed::authoring {

/// The systems of one piece, top first, each with its top left corner at the origin and measured
/// in staff spaces.
using Systems = std::vector<Drawing>;

/// Prints each LilyPond `\score` in the house style. Those that are not in `cache` yet go through
/// LilyPond together; any number of processes may share the cache.
std::vector<Systems> print(std::span<const std::string> scores, const std::filesystem::path& cache);

}  // namespace woodshed::authoring
