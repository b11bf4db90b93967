/*
 * Draws chord and scale diagrams, singly or side by side in a row. The dots first settle which
 * window of frets to show; chord_grid or scale_grid then turns the box and the window into gaps
 * and a function from string and wire to a point. The shared grid code draws through that
 * function, so it need not know which way the neck lies. Later parts cover earlier ones, with the
 * grid at the bottom and the dots on top.
 */
#include "authoring/sheets/diagrams.h"

#include <algorithm>
#include <cmath>

#include "authoring/graphics/lettering.h"
#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

using Dot = Diagram::Dot;

constexpr int fewest_frets = 4;
constexpr double name_height = 19;
constexpr double fret_number_width = 17;
constexpr double fret_number_height = 14;
constexpr double least_finger_radius = 5.6;
constexpr double wire = 0.8;
constexpr double nut = 2.6;

/// The frets that a diagram shows. Open strings stand before the first.
struct Window {
    int first;
    int count;

    int last() const { return first + count - 1; }

    /// Where a dot stands, in wires from the first.
    double position(int fret) const { return fret == 0 ? -0.45 : fret - first + 0.5; }
};

// Frets 3 to 5 without an open string give first 3 and count 4, so 3 to 6 are shown; with an open
// string a chord's limit rises to 5 and the window becomes 1 to 5. Without a fretted dot, highest
// stays 1 and frets 1 to 4 are shown.
Window window_of(const Diagram& diagram) {
    int lowest = highest_fret;
    int highest = 1;
    for (const Dot& dot : diagram.dots) {
        // Fret 0 is passed over, or an open string would pull the window's start below the first
        // fret.
        lowest = dot.fret > 0 ? std::min(lowest, dot.fret) : lowest;
        highest = std::max(highest, dot.fret);
    }
    const bool has_open_string = std::ranges::count(diagram.dots, 0, &Dot::fret) > 0;
    // Open strings keep the nut in view, but a chord has room for only one more fret.
    const int within_sight = diagram.kind == Diagram::Kind::chord ? fewest_frets + 1 : highest_fret;
    const int first = highest <= (has_open_string ? within_sight : fewest_frets) ? 1 : lowest;
    return {first, std::max(fewest_frets, highest - first + 1)};
}

