/*
 * Does the arithmetic behind intervals, spelling and displayed names. Pitches are folded into one
 * octave and counted from a root, while letters are counted apart from them, so that one pitch can
 * be spelt as a sharp or a flat to suit its root. The lookups at the end find the change that
 * holds at a given tick of a bar.
 */
#include "authoring/score/theory.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace woodshed::authoring {
namespace {

std::string accidentals(int sharps) {
    std::string signs;
    for (int count = 0; count < std::abs(sharps); ++count) {
        signs += sharps > 0 ? "♯" : "♭";
    }
    return signs;
}

/// The shortest way from one pitch class to another, in semitones up.
int distance(int from, int to) {
    // The result lies between -6 and 5: from 11 to 0 it is 7 - 6 = 1, and a tritone counts as
    // down. The added octave keeps the remainder from turning negative.
    return (to - from + octave + octave / 2) % octave - octave / 2;
}

bool is_minor(const Chord& chord) {
    // The second test is for `7#9`, which holds both 3 and 4 and counts as major.
    return holds(chord.intervals, interval::minor_third) &&
           !holds(chord.intervals, interval::major_third);
}

std::string_view diminished_sign(const Chord& chord) {
    if (!holds(chord.intervals, interval::flat_fifth)) {
        return "";
    }
    return holds(chord.intervals, interval::flat_seventh) ? "ø" : "°";
}

}  // namespace

bool holds(const std::vector<int>& intervals, int semitones) {
    return std::ranges::find(intervals, semitones) != intervals.end();
}

NoteName spell(int pitch, NoteName root) {
    constexpr std::array letters_above{0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    // Ten semitones above B flat lie six letters up, on A. A is pitch class 9 and the wanted one
    // is 8, which makes it A flat.
    const int steps = root.letter - 'A' + letters_above.at(interval_above(root, pitch));
    const auto on_letter = [pitch](int step) {
        const char letter = static_cast<char>('A' + (step + letter_count) % letter_count);
        return NoteName{letter, distance(NoteName{letter}.pitch_class(), pitch % octave)};
    };
    const NoteName name = on_letter(steps);
    // A double accidental gives way to the neighbouring letter: one semitone above D flat would be
    // E with two flats, and -2 / 2 steps back to a plain D.
    return std::abs(name.sharps) < 2 ? name : on_letter(steps + name.sharps / 2);
}

std::string name_of(NoteName note) {
    return note.letter + accidentals(note.sharps);
}

std::string name_of(const Key& key) {
    return name_of(key.tonic) + (key.mode == Key::Mode::minor ? "m" : "");
}

std::string name_of(const Chord& chord) {
    std::string name = name_of(chord.root);
    for (const char sign : chord.quality) {
        if (sign == 'b' || sign == '#') {
            name += accidentals(sign == '#' ? 1 : -1);
        } else {
            name += sign;
        }
    }
    return name;
}

std::string numeral_of(const Chord& chord, const Key& key) {
    constexpr std::array major_scale{0, 2, 4, 5, 7, 9, 11};
    constexpr std::array major_numerals{"I", "II", "III", "IV", "V", "VI", "VII"};
    constexpr std::array minor_numerals{"i", "ii", "iii", "iv", "v", "vi", "vii"};
    const int degree = (chord.root.letter - key.tonic.letter + letter_count) % letter_count;
    // The degree is measured against the major scale in minor keys too: in A minor, C is 3
    // semitones up where the scale has 4, so its chord is a flat III.
    const int sharps =
        distance(major_scale.at(degree), interval_above(key.tonic, chord.root.pitch_class()));
    return fmt::format("{}{}{}", accidentals(sharps),
                       (is_minor(chord) ? minor_numerals : major_numerals).at(degree),
                       diminished_sign(chord));
}

const Change& change_at(const Bar& bar, Ticks tick) {
    // Finds the last change at or before `tick`, so they must be in order of start. With changes
    // at 0 and 48, tick 47 gives the first and 48 the second.
    const auto next = std::ranges::upper_bound(bar.changes, tick, {}, &Change::start);
    assert(next != bar.changes.begin());
    return *std::prev(next);
}

const std::optional<Chord>& chord_at(const Bar& bar, Ticks tick) {
    return change_at(bar, tick).chord;
}

}  // namespace woodshed::authoring
