/*
 * Turns a written score into timed notes. Each event's notes are timed one by one and appended to
 * the line of their string, where a new note may still change the end of the one before. Vibratos
 * are added only when a line is complete, because they depend on the final ends. The lines are
 * then merged and sorted by start.
 */
#include "authoring/sound/performance.h"

#include <algorithm>
#include <array>

#include "authoring/score/theory.h"
#include "authoring/sound/picking.h"

namespace woodshed::authoring {
namespace {

using namespace std::chrono_literals;

constexpr Seconds longest_staccato = 150ms;
constexpr Seconds longest_dead_note = 60ms;
constexpr Seconds vibrato_delay = 90ms;

/// The notes of one string, in order.
using Line = std::vector<PlayedNote>;

// Two missing chords count as the same; a missing one and a present one do not.
bool same_chord(const std::optional<Chord>& one, const std::optional<Chord>& other) {
    return one && other ? one->root == other->root && one->quality == other->quality
                        : !one && !other;
}

/// Strings ring until a rest, a new chord, or the end of the passage that lets them.
Seconds end_of_ringing(const Score& score, int first_bar, const Event& struck) {
    const auto& chord = chord_at(score.bars[first_bar], struck.start);
    for (int index = first_bar; index < std::ssize(score.bars); ++index) {
        const Bar& bar = score.bars[index];
        // A bar without events is a rest from its first moment.
        if (bar.events.empty()) {
            return time_of(score, index, 0);
        }
        const auto damps = [&](const Event& event) {
            // In the struck event's own bar, only later events can damp it; in the bars after,
            // every event is looked at.
            return (index > first_bar || event.start > struck.start) &&
                   (event.notes.empty() || event.sustain != Sustain::let_ring ||
                    !same_chord(chord_at(bar, event.start), chord));
        };
        if (const auto damper = std::ranges::find_if(bar.events, damps);
            damper != bar.events.end()) {
            return time_of(score, index, damper->start);
        }
    }
    return duration(score);
}

PlayedNote play(const Score& score, int bar, const Event& event, const Note& note) {
    const Seconds due = time_of(score, bar, event.start);
    // Taken as the difference of two moments, so that the length follows the timing at this very
    // place.
    const Seconds written = time_of(score, bar, event.start + event.length()) - due;
    // The strum may use up at most a third of the note: one of 90 ms starts no more than 30 ms
    // late. The end is counted from `due`, so a late start does not push it back.
    const Seconds start = due + std::min(strum_delay(score, event, note), written / 3);
    Seconds end = due + written;
    if (note.dead || event.staccato) {
        // Staccato cuts a note of 200 ms to 100 ms, and one of 500 ms to 150 ms. At most a third
        // and a half of the written length are used, so the note ends before its time is up. This
        // comes before ringing: a dead note never rings on.
        end = start + std::min(written / 2, note.dead ? longest_dead_note : longest_staccato);
    } else if (event.sustain == Sustain::let_ring) {
        end = end_of_ringing(score, bar, event);
    }
    return {note, start, end, event.sustain, picking_force(score, bar, event)};
}

/// A string sounds one note at a time, and a tie or slur leaves no gap.
void append(Line& line, const PlayedNote& next) {
    if (!line.empty()) {
        PlayedNote& last = line.back();
        const Note& note = next.note;
        // Say the last note would ring until 2.0 s and the next starts at 1.5 s: it now ends at
        // 1.5 s. Had it ended at 1.2 s, a picked note would leave that gap, while a tie or slur
        // would stretch it to 1.5 s.
        last.end = note.attack == Attack::picked ? std::min(last.end, next.start) : next.start;
        if (note.attack == Attack::slide) {
            last.slides_to = note.first_fret();
        }
    }
    line.push_back(next);
}

bool holds_still(const PlayedNote& played) {
    return played.note.attack == Attack::tied && played.note.bend == played.note.bend_from;
}

/// A vibrato begins once its note has settled, and goes on through the ties that follow.
void add_vibratos(Line& line) {
    for (auto first = line.begin(); first != line.end(); ++first) {
        // A note that already has a vibrato was reached by an earlier one's; starting anew would
        // break that in two.
        if (!first->note.vibrato || first->vibrato) {
            continue;
        }
        const auto after = std::find_if_not(std::next(first), line.end(), holds_still);
        const Seconds end = std::prev(after)->end;
        // The delay shrinks with short notes: 300 ms left after settling give 50 ms, and from 540
        // ms on it is the full 90 ms.
        const Seconds delay = std::min(vibrato_delay, (end - first->settled()) / 6);
        const Period vibrato{first->settled() + delay, end};
        // All the held notes get the same period, which may begin before a later one of them
        // starts.
        for (auto held = first; held != after; ++held) {
            held->vibrato = vibrato;
        }
    }
}

std::array<Line, string_count> lines_of(const Score& score) {
    std::array<Line, string_count> lines;
    for (int bar = 0; bar < std::ssize(score.bars); ++bar) {
        for (const Event& event : score.bars[bar].events) {
            for (const Note& note : event.notes) {
                // Strings count from 1. A number out of range makes `at` throw.
                append(lines.at(note.string - 1), play(score, bar, event, note));
            }
        }
    }
    return lines;
}

}  // namespace

std::vector<PlayedNote> perform(const Score& score) {
    std::vector<PlayedNote> notes;
    for (Line& line : lines_of(score)) {
        add_vibratos(line);
        notes.insert(notes.end(), line.begin(), line.end());
    }
    // Notes that start together keep the order of their strings, so the result is the same every
    // time.
    std::ranges::stable_sort(notes, {}, &PlayedNote::start);
    return notes;
}

}  // namespace woodshed::authoring
