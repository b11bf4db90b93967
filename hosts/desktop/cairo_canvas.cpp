#include "hosts/desktop/cairo_canvas.h"

#include <cmath>

namespace woodshed::desktop {
namespace {

/// In pixels. Up to here a rectangle is a line, and the eye compares its weight with its
/// neighbours'.
constexpr double thickest_line = 6;

/// Equal lines stay equal and never vanish; areas that meet go on meeting.
std::pair<double, double> snapped(double start, double length) {
    if (length > thickest_line) {
        return {std::round(start), std::round(start + length) - std::round(start)};
    }
    const double weight = std::max(1.0, std::round(length));
    return {std::round(start + (length - weight) / 2), weight};
}

Rect snapped(const Rect& area) {
    const auto [x, width] = snapped(area.x, area.width);
    const auto [y, height] = snapped(area.y, area.height);
    return area.empty() ? Rect{} : Rect{x, y, width, height};
}

void trace(cairo_t* cairo, const Rect& area) {
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_surface_t* surface, Point origin, double scale)
    : m_cairo(cairo_create(surface)), m_origin(origin), m_scale(scale) {
    CairoCanvas::clip_to(stage_area);
}

void CairoCanvas::clip_to(const Rect& window) {
    m_window = snapped(in_pixels(window));
    cairo_reset_clip(m_cairo.get());
    trace(m_cairo.get(), m_window);
    cairo_clip(m_cairo.get());
}

void CairoCanvas::fill(const Outline& outline, Point at, Colour colour) {
    const Rect area = in_pixels(outline.bounds().moved(at));
    if (area.inset(-1, -1).intersected(m_window).empty()) {
        return;
    }
    cairo_set_source_rgba(m_cairo.get(), colour.red() / 255.0, colour.green() / 255.0,
                          colour.blue() / 255.0, colour.alpha() / 255.0);
    const Point origin = m_origin + at * m_scale;
    if (outline.is_rectangle()) {
        trace(m_cairo.get(), snapped(area));
        cairo_fill(m_cairo.get());
    } else if (m_stencils.can_hold(outline)) {
        m_stencils.paint(m_cairo.get(), outline, origin);
    } else {
        outline.trace(CairoPen{m_cairo.get(), origin, m_scale});
        cairo_fill(m_cairo.get());
    }
}

Rect CairoCanvas::in_pixels(const Rect& area) const {
    const Point corner = m_origin + area.origin() * m_scale;
    return {corner.x, corner.y, area.width * m_scale, area.height * m_scale};
}

}  // namespace woodshed::desktop
