/*
 * Parses the notes that begin together. `read_notes` takes parts linked by `+`; each may start
 * with the sign of a move, and is either a shape in brackets or a single string and fret. A move
 * sends each note through `join`, which finds its origin on the same string in the notes before,
 * and `add` then files it by string. The readers consume the cursor as they go, so the order of
 * their calls is the order of the notation.
 */
#include "authoring/score/notes.h"

#include <algorithm>

#include "authoring/score/hand.h"

namespace woodshed::authoring {
namespace {

/// The sign of a move from one note to the next, and the way that it must run.
struct Move {
    std::string_view sign;
    Attack attack;
    int direction;  ///< Up the neck if positive.
    std::string_view name;
};

constexpr std::array<Move, 5> moves{{
    {"_", Attack::tied, 0, "a tie"},
    {"h", Attack::hammer_on, 1, "a hammer-on"},
    {"p", Attack::pull_off, -1, "a pull-off"},
    {"/", Attack::slide, 1, "a slide up"},
    {"\\", Attack::slide, -1, "a slide down"},
}};

const Move* read_move(Cursor& cursor) {
    for (const Move& move : moves) {
        if (cursor.take(move.sign)) {
            return &move;
        }
    }
    return nullptr;
}

void check_move(const Cursor& cursor, const Move& move, int from, int to) {
    // Clamping leaves the sign of the distance: fret 5 to 7 gives 1, right for a hammer-on or a
    // slide up. A tie needs 0, the same fret.
    if (std::clamp(to - from, -1, 1) != move.direction) {
        cursor.refuse("{} cannot go from fret {} to fret {}", move.name, from, to);
    }
    // A slide takes the hand along and an open string needs no finger, so neither is held to the
    // widest stretch.
    const bool holds_both = move.attack != Attack::slide && from > 0 && to > 0;
    if (holds_both && std::abs(to - from) > widest_stretch) {
        cursor.refuse("{} from fret {} to fret {} is a stretch that no hand makes", move.name, from,
                      to);
    }
}

/// Makes `note` go on from the one on its string in `before`.
void join(const Cursor& cursor, const Move& move, std::span<const Note> before, Note& note) {
    const auto origin = std::ranges::find(before, note.string, &Note::string);
    if (origin == before.end() || origin->dead) {
        cursor.refuse("{} needs a note just before it on string {}", move.name, note.string);
    }
    if (note.dead || note.grace || note.bend_from != Bend::none) {
        cursor.refuse("a dead, grace or pre-bent note is picked, so {} cannot lead to it",
                      move.name);
    }
    check_move(cursor, move, origin->fret, note.fret);
    note.attack = move.attack;
    // A tied note begins at the bend where its origin ended, but its own `bend` stays as written:
    // `_3:7` after `3:7b1` starts a whole bend up and returns to the fret.
    if (note.attack == Attack::tied) {
        note.bend_from = origin->bend;
        note.finger = note.finger ? note.finger : origin->finger;
        note.meant = note.meant || origin->meant;
    }
}

int read_fret(Cursor& cursor) {
    return cursor.number("fret", 0, highest_fret);
}

/// If a move follows, the fret just read was a grace note's.
void read_grace(Cursor& cursor, Note& note) {
    // Without this test the `p` of a pre-bend `pb` would be read as a pull-off. A tie cannot lead
    // out of a grace note, so `_` stays unread as well.
    if (cursor.rest().starts_with("pb") || cursor.rest().starts_with("_")) {
        return;
    }
    if (const Move* move = read_move(cursor)) {
        // The first fret moves into the grace note before the second replaces it: `3:5h7` becomes
        // fret 7 with a grace note on 5.
        note.grace = Grace{note.fret, move->attack};
        note.fret = read_fret(cursor);
        check_move(cursor, *move, note.grace->fret, note.fret);
    }
}

Bend read_bend_size(Cursor& cursor) {
    // The size runs up to the next mark and must match in full, so `1/2` is not taken for a `1`
    // with something after it.
    const std::string_view size = cursor.take_until("~!(+'>}");
    for (const auto& [written, bend] :
         {std::pair{"1", Bend::whole}, {"1/2", Bend::half}, {"1/4", Bend::quarter}}) {
        if (size == written) {
            return bend;
        }
    }
    cursor.refuse("a bend is b1, b1/2 or b1/4");
}

void read_bend(Cursor& cursor, Note& note) {
    if (!note.grace && cursor.take("pb")) {
        // Start and end are alike, so a pre-bent note is picked at its bend and stays there.
        note.bend_from = note.bend = read_bend_size(cursor);
    } else if (cursor.take("b")) {
        note.bend = read_bend_size(cursor);
    }
}

Note read_note(Cursor& cursor) {
    Note note{.string = cursor.number("string", 1, string_count)};
    cursor.expect(":");
    note.dead = cursor.take("x");
    // A dead note takes no marks or finger. Its fret stays 0 until `lay_dead_notes` gives it one.
    if (note.dead) {
        return note;
    }
    note.fret = read_fret(cursor);
    read_grace(cursor, note);
    read_bend(cursor, note);
    read_marks(cursor, {&note, 1});
    if (cursor.take("(")) {
        note.finger = cursor.number("finger", 1, finger_count);
        cursor.expect(")");
    }
    return note;
}

std::vector<Note> read_shape_frets(Cursor& cursor) {
    // A dash before the bracket closes means full fret numbers; without one, each character stands
    // for a string. If there is no dash, `find` gives `npos`, which is not less than any position.
    const bool dashed = cursor.rest().find('-') < cursor.rest().find(']');
    std::vector<Note> notes;
    for (int string = string_count; string >= 1; --string) {
        if (!cursor.take("x")) {
            notes.push_back({string, dashed ? read_fret(cursor) : cursor.digit("fret", 0, 9)});
        }
        if (dashed && string > 1) {
            cursor.expect("-");
        }
    }
    if (!cursor.take("]") || notes.empty()) {
        cursor.refuse("a shape names six strings and plays some: [5x565x], [x-12-11-12-12-x]");
    }
    return notes;
}

void read_shape_fingers(Cursor& cursor, std::vector<Note>& notes) {
    for (int string = string_count; string >= 1; --string) {
        // Either sign leaves the string without a finger, even if the shape plays it.
        if (cursor.take("x") || cursor.take("0")) {
            continue;
        }
        const int finger = cursor.digit("finger", 1, finger_count);
        const auto note = std::ranges::find(notes, string, &Note::string);
        if (note == notes.end()) {
            cursor.refuse("string {} is not played, so it takes no finger", string);
        }
        note->finger = finger;
    }
    cursor.expect(")");
}

void add(const Cursor& cursor, const Note& note, std::vector<Note>& notes) {
    // The notes run from string 6 down to 1, hence `greater`: `2:5+3:6` is stored with string 3
    // first.
    const auto place = std::ranges::lower_bound(notes, note.string, std::greater{}, &Note::string);
    if (place != notes.end() && place->string == note.string) {
        cursor.refuse("two notes on string {}", note.string);
    }
    notes.insert(place, note);
}

}  // namespace

std::vector<Note> read_notes(Cursor& cursor, std::span<const Note> before) {
    std::vector<Note> notes;
    do {
        const Move* move = read_move(cursor);
        for (Note& note : cursor.take("[") ? read_shape(cursor) : std::vector{read_note(cursor)}) {
            // One sign before a shape holds for each of its notes, and each needs an origin on its
            // own string.
            if (move != nullptr) {
                join(cursor, *move, before, note);
            }
            add(cursor, note, notes);
        }
    } while (cursor.take("+"));
    return notes;
}

std::vector<Note> read_shape(Cursor& cursor) {
    std::vector<Note> notes = read_shape_frets(cursor);
    read_marks(cursor, notes);
    if (cursor.take("(")) {
        read_shape_fingers(cursor, notes);
    }
    return notes;
}

void read_marks(Cursor& cursor, std::span<Note> notes) {
    const bool vibrato = cursor.take("~");
    const bool meant = cursor.take("!");
    for (Note& note : notes) {
        // Marks are added to those already set, so a note that a shorthand has tied on keeps its
        // vibrato without a new `~`.
        note.vibrato = note.vibrato || vibrato;
        note.meant = note.meant || meant;
    }
}

}  // namespace woodshed::authoring
