#include "hosts/desktop/cairo_canvas.h"

namespace woodshed::desktop {
namespace {

struct CairoPen {
    cairo_t* cairo;
    Point at;

    void move_to(Point to) const { cairo_move_to(cairo, at.x + to.x, at.y + to.y); }
    void line_to(Point to) const { cairo_line_to(cairo, at.x + to.x, at.y + to.y); }
    void curve_to(Point a, Point b, Point to) const {
        cairo_curve_to(cairo, at.x + a.x, at.y + a.y, at.x + b.x, at.y + b.y, at.x + to.x,
                       at.y + to.y);
    }
};

}  // namespace

CairoCanvas::CairoCanvas(cairo_surface_t* surface, Point origin, double scale)
    : m_cairo(cairo_create(surface), cairo_destroy) {
    cairo_translate(m_cairo.get(), origin.x, origin.y);
    cairo_scale(m_cairo.get(), scale, scale);
}

void CairoCanvas::clip_to(const Rect& window) {
    cairo_reset_clip(m_cairo.get());
    cairo_rectangle(m_cairo.get(), window.x, window.y, window.width, window.height);
    cairo_clip(m_cairo.get());
}

void CairoCanvas::fill(const Outline& outline, Point at, Colour colour) {
    outline.trace(CairoPen{m_cairo.get(), at});
    cairo_set_source_rgba(m_cairo.get(), colour.red() / 255.0, colour.green() / 255.0,
                          colour.blue() / 255.0, colour.alpha() / 255.0);
    cairo_fill(m_cairo.get());
}

}  // namespace woodshed::desktop
