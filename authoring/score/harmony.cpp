/*
 * Finds notes of a beat or longer that fit neither the key nor the chords beneath them. String by
 * string, events are gathered into holds, in which a note and the ties that keep its pitch count
 * as one, even across bar lines. A hold belongs if the key owns its pitch, if a chord under any
 * part of it does, or if one of its notes is marked as meant. The first that does not belong is
 * thrown; shorter notes pass freely.
 */
#include "authoring/score/harmony.h"

#include <algorithm>

#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

/// One pitch on one string, from where it is reached through all the ties that keep it.
struct Hold {
    Note note;
    const Bar* bar = nullptr;  ///< Where it begins.
    Ticks start = 0;
    Ticks length = 0;  ///< Counted no further than a beat.
    bool belongs = false;
};

/// A major key owns its minor and major blues scales. A minor key trades their major third for
/// its own flat sixth.
bool owns(const Key& key, int pitch) {
    static const std::vector major{0, 2, 3, 4, 5, 6, 7, 9, 10};
    static const std::vector minor{0, 2, 3, 5, 6, 7, 8, 9, 10};
    // Step 11, the major seventh, is in neither list, so a long one needs a chord that holds it or
    // a mark.
    return holds(key.mode == Key::Mode::major ? major : minor, interval_above(key.tonic, pitch));
}

bool owns(const Chord& chord, int pitch) {
    const int step = interval_above(chord.root, pitch);
    // A flat seventh with no third at all counts as dominant too; with only a minor third it does
    // not.
    const bool dominant = holds(chord.intervals, interval::flat_seventh) &&
                          (holds(chord.intervals, interval::major_third) ||
                           !holds(chord.intervals, interval::minor_third));
    return holds(chord.intervals, step) ||
           (dominant && (step == interval::ninth || step == interval::sixth));
}

bool a_chord_owns(const Bar& bar, const Event& event, int pitch) {
    // The chord in force may have begun before the event. Over `A7 . . E7^`, a half note from beat
    // 3 is tested against both chords.
    const Ticks first = change_at(bar, event.start).start;
    return std::ranges::any_of(bar.changes, [&](const Change& change) {
        const bool under = change.start >= first && change.start < event.start + event.length();
        return under && change.chord && owns(*change.chord, pitch);
    });
}

/// The holds of one string, in order.
std::vector<Hold> holds_on(int string, std::span<const Bar> bars, const Score& setting) {
    std::vector<Hold> found;
    for (const Bar& bar : bars) {
        for (const Event& event : bar.events) {
            const auto note = std::ranges::find(event.notes, string, &Note::string);
            if (note == event.notes.end() || note->dead) {
                continue;
            }
            const int pitch = note->sounding_pitch();
            // A tie that arrives at another pitch, as by a bend, opens a new hold. A tied note
            // needs an earlier hold on its string, since the last one is read here.
            if (note->attack != Attack::tied || pitch != found.back().note.sounding_pitch()) {
                found.push_back({*note, &bar, event.start, 0, owns(setting.key, pitch)});
            }
            Hold& hold = found.back();
            // Capped at a beat, which is all that check_harmony asks about.
            hold.length = std::min(hold.length + event.length(), setting.beat());
            // One part that belongs is enough for the whole hold.
            hold.belongs = hold.belongs || note->meant || a_chord_owns(bar, event, pitch);
        }
    }
    return found;
}

[[noreturn]] void refuse(const Hold& hold, const Score& setting) {
    const auto& chord = chord_at(*hold.bar, hold.start);
    throw SourceError(
        hold.bar->location,
        "{}:{}{} on beat {} holds {}, which is foreign to {}the key of {}; mend it, or mark it "
        "with ! if it is meant",
        hold.note.string, hold.note.fret, hold.note.bend == Bend::none ? "" : ", bent,",
        hold.start / setting.beat() + 1,
        name_of(spell(hold.note.sounding_pitch(), setting.key.tonic)),
        chord ? name_of(*chord) + " and to " : "", name_of(setting.key));
}

}  // namespace

void check_harmony(std::span<const Bar> bars, const Score& setting) {
    for (int string = 1; string <= string_count; ++string) {
        for (const Hold& hold : holds_on(string, bars, setting)) {
            if (hold.length >= setting.beat() && !hold.belongs) {
                refuse(hold, setting);
            }
        }
    }
}

}  // namespace woodshed::authoring
