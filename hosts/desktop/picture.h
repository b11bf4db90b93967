#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "hosts/desktop/cairo_canvas.h"
#include "platform/stage.h"

namespace woodshed::desktop {

/// The stage drawn in memory, by the canvas that draws it in the window.
class Picture {
public:
    /// `scale` is in pixels to the unit.
    explicit Picture(double scale);

    void draw(Stage& stage) { stage.draw(m_canvas); }

    /// Row by row, as 0xRRGGBB under a byte that means nothing.
    std::span<const std::uint32_t> pixels() const;

    /// False if the file cannot be written.
    bool write_png(const std::filesystem::path& file) const;

private:
    Surface m_surface;
    CairoCanvas m_canvas;
};

}  // namespace woodshed::desktop
