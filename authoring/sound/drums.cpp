/*
 * Writes the drum part as strikes, each with a time and a force. `drum_track` plays a groove or a
 * single stop for each stretch, and the other functions add an ending, a count-in or a separate
 * pickup. Strikes are not stored in order of time, and those of the count-in and pickup are
 * negative until the caller delays the track.
 */
#include "authoring/sound/band.h"
#include "authoring/sound/picking.h"
#include "authoring/sound/samples.h"

namespace woodshed::authoring {
namespace {

constexpr double softest_force = 0.2;
constexpr double force_per_digit = 0.08;
constexpr double uneven_force = 0.025;

/// `strength` is on the scale of a pattern's digits. A drum rings as long as it will, so it is
/// never released.
void hit(Track& drums, Drum drum, double strength, Seconds time) {
    const int key = static_cast<int>(drum);
    // Strength 9 gives 0.2 + 0.72 = 0.92 before the unevenness, which depends on how many messages
    // came before.
    const double force = softest_force + force_per_digit * strength +
                         uneven_force * unevenness(std::ssize(drums.messages));
    drums.messages.push_back({time, Message::Kind::strike, force, key});
}

void play_line(Track& drums, const Chart& chart, const Stretch& stretch, Style::DrumLine line) {
    for (const Step& step : chart.steps(line.strokes, stretch)) {
        hit(drums, line.drum, step.sign - '0', chart.time(step.start));
    }
}

void play_groove(Track& drums, const Chart& chart, const Stretch& stretch) {
    for (const Style::DrumLine& line : chart.style.drums) {
        play_line(drums, chart, stretch, line);
    }
    // The fill is played on top of the groove in the last bar. If chords share that bar, each
    // stretch plays only its own part of the fill.
    if (stretch.start >= chart.end - pulses_per_bar) {
        play_line(drums, chart, stretch, {Drum::snare, chart.style.fill});
    }
}

void play_stop(Track& drums, const Chart& chart, const Stretch& stretch) {
    for (const Drum drum : {Drum::kick, Drum::snare, Drum::hi_hat}) {
        hit(drums, drum, 7, chart.time(stretch.start));
    }
}

}  // namespace

Track drum_track(const Chart& chart) {
    Track drums{chart.style.kit};
    for (const Stretch& stretch : chart.stretches) {
        if (stretch.band == Change::Band::stops) {
            play_stop(drums, chart, stretch);
        } else {
            play_groove(drums, chart, stretch);
        }
    }
    return drums;
}

void add_last_chord_to_drums(Track& drums, const LastChord& last) {
    hit(drums, Drum::kick, 7, last.held.start);
    hit(drums, Drum::crash, 5, last.held.start);
}

void add_count_in(Track& drums, const Chart& chart) {
    for (Pulse pulse = -pulses_per_bar; pulse < 0; pulse += pulses_per_beat) {
        hit(drums, Drum::sticks, pulse == -pulses_per_bar ? 9 : 8, chart.time(pulse));
    }
}

Track drum_pickup(const Chart& chart, Seconds room) {
    // Sixteenths in a straight feel, 3 pulses apart, and otherwise triplets, 4 apart.
    const Pulse step = pulses_per_beat / (chart.feel == Feel::straight ? 4 : 3);
    Track drums{chart.style.kit};
    double strength = 6;  // Of the last stroke. They are laid backwards, each softer.
    // Compared in samples, so that rounding does not drop a stroke that just fits. With straight
    // beats of 0.5 s, a room of 0.5 s holds four strokes.
    for (Pulse early = step; samples_in(chart.time(early)) <= samples_in(room); early += step) {
        hit(drums, Drum::snare, strength, -chart.time(early));
        strength *= 0.8;
    }
    return drums;
}

}  // namespace woodshed::authoring
