/*
 * Loads a sound font into one long-lived synthesiser and lends it to short-lived ones made from
 * the same settings. `new_synth` hands the owner's font to a fresh FluidSynth, and `select` then
 * readies a preset's samples and puts it on a channel. A borrower's deleter takes the font off
 * before deleting the synthesiser, so every borrower must be destroyed before its `SoundFont`.
 */
#include "authoring/sound/sound_font.h"

#include "authoring/sound/samples.h"

namespace woodshed::authoring {
namespace {

constexpr int only_font = 1;  ///< The number that a synthesiser gives its first font.

fluid_settings_t* new_settings() {
    fluid_settings_t* const settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sample_rate);
    fluid_settings_setnum(settings, "synth.gain", 1);
    // Samples are loaded when a preset is selected, not with the file, which is why `select` pins
    // what it uses.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory",
                                 "synth.threadsafe-api"}) {
        fluid_settings_setint(settings, unwanted, 0);
    }
    return settings;
}

void give_back_and_delete(fluid_synth_t* synth) {
    // The channels must let go of their presets while the font is still attached.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth); ++channel) {
        fluid_synth_unset_program(synth, channel);
    }
    // Deleting a synthesiser also deletes the fonts still on it, and this one belongs to the
    // owner.
    fluid_synth_remove_sfont(synth, fluid_synth_get_sfont_by_id(synth, only_font));
    delete_fluid_synth(synth);
}

}  // namespace

Preset preset_of(Instrument instrument) {
    constexpr int kits = 128;
    switch (instrument) {
    case Instrument::guitar:
        // The release becomes 2^2.5, or about 5.7, times shorter.
        return {.program = 27, .quicker_release = 2.5};
    case Instrument::damped_guitar:
        return {.program = 28, .decibels = 6, .quicker_release = 3};
    case Instrument::bass:  // Electric in jazz too: an upright is lost on a phone's speaker.
        return {.program = 33, .decibels = -10};
    case Instrument::drums:
        return {.bank = kits, .program = 0, .decibels = -5};
    default:
        return {.bank = kits, .program = 32, .decibels = -5};
    }
}

SoundFont::SoundFont(const std::filesystem::path& file)
    : m_settings(new_settings(), delete_fluid_settings),
      m_owner(new_fluid_synth(m_settings.get()), delete_fluid_synth) {
    if (!exists(file) || fluid_synth_sfload(m_owner.get(), file.c_str(), 0) != only_font) {
        throw std::runtime_error(fmt::format(
            "{}: the sound font cannot be read; the package fluid-soundfont-gm brings it",
            file.string()));
    }
}

SoundFont::Synth SoundFont::new_synth() {
    fluid_synth_t* const synth = new_fluid_synth(m_settings.get());
    fluid_synth_add_sfont(synth, fluid_synth_get_sfont_by_id(m_owner.get(), only_font));
    return {synth, give_back_and_delete};
}

void SoundFont::select(const Preset& preset, fluid_synth_t* synth, int channel) {
    const int bank = preset.bank;
    const int program = preset.program;
    // Pinned on the owner, not the borrower, so the samples stay loaded after the borrower is
    // gone.
    if (fluid_synth_pin_preset(m_owner.get(), only_font, bank, program) != FLUID_OK ||
        fluid_synth_program_select(synth, channel, only_font, bank, program) != FLUID_OK) {
        throw std::runtime_error(fmt::format("the sound font has no preset {}:{}", bank, program));
    }
}

}  // namespace woodshed::authoring
