/*
 * Turns typed keys, chords and quoted remarks into values, taking them piece by piece off a
 * `Cursor`. Keys and chords share the reader of note names; the rest of a chord is looked up whole
 * in one static table. A name that does not fit is refused at the cursor.
 */
#include "authoring/score/names.h"

#include <algorithm>

namespace woodshed::authoring {
namespace {

struct Quality {
    std::string_view name;
    std::vector<int> intervals;
};

// The order within a row matters elsewhere: `defining_tones` takes the last interval of a power
// chord or of a two-note `6` or `7` as one to require, and counts a row of more than four as
// extended. Tones beyond the octave are folded into it, so a ninth is 14 - 12 = 2.
const std::vector<Quality>& qualities() {
    static const std::vector<Quality> table{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"9", {0, 4, 7, 10, 2}},
        {"m9", {0, 3, 7, 10, 2}},
        {"13", {0, 4, 7, 10, 2, 9}},
        {"69", {0, 4, 7, 9, 2}},
        {"7#9", {0, 4, 7, 10, 3}},
        {"7b9", {0, 4, 7, 10, 1}},
        {"7#5", {0, 4, 8, 10}},
        {"7sus4", {0, 5, 7, 10}},
        {"m7b5", {0, 3, 6, 10}},
        {"dim7", {0, 3, 6, 9}},
    };
    return table;
}

std::string quality_names() {
    std::string names = "none";
    for (const Quality& quality : qualities()) {
        names += quality.name.empty() ? "" : fmt::format(", {}", quality.name);
    }
    return names;
}

int read_sharps(Cursor& cursor) {
    if (cursor.take("#")) {
        return 1;
    }
    return cursor.take("b") ? -1 : 0;
}

NoteName read_note_name(Cursor& cursor) {
    for (const char letter : std::string_view{"ABCDEFG"}) {
        if (cursor.take({&letter, 1})) {
            return {letter, read_sharps(cursor)};
        }
    }
    cursor.refuse("expected a note name from A to G");
}

}  // namespace

Key read_key(const Words& words) {
    Cursor cursor{words.text, words.location};
    // A braced list is evaluated from left to right, so the tonic is taken before the `m` is
    // looked for.
    const Key key{read_note_name(cursor), cursor.take("m") ? Key::Mode::minor : Key::Mode::major};
    cursor.expect_end();
    return key;
}

Chord read_chord(Cursor& cursor) {
    const NoteName root = read_note_name(cursor);
    const std::string_view name = cursor.take_until(" ^");
    // The name is compared as a whole, so `m7b5` does not stop short at `m7`. An empty name finds
    // the plain major triad.
    const auto quality = std::ranges::find(qualities(), name, &Quality::name);
    if (quality == qualities().end()) {
        cursor.refuse("unknown chord quality \"{}\"; expected one of: {}", name, quality_names());
    }
    return {root, std::string{name}, quality->intervals};
}

std::string read_remark(Cursor& cursor) {
    cursor.skip_spaces();
    if (!cursor.take("\"")) {
        return {};
    }
    // The engraver quotes a remark in its turn, and would take a backslash for its own.
    const std::string_view remark = cursor.take_until("\"\\");
    cursor.expect("\"");
    cursor.skip_spaces();
    return std::string{remark};
}

}  // namespace woodshed::authoring
