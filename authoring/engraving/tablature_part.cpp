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
    const auto above = std::ranges::count_if(event.notes, [&](const Note& other) {
        return other.string < note.string && other.bend != Bend::none;
    });
    return note.bend == Bend::none || above == 0 ? "" : fmt::format("\\inLane {} ", above);
}

std::string tied_sign(const Note& note) {
    if (note.bend == note.bend_from) {
        return note.bend == Bend::none ? "" : "\\linked 0 #(hold) ";
    }
    if (note.bend < note.bend_from) {
        return fmt::format("\\linked 3.2 #(release {}) ", amount(note.bend));
    }
    return note.bend_from == Bend::none
               ? fmt::format("\\linked 3 #(bend {}) ", amount(note.bend))
               : fmt::format("\\linked 0 #(hold) \\marked #(pre-bend {}) ", amount(note.bend));
}

std::string bend_sign(const Note& note) {
    if (note.attack == Attack::tied) {
        return tied_sign(note);
    }
    if (note.bend == Bend::none) {
        return "";
    }
    return note.bend_from == Bend::none
               ? fmt::format("\\reaching \\marked #(bend {}) ", amount(note.bend))
               : fmt::format("\\marked #(pre-bend {}) ", amount(note.bend));
}

/// Only the top note of a chord has room for a slur above it.
std::string legato_sign(const SpeltNote& note, const Event& event) {
    const Attack attack = note.grace ? note.grace->into : note.attack;
    const bool on_top = note.string == event.notes.back().string;
    if (attack == Attack::slide) {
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
    return note.vibrato || (note.next && note.next != Attack::tied) ||
           (note.bend_from != Bend::none && (note.bend != note.bend_from || under_new_note));
}

std::string number(const SpeltNote& note, const Event& event, TiedNumbers tied_numbers) {
    if (note.dead) {
        return fmt::format(R"(\fret {} "×" )", note.string);
    }
    if (note.attack != Attack::tied) {
        return fmt::format(R"(\fret {} "{}" )", note.string, note.fret);
    }
    if (tied_numbers == TiedNumbers::hidden && !must_repeat(note, event)) {
        return fmt::format(R"(\fret {} "" )", note.string);
    }
    const bool unbent = note.bend == Bend::none && note.bend_from == Bend::none;
    const bool bare = tied_numbers == TiedNumbers::bare;
    return fmt::format(R"({}\fret {} {}"{}" )", unbent ? "\\linked 3 #(tie) " : "", note.string,
                       bare ? "" : "\\markup \\tied ", note.fret);
}

std::string fingers(const SpeltEvent& event) {
    std::string digits;
    for (const SpeltNote& note : event.notes) {
        digits.insert(0,
                      note.shows_finger() ? fmt::format("\"{}\" ", note.finger.value_or(0)) : "");
    }
    return digits.empty() ? "" : fmt::format("\\fingers #'({})", digits);
}

}  // namespace

Written in_tablature(const SpeltEvent& event, TiedNumbers tied_numbers) {
    Written written{.unbent = event.has_unbent() ? "s8" : "", .signs = fingers(event)};
    for (const SpeltNote& note : event.notes) {
        if (note.grace) {
            written.grace += fmt::format(R"(\fret {} "{}" )", note.string, note.grace->fret);
        }
        written.notes += legato_sign(note, event.event) + bend_sign(note) +
                         lane(note, event.event) + number(note, event.event, tied_numbers);
    }
    if (event.has_grace()) {
        written.grace = fmt::format("\\graceFrets <{}>8", written.grace);
    }
    return written;
}

}  // namespace woodshed::authoring
