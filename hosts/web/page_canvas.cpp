/*
 * Paints the stage through a browser's 2D context with as few calls as it can. Each picture runs
 * between a save and a restore, and the clip, colour and transform in force are remembered so that
 * only changes are sent. The context and that memory must always be reset together, or later calls
 * would be left out wrongly. Outlines become `Path2D` objects that are kept from one picture to
 * the next.
 */
#include "hosts/web/page_canvas.h"

namespace woodshed::web {
namespace {

/// Enough for many screens. Beyond it, the paths still in use are simply made again.
constexpr std::size_t most_paths = 8192;

struct PathPen {
    const val& path;

    void move_to(Point to) const { path.call<void>("moveTo", to.x, to.y); }
    void line_to(Point to) const { path.call<void>("lineTo", to.x, to.y); }
    void curve_to(Point a, Point b, Point to) const {
        path.call<void>("bezierCurveTo", a.x, a.y, b.x, b.y, to.x, to.y);
    }
};

std::string css(Colour colour) {
    std::string text = "#";
    // Takes the digits from the highest four bits down, so 0xff800040 becomes "#ff800040".
    for (int shift = 28; shift >= 0; shift -= 4) {
        text += "0123456789abcdef"[colour.rgba >> shift & 0xf];
    }
    return text;
}

}  // namespace

void PageCanvas::show(const std::function<void(Canvas&)>& paint) {
    if (m_paths.size() > most_paths) {
        m_paths.clear();
    }
    m_context.call<void>("save");
    // Stores the new grid even when it is unchanged; clipping and filling then rely on it for the
    // whole picture. The background goes first, before any clip could confine it.
    if (const PixelGrid now = grid(); std::exchange(m_grid, now) != now) {
        use(stage_background);  // The stage covers all but what rounding has left over.
        fill_pixels(Rect::between({}, size()));
    }
    paint(*this);
    restore();
}

void PageCanvas::clip_to(const Rect& window) {
    const Rect area = snapped(m_grid.in_pixels(window));
    if (m_state.window == area) {
        return;
    }
    restore();  // There is no other way out of a clip.
    m_context.call<void>("save");
    // The restore also brought back the transform from before the picture, so this rectangle
    // counts in pixels.
    m_context.call<void>("beginPath");
    m_context.call<void>("rect", area.x, area.y, area.width, area.height);
    m_context.call<void>("clip");
    m_state.window = area;
}

void PageCanvas::fill(const Outline& outline, Point at, Colour colour) {
    const Rect area = m_grid.in_pixels(outline.bounds().moved(at));
    // The margin of a pixel keeps a shape whose soft edge may reach the window: one that ends at
    // 99.6 is still drawn if the window begins at 100.
    if (m_state.window && area.inset(-1, -1).intersected(*m_state.window).empty()) {
        return;
    }
    use(colour);
    if (outline.is_rectangle()) {
        fill_pixels(snapped(area));
    } else {
        // The path itself stays in the outline's own units and only the transform places it, so
        // one path serves every position and scale.
        use(PixelGrid{m_grid.in_pixels(at), m_grid.scale});
        m_context.call<void>("fill", path_of(outline));
    }
}

Point PageCanvas::size() const {
    const val element = m_context["canvas"];
    return {element["width"].as<double>(), element["height"].as<double>()};
}

void PageCanvas::restore() {
    m_context.call<void>("restore");
    m_state = {};
}

void PageCanvas::fill_pixels(const Rect& area) {
    use(PixelGrid{});
    m_context.call<void>("fillRect", area.x, area.y, area.width, area.height);
}

void PageCanvas::use(Colour colour) {
    // After a restore no colour is remembered, and that differs from every colour, so the first
    // one is always sent.
    if (std::exchange(m_state.colour, colour) != colour) {
        m_context.set("fillStyle", css(colour));
    }
}

void PageCanvas::use(PixelGrid transform) {
    if (std::exchange(m_state.transform, transform) != transform) {
        const auto [origin, scale] = transform;
        m_context.call<void>("setTransform", scale, 0, 0, scale, origin.x, origin.y);
    }
}

const val& PageCanvas::path_of(const Outline& outline) {
    auto found = m_paths.find(outline.hash());
    if (found == m_paths.end()) {
        found = m_paths.emplace(outline.hash(), val::global("Path2D").new_()).first;
        outline.trace(PathPen{found->second});
    }
    return found->second;
}

}  // namespace woodshed::web
