#include "authoring/sound/guitar.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "authoring/sound/sustain.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr Seconds control_step = 4ms;
constexpr Seconds pick_contact = 12ms;  ///< The pick stops a string just before it sounds it.
constexpr Seconds click_length = 18ms;
constexpr int click_fret = 7;

constexpr double mute_decibels_per_second = -26;
constexpr double mute_octaves = 3.3;
constexpr Seconds mute_closing = 45ms;

/// A picked note, and the ties and slurs that go on from it without the pick.
using Stroke = std::span<const PlayedNote>;

int picked_key(const Note& note) {
    return pitch_at(note.string, note.first_fret());
}

/// A sliding finger sounds one fret after another; only a bend glides.
double pitch_of(const PlayedNote& played, Seconds time) {
    const Finger finger = played.finger_at(time);
    return pitch_at(played.note.string, std::lround(finger.fret)) + finger.bend;
}

/// Keeps the sound of `key`, picked at `picked`, with the hands for the length of one note.
void follow(Track& track, const PlayedNote& played, int key, Seconds picked) {
    const bool muted = played.sustain == Sustain::palm_muted;
    for (Seconds time = played.start; time < played.end; time += control_step) {
        const Seconds age = time - picked;
        const double damping =
            muted ? muting_lift(key) + mute_decibels_per_second * age.count() : 0;
        const double darkness = muted ? mute_octaves * (1 - std::exp(-age / mute_closing) / 2) : 0;
        track.messages.push_back({time, Message::Kind::bend, pitch_of(played, time) - key});
        track.messages.push_back({time, Message::Kind::level, sustaining_lift(key, age) + damping});
        track.messages.push_back({time, Message::Kind::darken, darkness});
    }
}

void play(Track& track, Stroke stroke) {
    const PlayedNote& first = stroke.front();
    const int key = picked_key(first.note);
    for (const PlayedNote& played : stroke) {
        follow(track, played, key, first.start);
    }
    const Seconds end = stroke.back().end;
    track.play(key, first.force,
               {first.start, end - std::min(pick_contact, (end - first.start) / 4)});
}

Track string_track(int string, std::span<const PlayedNote> notes) {
    std::vector<PlayedNote> line;
    std::ranges::copy_if(notes, std::back_inserter(line), [&](const PlayedNote& played) {
        return played.note.string == string && !played.note.dead;
    });
    Track track{Instrument::guitar};
    for (auto first = line.begin(); first != line.end();) {
        const auto next = std::find_if(std::next(first), line.end(), [](const PlayedNote& played) {
            return played.note.attack == Attack::picked;
        });
        play(track, {first, next});
        first = next;
    }
    return track;
}

/// Clicks too short to have a pitch; each string's is a little different.
Track dead_notes(std::span<const PlayedNote> notes) {
    Track track{Instrument::damped_guitar};
    for (const PlayedNote& played : notes) {
        if (played.note.dead) {
            track.play(pitch_at(played.note.string, click_fret), played.force,
                       {played.start, played.start + click_length});
        }
    }
    return track;
}

}  // namespace

std::vector<Track> guitar_tracks(std::span<const PlayedNote> notes) {
    std::vector<Track> tracks{dead_notes(notes)};
    for (int string = 1; string <= string_count; ++string) {
        tracks.push_back(string_track(string, notes));
    }
    return tracks;
}

}  // namespace woodshed::authoring
