#pragma once

#include "platform/movie/geometry.h"

namespace woodshed {

/// Where the stage lies on a screen.
struct PixelGrid {
    Point origin;      ///< The stage's corner, in pixels.
    double scale = 1;  ///< Pixels to the unit.

    /// The stage as large as a screen of `size` pixels allows, in its middle.
    static PixelGrid fitting(Point size);

    Point on_stage(Point pixel) const { return (pixel - origin) * (1 / scale); }
    Point in_pixels(Point point) const { return origin + point * scale; }
    Rect in_pixels(const Rect& area) const;

    bool operator==(const PixelGrid&) const = default;
};

/// `area` on whole pixels, so that staves are sharp and panels have no seams.
Rect snapped(const Rect& area);

}  // namespace woodshed
