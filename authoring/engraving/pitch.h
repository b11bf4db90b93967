#pragma once

#include <optional>

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// A pitch as the staff shows it.
struct Pitch {
    NoteName name;
    int step = 0;  ///< Lines and spaces above the middle line.

    bool operator==(const Pitch&) const = default;
};

/// What a note is heard against.
struct Harmony {
    Key key;
    std::optional<Chord> chord;

    /// Spells a chord's tones and its minor third from the chord, and any other MIDI pitch from the
    /// key. Blue notes are flats, whichever way they move.
    Pitch spell(int pitch) const;
};

/// The sharps, or if negative the flats, that the key signature gives a letter.
int signature_of(const Key& key, char letter);

/// The number of signs in the key signature.
int signature_size(const Key& key);

}  // namespace woodshed::authoring
