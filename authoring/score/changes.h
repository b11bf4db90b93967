#pragma once

#include <string_view>

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// The chords before the `|` of a bar, such as `A7 . . E7^`.
std::vector<Change> read_changes(std::string_view text, Ticks bar_length, const Location& location);

}  // namespace woodshed::authoring
