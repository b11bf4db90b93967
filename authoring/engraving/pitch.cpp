#include "authoring/engraving/pitch.h"

#include <cstdlib>
#include <string_view>

#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

constexpr std::string_view line_of_fifths = "FCGDAEB";
constexpr std::string_view scale_letters = "CDEFGAB";

/// The guitar sounds an octave below the treble staff: the middle line is the B under middle C.
constexpr int middle_line = 4 * letter_count + 6;

/// Steps along the line of fifths from C.
int fifths_of(NoteName name) {
    return static_cast<int>(line_of_fifths.find(name.letter)) - 1 + letter_count * name.sharps;
}

NoteName name_at(int fifths) {
    const int from_f = fifths + 1 + 3 * letter_count;
    return {line_of_fifths[from_f % letter_count], from_f / letter_count - 3};
}

int fifths_of(const Key& key) {
    return fifths_of(key.tonic) - (key.mode == Key::Mode::minor ? 3 : 0);
}

/// The name of `pitch` among the twelve that begin `lowest` fifths from C.
NoteName name_from(int lowest, int pitch) {
    while (name_at(lowest).pitch_class() != pitch % octave) {
        ++lowest;
    }
    return name_at(lowest);
}

/// Nobody wants to read C flat or F double sharp in a blues.
NoteName plain(NoteName name) {
    constexpr int g_flat = -6;
    constexpr int e_sharp = 11;
    const int fifths = fifths_of(name);
    if (fifths < g_flat) {
        return name_at(fifths + octave);
    }
    return fifths > e_sharp ? name_at(fifths - octave) : name;
}

Pitch placed(NoteName name, int pitch) {
    const int octaves = (pitch - name.sharps) / octave;
    const int letter = static_cast<int>(scale_letters.find(name.letter));
    return {name, octaves * letter_count + letter - middle_line};
}

}  // namespace

Pitch Harmony::spell(int pitch) const {
    constexpr int with_flats = -6;   // From the flat fifth to the major seventh.
    constexpr int with_sharps = -3;  // From the minor third to the sharp fifth.
    if (chord) {
        const int degree = interval_above(chord->root, pitch);
        if (degree == interval::minor_third || holds(chord->intervals, degree)) {
            const int lowest = chord->quality == "7#5" ? with_sharps : with_flats;
            return placed(plain(name_from(fifths_of(chord->root) + lowest, pitch)), pitch);
        }
    }
    return placed(plain(name_from(fifths_of(key.tonic) + with_flats, pitch)), pitch);
}

int signature_of(const Key& key, char letter) {
    int fifths = fifths_of(key) - 1;
    while (name_at(fifths).letter != letter) {
        ++fifths;
    }
    return name_at(fifths).sharps;
}

int signature_size(const Key& key) {
    return std::abs(fifths_of(key));
}

}  // namespace woodshed::authoring
