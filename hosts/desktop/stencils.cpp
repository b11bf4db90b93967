#include "hosts/desktop/stencils.h"

#include <cmath>

namespace woodshed::desktop {
namespace {

/// A stencil is placed to a quarter of a pixel, which no eye can tell from exactly.
constexpr double phases = 4;
constexpr double largest_side = 160;

/// When the stencils fill this, all are dropped. That costs one slower picture.
constexpr std::size_t budget = 4 << 20;
constexpr std::size_t overhead = 1024;  ///< What Cairo keeps about a surface, besides its pixels.

Surface rasterise(const Outline& outline, Point phase, double scale) {
    const Rect bounds = outline.bounds();
    Surface stencil{cairo_image_surface_create(
        CAIRO_FORMAT_A8, static_cast<int>(std::ceil(phase.x + bounds.width * scale)),
        static_cast<int>(std::ceil(phase.y + bounds.height * scale)))};
    const Context cairo{cairo_create(stencil.get())};
    outline.trace(CairoPen{cairo.get(), {phase - bounds.origin() * scale, scale}});
    cairo_fill(cairo.get());
    return stencil;
}

std::size_t bytes_of(cairo_surface_t* stencil) {
    return overhead +
           cairo_image_surface_get_stride(stencil) * cairo_image_surface_get_height(stencil);
}

}  // namespace

bool Stencils::can_hold(const Outline& outline) const {
    return std::max(outline.bounds().width, outline.bounds().height) * m_scale <= largest_side;
}

void Stencils::paint(cairo_t* cairo, const Outline& outline, Point at) {
    const Point exact = at + outline.bounds().origin() * m_scale;
    const Point corner{std::round(exact.x * phases) / phases,
                       std::round(exact.y * phases) / phases};
    const Point pixel{std::floor(corner.x), std::floor(corner.y)};
    cairo_mask_surface(cairo, stencil_of(outline, corner - pixel), pixel.x, pixel.y);
}

cairo_surface_t* Stencils::stencil_of(const Outline& outline, Point phase) {
    if (m_bytes > budget) {
        m_stencils.clear();
        m_bytes = 0;
    }
    Surface& stencil = m_stencils[{outline.hash(), phase.x, phase.y}];
    if (!stencil) {
        stencil = rasterise(outline, phase, m_scale);
        m_bytes += bytes_of(stencil.get());
    }
    return stencil.get();
}

}  // namespace woodshed::desktop
