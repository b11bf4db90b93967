/*
 * Builds a diagram from a typed name and the frets in brackets after it. The first word is read as
 * a chord. If only spaces follow it, the frets are a chord shape; otherwise the rest of the name
 * picks a scale or an arpeggio. Both ways end in `check_notes`, which compares the dots with the
 * tones that the name allows and needs.
 */
#include <algorithm>

#include "authoring/score/hand.h"
#include "authoring/score/names.h"
#include "authoring/score/notes.h"
#include "authoring/score/reading.h"
#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

/// The notes that a diagram's name allows, and those that it calls for, in semitones.
struct Promise {
    std::vector<int> allowed;
    std::vector<int> needed;
};

/// `chord` is the first word of the scale's name, `kind` the rest.
std::vector<int> scale_intervals(const Cursor& cursor, const Chord& chord, std::string_view kind) {
    // Each name is what follows the root, so that a minor scale begins with its chord's "m".
    static const std::vector<std::pair<std::string_view, std::vector<int>>> scales{
        {"m pentatonic", {0, 3, 5, 7, 10}},      {" pentatonic", {0, 2, 4, 7, 9}},
        {" blues", {0, 3, 5, 6, 7, 10}},         {" major blues", {0, 2, 3, 4, 7, 9}},
        {" mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {" dorian", {0, 2, 3, 5, 7, 9, 10}},
    };
    if (kind == " arpeggio") {
        return chord.intervals;
    }
    for (const auto& [name, intervals] : scales) {
        // For `Am pentatonic` the quality `m` and the kind ` pentatonic` join to `m pentatonic`.
        // `A7 blues` gives `7 blues`, which matches no row and is refused.
        if (name == chord.quality + std::string{kind}) {
            return intervals;
        }
    }
    cursor.refuse(
        "unknown scale; expected the like of Am pentatonic, A pentatonic, A blues, A major blues, "
        "A mixolydian, A dorian or A7 arpeggio");
}

std::vector<Diagram::Dot> read_scale_dots(Cursor& cursor) {
    std::vector<Diagram::Dot> dots;
    for (int string = string_count; string >= 1; --string) {
        // An `x` skips the loop, which leaves the string without dots; otherwise frets are read
        // for as long as commas follow.
        for (bool more = !cursor.take("x"); more; more = cursor.take(",")) {
            const int fret = cursor.number("fret", 0, highest_fret);
            if (!dots.empty() && dots.back().string == string && dots.back().fret >= fret) {
                cursor.refuse("the frets of string {} must rise", string);
            }
            dots.push_back({string, fret});
        }
        if (!cursor.take(string > 1 ? " " : "]")) {
            cursor.refuse("a scale names six strings, with a space between them: [5,8 5,7 x …]");
        }
    }
    return dots;
}

std::vector<Diagram::Dot> read_chord_dots(Cursor& cursor) {
    const std::vector<Note> notes = read_shape(cursor);
    check_hand(cursor, notes);
    std::vector<Diagram::Dot> dots;
    dots.reserve(notes.size());
    for (const Note& note : notes) {
        dots.push_back({note.string, note.fret, note.finger});
    }
    return dots;
}

/// The tones without which a shape of so many notes is no longer the chord.
std::vector<int> defining_tones(const Chord& chord, std::size_t note_count) {
    // Two notes suffice for these chords if they are the root and the last interval: 0 and 9 for a
    // `6`, 0 and 10 for a `7`.
    const bool boogie = note_count == 2 && (chord.quality == "6" || chord.quality == "7");
    if (boogie || chord.quality == "5") {
        return {interval::root, chord.intervals.back()};
    }
    std::vector<int> tones = chord.intervals;
    // A perfect fifth may be left out, but an altered one is not erased: `m7b5` still needs its 6.
    // In `dim7` it is the flat fifth that may go.
    std::erase(tones, chord.quality == "dim7" ? interval::flat_fifth : interval::fifth);
    // An extended chord may also lack its root: a `9` shrinks from 0, 4, 7, 10, 2 to 4, 10, 2. A
    // `13` loses its ninth below as well, which leaves 4, 10, 9.
    if (const bool extended = chord.intervals.size() > 4; extended) {
        std::erase(tones, interval::root);
    }
    if (chord.quality == "13") {
        std::erase(tones, interval::ninth);
    }
    return tones;
}

void check_notes(const Cursor& cursor, const Diagram& diagram, const Promise& promise) {
    std::vector<int> shown;
    for (const Diagram::Dot& dot : diagram.dots) {
        const int pitch = pitch_at(dot.string, dot.fret);
        shown.push_back(interval_above(diagram.root, pitch));
        if (!holds(promise.allowed, shown.back())) {
            cursor.refuse("{}:{} is {}, which is foreign to {}", dot.string, dot.fret,
                          name_of(spell(pitch, diagram.root)), diagram.name.text);
        }
    }
    // The loop above catches foreign tones; this one catches tones that no dot shows.
    for (const int step : promise.needed) {
        if (!holds(shown, step)) {
            cursor.refuse("{} needs its {}", diagram.name.text,
                          name_of(spell(diagram.root.pitch_class() + step, diagram.root)));
        }
    }
}

}  // namespace

Diagram read_diagram(const Words& words) {
    Cursor cursor{words.text, words.location};
    const Chord chord = read_chord(cursor);
    std::string_view kind = cursor.take_until("[");
    // If there are only spaces, `find_last_not_of` gives `npos`, and adding 1 wraps to 0, so
    // `kind` becomes empty. A leading space is kept, since the scale names are stored with it.
    kind = kind.substr(0, kind.find_last_not_of(' ') + 1);
    cursor.expect("[");
    // Name and root must be set before `check_notes`, which counts from the root and quotes the
    // name when it refuses.
    Diagram diagram{.name{name_of(chord).append(kind), words.location}, .root = chord.root};
    if (kind.empty()) {
        diagram.dots = read_chord_dots(cursor);
        check_notes(cursor, diagram, {chord.intervals, defining_tones(chord, diagram.dots.size())});
    } else {
        const std::vector<int> scale = scale_intervals(cursor, chord, kind);
        diagram.kind = Diagram::Kind::scale;
        diagram.dots = read_scale_dots(cursor);
        // A scale has to show all of its notes, while a chord needs just its defining tones.
        check_notes(cursor, diagram, {scale, scale});
    }
    if (const std::string remark = read_remark(cursor); !remark.empty()) {
        diagram.name.text += " · " + remark;
    }
    cursor.expect_end();
    return diagram;
}

}  // namespace woodshed::authoring
