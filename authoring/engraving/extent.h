#pragma once

#include <span>
#include <vector>

#include "authoring/engraving/engraver.h"

// Estimates, in staff spaces, of the room that LilyPond will take. They spare it a second run;
// nothing breaks if they are wrong.

namespace woodshed::authoring {

struct BarExtent {
    double width = 0;    ///< The least at which it reads well.
    double above = 0;    ///< Over the top staff, chord symbols included.
    double between = 0;  ///< From the staff down to the tablature.
    double below = 0;    ///< Under the tablature.
};

std::vector<BarExtent> bar_extents(const EngravingRequest& request);

/// The room for a system of these bars, with its clefs.
Rect system_extent(const EngravingRequest& request, std::span<const BarExtent> bars);

}  // namespace woodshed::authoring
