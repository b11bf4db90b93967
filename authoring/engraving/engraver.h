#pragma once

#include <optional>
#include <span>
#include <vector>

#include "authoring/graphics/drawing.h"
#include "authoring/score/score.h"
#include "authoring/source/files.h"

namespace woodshed::authoring {

enum class Staves { staff_and_tablature, tablature_with_rhythm };
enum class ChordSymbols { shown, hidden };
enum class LastBarLine { final, plain };

/// A piece to be set in `box`, as large as it fits, to lie on `palette::paper`.
struct EngravingRequest {
    Score score;
    Staves staves = Staves::staff_and_tablature;
    Rect box;
    Page::Numerals numerals = Page::Numerals::hidden;
    ChordSymbols chord_symbols = ChordSymbols::shown;
    LastBarLine last_bar_line = LastBarLine::final;
    std::optional<int> series;  ///< Requests of one series are all set at one size.
};

/// A drawing for each request, in its box. The engraver is slow to start, so ask for all of a
/// movie's music at once; what was engraved before comes from the cache.
///
/// Throws a `SourceError` for music that does not fit legibly, and a `std::runtime_error` if a
/// tool is missing or fails.
std::vector<Drawing> engrave(std::span<const EngravingRequest> requests, const Folders& folders);

}  // namespace woodshed::authoring
