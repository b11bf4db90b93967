// The fretting hand: how a finger moves while its note sounds.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "authoring/sound/performance.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr Seconds grace_time = 50ms;
constexpr Seconds slide_time_per_fret = 28ms;
constexpr Seconds bend_delay = 25ms;  ///< Lets the ear catch the note that is bent from.
constexpr Seconds bend_time = 170ms;
constexpr Seconds curl_time = 320ms;  ///< A quarter-tone bend is a slow lean, not a step.

constexpr double vibrato_hertz = 5.5;
constexpr double vibrato_width = 0.5;  ///< Semitones from trough to crest.
constexpr Seconds vibrato_swell = 200ms;
constexpr Seconds vibrato_fade = 50ms;

/// From 0 before a move to 1 after it.
double progress(Period move, Seconds time) {
    if (time >= move.end) {
        return 1;
    }
    return time <= move.start ? 0 : (time - move.start) / (move.end - move.start);
}

double eased(double part) {
    return part * part * (3 - 2 * part);
}

double semitones(Bend bend) {
    return static_cast<int>(bend) / 2.0;
}

/// However short a note is, a move leaves most of it to be heard in tune.
Seconds at_most(double share, const PlayedNote& played, Seconds wanted) {
    return std::min(wanted, share * (played.end - played.start));
}

Period grace_move(const PlayedNote& played) {
    const std::optional<Grace>& grace = played.note.grace;
    if (!grace) {
        return {played.start, played.start};
    }
    const int frets_crossed =
        grace->into == Attack::slide ? std::abs(played.note.fret - grace->fret) : 0;
    const Seconds travel = at_most(0.3, played, frets_crossed * slide_time_per_fret);
    const Seconds leaves = played.start + at_most(0.25, played, grace_time - travel / 8);
    return {leaves, leaves + travel};
}

Period bend_move(const PlayedNote& played) {
    const Note& note = played.note;
    const Seconds ready = grace_move(played).end;
    if (note.bend == note.bend_from) {
        return {ready, ready};
    }
    const Seconds begins =
        ready + (note.attack == Attack::tied ? 0s : at_most(0.1, played, bend_delay));
    const Seconds wanted = note.bend == Bend::quarter ? curl_time : bend_time;
    return {begins, begins + std::min(wanted, 0.6 * (played.end - begins))};
}

double fret_at(const PlayedNote& played, Seconds time) {
    const Note& note = played.note;
    const double fret = std::lerp(note.first_fret(), note.fret, progress(grace_move(played), time));
    if (!played.slides_to) {
        return fret;
    }
    const int frets = *played.slides_to - note.fret;
    const Seconds travel = at_most(0.5, played, std::abs(frets) * slide_time_per_fret);
    return fret + frets * progress({played.end - travel, played.end}, time);
}

/// A string can only be pushed sharp of its fret, but a bent one swings about its target.
double vibrato_at(Period vibrato, Bend bend, Seconds time) {
    const double depth = progress({vibrato.start, vibrato.start + vibrato_swell}, time) *
                         (1 - progress({vibrato.end - vibrato_fade, vibrato.end}, time));
    const double angle = 2 * std::numbers::pi * vibrato_hertz * (time - vibrato.start).count();
    const double swing = bend == Bend::none ? 1 - std::cos(angle) : -std::sin(angle);
    return depth * swing * vibrato_width / 2;
}

}  // namespace

Finger PlayedNote::finger_at(Seconds time) const {
    const double bend = std::lerp(semitones(note.bend_from), semitones(note.bend),
                                  eased(progress(bend_move(*this), time)));
    return {fret_at(*this, time), bend + (vibrato ? vibrato_at(*vibrato, note.bend, time) : 0)};
}

Seconds PlayedNote::settled() const {
    return bend_move(*this).end;
}

}  // namespace woodshed::authoring
