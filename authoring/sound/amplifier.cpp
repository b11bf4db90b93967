#include <cmath>
#include <numbers>

#include "authoring/sound/effects.h"

namespace woodshed::authoring {
namespace {

/// A state-variable filter that falls by 12 dB an octave on either side of its corner.
class Filter {
public:
    struct Bands {
        double low, middle, high;  ///< They add up to the input.
    };

    explicit Filter(double hertz) : m_step(std::tan(std::numbers::pi * hertz / sample_rate)) {}

    Bands split(double input) {
        constexpr double hum = 1e-20;  // Keeps silence clear of slow, denormal numbers.
        const double high = (input + hum - (damping + m_step) * m_middle - m_low) * m_scale;
        const double middle = m_middle + m_step * high;
        const double low = m_low + m_step * middle;
        m_middle = middle + m_step * high;
        m_low = low + m_step * middle;
        return {low, damping * middle, high};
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
    double drive;  ///< At 1, the loudest peak just bends.
    double speaker_hertz;
};

constexpr Voicing clean{.bass_cut_hertz = 85, .drive = 1.3, .speaker_hertz = 5500};
constexpr Voicing overdrive{.bass_cut_hertz = 130, .drive = 12, .speaker_hertz = 3800};
constexpr double rumble_hertz = 60;

/// A broad hill or dip in the tone.
struct ToneControl {
    double hertz;
    double decibels;
};

/// The sound font's guitar is thin: a high note has more sound here than in its first overtones.
constexpr ToneControl less_twang{.hertz = 2400, .decibels = -6};

/// A phone plays little below 400 Hz, so its bass is all in the overtones.
constexpr ToneControl more_growl{.hertz = 800, .decibels = 9};

void adjust(Samples& sound, ToneControl control) {
    Filter filter(control.hertz);
    const double added = gain_of(control.decibels) - 1;
    for (float& sample : sound) {
        sample += added * filter.split(sample).middle;
    }
}

/// A valve rounds off both halves of a wave, one a little sooner, which adds even harmonics.
double valve(double input) {
    const auto rounded = [](double level) { return level / std::sqrt(1 + level * level); };
    constexpr double bias = 0.12;
    return rounded(input + bias) - rounded(bias);
}

void cut_bass(Samples& guitar, const Voicing& voicing) {
    Filter filter(voicing.bass_cut_hertz);
    for (float& sample : guitar) {
        sample = filter.split(sample).high;
    }
}

void drive_speaker(Samples& guitar, const Voicing& voicing, double gain) {
    Filter rumble(rumble_hertz);
    Filter cone(voicing.speaker_hertz);
    Filter cloth(voicing.speaker_hertz);
    for (float& sample : guitar) {
        sample = cloth.split(cone.split(rumble.split(valve(gain * sample)).high).low).low;
    }
}

}  // namespace

void pass_through_amplifier(Samples& guitar, Tone tone) {
    if (peak_of(guitar) > 0) {
        const Voicing& voicing = tone == Tone::overdrive ? overdrive : clean;
        cut_bass(guitar, voicing);
        drive_speaker(guitar, voicing, voicing.drive / peak_of(guitar));
        adjust(guitar, less_twang);
    }
}

void voice_for_small_speakers(Samples& band) {
    adjust(band, more_growl);
}

}  // namespace woodshed::authoring
