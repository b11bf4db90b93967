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

struct Preset {
    int bank = 0;
    int program = 0;
    double quicker_release = 0;  ///< How many times the sound font's release time is halved.
};

Preset preset_of(Instrument instrument) {
    constexpr int kits = 128;
    constexpr std::array<Preset, 6> presets{
        {{0, 27, 2.5}, {0, 28, 3}, {0, 33}, {0, 32}, {kits, 0}, {kits, 32}}};
    return presets.at(static_cast<std::size_t>(instrument));
}

fluid_settings_t* new_settings() {
    fluid_settings_t* const settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
    fluid_settings_setnum(settings, "synth.gain", 1);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory",
                                 "synth.threadsafe-api"}) {
        fluid_settings_setint(settings, unwanted, 0);
    }
    return settings;
}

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
    std::ranges::stable_sort(all, {}, [](const Addressed& one) { return one.message.time; });
    return all;
}

}  // namespace

Synthesiser::Synthesiser(const std::filesystem::path& sound_font)
    : m_settings(new_settings(), delete_fluid_settings),
      m_synth(new_fluid_synth(m_settings.get()), delete_fluid_synth) {
    m_font = exists(sound_font) ? fluid_synth_sfload(m_synth.get(), sound_font.c_str(), 0)
                                : FLUID_FAILED;
    if (m_font == FLUID_FAILED) {
        throw std::runtime_error(fmt::format(
            "{}: the sound font cannot be read; the package fluid-soundfont-gm brings it",
            sound_font.string()));
    }
}

Samples Synthesiser::play(std::span<const Track> tracks, Seconds length) {
    for (int channel = 0; channel < std::ssize(tracks); ++channel) {
        set_up(channel, tracks[channel].instrument);
    }
    Samples sound;
    for (const auto& [channel, message] : in_order(tracks)) {
        render_until(samples_in(std::clamp(message.time, Seconds{}, length)), sound);
        send(channel, message);
    }
    render_until(samples_in(length), sound);
    fluid_synth_all_sounds_off(m_synth.get(), -1);
    render_until(sound.size() + 2 * block_size, sound);  // Frees the voices.
    sound.resize(samples_in(length));
    amplify(sound, gain_of(Track::highest_level));
    return sound;
}

void Synthesiser::set_up(int channel, Instrument instrument) {
    fluid_synth_t* const synth = m_synth.get();
    const auto [bank, program, quicker_release] = preset_of(instrument);
    if (fluid_synth_pin_preset(synth, m_font, bank, program) == FLUID_FAILED ||
        fluid_synth_program_select(synth, channel, m_font, bank, program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("the sound font has no preset {}:{}", bank, program));
    }
    fluid_synth_pitch_wheel_sens(synth, channel, bend_range);
    fluid_synth_set_gen(synth, channel, GEN_VOLENVRELEASE, -quicker_release * cents_per_octave);
    for (const auto kind : {Message::Kind::bend, Message::Kind::level, Message::Kind::darken}) {
        send(channel, {.kind = kind, .value = 0});
    }
}

void Synthesiser::send(int channel, const Message& message) {
    fluid_synth_t* const synth = m_synth.get();
    const double value = message.value;
    switch (message.kind) {
    case Message::Kind::strike:
        fluid_synth_noteon(synth, channel, message.key, std::lround(value * highest_velocity));
        break;
    case Message::Kind::release:
        fluid_synth_noteoff(synth, channel, message.key);
        break;
    case Message::Kind::bend:
        fluid_synth_pitch_bend(synth, channel,
                               std::lround(wheel_centre * (1 + value / bend_range)));
        break;
    case Message::Kind::level:  // A voice can only be turned down; `play` makes up for it.
        fluid_synth_set_gen(synth, channel, GEN_ATTENUATION,
                            (Track::highest_level - value) * centibels_per_decibel);
        break;
    case Message::Kind::darken:
        fluid_synth_set_gen(synth, channel, GEN_FILTERFC, -value * cents_per_octave);
        break;
    }
}

void Synthesiser::render_until(std::size_t end, Samples& sound) {
    while (sound.size() + block_size / 2 < end) {
        sound.resize(sound.size() + block_size);
        float* const block = &sound[sound.size() - block_size];
        std::array left_and_right{block, block};  // Both are added to what the block holds.
        fluid_synth_process(m_synth.get(), block_size, 0, nullptr, left_and_right.size(),
                            left_and_right.data());
    }
}

}  // namespace woodshed::authoring
