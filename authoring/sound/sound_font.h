#pragma once

#include <filesystem>
#include <memory>

#include <fluidsynth.h>

#include "authoring/sound/track.h"

namespace woodshed::authoring {

inline constexpr const char* installed_sound_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// Where the sound font keeps an instrument, and how it is adjusted.
struct Preset {
    int bank = 0;
    int program = 0;
    double decibels = 0;         ///< Its place in the mix.
    double quicker_release = 0;  ///< How many times its release time is halved.
};

Preset preset_of(Instrument instrument);

/// The instruments' samples, read once and lent to one synthesiser after another.
class SoundFont {
public:
    /// A FluidSynth without effects. It gives the font back when it is destroyed.
    using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

    explicit SoundFont(const std::filesystem::path& file = installed_sound_font);

    /// Each is new, since a used one keeps traces of what it played, even through a reset.
    Synth new_synth();

    /// Puts a preset on a channel, and keeps its samples at hand from then on.
    void select(const Preset& preset, fluid_synth_t* synth, int channel);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    Synth m_owner;
};

}  // namespace woodshed::authoring
