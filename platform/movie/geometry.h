/*
 * Supplies the small value types for positions, areas and colours that layout and drawing compute
 * with. A rectangle is stored as a corner and a size, and its right and bottom edges are derived.
 * Operations on rectangles return new values and may yield a negative size, which `empty` reports
 * as empty.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace woodshed {

/// A place or an offset in stage units; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect between(Point top_left, Point bottom_right) {
        return {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    constexpr bool contains(Point point) const {
        // The right and bottom edges are left out, so a point on the border between two adjoining
        // rectangles belongs to one of them.
        return x <= point.x && point.x < right() && y <= point.y && point.y < bottom();
    }

    constexpr bool contains(const Rect& other) const {
        // Here shared edges count as inside, so a rectangle contains itself.
        return x <= other.x && other.right() <= right() && y <= other.y &&
               other.bottom() <= bottom();
    }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }

    constexpr Rect inset(double sides, double ends) const {
        // Each margin is taken off twice: 100 by 50 with `sides` 10 and `ends` 5 leaves 80 by 40,
        // moved by (10, 5).
        return {x + sides, y + ends, width - 2 * sides, height - 2 * ends};
    }

    constexpr Rect intersected(const Rect& other) const {
        // Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 yield x 20
        // and width -10.
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    constexpr Rect united(const Rect& other) const {
        // An empty rectangle must not count, or a union built up from a default one would always
        // stretch to the origin.
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// Every movie is laid out on this rectangle, which the host scales to fit its screen.
inline constexpr Rect stage_area{0, 0, 360, 640};

struct Colour {
    std::uint32_t rgba = 0;  ///< 0xRRGGBBAA

    constexpr std::uint8_t red() const { return rgba >> 24; }
    // The conversion to eight bits drops the higher channels: 0x111827ff shifted by 16 is 0x1118,
    // which leaves 0x18.
    constexpr std::uint8_t green() const { return rgba >> 16; }
    constexpr std::uint8_t blue() const { return rgba >> 8; }
    constexpr std::uint8_t alpha() const { return rgba; }
    constexpr bool opaque() const { return alpha() == 0xff; }
    constexpr Colour with_alpha(std::uint8_t alpha) const { return {(rgba & ~0xffU) | alpha}; }
    bool operator==(const Colour&) const = default;
};

/// The colour behind the screens, with which a host fills what the stage leaves of its own.
inline constexpr Colour stage_background{0x111827ff};

}  // namespace woodshed
