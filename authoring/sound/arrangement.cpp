/*
 * Joins guitar, bass and drums into a take: a piece with an ending, a pass that goes round, or a
 * drum pickup alone. Parts are timed from the first downbeat, so whatever sounds before it has a
 * negative time until `delayed` moves the whole take. In a piece the guitar's last notes are
 * lengthened before the band is built, because the bass and the closing chord both depend on when
 * the guitar ends.
 */
#include "authoring/sound/arrangement.h"

#include <algorithm>

#include "authoring/score/theory.h"
#include "authoring/sound/band.h"
#include "authoring/sound/guitar.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

// With a `ring_out` of 4 s, notes are held for 3 s and the last second is left for them to die
// away.
constexpr double held_share_of_ring_out = 0.75;
constexpr Seconds shortest_last_chord = 300ms;
// Slack for comparing times that were reached by different sums.
constexpr Seconds instant = 1ms;
constexpr Seconds before_count_in = 30ms;  ///< An encoder smears a sharp sound backwards.

/// Long notes that reach the last bar line ring on beyond it.
void hold_last_notes(std::vector<PlayedNote>& notes, const Score& score, Seconds hold) {
    for (PlayedNote& played : notes) {
        const bool is_long =
            played.note.attack == Attack::tied || played.end - played.start > beat_duration(score);
        if (is_long && played.end > duration(score) - instant) {
            played.end += hold;
        }
        // Vibrato has an end of its own, and would fade at the bar line if it were not moved too.
        if (played.vibrato && played.vibrato->end > duration(score) - instant) {
            played.vibrato->end += hold;
        }
    }
}

Seconds last_sound(std::span<const PlayedNote> notes) {
    return notes.empty() ? 0s : std::ranges::max(notes, {}, &PlayedNote::end).end;
}

/// A final stop is held as long as the guitar holds it. Otherwise the band closes on the next
/// downbeat, and goes home from the V chord unless the guitar still rings with that.
LastChord last_chord(const Score& score, const Chart& chart, Seconds guitar_ends, Seconds hold) {
    const Stretch& last = chart.stretches.back();
    if (last.band == Change::Band::stops) {
        const Seconds start = chart.time(last.start);
        return {last.chord.root, {start, std::max(guitar_ends, start + shortest_last_chord)}};
    }
    const Seconds end = duration(score);
    // In A, a piece that ends on E closes on A, but stays on E if a held guitar note still sounds
    // past the bar line.
    const bool goes_home =
        guitar_ends < end + instant &&
        interval_above(score.key.tonic, last.chord.root.pitch_class()) == interval::fifth;
    return {goes_home ? score.key.tonic : last.chord.root, {end, end + hold}};
}

std::vector<Track> closing_band(const Score& score, Opening opening,
                                std::span<const PlayedNote> guitar, Seconds hold) {
    Chart chart(score);
    std::optional<LastChord> last;
    // If the chords stop before the last bar line, there is no closing chord.
    if (!chart.stretches.empty() && chart.stretches.back().end == chart.end) {
        last = last_chord(score, chart, last_sound(guitar), hold);
        // The chart links the last stretch to the first chord, as if the score went round. Here
        // the bass must lead to the closing chord instead.
        chart.stretches.back().next_root = last->root;
        if (chart.stretches.back().band == Change::Band::stops) {
            // The closing chord takes the place of a final stop, which would otherwise be struck
            // twice.
            chart.stretches.pop_back();
        }
    }
    Track bass = bass_track(chart, guitar);
    Track drums = drum_track(chart);
    if (last) {
        add_last_chord_to_bass(bass, *last);
        add_last_chord_to_drums(drums, *last);
    }
    if (opening == Opening::count_in) {
        add_count_in(drums, chart);
    }
    return {bass, drums};
}

Arrangement delayed(Arrangement arrangement, Seconds time) {
    for (auto* const tracks : {&arrangement.guitar, &arrangement.band}) {
        for (Track& track : *tracks) {
            track.delay(time);
        }
    }
    arrangement.length += time;
    return arrangement;
}

}  // namespace

Arrangement arrange_piece(const Score& score, Opening opening, Seconds ring_out) {
    const Seconds hold = held_share_of_ring_out * ring_out;
    std::vector<PlayedNote> notes = perform(score);
    hold_last_notes(notes, score, hold);
    const Arrangement piece{guitar_tracks(notes), closing_band(score, opening, notes, hold),
                            score.tone, duration(score) + ring_out};
    // At 120 beats a minute in four, the count-in takes 2 s and the delay is 2.03 s.
    return delayed(piece,
                   opening == Opening::count_in ? before_count_in + bar_duration(score) : 0s);
}

Arrangement arrange_pass(const Score& score, Seconds overhang) {
    const Chart chart(score);
    const std::vector<PlayedNote> notes = perform(score);
    return {guitar_tracks(notes),
            {bass_track(chart, notes), drum_track(chart)},
            score.tone,
            duration(score) + overhang};
}

Arrangement arrange_pickup(const Score& score, Seconds lead_in, Seconds overhang) {
    return delayed({.band = {drum_pickup(Chart(score), lead_in)}, .length = overhang}, lead_in);
}

}  // namespace woodshed::authoring
