/*
 * Works out when and how hard each note of an event is picked, from its place in the bar, its
 * length and the notes around it. The direction of the stroke decides which strings the pick
 * reaches first, and so the delay of each. Force is shared by a whole event and is a sum of small
 * adjustments. Nothing here is random or keeps state, so equal scores give equal results.
 */
#include "authoring/sound/picking.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr Seconds downstroke_per_string = 6ms;
constexpr Seconds upstroke_per_string = 4ms;
constexpr Seconds held_chord_per_string = 12ms;

constexpr double plain_force = 0.7;
constexpr double accent_force = 0.24;
constexpr double backbeat_force = 0.05;
constexpr double offbeat_force = -0.07;
constexpr double singing_force = 0.08;
constexpr double force_per_extra_string = -0.025;
constexpr double uneven_force = 0.03;

/// Sixteenths are picked down and up within each eighth; muted strings are all picked down.
bool is_downstroke(const Score& score, const Event& event) {
    // Plain eighths go down on the beat and up between beats. For shorter values the hand moves
    // twice as fast or more, so the stroke is judged against each eighth instead.
    const Ticks stroke = event.written < eighth_note ? eighth_note : score.beat();
    return event.start % stroke == 0 || event.sustain == Sustain::palm_muted;
}

/// A player digs into the notes that have to last.
bool sings(const Score& score, const Event& event) {
    return event.length() > score.beat() || std::ranges::any_of(event.notes, [](const Note& note) {
               return note.vibrato || note.bend != Bend::none;
           });
}

double metric_force(const Score& score, const Event& event) {
    if (event.start % score.beat() != 0) {
        return offbeat_force;
    }
    // Beats count from 0, so the odd ones are the second and the fourth.
    return event.start / score.beat() % 2 == 1 ? backbeat_force : 0;
}

}  // namespace

Seconds strum_delay(const Score& score, const Event& event, const Note& note) {
    if (note.attack != Attack::picked) {
        return 0s;
    }
    const bool down = is_downstroke(score, event);
    // Only strings this event picks add to the delay. In a downstroke over six strings, string 1
    // comes after five others: 30 ms, or 60 ms in a chord held for two beats.
    const auto strings_before = std::ranges::count_if(event.notes, [&](const Note& other) {
        return other.attack == Attack::picked &&
               (down ? other.string > note.string : other.string < note.string);
    });
    if (event.length() >= 2 * score.beat()) {
        return strings_before * held_chord_per_string;
    }
    return strings_before * (down ? downstroke_per_string : upstroke_per_string);
}

double picking_force(const Score& score, int bar, const Event& event) {
    // An accented single note on the first beat gets 0.94, give or take 0.03. On the second beat,
    // with vibrato, the sum is about 1.07, which is why it is capped.
    const double force = plain_force + metric_force(score, event) +
                         (event.accent ? accent_force : 0) +
                         (sings(score, event) ? singing_force : 0) +
                         force_per_extra_string * (std::ssize(event.notes) - 1) +
                         uneven_force * unevenness(bar * score.bar_length() + event.start);
    return std::min(force, 1.0);
}

double unevenness(int place) {
    // Multiplied from the left, this is floating point throughout and a large `place` cannot
    // overflow an int.
    const double turns = std::numbers::phi * place * place;
    // The fraction, from 0 up to 1, is stretched to -1 up to 1: place 1 gives 1.618, then 0.618,
    // then 0.236.
    return 2 * (turns - std::floor(turns)) - 1;
}

}  // namespace woodshed::authoring
