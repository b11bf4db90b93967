#pragma once

#include <optional>
#include <vector>

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// A pitch as the staff shows it.
struct Pitch {
    NoteName name;
    int step = 0;  ///< Lines and spaces above the middle line.

    bool operator==(const Pitch&) const = default;
};

struct SpeltNote : Note {
    Pitch sounding;                 ///< With its bend, but for a quarter tone.
    std::optional<Pitch> unbent;    ///< Its fret, if it is bent as it begins.
    std::optional<Pitch> adorning;  ///< Its grace note.
    std::optional<Attack> next;     ///< How the next event goes on from it, if it does.
    int previous_fret = 0;          ///< Where a slur or a slide into it comes from.
};

/// An event with all that a part must know of its neighbours.
struct SpeltEvent {
    Event event;
    std::vector<SpeltNote> notes;
    int accidentals = 0;
    bool opens_slur = false;
    bool closes_slur = false;

    bool has_grace() const;
    bool has_unbent() const;
};

using SpeltBar = std::vector<SpeltEvent>;

/// Spells chord tones from their chord and other notes from the key, with the blue notes as flats
/// unless they lead upwards.
std::vector<SpeltBar> spell_out(const Score& score);

/// The number of sharps or flats in the key signature.
int signature_size(const Key& key);

}  // namespace woodshed::authoring
