#pragma once

#include <cstdint>
#include <vector>

#include "platform/movie/geometry.h"

namespace woodshed {

/// One or more closed contours, filled by the non-zero winding rule.
class Outline {
public:
    /// A move and a line each take one point, a cubic curve takes three.
    enum class Step : std::uint8_t { move, line, curve };

    static Outline rectangle(const Rect& area);

    /// Begins a contour. Contours close by themselves.
    Outline& move_to(Point to);
    Outline& line_to(Point to);
    Outline& curve_to(Point first_handle, Point second_handle, Point to);

    const std::vector<Step>& steps() const { return m_steps; }
    const std::vector<Point>& points() const { return m_points; }

    /// Encloses every point, the handles of curves included.
    Rect bounds() const { return Rect::between(m_top_left, m_bottom_right); }

    /// Whether the outline fills its bounds.
    bool is_rectangle() const;

    /// The same for equal outlines, so that a canvas can keep what it has made of one.
    std::uint64_t hash() const { return m_hash; }

    /// Replays the outline into anything that has `move_to`, `line_to` and `curve_to`.
    template <class Pen>
    void trace(Pen&& pen) const {
        const Point* point = m_points.data();
        for (const Step step : m_steps) {
            if (step == Step::move) {
                pen.move_to(*point++);
            } else if (step == Step::line) {
                pen.line_to(*point++);
            } else {
                pen.curve_to(point[0], point[1], point[2]);
                point += 3;
            }
        }
    }

    /// A copy with every point passed through `transform`.
    template <class Transform>
    Outline transformed(Transform transform) const {
        Outline result;
        for (const Step step : m_steps) {
            result.add(step);
        }
        for (const Point point : m_points) {
            result.add(transform(point));
        }
        return result;
    }

    bool operator==(const Outline& other) const {
        return m_steps == other.m_steps && m_points == other.m_points;
    }

private:
    void add(Step step);
    void add(Point point);

    std::vector<Step> m_steps;
    std::vector<Point> m_points;
    Point m_top_left;
    Point m_bottom_right;
    std::uint64_t m_hash = 0;
};

}  // namespace woodshed
