/*
 * Converts places in a score to seconds at its tempo. `time_of` counts beats from the first
 * downbeat, delays offbeats in a shuffle unless their beat is to be played evenly, and multiplies
 * by the length of a beat.
 */
#include "authoring/sound/timing.h"

#include <algorithm>
#include <cmath>

namespace woodshed::authoring {
namespace {

constexpr double swung_eighth = 2.0 / 3;

/// Triplets and runs of sixteenths are played as written, even in a shuffle.
bool is_even(const Bar& bar, int beat) {
    const auto divides_beat = [&](const Event& event) {
        // Starts inside this beat, but not on it.
        return event.start / quarter_note == beat && event.start % quarter_note != 0;
    };
    const auto is_triplet = [&](const Event& event) {
        return divides_beat(event) && event.triplet;
    };
    return std::ranges::any_of(bar.events, is_triplet) ||
           std::ranges::count_if(bar.events, divides_beat) > 2;
}

/// Stretches the first half of a beat and squeezes the second.
double swing(double part) {
    // The middle of a beat moves to 2/3, a quarter to 1/3 and three quarters to 5/6.
    return part < 0.5 ? std::lerp(0, swung_eighth, 2 * part)
                      : std::lerp(swung_eighth, 1, 2 * part - 1);
}

}  // namespace

Seconds beat_duration(const Score& score) {
    return std::chrono::duration<double, std::ratio<60>>{1.0 / score.tempo};
}

Seconds bar_duration(const Score& score) {
    return Score::beats_per_bar * beat_duration(score);
}

Seconds duration(const Score& score) {
    return score.bars.size() * bar_duration(score);
}

Seconds time_of(const Score& score, int bar, Ticks place) {
    const int beat = place / score.beat();
    const double part = static_cast<double>(place % score.beat()) / score.beat();
    // The bar is looked up only for a place off the beat in a shuffle, so a downbeat past the last
    // bar can be timed too.
    const bool swung =
        part > 0 && score.feel == Feel::shuffle && !is_even(score.bars.at(bar), beat);
    // At tempo 120, the offbeat of the second beat in bar 0 of a shuffle comes at (1 + 2/3) * 0.5
    // = 0.83 s.
    return (bar * Score::beats_per_bar + beat + (swung ? swing(part) : part)) *
           beat_duration(score);
}

}  // namespace woodshed::authoring
