#pragma once

#include <vector>

#include "authoring/engraving/engraver.h"

namespace woodshed::authoring {

/// One way of setting a piece.
struct Layout {
    std::vector<std::size_t> starts;  ///< The first bar of each line.
    double space = 0;                 ///< The staff space, in stage units.
};

/// The ways in which the request is likely to fit its box legibly, best first: large, with bars
/// spread evenly, four to a line where that costs little.
std::vector<Layout> layouts_for(const EngravingRequest& request);

}  // namespace woodshed::authoring
