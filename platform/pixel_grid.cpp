#include "platform/pixel_grid.h"

#include <cmath>
#include <utility>

namespace woodshed {
namespace {

/// In pixels. Up to here a rectangle is a line, and the eye compares its weight with its
/// neighbours'.
constexpr double thickest_line = 6;

/// Equal lines stay equal and never vanish; areas that meet go on meeting.
std::pair<double, double> snapped_span(double start, double length) {
    if (length > thickest_line) {
        return {std::round(start), std::round(start + length) - std::round(start)};
    }
    const double weight = std::max(1.0, std::round(length));
    return {std::round(start + (length - weight) / 2), weight};
}

}  // namespace

PixelGrid PixelGrid::fitting(Point size) {
    const double scale = std::min(size.x / stage_area.width, size.y / stage_area.height);
    const Point spare = size - Point{stage_area.width, stage_area.height} * scale;
    return {{std::round(spare.x / 2), std::round(spare.y / 2)}, scale};
}

Rect PixelGrid::in_pixels(const Rect& area) const {
    const Point corner = in_pixels(area.origin());
    return {corner.x, corner.y, area.width * scale, area.height * scale};
}

Rect snapped(const Rect& area) {
    const auto [x, width] = snapped_span(area.x, area.width);
    const auto [y, height] = snapped_span(area.y, area.height);
    return area.empty() ? Rect{} : Rect{x, y, width, height};
}

}  // namespace woodshed
