/*
 * Derives notes from earlier ones: a bare tie goes on from `sounding`, while a repeat and a dead
 * stroke start from `struck`. `read_shorthand` tries the three signs in turn and gives nothing if
 * none comes next, so that the caller can try another reading. The other two functions prepare
 * notes for such use: one strips them to what a new stroke needs, the other gives dead notes a
 * fret.
 */
#include "authoring/score/shorthands.h"

#include <algorithm>

#include "authoring/score/notes.h"

namespace woodshed::authoring {
namespace {

std::vector<Note> tied_on(std::span<const Note> sounding) {
    std::vector<Note> notes;
    for (Note note : sounding) {
        note.attack = Attack::tied;
        note.grace.reset();
        // Start and end are made alike, so the bend is held: after `3:7b1` both are `whole`.
        note.bend_from = note.bend;
        // A dead note has no pitch that could sound on, so it drops out of the tie.
        if (!note.dead) {
            notes.push_back(note);
        }
    }
    return notes;
}

std::vector<Note> deadened(std::span<const Note> struck) {
    std::vector<Note> notes;
    for (const Note& note : struck) {
        notes.push_back({.string = note.string, .fret = note.fret, .dead = true});
    }
    return notes;
}

/// `_3:7` and `_[5x565x]` name their notes; a bare `_` does not.
bool take_bare_tie(Cursor& cursor) {
    return cursor.rest().find_first_of(":[") == std::string_view::npos && cursor.take("_");
}

}  // namespace

std::optional<std::vector<Note>> read_shorthand(Cursor& cursor, std::span<const Note> sounding,
                                                std::span<const Note> struck) {
    std::vector<Note> notes;
    if (take_bare_tie(cursor)) {
        notes = tied_on(sounding);
    } else if (cursor.take("*")) {
        notes.assign(struck.begin(), struck.end());
    } else if (cursor.take("X")) {
        notes = deadened(struck);
    } else {
        return std::nullopt;
    }
    // This also catches a bare `_` after nothing but dead notes.
    if (notes.empty()) {
        cursor.refuse("there is no note before it to go on from");
    }
    read_marks(cursor, notes);
    return notes;
}

std::vector<Note> plainly_picked(std::span<const Note> notes) {
    std::vector<Note> picked;
    for (const Note& note : notes) {
        // Hammered, pulled and slid notes stay, but come back as picked, without grace note, bend
        // or vibrato.
        if (note.attack != Attack::tied) {
            picked.push_back({.string = note.string,
                              .fret = note.fret,
                              .finger = note.finger,
                              .dead = note.dead,
                              .meant = note.meant});
        }
    }
    return picked;
}

void lay_dead_notes(std::span<Note> notes, std::span<const Note> struck) {
    for (Note& note : notes) {
        if (note.dead && !struck.empty()) {
            const auto held = std::ranges::find(struck, note.string, &Note::string);
            // If nothing was struck on this string, the first struck note shows where the hand
            // lies.
            note.fret = (held != struck.end() ? *held : struck.front()).fret;
        }
    }
}

}  // namespace woodshed::authoring
