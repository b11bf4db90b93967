/*
 * Builds a take's sound from its layers and derives a name from everything that is described of
 * it. `produce` mixes each arrangement once, copies it to each of its entries and masters the sum.
 * `fingerprint_of` writes the same take out as text and hashes that.
 */
#include "authoring/sound/take.h"

#include <fmt/ranges.h>

#include "authoring/sound/mixing.h"

namespace woodshed::authoring {
namespace {

constexpr Seconds dying_away{0.7};

void describe(std::string& text, const std::vector<Track>& tracks) {
    for (const auto& [instrument, messages] : tracks) {
        text += fmt::format("track {}\n", fmt::underlying(instrument));
        for (const auto& [time, kind, value, key] : messages) {
            fmt::format_to(std::back_inserter(text), "{} {} {} {}\n", time.count(),
                           fmt::underlying(kind), value, key);
        }
    }
}

}  // namespace

Samples produce(const Take& take, SoundFont& font) {
    Samples sound(samples_in(take.length));
    for (const auto& [arrangement, entries] : take.layers) {
        Samples layer = mix(arrangement, font);
        // Faded before it is added, so that every copy dies away at its own end.
        fade_out(layer, dying_away);
        for (const std::size_t entry : entries) {
            add(sound, layer, entry);
        }
    }
    master(sound);
    return sound;
}

// The structured bindings stop compiling if a member is added that is not described.
std::string fingerprint_of(const Take& take) {
    const auto& [layers, whole_length] = take;
    std::string text =
        fmt::format("{} {} {}\n", WOODSHED_STUDIO_VERSION,
                    std::filesystem::file_size(installed_sound_font), whole_length.count());
    for (const auto& [arrangement, entries] : layers) {
        const auto& [guitar, band, tone, length] = arrangement;
        // The number of guitar tracks marks where the band begins. Without it, moving a track from
        // one to the other could leave the text unchanged.
        text += fmt::format("layer {} {} {} {}\n", entries, guitar.size(), fmt::underlying(tone),
                            length.count());
        describe(text, guitar);
        describe(text, band);
    }
    return fmt::format("{:016x}", std::hash<std::string>{}(text));
}

}  // namespace woodshed::authoring
