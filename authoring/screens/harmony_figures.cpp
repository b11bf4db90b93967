/*
 * Draws two figures about the chords of a blues: a grid of twelve numbered bars in A, and a table
 * that gives three chords and a fret for each of eight keys. Both figures take numeral, interval
 * and colours from the same three Degree constants, so a change to one of them shows in both.
 * Cells are filled by a running index in reading order, so the order of the drawing steps decides
 * where each thing lands.
 */
#include <array>

#include "authoring/graphics/lettering.h"
#include "authoring/score/theory.h"
#include "authoring/screens/figures.h"
#include "authoring/screens/panel_parts.h"

namespace woodshed::authoring {
namespace {

/// One of the three chords of a blues. It keeps its colours from figure to figure.
struct Degree {
    std::string_view numeral;
    int semitones;
    Colour ground;
    Colour lettering;

    // The interval is added to the key's pitch class, and the key goes along so that the spelling
    // can depend on it. In A, the degree five lies 7 semitones up, which is E, so the result is
    // "E7".
    std::string chord_in(NoteName key) const {
        return name_of(spell(key.pitch_class() + semitones, key)) + "7";
    }
};

constexpr Degree one{"I", 0, palette::card, palette::cream};
constexpr Degree four{"IV", 5, palette::silver, palette::ink};
constexpr Degree five{"V", 7, palette::rust, palette::paper};

Drawing bar_cell(int number, const Degree& degree, const Rect& area) {
    return rounded(area, gutter, degree.ground) +
           text(std::to_string(number), area.inset(7, 5),
                style::from_top(style::in(degree.lettering, style::caption))) +
           text_at(degree.numeral, area.centre() + Point{0, -7},
                   style::in(degree.lettering, style::title)) +
           text_at(degree.chord_in({'A'}), area.centre() + Point{0, 15},
                   style::in(degree.lettering, style::body));
}

// The `names` list in the words is paired with these keys by position, so a reordering here needs
// the same one there.
constexpr std::array<NoteName, 8> common_keys{
    {{'E'}, {'F'}, {'G'}, {'A'}, {'B', -1}, {'B'}, {'C'}, {'D'}}};

// One fret is one semitone, so the distance up from the open string is the fret. On a string tuned
// to E, the key of A gives 5.
int fret_on_lowest_string(NoteName note) {
    return semitones_up_to(note, pitch_at(string_count, 0));
}

}  // namespace

Drawing twelve_bar_grid(const Rect& area) {
    constexpr std::array form{one, one, one, one, four, four, one, one, five, four, one, five};
    const Grid grid{area, 4, 3, 4};
    Drawing drawing;
    for (int index = 0; const Degree& degree : form) {
        drawing += bar_cell(index + 1, degree, grid.cell(index));
        ++index;
    }
    // Bars count from 1 and cells from 0, so bar 9 is cell 8. The letters a, b and c go to bars 2,
    // 9 and 11, added after the cells so that they lie on top.
    for (int letter = 0; const int bar : {2, 9, 11}) {
        const Rect cell = grid.cell(bar - 1);
        drawing += callout(letter++).moved({cell.right() - 15, cell.y + 15});
    }
    return drawing;
}

Drawing table_of_keys(const Source& words, const Rect& area) {
    constexpr std::array degrees{one, four, five};
    constexpr TextStyle head = style::centred(style::in(palette::mist, style::heading));
    // Three degrees and two outer columns make 5 columns; eight keys and the heading make 9 rows.
    // The sizes are constants, which lets the braces narrow them to int.
    const Grid grid{area, degrees.size() + 2, common_keys.size() + 1, 3};
    const std::vector<Source> names = words["names"].list(common_keys.size());

    // One counter runs through the whole table. Each row must use up five cells, or all that
    // follows shifts sideways.
    int cell = 0;
    Drawing table = text(words["key"].words(), grid.cell(cell++), head);
    for (const Degree& degree : degrees) {
        table += text(degree.numeral, grid.cell(cell++), style::centred(style::title));
    }
    table += text(words["fret"].words(), grid.cell(cell++), head);
    for (auto name = names.begin(); const NoteName key : common_keys) {
        table += text((name++)->words(), grid.cell(cell++),
                      style::centred(style::in(palette::amber, style::heading)));
        for (const Degree& degree : degrees) {
            const Rect box = grid.cell(cell++);
            table += rounded(box, gutter, degree.ground) +
                     text(degree.chord_in(key), box,
                          style::centred(style::in(degree.lettering, style::heading)));
        }
        table += text(std::to_string(fret_on_lowest_string(key)), grid.cell(cell++),
                      style::centred(style::body));
    }
    return table;
}

}  // namespace woodshed::authoring
