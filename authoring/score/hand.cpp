/*
 * Decides whether one hand can play the notes of an event, and throws at the first thing it cannot
 * do. The notes are judged together for stretch and number of fingers, then singly for bends, then
 * in pairs for the fingers written on them. A lower string has a higher number, and the pair
 * checks count on notes that come lowest string first.
 */
#include "authoring/score/hand.h"

#include <algorithm>
#include <cstdlib>

namespace woodshed::authoring {
namespace {

/// The wound strings from this one down are too stiff to push a whole tone.
constexpr int first_stiff_string = 5;

/// How many frets two fingers spread beyond one fret a finger.
constexpr int widest_spread = widest_stretch - (finger_count - 1);

/// A finger laid from `low` to `high` must not smother a string that sounds behind it.
bool can_barre(const Note& low, const Note& high, std::span<const Note> notes) {
    // With strings 5 and 1 both at fret 3, a note on string 3 at fret 2 would be smothered, but
    // one at fret 5 is pressed in front of the barre and sounds.
    return low.fret == high.fret && std::ranges::none_of(notes, [&](const Note& note) {
               const bool between = note.string < low.string && note.string > high.string;
               return between && !note.dead && note.fret < low.fret;
           });
}

/// A note takes a finger of its own unless a barre from a lower string can hold it.
int fingers_needed(std::span<const Note> fretted, std::span<const Note> notes) {
    // Frets 1 3 3 2 1 1 from string 6 to string 1 need three fingers: the barre at fret 1 holds
    // three notes, one finger lies across both at fret 3, and one takes fret 2.
    return std::ranges::count_if(fretted, [&](const Note& note) {
        return std::ranges::none_of(fretted, [&](const Note& lower) {
            return lower.string > note.string && can_barre(lower, note, notes);
        });
    });
}

void check_note(const Cursor& cursor, const Note& note) {
    if (note.fret == 0 && note.bend != Bend::none) {
        cursor.refuse("an open string cannot be bent");
    }
    if (note.fret == 0 && note.finger) {
        cursor.refuse("string {} is open, so it takes no finger", note.string);
    }
    if (note.string >= first_stiff_string && note.bend == Bend::whole) {
        cursor.refuse("string {} is too thick to bend a whole tone", note.string);
    }
}

void check_reach(const Cursor& cursor, std::span<const Note> notes) {
    std::vector<Note> fretted;
    std::ranges::copy_if(notes, std::back_inserter(fretted), &Note::is_fretted);
    // Finding the lowest and highest needs at least one note.
    if (fretted.empty()) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax(fretted, {}, &Note::fret);
    // Frets 3 and 8 pass, 3 and 9 do not.
    if (highest.fret - lowest.fret > widest_stretch) {
        cursor.refuse("fret {} to fret {} is a stretch that no hand makes; {} apart is the most",
                      lowest.fret, highest.fret, widest_stretch);
    }
    if (const int needed = fingers_needed(fretted, notes); needed > finger_count) {
        cursor.refuse("this takes {} fingers, even with barres", needed);
    }
}

void check_fingers(const Cursor& cursor, const Note& low, const Note& high,
                   std::span<const Note> notes) {
    // Fingering is optional, and a pair says something only if both notes have it.
    if (!low.finger || !high.finger) {
        return;
    }
    const int fingers_apart = *high.finger - *low.finger;
    const int frets_apart = high.fret - low.fret;
    if (fingers_apart == 0 && !can_barre(low, high, notes)) {
        cursor.refuse("finger {} cannot hold both {}:{} and {}:{}", *low.finger, low.string,
                      low.fret, high.string, high.fret);
    }
    // Finger 1 on fret 5 with finger 3 on fret 3 gives 2 times -2, so they cross. Two fingers on
    // the same fret give 0 and pass.
    const bool crossed = fingers_apart * frets_apart < 0;
    if (crossed || std::abs(frets_apart) > std::abs(fingers_apart) + widest_spread) {
        cursor.refuse("finger {} on fret {} and finger {} on fret {} {}", *low.finger, low.fret,
                      *high.finger, high.fret, crossed ? "cross" : "are too far apart");
    }
}

}  // namespace

void check_hand(const Cursor& cursor, std::span<const Note> notes) {
    check_reach(cursor, notes);
    for (std::size_t index = 0; index < notes.size(); ++index) {
        check_note(cursor, notes[index]);
        // Only the notes before this one, so each pair is checked once, lower string first.
        for (const Note& lower : notes.first(index)) {
            check_fingers(cursor, lower, notes[index], notes);
        }
    }
}

}  // namespace woodshed::authoring
