#include <cmath>
#include <numbers>

#include "authoring/sound/effects.h"

namespace woodshed::authoring {
namespace {

/// A state-variable filter that falls by 12 dB an octave on either side of its corner.
class Filter {
public:
    struct Bands {
        double low, middle, high;
    };

    explicit Filter(double hertz) : m_step(std::tan(std::numbers::pi * hertz / sample_rate)) {}

    Bands split(double input) {
        constexpr double hum = 1e-20;  // Keeps silence clear of slow, denormal numbers.
        const double high = (input + hum - (damping + m_step) * m_middle - m_low) * m_scale;
        const double middle = m_middle + m_step * high;
        const double low = m_low + m_step * middle;
        m_middle = middle + m_step * high;
        m_low = low + m_step * middle;
        return {low, middle, high};
    }

private:
    static constexpr double damping = std::numbers::sqrt2;

    double m_step;
    double m_scale = 1 / (1 + m_step * (damping + m_step));
    double m_middle = 0;
    double m_low = 0;
};

struct Voicing {
    double bass_cut_hertz;
    double presence;  ///< How much of the band around `presence_hertz` is added.
    double drive;     ///< At 1, the loudest peak just bends.
    double speaker_hertz;
};

constexpr Voicing clean{.bass_cut_hertz = 85, .presence = 1.2, .drive = 1.3, .speaker_hertz = 6000};
constexpr Voicing overdrive{
    .bass_cut_hertz = 130, .presence = 1, .drive = 9, .speaker_hertz = 4000};
constexpr double presence_hertz = 1800;
constexpr double rumble_hertz = 60;

/// A valve rounds off both halves of a wave, one a little sooner, which adds even harmonics.
double valve(double input) {
    const auto rounded = [](double level) { return level / std::sqrt(1 + level * level); };
    constexpr double bias = 0.12;
    return rounded(input + bias) - rounded(bias);
}

void shape_tone(Samples& guitar, const Voicing& voicing) {
    Filter bass_cut(voicing.bass_cut_hertz);
    Filter presence(presence_hertz);
    for (float& sample : guitar) {
        const double tight = bass_cut.split(sample).high;
        sample = tight + voicing.presence * presence.split(tight).middle;
    }
}

void drive_speaker(Samples& guitar, const Voicing& voicing, double gain) {
    Filter rumble(rumble_hertz);
    Filter speaker(voicing.speaker_hertz);
    for (float& sample : guitar) {
        sample = speaker.split(rumble.split(valve(gain * sample)).high).low;
    }
}

}  // namespace

void pass_through_amplifier(Samples& guitar, Tone tone) {
    if (peak_of(guitar) > 0) {
        const Voicing& voicing = tone == Tone::overdrive ? overdrive : clean;
        shape_tone(guitar, voicing);
        drive_speaker(guitar, voicing, voicing.drive / peak_of(guitar));
    }
}

}  // namespace woodshed::authoring
