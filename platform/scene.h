#pragma once

#include <vector>

#include "platform/host.h"

namespace woodshed {

class Instance;

/// A shape where it stands on the stage.
struct Sprite {
    Instance* owner;
    const Movie* movie;
    const Shape* shape;
    Point at;
    Rect window;  ///< Nothing of the shape shows, or takes taps, outside it.

    Rect bounds() const { return shape->bounds.moved(at); }
    Rect visible_bounds() const { return bounds().intersected(window); }
};

/// The stage flattened, bottom sprite first. Drawing and tapping both read it, so taps follow
/// what is drawn. It holds until the stage's next turn.
using Scene = std::vector<Sprite>;

/// The owner of the topmost shape at `point`, or null.
Instance* instance_at(const Scene& scene, Point point);

/// Paints what can be seen of `scene`, with the shape of `pressed`, if any, lit up.
void paint(const Scene& scene, const Instance* pressed, Canvas& canvas);

}  // namespace woodshed
