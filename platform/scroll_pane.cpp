/*
 * Shows part of a taller content by composing the children `m_offset` higher, above a transparent
 * backing and below a bar. Dragging and coasting both move the view through `scroll_by`, which
 * keeps `m_offset` between 0 and `range()`. `fling` sets the speed and `pass_time` wears it down.
 * `compose` also notes where the pane stands on the stage, and `gearing_at` relies on that to tell
 * the bar from the content.
 */
#include "platform/scroll_pane.h"

#include <cmath>

#include "platform/stage.h"

namespace woodshed {
namespace {

constexpr double bar_width = 4;
constexpr double bar_margin = 4;
// A finger may take the bar by its margins too: 4 + 2 * 4 = 12 units from the right edge.
constexpr double bar_grip_width = bar_width + 2 * bar_margin;

/// In this time a coasting view loses all but 1/e of its speed.
constexpr Seconds coasting_decay{0.4};
constexpr Seconds coasting_step{1.0 / 120};
// In units a second. Decay alone would never bring the speed to 0, so coasting ends here.
constexpr double slowest_coasting = 20;

// Indexes the colours, outlines and shapes of `parts_of` alike, so their order there must match.
enum Part : Index { backing, bar };

// The bar is to its track as the window is to the content. A window 108 high has a track of 100,
// so content of 216 gives a bar of 50; content that fits gives the full 100.
double bar_length(const Viewport& viewport) {
    const double height = viewport.area.height;
    return (height - 2 * bar_margin) * height / std::max(height, viewport.content_height);
}

/// A strip with round ends.
Outline bar_outline(double length) {
    constexpr double radius = bar_width / 2;
    // Puts the tip of the curve exactly at the end of the strip. The middle of the curve lies at 2
    // / 4 - 3 * (2 / 3) / 4 = 0, so the outline is `length` long and no longer.
    constexpr double bulge = radius / 3;
    Outline outline;
    outline.move_to({0, radius})
        .curve_to({0, -bulge}, {bar_width, -bulge}, {bar_width, radius})
        .line_to({bar_width, length - radius})
        .curve_to({bar_width, length + bulge}, {0, length + bulge}, {0, length - radius});
    return outline;
}

/// The backing is transparent: it is there so that a drag may begin between two entries.
Movie parts_of(const Viewport& viewport) {
    Movie parts{.colours = {Colour{}, viewport.bar},
                .outlines = {Outline::rectangle(viewport.area), bar_outline(bar_length(viewport))}};
    for (const Index part : {backing, bar}) {
        parts.shapes.push_back({{Mark{part, part}}, parts.outlines[part].bounds()});
    }
    return parts;
}

}  // namespace

ScrollPane::ScrollPane(const Viewport& viewport)
    : m_viewport(viewport), m_parts(parts_of(viewport)) {}

ScrollPane* ScrollPane::around(Instance* instance) {
    for (; instance; instance = instance->parent()) {
        if (auto* pane = dynamic_cast<ScrollPane*>(instance)) {
            return pane;
        }
    }
    return nullptr;
}

void ScrollPane::scroll_by(double distance) {
    const double offset = std::clamp(m_offset + distance, 0.0, range());
    if (std::exchange(m_offset, offset) != offset) {
        stage().invalidate();
    }
}

// An end stops only movement towards it: at the bottom a speed of 100 is not coasting, but -100
// is.
bool ScrollPane::is_coasting() const {
    return (m_speed > slowest_coasting && m_offset < range()) ||
           (m_speed < -slowest_coasting && m_offset > 0);
}

// With a window of 108 on content of 216, the range is 108 and the bar travels 50, so each unit on
// the bar moves the view 2.16.
double ScrollPane::gearing_at(Point point) const {
    const bool on_bar = point.x >= m_area_on_stage.right() - bar_grip_width && bar_travel() > 0;
    return on_bar ? range() / bar_travel() : -1;
}

void ScrollPane::compose(Scene& scene, Point origin, const Rect& window) {
    m_area_on_stage = m_viewport.area.moved(origin);
    const Rect view = m_area_on_stage.intersected(window);
    // The order decides who is touched: the backing lies under the children and takes what they
    // leave, and the bar lies over them.
    scene.push_back({this, &m_parts, &m_parts.shapes[backing], origin, view});
    Instance::compose(scene, m_area_on_stage.origin() - Point{0, m_offset}, view);
    // Content that fits gets no bar, and the division below never meets a range of 0.
    if (range() > 0) {
        const Point at{m_area_on_stage.right() - bar_margin - bar_width,
                       m_area_on_stage.y + bar_margin + bar_travel() * m_offset / range()};
        scene.push_back({this, &m_parts, &m_parts.shapes[bar], at, view});
    }
}

std::optional<Seconds> ScrollPane::time_to_change() const {
    return is_coasting() ? std::optional{coasting_step} : std::nullopt;
}

void ScrollPane::pass_time(Seconds elapsed) {
    // The distance is the exact sum of a speed that fades throughout the step, so it does not
    // depend on how time is cut up. From 1000 units a second, 0.4 seconds leave about 368 and
    // cover about 253 units.
    const double kept = std::exp(-elapsed / coasting_decay);
    scroll_by(m_speed * coasting_decay.count() * (1 - kept));
    // Asked after scrolling, so that reaching an end drops the speed at once.
    m_speed = is_coasting() ? m_speed * kept : 0;
}

double ScrollPane::bar_travel() const {
    return m_viewport.area.height - 2 * bar_margin - bar_length(m_viewport);
}

}  // namespace woodshed
