#pragma once

#include <string>

#include "authoring/score/score.h"

namespace woodshed::authoring {

inline constexpr int octave = 12;
inline constexpr int letter_count = 7;  ///< Note names in an octave.

/// Intervals within the octave, in semitones.
namespace interval {
inline constexpr int root = 0;
inline constexpr int ninth = 2;
inline constexpr int minor_third = 3;
inline constexpr int major_third = 4;
inline constexpr int flat_fifth = 6;
inline constexpr int fifth = 7;
inline constexpr int sixth = 9;
inline constexpr int flat_seventh = 10;
}  // namespace interval

/// How far a MIDI pitch lies above the nearest `root` below it, from 0 to 11.
constexpr int interval_above(NoteName root, int pitch) {
    return (pitch + octave - root.pitch_class()) % octave;
}

/// How far the nearest `note` lies above a MIDI pitch, from 0 to 11.
constexpr int semitones_up_to(NoteName note, int pitch) {
    return (octave - interval_above(note, pitch)) % octave;
}

bool holds(const std::vector<int>& intervals, int semitones);

/// The name that a blues player gives a pitch above `root`: the blue notes are flats.
NoteName spell(int pitch, NoteName root);

/// Names for display, with real accidentals: "B♭", "F♯m", "E7♯9".
std::string name_of(NoteName note);
std::string name_of(const Key& key);
std::string name_of(const Chord& chord);

/// "IV", "ii", "♯iv°". Degrees are those of the major scale, so F in A minor is "♭VI".
std::string numeral_of(const Chord& chord, const Key& key);

/// The change in force at a tick of the bar.
const Change& change_at(const Bar& bar, Ticks tick);

/// The chord that sounds at a tick of the bar; none under "no chord".
const std::optional<Chord>& chord_at(const Bar& bar, Ticks tick);

}  // namespace woodshed::authoring
