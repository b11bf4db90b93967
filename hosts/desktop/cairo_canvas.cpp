/*
 * Paints filled outlines on a Cairo surface, within a window snapped to whole pixels.
 */
#include "hosts/desktop/cairo_canvas.h"

namespace woodshed::desktop {
namespace {

void trace(cairo_t* cairo, const Rect& area) {
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_surface_t* surface, PixelGrid grid)
    : m_cairo(cairo_create(surface)), m_grid(grid) {
    // Sets `m_window` before any fill tests against it.
    CairoCanvas::clip_to(stage_area);
}

void CairoCanvas::clip_to(const Rect& window) {
    m_window = snapped(m_grid.in_pixels(window));
    // Cairo intersects a new clip with the current one, so without the reset the window could only
    // shrink.
    cairo_reset_clip(m_cairo.get());
    trace(m_cairo.get(), m_window);
    cairo_clip(m_cairo.get());
}

void CairoCanvas::fill(const Outline& outline, Point at, Colour colour) {
    const Rect area = m_grid.in_pixels(outline.bounds().moved(at));
    // The margin of one pixel keeps a shape that lies just outside the window, whose snapped or
    // softened edge may still reach in.
    if (area.inset(-1, -1).intersected(m_window).empty()) {
        return;
    }
    // Cairo takes channels from 0 to 1, so 255 becomes 1.0.
    cairo_set_source_rgba(m_cairo.get(), colour.red() / 255.0, colour.green() / 255.0,
                          colour.blue() / 255.0, colour.alpha() / 255.0);
    const Point origin = m_grid.in_pixels(at);
    if (outline.is_rectangle()) {
        trace(m_cairo.get(), snapped(area));
        cairo_fill(m_cairo.get());
    } else if (m_stencils.can_hold(outline)) {
        m_stencils.paint(m_cairo.get(), outline, origin);
    } else {
        outline.trace(CairoPen{m_cairo.get(), {origin, m_grid.scale}});
        cairo_fill(m_cairo.get());
    }
}

}  // namespace woodshed::desktop
