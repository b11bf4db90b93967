#pragma once

#include <filesystem>

#include "authoring/score/faults.h"

namespace woodshed::authoring {

/// Reads every lesson under `sources`, and finds each faulty page, each lesson with more or fewer
/// sheets than the course's table gives it, and each page that repeats another.
Faults find_faults(const std::filesystem::path& sources);

}  // namespace woodshed::authoring
