/*
 * Turns presses, moves and releases into taps, scrolling and flings. A press looks up the topmost
 * instance and the pane around it and opens a touch; a move may make the touch a drag, which gives
 * up the tap for good; a release flings the pane or taps the control. The touch holds plain
 * pointers into the stage's tree, so `forget` has to drop it before what it points to is
 * destroyed.
 */
#include "platform/pointer.h"

#include <cmath>

#include "platform/stage.h"

namespace woodshed {
namespace {

/// How far a finger may slip and still tap.
constexpr double slip = 8;

/// A fling has the speed of this last part of its drag.
constexpr Seconds trail_length{0.1};
// In units a second, in either direction.
constexpr double fastest_fling = 4000;

double distance_between(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void Pointer::press(Point at) {
    cancel();
    Instance* const touched = instance_at(m_stage.scene(), at);
    m_touch =
        Touch{.start = at, .pane = ScrollPane::around(touched), .trail = {{m_stage.now(), at}}};

    // Catching a list is not choosing from it.
    const bool caught = m_touch->pane && m_touch->pane->is_coasting();
    // Comes after `is_coasting` has been read, because a speed of 0 ends the coasting.
    if (m_touch->pane) {
        m_touch->pane->fling(0);
    }
    const Instance* const target = touched ? touched->tap_target() : nullptr;
    if (target && !caught && !is_stray(at, *target)) {
        m_touch->pressed = touched;
        m_stage.invalidate();
    }
}

void Pointer::move(Point to) {
    if (!m_touch) {
        return;
    }
    auto& [start, pressed, pane, dragging, trail] = *m_touch;
    // Once a drag, always a drag: a finger that strays 9 units and comes back to 2 no longer taps.
    dragging = dragging || distance_between(start, to) > slip;
    if (dragging && std::exchange(pressed, nullptr)) {
        m_stage.invalidate();
    }
    if (dragging && pane) {
        // The last sample is still the previous position, so this must precede the `push_back`.
        // The gearing is taken at the start of the touch, so a drag begun on the bar stays with
        // the bar.
        pane->scroll_by((to.y - trail.back().at.y) * pane->gearing_at(start));
    }
    trail.push_back({m_stage.now(), to});
    // Cannot empty the trail, as the sample just added has no age.
    while (m_stage.now() - trail.front().time > trail_length) {
        trail.pop_front();
    }
}

void Pointer::release(Point at) {
    move(at);
    if (!m_touch) {
        return;
    }
    ScrollPane* const pane = m_touch->pane;
    // Only a drag of the content has negative gearing; letting go of the bar does not fling. The
    // view moves against the finger, hence the minus sign.
    if (m_touch->dragging && pane && pane->gearing_at(m_touch->start) < 0) {
        pane->fling(-speed());
    }

    // Something else may have come between the finger and what it pressed.
    Instance* const target = m_touch->pressed ? m_touch->pressed->tap_target() : nullptr;
    // Looks where the touch began, so a small slip off the edge of a control still taps it.
    Instance* const touched = instance_at(m_stage.scene(), m_touch->start);
    cancel();
    if (target && touched && touched->tap_target() == target) {
        // The name is copied before the tap runs, since the tap may take the control off the
        // stage.
        m_last_tap = {{m_stage.now(), at}, std::string{target->name()}};
        m_stage.take_turn([target] { target->tap(); });
    }
}

void Pointer::cancel() {
    if (pressed()) {
        m_stage.invalidate();
    }
    m_touch.reset();
}

void Pointer::wheel(Point at, double distance) {
    if (ScrollPane* pane = ScrollPane::around(instance_at(m_stage.scene(), at))) {
        pane->fling(0);
        pane->scroll_by(distance);
    }
}

void Pointer::forget(const Instance& leaving) {
    const auto leaves = [&](const Instance* held) { return held && held->is_within(leaving); };
    if (m_touch && (leaves(m_touch->pressed) || leaves(m_touch->pane))) {
        cancel();
    }
}

// Controls are compared by name, so one that has been replaced by another of the same name still
// takes the second tap.
bool Pointer::is_stray(Point at, const Instance& target) const {
    return m_last_tap && m_last_tap->control != target.name() &&
           m_stage.now() - m_last_tap->release.time < double_tap_time &&
           distance_between(m_last_tap->release.at, at) < double_tap_distance;
}

double Pointer::speed() const {
    const Sample& from = m_touch->trail.front();
    const Sample& to = m_touch->trail.back();
    // A press and release at one stage time would otherwise divide by zero.
    if (to.time <= from.time) {
        return 0;
    }
    return std::clamp((to.at.y - from.at.y) / (to.time - from.time).count(), -fastest_fling,
                      fastest_fling);
}

}  // namespace woodshed
