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

bool reaches_new_bend(const Note& note) {
    return note.bend != Bend::none && (note.attack != Attack::tied || note.bend != note.bend_from);
}

/// Strings that are bent together share an arrow head, and the highest names all their amounts.
std::string amounts_over(const Note& note, const Event& event) {
    std::string text;
    for (const Note& other : event.notes) {
        if (!reaches_new_bend(other)) {
            continue;
        }
        if (other.string < note.string) {
            return "";
        }
        text.insert(0, text.starts_with(amount(other.bend)) ? "" : amount(other.bend));
    }
    return text;
}

std::string tied_sign(const Note& note, const std::string& amounts) {
    if (note.bend == note.bend_from) {
        return note.bend == Bend::none ? "" : "\\linked 0 #(hold) ";
    }
    if (note.bend < note.bend_from) {
        return fmt::format("\\linked 3.2 #(release {}) ", amounts);
    }
    return note.bend_from == Bend::none
               ? fmt::format("\\linked 3 #(bend {}) ", amounts)
               : fmt::format("\\linked 0 #(hold) \\marked #(pre-bend {}) ", amounts);
}

std::string bend_sign(const Note& note, const Event& event) {
    const std::string amounts = amounts_over(note, event);
    if (note.attack == Attack::tied) {
        return tied_sign(note, amounts);
    }
    if (note.bend == Bend::none) {
        return "";
    }
    return note.bend_from == Bend::none ? fmt::format("\\reaching \\marked #(bend {}) ", amounts)
                                        : fmt::format("\\marked #(pre-bend {}) ", amounts);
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

std::string number(const Note& note, TiedNumbers tied_numbers) {
    if (note.dead) {
        return fmt::format(R"(\fret {} "×" )", note.string);
    }
    if (note.attack != Attack::tied) {
        return fmt::format(R"(\fret {} "{}" )", note.string, note.fret);
    }
    const bool moves_from_bend = note.bend != note.bend_from && note.bend_from != Bend::none;
    if (tied_numbers == TiedNumbers::hidden && !moves_from_bend) {
        return fmt::format(R"(\fret {} "" )", note.string);
    }
    const bool unbent = note.bend == Bend::none && note.bend_from == Bend::none;
    return fmt::format(R"({}\fret {} \markup \tied "{}" )", unbent ? "\\linked 3 #(tie) " : "",
                       note.string, note.fret);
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
        const bool has_sign = note.vibrato || (note.next && note.next != Attack::tied);
        written.notes += legato_sign(note, event.event) + bend_sign(note, event.event) +
                         number(note, has_sign ? TiedNumbers::shown : tied_numbers);
    }
    if (event.has_grace()) {
        written.grace = fmt::format("\\graceFrets <{}>8", written.grace);
    }
    return written;
}

}  // namespace woodshed::authoring
