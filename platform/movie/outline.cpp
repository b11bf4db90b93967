/*
 * Builds outlines as two parallel lists, one of steps and one of the points that they use up. The
 * two `add` functions are where both lists grow, and they update the bounds and the running hash
 * along the way, so neither needs a later pass over the points.
 */
#include "platform/movie/outline.h"

#include <cstring>

namespace woodshed {
namespace {

/// One round of SplitMix64.
std::uint64_t scramble(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

std::uint64_t bits_of(double value) {
    value += 0.0;  // Minus zero equals zero, and must hash like it.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

Outline Outline::rectangle(const Rect& area) {
    Outline outline;
    outline.move_to(area.origin())
        .line_to({area.right(), area.y})
        .line_to({area.right(), area.bottom()})
        .line_to({area.x, area.bottom()});
    return outline;
}

Outline& Outline::move_to(Point to) {
    add(Step::move);
    add(to);
    return *this;
}

Outline& Outline::line_to(Point to) {
    add(Step::line);
    add(to);
    return *this;
}

Outline& Outline::curve_to(Point first_handle, Point second_handle, Point to) {
    add(Step::curve);
    add(first_handle);
    add(second_handle);
    add(to);
    return *this;
}

bool Outline::is_rectangle() const {
    // With four points for four steps, three of them lines, the remaining step can take just one
    // point and so must be a move.
    if (m_points.size() != 4 || m_steps.size() != 4 ||
        std::count(m_steps.begin(), m_steps.end(), Step::line) != 3) {
        return false;
    }
    const auto has_corners = [](Point a, Point b, Point c, Point d) {
        return a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    };
    // The first side may be horizontal or vertical. For (0, 0), (0, 5), (10, 5), (10, 0) the first
    // test fails, and the second, begun one corner later, succeeds.
    return has_corners(m_points[0], m_points[1], m_points[2], m_points[3]) ||
           has_corners(m_points[1], m_points[2], m_points[3], m_points[0]);
}

void Outline::add(Step step) {
    m_steps.push_back(step);
    m_hash = scramble(m_hash ^ static_cast<std::uint64_t>(step));
}

void Outline::add(Point point) {
    // The first point sets both corners; otherwise the default (0, 0) would be part of the bounds
    // of every outline.
    if (m_points.empty()) {
        m_top_left = m_bottom_right = point;
    }
    m_top_left = {std::min(m_top_left.x, point.x), std::min(m_top_left.y, point.y)};
    m_bottom_right = {std::max(m_bottom_right.x, point.x), std::max(m_bottom_right.y, point.y)};
    m_points.push_back(point);
    // Scrambling between the coordinates makes their order count, so (1, 2) and (2, 1) do not
    // simply cancel out to the same value.
    m_hash = scramble(scramble(m_hash ^ bits_of(point.x)) ^ bits_of(point.y));
}

}  // namespace woodshed
