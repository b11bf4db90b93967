#pragma once

#include "platform/instance.h"

namespace woodshed {

/// A window on a child that is taller than it, with a bar along its right edge.
class ScrollPane : public Instance {
public:
    explicit ScrollPane(const Viewport& viewport);

    /// The pane that `instance` is or lies in, or null.
    static ScrollPane* around(Instance* instance);

    /// Moves the view down the content, as far as there is content.
    void scroll_by(double distance);

    /// Lets the view coast at `speed`, in units a second, until friction or an end stops it.
    void fling(double speed) { m_speed = speed; }
    bool is_coasting() const;

    /// How far the view moves for each unit that a finger travels after touching down at `point`:
    /// the content goes with the finger, and so does the bar.
    double gearing_at(Point point) const;

private:
    void compose(Scene& scene, Point origin, const Rect& window) override;
    std::optional<Seconds> time_to_change() const override;
    void pass_time(Seconds elapsed) override;

    double range() const {
        return std::max(0.0, m_viewport.content_height - m_viewport.area.height);
    }
    double bar_travel() const;

    Viewport m_viewport;
    Movie m_parts;  ///< The pane's own shapes, in the form in which a scene takes them.
    Rect m_area_on_stage;
    double m_offset = 0;
    double m_speed = 0;
};

}  // namespace woodshed
