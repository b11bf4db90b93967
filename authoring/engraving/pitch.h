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

    /// Spells a chord tone from its chord and any other MIDI pitch from the key. Blue notes are
    /// flats, but the flat fifth is a sharp fourth if the `next` pitch is the fifth.
    Pitch spell(int pitch, std::optional<int> next = {}) const;
};

/// The sharps, or if negative the flats, that the key signature gives a letter.
int signature_of(const Key& key, char letter);

/// The number of signs in the key signature.
int signature_size(const Key& key);

}  // namespace woodshed::authoring
