/*
 * Writes one spelt event as LilyPond text for the tablature. in_tablature puts the signs for
 * legato, bend and lane in front of the number that they belong to, and gathers grace frets and
 * fingers apart. Whether a tied note shows its number decides both the number and where a bend
 * arrow starts. The notes must have been joined to their neighbours first, as `next`,
 * `previous_fret` and inherited vibrato are read here.
 */
#include <algorithm>

#include <fmt/format.h>

#include "authoring/engraving/parts.h"

namespace woodshed::authoring {
namespace {

std::string_view amount(Bend bend) {
    switch (bend) {
    case Bend::quarter:
        return "\"¼\" ";
    case Bend::half:
        return "\"½\" ";
    case Bend::whole:
        return "\"1\" ";
    case Bend::none:
        break;
    }
    return "";
}

/// Each bent string has an arrow of its own, to the right of those of the strings above it.
std::string lane(const Note& note, const Event& event) {
    // String numbers grow downwards. With strings 2 and 3 bent, string 2 has none above it and
    // needs no lane, and string 3 gets lane 1.
    const auto above = std::ranges::count_if(event.notes, [&](const Note& other) {
        return other.string < note.string && other.bend != Bend::none;
    });
    return note.bend == Bend::none || above == 0 ? "" : fmt::format("\\inLane {} ", above);
}

/// Strings that stay bent share one dashed line, which leaves from the last of their arrows.
std::string hold(const Note& note, const Event& event) {
    const bool is_last = std::ranges::none_of(event.notes, [&](const Note& other) {
        return other.string > note.string && other.bend != Bend::none;
    });
    return note.bend != Bend::none && is_last ? "\\linked 3.5 #(hold) " : "";
}

/// An arrow rises from the last number that is printed, so that it never runs through one.
std::string bend_sign(const Note& note, const Event& event, bool numbered) {
    const std::string_view size = amount(note.bend);
    // A new bend starts from the number of this event if it has one, and otherwise is linked back
    // to an earlier one.
    if (note.bend_from == Bend::none && note.bend != Bend::none) {
        return numbered ? fmt::format("\\reaching \\marked #(bend {}) ", size)
                        : fmt::format("\\linked 3 #(bend {}) ", size);
    }
    const std::string upright = fmt::format("\\marked #(pre-bend {}) ", size);
    // A note struck with its string already bent gets an upright arrow. One that is struck as the
    // bend is let go gets no sign.
    if (note.attack != Attack::tied) {
        return note.bend == Bend::none ? "" : upright;
    }
    // The amount is what remains: from whole to half it shows ½, and down to none it is left out.
    if (note.bend < note.bend_from) {
        return fmt::format("\\linked 3.2 #(release {}) ", size);
    }
    // A steady bend gets at most the dashed line; one that rises further, as from half to whole,
    // gets another upright arrow too.
    return hold(note, event) + (note.bend == note.bend_from ? "" : upright);
}

/// Only the top note of a chord has room for a slur above it.
std::string legato_sign(const SpeltNote& note, const Event& event) {
    // With a grace note, the sign shows the way from the grace into the note, whatever the note's
    // own attack.
    const Attack attack = note.grace ? note.grace->into : note.attack;
    // The notes run from the lowest string to the highest, so the last is the top one.
    const bool on_top = note.string == event.notes.back().string;
    if (attack == Attack::slide) {
        // A fret of two digits is wider and needs more room: 5 to 7 gives 2.5 and UP, and 12 to 10
        // gives 3.3 and DOWN.
        return fmt::format("\\linked {} #(slide {}) {}", note.fret < 10 ? 2.5 : 3.3,
                           note.previous_fret < note.fret ? "UP" : "DOWN",
                           on_top ? "\\linked 0 #(slur) " : "");
    }
    if (attack == Attack::hammer_on || attack == Attack::pull_off) {
        const char letter = attack == Attack::hammer_on ? 'H' : 'P';
        return fmt::format(R"(\linked 0 #({} "{}") )", on_top ? "slur" : "inner-slur", letter);
    }
    return "";
}

/// A tied number is needed for a sign to start from, and to show that its string is still bent.
bool must_repeat(const SpeltNote& note, const Event& event) {
    const bool under_new_note = std::ranges::count(event.notes, Attack::picked, &Note::attack) > 0;
    // A tie onwards needs no number, but a slur or a slide does. An unchanged bend needs one if
    // some other note of the event is picked.
    return note.vibrato || (note.next && note.next != Attack::tied) ||
           (note.bend_from != Bend::none && (note.bend != note.bend_from || under_new_note));
}

bool is_numbered(const SpeltNote& note, const Event& event, TiedNumbers tied_numbers) {
    return note.attack != Attack::tied || tied_numbers != TiedNumbers::hidden ||
           must_repeat(note, event);
}

std::string number(const SpeltNote& note, const Event& event, TiedNumbers tied_numbers) {
    if (note.dead) {
        return fmt::format(R"(\fret {} "×" )", note.string);
    }
    if (note.attack != Attack::tied) {
        return fmt::format(R"(\fret {} "{}" )", note.string, note.fret);
    }
    if (!is_numbered(note, event, tied_numbers)) {
        // A hidden number still writes an empty fret, so the signs before it have a note to belong
        // to.
        return fmt::format(R"(\fret {} "" )", note.string);
    }
    // While the string is bent, the bend signs show that it goes on, so the tie line is left out.
    const bool unbent = note.bend_from == Bend::none;
    const bool bare = tied_numbers == TiedNumbers::bare;
    return fmt::format(R"({}\fret {} {}"{}" )", unbent ? "\\linked 3 #(tie) " : "", note.string,
                       bare ? "" : "\\markup \\tied ", note.fret);
}

std::string fingers(const SpeltEvent& event) {
    std::string digits;
    for (const SpeltNote& note : event.notes) {
        // Inserting at the front turns the order around, so that the top string's finger comes
        // first in the list.
        digits.insert(0,
                      note.shows_finger() ? fmt::format("\"{}\" ", note.finger.value_or(0)) : "");
    }
    return digits.empty() ? "" : fmt::format("\\fingers #'({})", digits);
}

}  // namespace

Written in_tablature(const SpeltEvent& event, TiedNumbers tied_numbers) {
    // The spacer lasts as long as the unbent chord on the staff, which keeps the grace notes of
    // both in step.
    Written written{.unbent = event.has_unbent() ? "s8" : "", .signs = fingers(event)};
    for (const SpeltNote& note : event.notes) {
        if (note.grace) {
            written.grace += fmt::format(R"(\fret {} "{}" )", note.string, note.grace->fret);
        }
        // bend_sign and number must agree on this, or an arrow would rise from a number that is
        // not printed.
        const bool numbered = is_numbered(note, event.event, tied_numbers);
        written.notes += legato_sign(note, event.event) + bend_sign(note, event.event, numbered) +
                         lane(note, event.event) + number(note, event.event, tied_numbers);
    }
    if (event.has_grace()) {
        written.grace = fmt::format("\\graceFrets <{}>8", written.grace);
    }
    return written;
}

}  // namespace woodshed::authoring
