/*
 * Turns the chord changes of a score into stretches on a grid of twelve pulses a beat, and reads
 * patterns against that grid. The constructor makes the stretches bar by bar and then tells each
 * one the root that follows. Bass and drums later call `steps` for one stretch at a time.
 */
#include "authoring/sound/chart.h"

#include <algorithm>
#include <cmath>

namespace woodshed::authoring {
namespace {

Pulse pulse_of(const Score& score, int bar, Ticks place) {
    return std::lround(time_of(score, bar, place) / beat_duration(score) * pulses_per_beat);
}

/// Where in its bar a character of a pattern falls. Only a straight feel keeps sixteenths even.
Pulse place_of(std::size_t slot, Pattern pattern, Feel feel) {
    constexpr std::array swung_sixteenths{0, 4, 8, 10};
    const std::size_t per_beat = pattern.size() / Score::beats_per_bar;
    if (per_beat == swung_sixteenths.size() && feel != Feel::straight) {
        // With four slots a beat, slot 6 falls on 12 + 8 = 20. Even sixteenths would put it on 18.
        return slot / per_beat * pulses_per_beat + swung_sixteenths.at(slot % per_beat);
    }
    return slot * pulses_per_beat / per_beat;
}

void add_bar(std::vector<Stretch>& stretches, const Score& score, int bar) {
    const std::vector<Change>& changes = score.bars[bar].changes;
    for (std::size_t index = 0; index < changes.size(); ++index) {
        const auto& [start, chord, band] = changes[index];
        const Ticks end =
            index + 1 < changes.size() ? changes[index + 1].start : score.bar_length();
        // A change without a chord still ends the one before it, and leaves a gap in which the
        // band rests.
        if (chord) {
            stretches.push_back(
                {pulse_of(score, bar, start), pulse_of(score, bar, end), *chord, band});
        }
    }
}

std::vector<Stretch> stretches_of(const Score& score) {
    std::vector<Stretch> stretches;
    for (int bar = 0; bar < std::ssize(score.bars); ++bar) {
        add_bar(stretches, score, bar);
    }
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        // The last stretch wraps round to the first, as a repeated pass needs.
        stretches[index].next_root = stretches[(index + 1) % stretches.size()].chord.root;
    }
    return stretches;
}

}  // namespace

Chart::Chart(const Score& score)
    : style(style_of(score)),
      feel(score.feel),
      beat(beat_duration(score)),
      end(score.bars.size() * pulses_per_bar),
      stretches(stretches_of(score)) {}

std::vector<Step> Chart::steps(Pattern pattern, const Stretch& stretch) const {
    const auto pulse_at = [&](std::size_t slot) {
        return stretch.bar() * pulses_per_bar + place_of(slot, pattern, feel);
    };
    std::vector<Step> found;
    for (std::size_t slot = 0; slot < pattern.size(); ++slot) {
        const char sign = pattern[slot];
        const Pulse start = pulse_at(slot);
        // A step on the border belongs to the later stretch only, so none is played twice.
        if (sign != '.' && sign != '-' && stretch.start <= start && start < stretch.end) {
            // Dashes hold a note. If they run to the pattern's end, the search finds nothing and
            // `min` gives the pattern's length, which falls on the next bar line.
            const std::size_t after =
                std::min(pattern.find_first_not_of('-', slot + 1), pattern.size());
            found.push_back({sign, start, std::min(pulse_at(after), stretch.end)});
        }
    }
    return found;
}

}  // namespace woodshed::authoring
