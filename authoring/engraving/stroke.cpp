/*
 * Turns pen strokes into filled outlines by moving points along the normals of their edges.
 * stroked sends a path through Pen, which draws both sides of every segment; dashes cuts a
 * straight line into paths that can be stroked in turn; grown pushes a polygon's edges outwards.
 * Corners and curve controls share mitre.
 */
#include "authoring/engraving/stroke.h"

#include <cmath>

namespace woodshed::authoring {
namespace {

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

/// The unit vector at right angles to the way from one point to another.
Point normal(Point from, Point to) {
    const Point along = to - from;
    const double length = std::hypot(along.x, along.y);
    return length == 0 ? Point{} : Point{along.y / length, -along.x / length};
}

/// How far a corner moves when both of its edges move by one along their normals.
Point mitre(Point before, Point corner, Point after) {
    // At a right angle, normals (1, 0) and (0, 1) give (1, 1), and on a straight run the result is
    // the normal itself. The floor of 0.5 keeps a corner from moving more than twice the distance
    // at a sharp turn.
    const Point first = normal(before, corner);
    const Point second = normal(corner, after);
    return (first + second) * (1 / std::max(1 + dot(first, second), 0.5));
}

/// Gives each segment a contour: out along one side, and back along the other.
struct Pen {
    double radius = 0;
    Point at;
    Outline trace;

    void move_to(Point to) { at = to; }

    void line_to(Point to) {
        const Point side = normal(at, to) * radius;
        trace.move_to(at + side).line_to(to + side).line_to(to - side).line_to(at - side);
        at = to;
    }

    // Moving the controls by their mitres comes near to a parallel curve while the bend is gentle.
    // The second side takes the points in reverse, so that the contour runs on around the stroke.
    void curve_to(Point first, Point second, Point to) {
        const Point at_side = normal(at, first) * radius;
        const Point first_side = mitre(at, first, second) * radius;
        const Point second_side = mitre(first, second, to) * radius;
        const Point to_side = normal(second, to) * radius;
        trace.move_to(at + at_side)
            .curve_to(first + first_side, second + second_side, to + to_side)
            .line_to(to - to_side)
            .curve_to(second - second_side, first - first_side, at - at_side);
        at = to;
    }
};

}  // namespace

Outline stroked(const Outline& path, double width) {
    Pen pen{width / 2};
    path.trace(pen);
    return pen.trace;
}

std::vector<Outline> dashes(Point from, Point to, double dash, double gap) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const auto after = [&](double way) { return from + (to - from) * std::min(way / length, 1.0); };
    // A length of 10 with dashes of 2 and gaps of 1 gives four dashes, from 0, 3, 6 and 9, the
    // last cut short at 10. A length of zero gives none, so nothing is divided by it. Dash and gap
    // must add up to more than zero.
    std::vector<Outline> paths(static_cast<std::size_t>(std::ceil(length / (dash + gap))));
    double start = 0;
    for (Outline& path : paths) {
        path.move_to(after(start)).line_to(after(start + dash));
        start += dash + gap;
    }
    return paths;
}

Outline grown(const Outline& polygon, double by) {
    const std::vector<Point>& corners = polygon.points();
    const std::size_t count = corners.size();
    const Point centre = polygon.bounds().centre();
    // Counts along with the corners, so the points must be visited once each, in their stored
    // order.
    std::size_t index = 0;
    return polygon.transformed([&](Point corner) {
        const Point before = corners[(index + count - 1) % count];
        const Point way = mitre(before, corner, corners[++index % count]);
        // The normal's side depends on which way round the polygon runs. Comparing it with the way
        // from the centre turns it outwards in both cases, which holds for convex shapes.
        return corner + way * (dot(normal(before, corner), corner - centre) < 0 ? -by : by);
    });
}

}  // namespace woodshed::authoring
