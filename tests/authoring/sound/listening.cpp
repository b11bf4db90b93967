/*
 * Gives the sound tests their ears: it turns short notation into a score, has a studio record it,
 * and decodes the file into samples to be measured. Level, pitch and attacks are worked out from
 * short stretches of those samples, cut out by time in seconds. Levels come from the mean energy,
 * pitches from the strongest of many candidate frequencies, and attacks from sudden rises in the
 * treble.
 */
#include "tests/authoring/sound/listening.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <regex>
#include <span>
#include <utility>

#include <sndfile.h>

#include "authoring/score/reading.h"

namespace woodshed::authoring {
namespace {

// Expects from <= to and an end within the sound, since a span does not check its bounds. The
// result points into `sound`, which must outlive it.
std::span<const float> between(const Samples& sound, double from, double to) {
    return std::span(sound).first(samples_in(Seconds{to})).subspan(samples_in(Seconds{from}));
}

double level_of(std::span<const float> sound) {
    // The tiny start value keeps the logarithm finite in silence. The stretch must not be empty,
    // as its size is the divisor.
    double energy = 1e-12;
    for (const float sample : sound) {
        energy += sample * sample;
    }
    return 10 * std::log10(energy / sound.size());
}

/// The power of one frequency, by Goertzel's recurrence.
double power_at(const Samples& sound, double hertz) {
    const double feedback = 2 * std::cos(2 * std::numbers::pi * hertz / sample_rate);
    double last = 0;
    double before = 0;
    for (const float sample : sound) {
        before = std::exchange(last, sample + feedback * last - before);
    }
    // The squared magnitude, not divided by the length, so only results for windows of equal
    // length can be compared.
    return last * last + before * before - feedback * last * before;
}

double power_of_note(const Samples& sound, double pitch) {
    // MIDI pitch 69 is the A at 440 Hz, and twelve more semitones double it: 81 gives 880 Hz. The
    // second and third harmonics are added below, so a note with a weak fundamental is still
    // found.
    const double hertz = 440 * std::exp2((pitch - 69) / 12);
    return power_at(sound, hertz) + power_at(sound, 2 * hertz) + power_at(sound, 3 * hertz);
}

}  // namespace

Score piece(const std::string& music, const std::string& settings) {
    // Every line of music needs the indentation to stay inside the YAML block; the settings start
    // at the margin and so become keys of their own.
    const std::string indented = std::regex_replace(music, std::regex("\n"), "\n  ");
    return read_score(Source::parse("music: |\n  " + indented + "\n" + settings, "piece.yaml"),
                      Source::parse("{key: A, tempo: 60, feel: shuffle}", "defaults.yaml"));
}

Heard::Heard(const std::filesystem::path& file) {
    SF_INFO format{};
    SNDFILE* const decoder = sf_open(file.c_str(), SFM_READ, &format);
    EXPECT_EQ(format.channels, 1);
    EXPECT_EQ(format.samplerate, sample_rate);
    samples.resize(format.frames);
    // Shrinks the samples to the number really decoded, which may be less than announced. The
    // count is in single values, which equals frames only because the recording is mono.
    samples.resize(sf_read_float(decoder, samples.data(), format.frames));
    sf_close(decoder);
}

double Heard::level(double from, double to) const {
    return level_of(between(samples, from, to));
}

double Heard::pitch(double from, double to, double near, double reach) const {
    const auto part = between(samples, from, to);
    Samples window(part.begin(), part.end());
    // Fading over both halves tapers the window to its ends, so that neighbouring pitches leak
    // less into each other.
    fade_in(window, Seconds{to - from} / 2);
    fade_out(window, Seconds{to - from} / 2);
    std::pair strongest{0.0, 0.0};
    // Tries pitches 2 cents apart. Pairs compare by power first, so the loudest candidate wins and
    // brings its pitch along.
    for (int cents = -100 * reach; cents <= 100 * reach; cents += 2) {
        const double pitch = near + cents / 100.0;
        strongest = std::max(strongest, {power_of_note(window, pitch), pitch});
    }
    return strongest.second;
}

std::vector<double> Heard::attacks() const {
    constexpr double step = 0.002;
    constexpr double window = 0.008;
    constexpr double rise = 5;
    Samples treble(samples.size());
    // The difference between neighbouring samples grows with frequency, so the treble of a pick
    // stands out over ringing low strings.
    std::adjacent_difference(samples.begin(), samples.end(), treble.begin());
    std::vector<double> times;
    // Index 4 is 8 ms, the first time with a whole window before it; the condition keeps the
    // window after it inside the sound.
    for (int index = 4; (index * step + 2 * window) * sample_rate < samples.size(); ++index) {
        const double time = index * step;
        const double after = level_of(between(treble, time, time + window));
        const double before = level_of(between(treble, time - window, time));
        // An attack must be louder than -50 dB, rise by more than 5 dB from one window to the
        // next, and come more than 0.1 s after the last one, so that one pick is not counted
        // twice.
        if (after > -50 && after > before + rise && (times.empty() || time > times.back() + 0.1)) {
            times.push_back(time + window / 2);
        }
    }
    return times;
}

Heard Listening::hear(const Score& score) {
    studio.record_ending(score, file);
    return Heard(file);
}

}  // namespace woodshed::authoring