Drawing marker(const Diagram& diagram, const Dot& dot, Point centre, double radius) {
    const bool is_root =
        interval_above(diagram.root, pitch_at(dot.string, dot.fret)) == interval::root;
    const auto blot = [&](double size, Colour colour) {
        return is_root ? rounded(around(centre, 1.9 * size, 1.9 * size), size * 0.45, colour)
                       : disc(centre, size, colour);
    };
    const Colour colour = is_root ? palette::rust : palette::ink;
    // An open string becomes a hollow shape, by laying a paper-coloured copy 1.3 smaller on top,
    // and returns before a finger could be written in it.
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

/// The bar under two dots that one finger holds down.
Drawing barre(const Dot& low, const Dot& high, Point from, Point to, double radius) {
    // Two dots without a finger also compare equal, so the first test keeps them apart. The string
    // order below takes each pair once and never joins a dot to itself, as the caller tries every
    // pair both ways round.
    const bool shared = low.finger && low.finger == high.finger && low.fret == high.fret;
    return shared && low.string > high.string ? line(from, to, radius * 1.3, palette::ink)
                                              : Drawing{};
}

/// The strings, and the wires that cross them. `at` takes a string and a wire, counted from 0.
Drawing grid(const Window& frets, const auto& at) {
    Drawing drawing;
    for (int string = 1; string <= string_count; ++string) {
        drawing += line(at(string, 0), at(string, frets.count), wire, palette::pencil);
    }
    for (int index = 0; index <= frets.count; ++index) {
        const bool is_nut = frets.first == 1 && index == 0;
        drawing +=
            line(at(1, index), at(string_count, index), is_nut ? nut : wire, palette::pencil);
    }
    return drawing;
}

Drawing chord_grid(const Diagram& chord, const Rect& box) {
    const Window frets = window_of(chord);
    // The extra 0.8 of a row above the first wire holds open strings and crosses. A box of 90 by
    // 96 with 4 frets gives rows of 20, strings 15 apart, frets min(20, 22.5) = 20 apart and dots
    // of radius 7.5.
    const double row_height = box.height / (frets.count + 0.8);
    const double string_gap = std::min(box.width / string_count, row_height * 0.9);
    const double fret_gap = std::min(row_height, string_gap * 1.5);
    const double radius = std::max(least_finger_radius, string_gap * 0.5);
    const auto at = [&](int string, double wires) {
        return Point{box.centre().x + (3.5 - string) * string_gap,
                     box.y + (wires + 0.8) * fret_gap};
    };
    const auto place = [&](const Dot& dot) { return at(dot.string, frets.position(dot.fret)); };

    Drawing drawing = grid(frets, at);
    if (frets.first > 1) {
        // As near as it can be, lest it be read with the diagram before.
        const bool beside_dot = std::ranges::any_of(chord.dots, [&](const Dot& dot) {
            return dot.string == string_count && dot.fret == frets.first;
        });
        const Point left = place({string_count, frets.first}) - Point{beside_dot ? radius : 0, 0};
        drawing += fret_number(frets.first, left - Point{frets.first < 10 ? 6.0 : 9.0, 0});
    }
    for (int string = 1; string <= string_count; ++string) {
        if (std::ranges::count(chord.dots, string, &Dot::string) == 0) {
            drawing += cross(place({string, 0}), radius * 0.45, 1.2, palette::pencil);
        }
    }
    // Bars go down before the dots, which would otherwise lose their finger numbers under them.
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
    const double string_gap = (box.height - fret_number_height) / (string_count + 0.2);
    const double fret_gap = std::min(box.width / (frets.count + 1.4), string_gap * 2.8);
    const auto at = [&](int string, double wires) {
        // Dividing by 2.0 keeps the half: with 5 frets, wire 0 stands 2.5 gaps left of the centre.
        return Point{box.centre().x + (wires - frets.count / 2.0) * fret_gap,
                     box.y + (string - 0.3) * string_gap};
    };
    const auto place = [&](const Dot& dot) { return at(dot.string, frets.position(dot.fret)); };

    Drawing drawing = grid(frets, at);
    // In frets narrower than a number the labels would run together, so frets 5 to 8 are then
    // marked 5 and 7 only.
    const int numbered_every = fret_gap < fret_number_width ? 2 : 1;
    for (int fret = frets.first; fret <= frets.last(); fret += numbered_every) {
        drawing += fret_number(fret, {place({1, fret}).x, box.bottom() - fret_number_height / 2});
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
    const bool is_chord = diagram.kind == Diagram::Kind::chord;
    // Room for the fret number beside a chord. The name is centred over what remains, and so over
    // the grid.
    const double left = box.x + (is_chord ? std::max(fret_number_width, box.width * 0.22) : 0);
    const Rect head = Rect::between({left, box.y}, {box.right(), box.y + name_height});
    const Rect body = Rect::between({left, head.bottom()}, {box.right(), box.bottom()});
    return fitted_text(diagram.name, head, {Typeface::semibold, 14, palette::ink, Align::centre}) +
           (is_chord ? chord_grid(diagram, body) : scale_grid(diagram, body));
}

Drawing draw_diagrams(std::span<const Diagram> diagrams, const Rect& row) {
    // Two chords and a scale of 4 frets add up to 1 + 1 + 1.6 = 3.6. In a row of 720 by 96 the
    // width allows 200 a unit but the height only 110.4, and the smaller wins.
    double total = 0;
    for (const Diagram& diagram : diagrams) {
        total += breadth(diagram);
    }
    // A few diagrams keep together in the middle.
    const double unit = std::min(row.width / total, row.height * 1.15);
    double x = row.x;
    Drawing drawing;
    for (const Diagram& diagram : diagrams) {
        drawing += draw_diagram(diagram, {x, row.y, unit * breadth(diagram), row.height});
        x += unit * breadth(diagram);
    }
    // Centred by what was drawn rather than by the boxes, because a chord's box is lopsided with
    // its margin for the fret number.
    return drawing.moved({row.centre().x - drawing.bounds().centre().x, 0});
}

}  // namespace woodshed::authoring
