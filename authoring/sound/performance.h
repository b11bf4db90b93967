#pragma once

#include <optional>
#include <vector>

#include "authoring/score/score.h"
#include "authoring/sound/timing.h"

// The guitar part in seconds from the first downbeat. Recordings and fretboard animations are both
// made from it, so that picture and sound agree.

namespace woodshed::authoring {

/// Where a finger is at one moment.
struct Finger {
    double fret = 0;  ///< Between two frets while it slides.
    double bend = 0;  ///< In semitones, vibrato included.
};

/// A note as the guitarist plays it. A tie or a slur is a note of its own, which starts exactly
/// where the one before it on that string ends.
struct PlayedNote {
    Note note;
    Seconds start{};  ///< Swung, and a little late if the pick crosses other strings first.
    Seconds end{};    ///< When the string is damped, or goes on to its next note.
    Sustain sustain = Sustain::plain;
    double force = 0;               ///< How hard it is picked, from 0 to 1.
    std::optional<int> slides_to;   ///< The finger leaves early, to be on this fret at `end`.
    std::optional<Period> vibrato;  ///< One vibrato may span several tied notes.

    /// Where the finger is at a time from `start` to `end`.
    Finger finger_at(Seconds time) const;

    /// When the finger has left its grace note and finished its bend.
    Seconds settled() const;
};

/// The notes of a score, in the order of their starts.
std::vector<PlayedNote> perform(const Score& score);

}  // namespace woodshed::authoring
