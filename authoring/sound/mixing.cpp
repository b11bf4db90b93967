/*
 * Blends a synthesised guitar and band into one mono sound, and brings a finished mix to a set
 * loudness under a peak ceiling. The guitar is synthesised apart from the band because the
 * amplifier and the loudness setting must touch it alone; the room is added after the two are
 * joined. Mastering works in place, and both stages steer by the same loudness meter.
 */
#include "authoring/sound/mixing.h"

#include <algorithm>
#include <cmath>

#include <ebur128.h>

#include "authoring/sound/effects.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr double guitar_loudness = -18;
constexpr double wetness = 0.3;
constexpr double recording_loudness = -17;

constexpr double ceiling_decibels = -3;  ///< MP3 overshoots.
constexpr Seconds limiter_attack = 3ms;
constexpr Seconds limiter_release = 80ms;

constexpr Seconds opening_fade = 2ms;
constexpr Seconds closing_fade = 100ms;

void set_loudness(Samples& sound, double wanted) {
    // Silence measures as minus infinity, and the gain it would ask for is infinite, which would
    // turn zero samples into NaN. Such a sound is left as it is.
    if (const double loudness = loudness_of(sound); std::isfinite(loudness)) {
        amplify(sound, gain_of(wanted - loudness));
    }
}

/// Lets a gain come back from each of its dips no faster than in `time`.
void ease_out_of_dips(auto gain, auto end, Seconds time) {
    // A rise from 0 to 1 takes the whole of `time`. With 80 ms that is 1/3528 per sample, so a
    // gain of 0.5 is back at 1 after 40 ms.
    const float rise = 1.0F / samples_in(time);
    for (float before = 1; gain != end; ++gain) {
        before = *gain = std::min(*gain, before + rise);
    }
}

/// Turns the sound down around each peak that would pass the ceiling.
void limit(Samples& sound) {
    const float ceiling = gain_of(ceiling_decibels);
    std::vector<float> gains(sound.size());
    std::ranges::transform(sound, gains.begin(), [&](float sample) {
        // Samples under the ceiling get a gain of exactly 1. The ceiling is about 0.708, so a
        // sample of 1 gets 0.708.
        return ceiling / std::max(ceiling, std::abs(sample));
    });
    ease_out_of_dips(gains.begin(), gains.end(), limiter_release);
    // Run backwards, the same slope lowers the gain ahead of a peak. Both passes can only lower
    // gains, so the peaks stay under the ceiling.
    ease_out_of_dips(gains.rbegin(), gains.rend(), limiter_attack);
    std::ranges::transform(sound, gains, sound.begin(), std::multiplies{});
}

}  // namespace

Samples mix(const Arrangement& arrangement, SoundFont& font) {
    Samples guitar = synthesise(arrangement.guitar, arrangement.length, font);
    pass_through_amplifier(guitar, arrangement.tone);
    set_loudness(guitar, guitar_loudness);

    Samples sound = synthesise(arrangement.band, arrangement.length, font);
    voice_for_small_speakers(sound);
    add(sound, guitar);
    add_room(sound, wetness);
    return sound;
}

void master(Samples& sound) {
    for (int round = 0; round < 2; ++round) {  // The second makes up for what the limiter took.
        set_loudness(sound, recording_loudness);
        limit(sound);
    }
    // The fades come last: they only make samples smaller, so the ceiling still holds.
    fade_in(sound, opening_fade);
    fade_out(sound, closing_fade);
}

double loudness_of(const Samples& sound) {
    // The library wants the address of the pointer, which it sets to null, so its function cannot
    // serve as the deleter directly.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(1, sample_rate, EBUR128_MODE_I));
    double loudness = 0;
    if (!meter ||
        ebur128_add_frames_float(meter.get(), sound.data(), sound.size()) != EBUR128_SUCCESS ||
        ebur128_loudness_global(meter.get(), &loudness) != EBUR128_SUCCESS) {
        throw std::bad_alloc();
    }
    return loudness;
}

}  // namespace woodshed::authoring
