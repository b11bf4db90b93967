#pragma once

#include "platform/stage.h"

namespace woodshed::walk {

/// A named instance that a finger can get to, if need be by scrolling.
struct Reachable {
    Instance* control;
    Rect box;                    ///< Of the largest of its shapes that is in reach.
    std::optional<Point> point;  ///< Where to touch it; none until it is scrolled into view.
    Rect window;

    bool is_wired() const { return control->tap_target() == control; }
};

/// Bottom first.
std::vector<Reachable> within_reach(Stage& stage);

}  // namespace woodshed::walk
