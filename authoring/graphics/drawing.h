#pragma once

#include <vector>

#include "platform/movie/outline.h"

namespace woodshed::authoring {

/// An outline filled somewhere. Outlines that differ only in `at` are stored once in a movie.
struct Fill {
    Outline outline;
    Colour colour;
    Point at;

    Rect bounds() const { return outline.bounds().moved(at); }
};

/// A still picture in the making, bottom fill first.
class Drawing {
public:
    Drawing() = default;
    Drawing(Outline outline, Colour colour, Point at = {});

    /// Lays `above` over this drawing.
    Drawing& operator+=(const Drawing& above);
    friend Drawing operator+(Drawing below, const Drawing& above) {
        return std::move(below += above);
    }

    Drawing moved(Point by) const;
    Drawing scaled(double factor) const;  ///< About the origin.
    Drawing centred_on(Point centre) const { return moved(centre - bounds().centre()); }

    Rect bounds() const;
    bool empty() const { return m_fills.empty(); }
    const std::vector<Fill>& fills() const { return m_fills; }

private:
    std::vector<Fill> m_fills;
};

Drawing rectangle(const Rect& area, Colour colour);
Drawing rounded(const Rect& area, double radius, Colour colour);
Drawing disc(Point centre, double radius, Colour colour);
Drawing ring(Point centre, double radius, double thickness, Colour colour);
Drawing line(Point from, Point to, double thickness, Colour colour);
Drawing cross(Point centre, double arm, double thickness, Colour colour);

}  // namespace woodshed::authoring
