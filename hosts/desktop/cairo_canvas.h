#pragma once

#include <cairo.h>

#include "platform/host.h"

namespace woodshed::desktop {

/// Draws the stage on a Cairo surface, `scale` pixels to the unit, with its corner at `origin`.
class CairoCanvas : public Canvas {
public:
    CairoCanvas(cairo_surface_t* surface, Point origin, double scale);

    void clip_to(const Rect& window) override;
    void fill(const Outline& outline, Point at, Colour colour) override;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

}  // namespace woodshed::desktop
