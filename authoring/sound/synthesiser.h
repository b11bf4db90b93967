#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include <fluidsynth.h>

#include "authoring/sound/samples.h"
#include "authoring/sound/track.h"

namespace woodshed::authoring {

inline constexpr const char* installed_sound_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// FluidSynth, without its effects.
class Synthesiser {
public:
    explicit Synthesiser(const std::filesystem::path& sound_font = installed_sound_font);

    /// The sound of up to sixteen tracks. It does not depend on what was played before.
    Samples play(std::span<const Track> tracks, Seconds length);

private:
    void set_up(int channel, Instrument instrument);
    void send(int channel, const Message& message);
    void render_until(std::size_t end, Samples& sound);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth;
    int m_font = 0;
};

}  // namespace woodshed::authoring
