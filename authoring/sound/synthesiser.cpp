/*
 * Plays tracks through a borrowed FluidSynth and returns their sum as one channel of sound. Each
 * track gets the channel of its own index, which is set up before its first message. The messages
 * of all tracks are then merged by time, and the sound is rendered up to each one before it is
 * sent. Levels are sent as attenuation below `Track::highest_level`, and a final gain restores
 * them.
 */
#include "authoring/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace woodshed::authoring {
namespace {

constexpr std::size_t block_size = 64;  ///< FluidSynth takes messages between blocks only.
constexpr int bend_range = 24;          ///< Semitones: a slide may cross the whole neck.
constexpr int wheel_centre = 8192;
constexpr int highest_velocity = 127;
constexpr int centibels_per_decibel = 10;
constexpr int cents_per_octave = 1200;

struct Addressed {
    int channel = 0;
    Message message;
};

std::vector<Addressed> in_order(std::span<const Track> tracks) {
    std::vector<Addressed> all;
    for (int channel = 0; channel < std::ssize(tracks); ++channel) {
        for (const Message& message : tracks[channel].messages) {
            all.push_back({channel, message});
        }
    }
    // The sort must be stable: messages of one moment keep their order within a track, such as a
    // release before a new strike of the same key.
    std::ranges::stable_sort(all, {}, [](const Addressed& one) { return one.message.time; });
    return all;
}

void send(fluid_synth_t* synth, int channel, const Message& message) {
    const double value = message.value;
    switch (message.kind) {
    case Message::Kind::strike:
        fluid_synth_noteon(synth, channel, message.key, std::lround(value * highest_velocity));
        break;
    case Message::Kind::release:
        fluid_synth_noteoff(synth, channel, message.key);
        break;
    case Message::Kind::bend:
        // A bend of 12 semitones gives 8192 * 1.5 = 12288, halfway from the centre to the top of
        // the wheel.
        fluid_synth_pitch_bend(synth, channel,
                               std::lround(wheel_centre * (1 + value / bend_range)));
        break;
    case Message::Kind::level:  // A voice can only be turned down; `synthesise` makes up for it.
        // Level 0 becomes 600 centibels of attenuation and level 60 becomes none.
        fluid_synth_set_gen(synth, channel, GEN_ATTENUATION,
                            (Track::highest_level - value) * centibels_per_decibel);
        break;
    case Message::Kind::darken:
        fluid_synth_set_gen(synth, channel, GEN_FILTERFC, -value * cents_per_octave);
        break;
    }
}

void set_up(fluid_synth_t* synth, int channel, const Preset& preset) {
    fluid_synth_pitch_wheel_sens(synth, channel, bend_range);
    // Envelope times are in timecents, where 1200 less halves the time.
    fluid_synth_set_gen(synth, channel, GEN_VOLENVRELEASE,
                        -preset.quicker_release * cents_per_octave);
    // The starting level. A level message in the track replaces it rather than adding to it.
    send(synth, channel, {.kind = Message::Kind::level, .value = preset.decibels});
}

void render_until(fluid_synth_t* synth, std::size_t end, Samples& sound) {
    // Stops at the block boundary nearest to `end`, so a message moves by at most 32 samples. An
    // `end` of 100 renders up to 128, one of 96 only up to 64.
    while (sound.size() + block_size / 2 < end) {
        sound.resize(sound.size() + block_size);
        // Taken after the resize, which may move the samples. The new block is zero, as mixing
        // into it requires.
        float* const block = &sound[sound.size() - block_size];
        std::array left_and_right{block, block};  // Both are added to what the block holds.
        fluid_synth_process(synth, block_size, 0, nullptr, left_and_right.size(),
                            left_and_right.data());
    }
}

}  // namespace

Samples synthesise(std::span<const Track> tracks, Seconds length, SoundFont& font) {
    const SoundFont::Synth synth = font.new_synth();
    for (int channel = 0; channel < std::ssize(tracks); ++channel) {
        const Preset preset = preset_of(tracks[channel].instrument);
        font.select(preset, synth.get(), channel);
        set_up(synth.get(), channel, preset);
    }
    Samples sound;
    for (const auto& [channel, message] : in_order(tracks)) {
        // Messages before the start are sent at 0, and those past the end at `length`, where
        // nothing more is rendered.
        render_until(synth.get(), samples_in(std::clamp(message.time, Seconds{}, length)), sound);
        send(synth.get(), channel, message);
    }
    render_until(synth.get(), samples_in(length), sound);
    // Whole blocks may end up to 32 samples off, so the rest is cut or filled with silence.
    sound.resize(samples_in(length));
    amplify(sound, gain_of(Track::highest_level));
    return sound;
}

}  // namespace woodshed::authoring
