#pragma once

#include <map>
#include <tuple>

#include "hosts/desktop/cairo_parts.h"

namespace woodshed::desktop {

/// Small outlines, rasterised once: letters, digits and note heads are most of every picture, and
/// rasterising them is most of its cost.
class Stencils {
public:
    explicit Stencils(double scale) : m_scale(scale) {}

    bool can_hold(const Outline& outline) const;

    /// Paints Cairo's source through `outline`, with its origin at the pixel `at`.
    void paint(cairo_t* cairo, const Outline& outline, Point at);

private:
    /// An outline's hash, and where within a pixel its corner lies.
    using Key = std::tuple<std::uint64_t, double, double>;

    cairo_surface_t* stencil_of(const Outline& outline, Point phase);

    double m_scale;
    std::map<Key, Surface> m_stencils;
    std::size_t m_bytes = 0;
};

}  // namespace woodshed::desktop
