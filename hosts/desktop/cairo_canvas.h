#pragma once

#include "hosts/desktop/stencils.h"
#include "platform/host.h"

namespace woodshed::desktop {

/// Draws the stage on a Cairo surface. Rectangles and windows land on whole pixels.
class CairoCanvas : public Canvas {
public:
    CairoCanvas(cairo_surface_t* surface, PixelGrid grid);

    void clip_to(const Rect& window) override;
    void fill(const Outline& outline, Point at, Colour colour) override;

private:
    Context m_cairo;
    PixelGrid m_grid;
    Rect m_window;  ///< In pixels.
    Stencils m_stencils{m_grid.scale};
};

}  // namespace woodshed::desktop
