#include <algorithm>

#include "authoring/score/theory.h"
#include "authoring/sound/band.h"
#include "authoring/sound/picking.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr int lowest_key = 28;  ///< The open E string.

constexpr double beat_force = 0.76;
constexpr double offbeat_force = 0.64;
constexpr double uneven_force = 0.03;
constexpr Seconds breath = 25ms;  ///< Between two notes.
constexpr Seconds longest_stop = 280ms;
constexpr double passing_beats = 0.4;  ///< A rub that is over so soon is not heard as one.

using Guitar = std::span<const PlayedNote>;

int key_of(NoteName root) {
    return lowest_key + semitones_up_to(root, lowest_key);
}

/// The first of these intervals that the chord has; failing that, its root.
int first_of(const Chord& chord, std::initializer_list<int> wanted) {
    const auto* const found = std::ranges::find_first_of(wanted, chord.intervals);
    return found == wanted.end() ? interval::root : *found;
}

int interval_of(char sign, const Chord& chord) {
    using namespace interval;
    constexpr int sharp_fifth = fifth + 1;
    switch (sign) {
    case '3':
        return first_of(chord, {major_third, minor_third, fifth});
    case '5':
        return first_of(chord, {fifth, flat_fifth, sharp_fifth});
    case '7':
        return first_of(chord, {flat_seventh, sixth, fifth});
    case '8':
        return octave;
    default:
        return root;
    }
}

/// The note of the chord that lies nearest the next root, and is neither that nor the note before.
int leading_key(const Stretch& stretch, int key_before) {
    const int root = key_of(stretch.chord.root);
    const int target = key_of(stretch.next_root);
    const int fifth = root + interval_of('5', stretch.chord);
    const int seventh = root + interval_of('7', stretch.chord);
    const std::array keys{fifth, fifth - octave, seventh, seventh - octave, root};
    return std::ranges::min(keys, {}, [&](int key) {
        const bool unfit = key < lowest_key || key == target || key == key_before;
        return std::abs(key - target) + (unfit ? 2 * octave : 0);
    });
}

/// The pattern's steps under one chord, the first made its root.
std::vector<Step> steps_under(const Chart& chart, const Stretch& stretch) {
    const auto& bars = chart.style.bass_bars;
    std::vector<Step> steps = chart.steps(bars.at(stretch.bar() % bars.size()), stretch);
    if (steps.empty() || steps.front().start > stretch.start) {
        const Pulse end = steps.empty() ? stretch.end : steps.front().start;
        steps.insert(steps.begin(), {'R', stretch.start, end});
    } else if (steps.front().sign != '8') {
        steps.front().sign = 'R';
    }
    return steps;
}

/// A semitone rubs in any octave; a whole tone is mud only down where the bass plays.
bool rubs(int key, const Note& note) {
    const int apart = std::abs(note.pitch() + static_cast<int>(note.bend) / 2 - key);
    return !note.dead && (apart % octave == 1 || apart % octave == octave - 1 || apart == 2);
}

bool is_clear(int key, Period period, const Chart& chart, Guitar guitar) {
    return std::ranges::none_of(guitar, [&](const PlayedNote& played) {
        const Seconds together =
            std::min(period.end, played.end) - std::max(period.start, played.start);
        return together > passing_beats * chart.beat && rubs(key, played.note);
    });
}

/// The key that is wanted, unless it rubs and the chord's fifth or root does not.
int clear_key(int wanted, const Chord& chord, Period period, const Chart& chart, Guitar guitar) {
    const int root = key_of(chord.root);
    for (const int key : {wanted, root + interval_of('5', chord), root}) {
        if (is_clear(key, period, chart, guitar)) {
            return key;
        }
    }
    return wanted;
}

void play_line(Track& bass, const Chart& chart, const Stretch& stretch, Guitar guitar) {
    int key = 0;
    for (const auto& [sign, start, end] : steps_under(chart, stretch)) {
        key = sign == '>' ? leading_key(stretch, key)
                          : key_of(stretch.chord.root) + interval_of(sign, stretch.chord);
        const Period period{chart.time(start), chart.time(end) - breath};
        if (start != stretch.start) {
            key = clear_key(key, stretch.chord, period, chart, guitar);
        }
        const double force = start % pulses_per_beat == 0 ? beat_force : offbeat_force;
        bass.play(key, force + uneven_force * unevenness(start), period);
    }
}

void play_stop(Track& bass, const Chart& chart, const Stretch& stretch) {
    const Seconds start = chart.time(stretch.start);
    bass.play(key_of(stretch.chord.root), beat_force,
              {start, std::min(start + longest_stop, chart.time(stretch.end) - breath)});
}

}  // namespace

Track bass_track(const Chart& chart, Guitar guitar) {
    Track bass{Instrument::bass};
    for (const Stretch& stretch : chart.stretches) {
        if (stretch.band == Change::Band::stops) {
            play_stop(bass, chart, stretch);
        } else {
            play_line(bass, chart, stretch, guitar);
        }
    }
    return bass;
}

void add_last_chord_to_bass(Track& bass, const LastChord& last) {
    bass.play(key_of(last.root), beat_force, last.held);
}

}  // namespace woodshed::authoring
