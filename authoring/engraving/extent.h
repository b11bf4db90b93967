#pragma once

#include <span>
#include <vector>

#include "authoring/engraving/engraver.h"

// Estimates, in staff spaces, of the room that LilyPond will take. They spare it a second run;
// nothing breaks if they are wrong.

namespace woodshed::authoring {

struct BarExtent {
    double width = 0;  ///< The least at which it reads well.
    double over_staff = 0;
    double under_staff = 0;
    double over_tablature = 0;
    double under_tablature = 0;
};

std::vector<BarExtent> bar_extents(const EngravingRequest& request);

/// The room for a system of these bars, with its clefs and chord symbols.
Rect system_extent(const EngravingRequest& request, std::span<const BarExtent> bars);

}  // namespace woodshed::authoring
