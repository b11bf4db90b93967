/*
 * Draws two figures with lettered callouts: a bar of tablature, and a chord diagram beside a scale
 * diagram. Tablature turns a beat and a string into a point, and both the notes and the pointers
 * use it, so they stay together when the area changes. For the diagrams, the points are found by a
 * trial drawing in the same box.
 */
#include <cmath>

#include "authoring/graphics/lettering.h"
#include "authoring/screens/figures.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/sheets/diagrams.h"

namespace woodshed::authoring {
namespace {

constexpr TextStyle in_ink = style::in(palette::ink, style::heading);

/// Drawn by hand and not engraved, so that the callouts know where each thing is.
class Tablature {
public:
    explicit Tablature(const Rect& lines) : m_lines(lines) {}

    /// `beat` counts from 0.
    Point at(double beat, double string) const {
        // The indent keeps the first beat clear of the opening bar line. Strings count from 1 at
        // the top and may be fractions or lie outside the staff: with six strings over a height of
        // 80 they are 16 apart, so -0.4 is 22.4 above the first string and 7.3 is 20.8 below the
        // last.
        constexpr double indent = 22;
        const double beat_width = (m_lines.width - indent) / Score::beats_per_bar;
        return {m_lines.x + indent + beat * beat_width,
                m_lines.y + (string - 1) * m_lines.height / (string_count - 1)};
    }

    Drawing strings(const std::vector<Source>& names) const {
        Drawing drawing;
        // `names` starts with the first string and needs one entry for each, since `at` throws
        // when one is absent.
        for (int string = 1; string <= string_count; ++string) {
            const double y = at(0, string).y;
            drawing += line({m_lines.x, y}, {m_lines.right(), y}, 0.8, palette::pencil) +
                       text(names.at(string - 1).words(), around({m_lines.x - 15, y}, 26, 16),
                            style::centred(style::in(palette::pencil, style::caption)));
        }
        for (const double x : {m_lines.x, m_lines.right()}) {
            drawing += line({x, m_lines.y}, {x, m_lines.bottom()}, 1.2, palette::ink);
        }
        return drawing;
    }

    Drawing note(double beat, int string, int fret) const {
        // The paper-coloured patch interrupts the string behind the number, so the strings must be
        // drawn before the notes. The stem has the same place whatever the string, so notes on one
        // beat share it.
        return rectangle(around(at(beat, string), 14, 4), palette::paper) +
               text_at(std::to_string(fret), at(beat, string), in_ink) +
               line(at(beat, stem_top), at(beat, stem_foot), 1.2, palette::ink);
    }

    Drawing beam(double first_beat, double last_beat) const {
        // The 0.6 is half the width of a stem, which makes the beam flush with the outer edges of
        // its first and last stems. It is 3 thick and ends at their feet.
        return rectangle(Rect::between(at(first_beat, stem_foot) - Point{0.6, 3},
                                       at(last_beat, stem_foot) + Point{0.6, 0}),
                         palette::ink);
    }

    // Both ends lie past the sixth string, so the stems hang below the staff.
    static constexpr double stem_top = 6.5;  ///< In strings.
    static constexpr double stem_foot = 7.8;

private:
    Rect m_lines;
};

Drawing example_bar(const Tablature& tab) {
    // The arguments of a note are beat, string and fret. A beamed pair stands on beats 0 and 0.5,
    // and a group of three on 1, 4/3 and 5/3 has a "3" under its beam. The last three notes share
    // beat 3.1 and so form a chord.
    constexpr double third = 1.0 / 3;
    return text_at("A7", tab.at(0, -0.4), in_ink) + tab.note(0, 5, 0) + tab.note(0.5, 4, 7) +
           tab.beam(0, 0.5) + tab.note(1, 3, 5) + tab.note(1 + third, 3, 7) +
           tab.note(2 - third, 2, 5) + tab.beam(1, 2 - third) +
           text_at("3", tab.at(1 + third, Tablature::stem_foot + 0.6),
                   style::in(palette::ink, style::caption)) +
           tab.note(2.2, 2, 8) + tab.note(3.1, 2, 5) + tab.note(3.1, 3, 6) + tab.note(3.1, 4, 5);
}

/// A callout at `from`, with a line that stops short of `target`.
Drawing pointer(int index, Point from, Point target) {
    constexpr double clearance = 9;
    const Point way = target - from;
    // Shortens the way by 9, so a target 26 away gets a line of 17, of which the disc covers the
    // first 11. `from` and `target` must differ, or the division is by zero, and should be more
    // than 9 apart, or the line runs backwards.
    const Point end = target - way * (clearance / std::hypot(way.x, way.y));
    return line(from, end, 1.2, palette::rust) + callout(index).moved(from);
}

/// Where a diagram puts `dot`, found by having it draw that dot on top of the others.
Point place_of(const Diagram::Dot& dot, Diagram diagram, const Rect& box) {
    // The diagram is taken by value, so the extra dot never reaches the caller's example. The
    // result depends on the added dot being the last fill drawn, and holds only for a drawing in
    // the same box.
    diagram.dots.push_back(dot);
    return draw_diagram(diagram, box).fills().back().bounds().centre();
}

}  // namespace

Drawing annotated_tablature(const Source& string_names, const Rect& area) {
    const Tablature tab{{area.x + 40, area.y + 46, area.width - 56, 80}};
    // The last pointer runs level at 7.3, between the top and foot of the stems, and so points at
    // the stem of the note on beat 2.2. The letters must keep the order of the notes that explain
    // them.
    return card(area, palette::paper) + tab.strings(string_names.list(string_count)) +
           example_bar(tab) + callout(0).moved({area.x + 25, tab.at(0, -0.4).y}) +
           pointer(1, tab.at(0.65, -0.4), tab.at(0.08, -0.4)) +
           pointer(2, tab.at(2.2, -0.4), tab.at(2.2, 2)) +
           pointer(3, tab.at(3.1, -0.4), tab.at(3.1, 2)) +
           pointer(4, tab.at(2.65, 7.3), tab.at(2.12, 7.3));
}

Drawing annotated_diagrams(const Examples& examples, const Rect& area) {
    const Rect chord{area.x + 8, area.y + 14, 124, area.height - 26};
    const Rect scale{area.x + 140, chord.y, 184, chord.height};
    // The points are looked up in the same boxes that the diagrams are drawn in below; a different
    // box would put the pointers off their dots.
    const Point muted_string = place_of({6, 0}, examples.chord, chord);
    const Point finger = place_of({2, 2}, examples.chord, chord);
    const Point top_note = place_of({1, 8}, examples.scale, scale);
    const Point root = place_of({6, 5}, examples.scale, scale);
    return card(area, palette::paper) + draw_diagram(examples.chord, chord) +
           draw_diagram(examples.scale, scale) +
           pointer(0, muted_string - Point{26, 0}, muted_string) +
           pointer(1, finger + Point{32, 0}, finger) +
           pointer(2, top_note + Point{27, 0}, top_note) + pointer(3, root - Point{33, 0}, root);
}

}  // namespace woodshed::authoring
