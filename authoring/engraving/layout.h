#pragma once

#include <vector>

#include "authoring/engraving/engraver.h"

namespace woodshed::authoring {

/// The blues goes in phrases of four bars.
inline constexpr std::size_t phrase = 4;

/// In staff spaces: enough for a chord symbol to be plainly nearer its own line than the last.
inline constexpr double least_gap_between_lines = 2;

/// Some bars of a piece, counted from 0.
struct Line {
    std::size_t first = 0;
    std::size_t count = 0;

    bool operator==(const Line&) const = default;
};

/// One way of setting a piece.
struct Layout {
    std::vector<Line> lines;
    double space = 0;  ///< The staff space, in stage units.
    double merit = 0;

    bool operator==(const Layout&) const = default;
};

/// The ways in which the request is likely to fit its box legibly, best first: large, filling the
/// box, and in even lines that keep step with the phrases where that costs little.
std::vector<Layout> layouts_for(const EngravingRequest& request);

}  // namespace woodshed::authoring
