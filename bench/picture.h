/*
 * Renders a stage into an image in memory and lends out the pixels. The span views the surface's
 * own memory, so later drawing shows through it, and it must not outlive the Picture.
 */
#pragma once

#include "hosts/desktop/cairo_canvas.h"
#include "platform/stage.h"

namespace woodshed::bench {

/// The stage drawn in memory, by the canvas that draws it in the window.
class Picture {
public:
    explicit Picture(double scale)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                               static_cast<int>(stage_area.width * scale),
                                               static_cast<int>(stage_area.height * scale))),
          m_canvas(m_surface.get(), {.scale = scale}) {}

    void draw(Stage& stage) { stage.draw(m_canvas); }

    // RGB24 takes 32 bits a pixel, so the rows follow each other without padding.
    std::span<const std::uint32_t> pixels() const {
        cairo_surface_t* const surface = m_surface.get();
        return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                static_cast<std::size_t>(cairo_image_surface_get_width(surface) *
                                         cairo_image_surface_get_height(surface))};
    }

private:
    // Declared before the canvas, which is built on it.
    desktop::Surface m_surface;
    desktop::CairoCanvas m_canvas;
};

}  // namespace woodshed::bench
