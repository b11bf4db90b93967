/*
 * Works out which named instances a finger could get to on the stage as it stands. Each sprite is
 * traced to a named instance, which is tested by asking what a finger meets at sample points; if
 * the sprite's centre is scrolled out of view, its pane is tested instead. The results are merged
 * to one for each control and hold bare pointers, so they are for use before the stage changes.
 */
#include "tools/walk/reach.h"

namespace woodshed::walk {
namespace {

/// The instance itself if it has a name, or else the nearest around it that has one.
Instance* named_around(Instance* instance) {
    while (instance && instance->name().empty()) {
        instance = instance->parent();
    }
    return instance;
}

/// A point of `area` at which a finger meets `instance`, or something in it.
std::optional<Point> point_on(const Instance& instance, const Rect& area, const Scene& scene) {
    // The centre comes first, then points a tenth in from the edges, so a partly covered shape can
    // still be found: a width of 100 is tried at 50, 10 and 90.
    for (const double down : {0.5, 0.1, 0.9}) {
        for (const double across : {0.5, 0.1, 0.9}) {
            const Point point{area.x + area.width * across, area.y + area.height * down};
            const Instance* touched = instance_at(scene, point);
            if (touched && touched->is_within(instance)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Reachable> reach(const Sprite& sprite, const Scene& scene) {
    Instance* const control = named_around(sprite.owner);
    if (!control) {
        return std::nullopt;
    }
    const ScrollPane* pane = ScrollPane::around(control);
    if (pane && !sprite.window.contains(sprite.bounds().centre())) {
        const bool can_scroll = point_on(*pane, sprite.window, scene).has_value();
        // No point is given here: the caller scrolls by `box` and `window`, then searches again.
        return can_scroll ? std::optional{Reachable{control, sprite.bounds(), {}, sprite.window}}
                          : std::nullopt;
    }
    const auto point = point_on(*control, sprite.visible_bounds(), scene);
    return point ? std::optional{Reachable{control, sprite.bounds(), point, sprite.window}}
                 : std::nullopt;
}

}  // namespace

std::vector<Reachable> within_reach(Stage& stage) {
    const auto area = [](const Rect& box) { return box.width * box.height; };
    const Scene scene = stage.scene();
    std::vector<Reachable> found;
    for (const Sprite& sprite : scene) {
        const auto reachable = reach(sprite, scene);
        if (!reachable) {
            continue;
        }
        const auto known = std::ranges::find(found, reachable->control, &Reachable::control);
        if (known == found.end()) {
            found.push_back(*reachable);
        } else if (area(reachable->box) > area(known->box)) {
            *known = *reachable;
        }
    }
    return found;
}

}  // namespace woodshed::walk
