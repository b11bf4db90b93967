#include "authoring/sheets/diagrams.h"

#include <algorithm>
#include <cmath>

#include "authoring/sheets/lettering.h"

namespace woodshed::authoring {
namespace {

using Dot = Diagram::Dot;

constexpr int fewest_frets = 4;
constexpr double name_height = 19;
constexpr double fret_number_width = 17;
constexpr double fret_number_height = 14;
constexpr double wire = 0.8;
constexpr double nut = 2.6;

/// The frets that a diagram shows. Open strings stand before the first.
struct Window {
    int first;
    int count;

    int last() const { return first + count - 1; }
    double thickness_of_wire(int index) const { return first == 1 && index == 0 ? nut : wire; }
};

Window window_of(const Diagram& diagram) {
    int lowest = highest_fret;
    int highest = 1;
    for (const Dot& dot : diagram.dots) {
        lowest = dot.fret > 0 ? std::min(lowest, dot.fret) : lowest;
        highest = std::max(highest, dot.fret);
    }
    const int first = highest <= fewest_frets ? 1 : lowest;
    return {first, std::max(fewest_frets, highest - first + 1)};
}

Drawing marker(const Diagram& diagram, const Dot& dot, Point centre, double radius) {
    const bool is_root = pitch_at(dot.string, dot.fret) % 12 == diagram.root.pitch_class();
    const auto blot = [&](double size, Colour colour) {
        return is_root ? rounded(around(centre, 1.9 * size, 1.9 * size), size * 0.45, colour)
                       : disc(centre, size, colour);
    };
    const Colour colour = is_root ? palette::rust : palette::ink;
    if (dot.fret == 0) {
        return blot(radius, colour) + blot(radius - 1.3, palette::paper);
    }
    const Drawing drawing = blot(radius, colour);
    const TextStyle style{Typeface::semibold, std::max(smallest_text, radius * 1.5),
                          palette::paper};
    return dot.finger ? drawing + text_at(std::to_string(*dot.finger), centre, style) : drawing;
}

Drawing fret_number(int fret, Point centre) {
    return text_at(std::to_string(fret), centre, {Typeface::semibold, 12, palette::pencil});
}

Drawing cross(Point centre, double arm) {
    return line(centre - Point{arm, arm}, centre + Point{arm, arm}, 1.2, palette::pencil) +
           line(centre - Point{arm, -arm}, centre + Point{arm, -arm}, 1.2, palette::pencil);
}

/// The bar under two dots that one finger holds down.
Drawing barre(const Dot& low, const Dot& high, Point from, Point to, double radius) {
    const bool shared = low.finger && low.finger == high.finger && low.fret == high.fret;
    return shared && low.string > high.string ? line(from, to, radius * 1.3, palette::ink)
                                              : Drawing{};
}

Drawing chord_grid(const Diagram& chord, const Rect& box) {
    const Window frets = window_of(chord);
    const double fret_gap = box.height / (frets.count + 0.8);
    const double string_gap = std::min((box.width - fret_number_width) / 5.4, fret_gap * 0.9);
    const double radius = string_gap * 0.52;
    const Rect grid{box.centre().x - 2.5 * string_gap, box.bottom() - frets.count * fret_gap,
                    5 * string_gap, frets.count * fret_gap};
    const auto place = [&](const Dot& dot) {
        const double row = dot.fret == 0 ? -0.45 : dot.fret - frets.first + 0.5;
        return Point{grid.right() - (dot.string - 1) * string_gap, grid.y + row * fret_gap};
    };

    Drawing drawing;
    for (int string = 1; string <= string_count; ++string) {
        const Point head = place({string, 0});
        drawing += line({head.x, grid.y}, {head.x, grid.bottom()}, wire, palette::pencil);
        if (std::ranges::count(chord.dots, string, &Dot::string) == 0) {
            drawing += cross(head, radius * 0.45);
        }
    }
    for (int index = 0; index <= frets.count; ++index) {
        const double y = grid.y + index * fret_gap;
        drawing +=
            line({grid.x, y}, {grid.right(), y}, frets.thickness_of_wire(index), palette::pencil);
    }
    if (frets.first > 1) {
        drawing += fret_number(frets.first, {grid.x - radius - 8, grid.y + fret_gap / 2});
    }
    for (const Dot& low : chord.dots) {
        for (const Dot& high : chord.dots) {
            drawing += barre(low, high, place(low), place(high), radius);
        }
    }
    for (const Dot& dot : chord.dots) {
        drawing += marker(chord, dot, place(dot), dot.fret == 0 ? radius * 0.62 : radius);
    }
    return drawing;
}

Drawing scale_grid(const Diagram& scale, const Rect& box) {
    const Window frets = window_of(scale);
    const double string_gap = (box.height - fret_number_height) / string_count;
    const double fret_gap = std::min((box.width - 3 * string_gap) / frets.count, string_gap * 2.8);
    const Rect grid{box.centre().x - frets.count * fret_gap / 2, box.y + string_gap / 2,
                    frets.count * fret_gap, 5 * string_gap};
    const auto place = [&](const Dot& dot) {
        const double x =
            dot.fret == 0 ? -0.7 * string_gap : (dot.fret - frets.first + 0.5) * fret_gap;
        return grid.origin() + Point{x, (dot.string - 1) * string_gap};
    };

    Drawing drawing;
    for (int string = 1; string <= string_count; ++string) {
        const double y = place({string, 0}).y;
        drawing += line({grid.x, y}, {grid.right(), y}, wire, palette::pencil);
    }
    for (int index = 0; index <= frets.count; ++index) {
        const double x = grid.x + index * fret_gap;
        drawing +=
            line({x, grid.y}, {x, grid.bottom()}, frets.thickness_of_wire(index), palette::pencil);
    }
    const int numbered_every = fret_gap < fret_number_width ? 2 : 1;
    for (int fret = frets.first; fret <= frets.last(); fret += numbered_every) {
        drawing +=
            fret_number(fret, {place({1, fret}).x, box.bottom() - fret_number_height / 2 + 1});
    }
    for (const Dot& dot : scale.dots) {
        drawing += marker(scale, dot, place(dot), std::min(string_gap, fret_gap) * 0.44);
    }
    return drawing;
}

/// How much of a row the diagram asks for, beside a chord's 1.
double breadth(const Diagram& diagram) {
    return diagram.kind == Diagram::Kind::chord ? 1 : 0.8 + 0.2 * window_of(diagram).count;
}

}  // namespace

Drawing draw_diagram(const Diagram& diagram, const Rect& box) {
    const Rect head{box.x, box.y, box.width, name_height};
    const Rect body{box.x, head.bottom(), box.width, box.height - name_height};
    const Words name{with_accidentals(diagram.name.text), diagram.name.location};
    return fitted_text(name, head, {Typeface::semibold, 14, palette::ink, Align::centre}) +
           (diagram.kind == Diagram::Kind::chord ? chord_grid(diagram, body)
                                                 : scale_grid(diagram, body));
}

Drawing draw_diagrams(std::span<const Diagram> diagrams, const Rect& row) {
    double total = 0;
    for (const Diagram& diagram : diagrams) {
        total += breadth(diagram);
    }
    // A few diagrams keep together in the middle.
    const double unit = std::min(row.width / total, row.height * 1.15);
    double x = row.centre().x - unit * total / 2;
    Drawing drawing;
    for (const Diagram& diagram : diagrams) {
        drawing += draw_diagram(diagram, {x, row.y, unit * breadth(diagram), row.height});
        x += unit * breadth(diagram);
    }
    return drawing;
}

}  // namespace woodshed::authoring
