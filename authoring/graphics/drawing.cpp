/*
 * Builds pictures as lists of filled outlines, painted from first to last. The shape functions
 * draw their outline around or from the origin and put the real place in the fill's `at`, so that
 * equal shapes in different places can share one outline. Round shapes are made of quarter turns
 * that continue from the outline's last point, so a `move_to` or another step has to come first.
 */
#include "authoring/graphics/drawing.h"

#include <cmath>

namespace woodshed::authoring {
namespace {

/// How far from its ends, as a share of the radius, the handles of a quarter circle lie.
constexpr double quarter_circle_handle = 0.5523;

// `corner` is where the tangents of both ends meet. From (10, 0) by the corner (10, 10) to (0,
// 10), the handles lie at (10, 5.523) and (5.523, 10).
void turn_corner(Outline& outline, Point corner, Point to) {
    const Point from = outline.points().back();
    outline.curve_to(from + (corner - from) * quarter_circle_handle,
                     to + (corner - to) * quarter_circle_handle, to);
}

/// Adds a circle around the origin, clockwise if its two radii have the same sign.
void add_circle(Outline& outline, double across, double down) {
    outline.move_to({across, 0});
    turn_corner(outline, {across, down}, {0, down});
    turn_corner(outline, {-across, down}, {-across, 0});
    turn_corner(outline, {-across, -down}, {0, -down});
    turn_corner(outline, {across, -down}, {across, 0});
}

}  // namespace

Drawing::Drawing(Outline outline, Colour colour, Point at) {
    // An outline without steps is dropped, because the assembler reads the first point of each
    // fill unchecked. The glyph of a space ends here.
    if (!outline.steps().empty()) {
        m_fills.push_back({std::move(outline), colour, at});
    }
}

Drawing& Drawing::operator+=(const Drawing& above) {
    m_fills.insert(m_fills.end(), above.m_fills.begin(), above.m_fills.end());
    return *this;
}

// Only `at` changes, so a moved copy still shares its outlines with the original.
Drawing Drawing::moved(Point by) const {
    Drawing result = *this;
    for (Fill& fill : result.m_fills) {
        fill.at = fill.at + by;
    }
    return result;
}

Drawing Drawing::scaled(double factor) const {
    Drawing result;
    for (const Fill& fill : m_fills) {
        // Both the outline and its place are scaled. By a factor of 2, a fill at 10 that reaches 5
        // further lands at 20 and reaches 10 further, so its edge goes from 15 to 30.
        result.m_fills.push_back({fill.outline.transformed([=](Point p) { return p * factor; }),
                                  fill.colour, fill.at * factor});
    }
    return result;
}

Rect Drawing::bounds() const {
    Rect bounds;
    for (const Fill& fill : m_fills) {
        bounds = bounds.united(fill.bounds());
    }
    return bounds;
}

Drawing rectangle(const Rect& area, Colour colour) {
    return {Outline::rectangle({0, 0, area.width, area.height}), colour, area.origin()};
}

// Runs clockwise from the right end of the top edge, which is itself left to the closing of the
// fill. `radius` must not exceed half the shorter side, or the straight edges would run backwards.
Drawing rounded(const Rect& area, double radius, Colour colour) {
    const double right = area.width;
    const double bottom = area.height;
    Outline outline;
    outline.move_to({right - radius, 0});
    turn_corner(outline, {right, 0}, {right, radius});
    outline.line_to({right, bottom - radius});
    turn_corner(outline, {right, bottom}, {right - radius, bottom});
    outline.line_to({radius, bottom});
    turn_corner(outline, {0, bottom}, {0, bottom - radius});
    outline.line_to({0, radius});
    turn_corner(outline, {0, 0}, {radius, 0});
    return {outline, colour, area.origin()};
}

Drawing disc(Point centre, double radius, Colour colour) {
    Outline outline;
    add_circle(outline, radius, radius);
    return {outline, colour, centre};
}

Drawing ring(Point centre, double radius, double thickness, Colour colour) {
    Outline outline;
    add_circle(outline, radius, radius);
    // The radii have opposite signs, so the inner circle runs anticlockwise and its winding
    // cancels the outer one, which leaves the hole. A radius of 10 and a thickness of 2 give 8 and
    // -8.
    add_circle(outline, radius - thickness, thickness - radius);
    return {outline, colour, centre};
}

Drawing line(Point from, Point to, double thickness, Colour colour) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    // Without a length there is no direction, and the division below would be by zero.
    if (length == 0) {
        return {};
    }
    // Half the thickness, at right angles to the line. From (0, 0) to (10, 0) with a thickness of
    // 2 it is (0, 1), so the corners are (0, 1), (10, 1), (10, -1) and (0, -1).
    const Point side = Point{-along.y, along.x} * (thickness / 2 / length);
    Outline outline;
    outline.move_to(side).line_to(along + side).line_to(along - side).line_to(side * -1);
    return {outline, colour, from};
}

// `arm` is measured along each axis, so an arm of 5 spans a square of 10. The strokes are two
// fills, and a translucent colour would be painted twice where they cross.
Drawing cross(Point centre, double arm, double thickness, Colour colour) {
    return line(centre - Point{arm, arm}, centre + Point{arm, arm}, thickness, colour) +
           line(centre - Point{arm, -arm}, centre + Point{arm, -arm}, thickness, colour);
}

}  // namespace woodshed::authoring
