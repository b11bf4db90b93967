#pragma once

#include <deque>

#include "platform/scroll_pane.h"

namespace woodshed {

/// The learner's finger, or the mouse. It tells taps from drags, and hands each to its taker.
/// A double tap works one control twice, but spares another that has come under the finger.
///
/// The speed of a drag is measured by the stage's time, so a host advances the stage up to each
/// event before it reports the event.
class Pointer {
public:
    /// A tap this soon after another, and this near it, is the second half of a double tap.
    static constexpr Seconds double_tap_time{0.3};
    static constexpr double double_tap_distance = 24;

    explicit Pointer(Stage& stage) : m_stage(stage) {}

    void press(Point at);
    void move(Point to);
    void release(Point at);

    /// Ends the touch without a tap.
    void cancel();

    /// The next tap is meant, however soon it comes.
    void take_aim() { m_last_tap.reset(); }

    /// Scrolls the pane under `at` down by `distance`.
    void wheel(Point at, double distance);

    /// The instance to show as pressed, or null.
    const Instance* pressed() const { return m_touch ? m_touch->pressed : nullptr; }

    /// Lets go of whatever lies in `leaving`, which is going off the stage.
    void forget(const Instance& leaving);

private:
    struct Sample {
        Seconds time;
        Point at;
    };

    struct Touch {
        Point start;
        Instance* pressed = nullptr;  ///< Null once the touch can no longer be a tap.
        ScrollPane* pane = nullptr;
        bool dragging = false;
        std::deque<Sample> trail;  ///< The last moments of the touch, oldest first.
    };

    struct Tap {
        Sample release;
        std::string control;
    };

    bool is_stray(Point at, const Instance& target) const;
    double speed() const;

    Stage& m_stage;
    std::optional<Touch> m_touch;
    std::optional<Tap> m_last_tap;
};

}  // namespace woodshed
