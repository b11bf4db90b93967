/*
 * Gives Cairo contexts and surfaces owners that destroy them, and turns an outline's moves, lines
 * and curves into a Cairo path. The pen maps each point through its grid first, so outlines keep
 * their own units and Cairo gets pixels.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "platform/movie/outline.h"
#include "platform/pixel_grid.h"

namespace woodshed::desktop {

// One deleter serves both pointer types, picked by overload.
struct CairoRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using Context = std::unique_ptr<cairo_t, CairoRelease>;
using Surface = std::unique_ptr<cairo_surface_t, CairoRelease>;

/// Traces an outline in pixels, with its origin at that of `grid`.
struct CairoPen {
    cairo_t* cairo;
    PixelGrid grid;

    Point place(Point point) const { return grid.in_pixels(point); }
    void move_to(Point to) const { cairo_move_to(cairo, place(to).x, place(to).y); }
    void line_to(Point to) const { cairo_line_to(cairo, place(to).x, place(to).y); }
    void curve_to(Point a, Point b, Point to) const {
        cairo_curve_to(cairo, place(a).x, place(a).y, place(b).x, place(b).y, place(to).x,
                       place(to).y);
    }
};

}  // namespace woodshed::desktop
