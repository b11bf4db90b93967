/*
 * Turns one line of notation into a bar: the chords and remark before the `|`, then the notes
 * after it, word by word. A word can open or close a triplet, set the sustain or the length, or
 * add an event, which starts at the tick where the ones before it end. Progress starts afresh with
 * each bar, but the sustain, the sounding notes and the struck notes carry over, so one reader
 * must be given the lines in playing order.
 */
#include "authoring/score/bar_reader.h"

#include <algorithm>
#include <bit>

#include "authoring/score/changes.h"
#include "authoring/score/hand.h"
#include "authoring/score/names.h"
#include "authoring/score/notes.h"
#include "authoring/score/shorthands.h"

namespace woodshed::authoring {
namespace {

constexpr int shortest_note = 16;

/// A comment begins with a `#` that begins a word; any other is a sharp.
std::string_view without_comment(std::string_view line) {
    return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

/// Whether `ticks` is the length of a note without a dot.
bool is_plain_length(Ticks ticks) {
    // A quarter fits the whole note 4 times, a power of two. A dotted half fits it one and a third
    // times, so the remainder rules it out.
    return ticks > 0 && whole_note % ticks == 0 &&
           std::has_single_bit(static_cast<unsigned>(whole_note / ticks));
}

/// "1 quarter", "3 eighths", "2 triplet eighths".
std::string in_words(Ticks ticks) {
    constexpr std::array<std::pair<Ticks, std::string_view>, 6> units{{
        {quarter_note, "quarter"},
        {eighth_note, "eighth"},
        {eighth_note / 2, "sixteenth"},
        {quarter_note / 3, "triplet eighth"},
        {eighth_note / 3, "triplet sixteenth"},
        {eighth_note / 4, "thirty-second"},
    }};
    // The first unit that divides evenly wins, so two eighths read as "1 quarter".
    for (const auto& [unit, name] : units) {
        if (ticks % unit == 0) {
            return fmt::format("{} {}{}", ticks / unit, name, ticks == unit ? "" : "s");
        }
    }
    return fmt::format("{}/{} of a quarter", ticks, quarter_note);
}

bool at_length(const Cursor& cursor) {
    // A note may begin with a digit too, so a colon further on decides: `8.` is a length, `5:7` is
    // not.
    return cursor.at_digit() && cursor.rest().find(':') == std::string_view::npos;
}

Ticks read_length(Cursor& cursor) {
    const int part = cursor.number("length", 1, shortest_note);
    if (!std::has_single_bit(static_cast<unsigned>(part))) {
        cursor.refuse("a length is 1, 2, 4, 8 or 16");
    }
    const Ticks plain = whole_note / part;
    // A dot adds half, so `4.` lasts three eighths.
    return cursor.take(".") ? plain * 3 / 2 : plain;
}

std::optional<Sustain> read_sustain(Cursor& cursor) {
    if (cursor.take("mute")) {
        return Sustain::palm_muted;
    }
    if (cursor.take("ring")) {
        return Sustain::let_ring;
    }
    return cursor.take("plain") ? std::optional{Sustain::plain} : std::nullopt;
}

/// The two signs may come in either order.
void read_touch(Cursor& cursor, Event& event) {
    if (!event.notes.empty()) {
        event.staccato = cursor.take("'");
        event.accent = cursor.take(">");
        // Tried again for `>'`. Once the sign has been taken, the short circuit leaves a second
        // one in place for expect_end to refuse.
        event.staccato = event.staccato || cursor.take("'");
    }
}

}  // namespace

std::optional<Bar> BarReader::read(const Words& line) {
    const std::string_view text = without_comment(line.text);
    if (split_words(text).empty()) {
        return std::nullopt;
    }
    if (std::ranges::count(text, '|') != 1) {
        throw SourceError(line.location, "a line is one bar: its chords, one \"|\", and its notes");
    }
    const auto divider = text.find('|');
    // Also drops whatever a refused line left behind.
    m_progress = {.bar{.location = line.location}};
    Cursor head{text.substr(0, divider), line.location};
    m_progress.bar.changes = read_changes(head.take_until("\""), m_bar_length, line.location);
    m_progress.bar.remark = read_remark(head);
    head.expect_end();
    read_events(text.substr(divider + 1));
    return std::move(m_progress.bar);
}

void BarReader::read_events(std::string_view text) {
    const auto words = split_words(text);
    // A lone `?` gives a bar without events, exempt from the length check. What sounded before is
    // forgotten, so the next bar cannot go on from it, but m_struck stays.
    if (words.size() == 1 && words.front() == "?") {
        m_sounding.clear();
        return;
    }
    for (const std::string_view word : words) {
        read_word({word, m_progress.bar.location});
    }
    check_filled();
}

void BarReader::read_word(Cursor cursor) {
    if (cursor.take("{")) {
        open_triplet(cursor);
    }
    // Must come before events, because read_sound would take the `r` of `ring` for a rest.
    if (const auto sustain = read_sustain(cursor)) {
        m_sustain = *sustain;
    } else if (at_length(cursor)) {
        // A bare `}` is no event; it is left for the test below.
        m_progress.written = read_length(cursor);
    } else if (!cursor.rest().empty() && cursor.rest() != "}") {
        read_event(cursor);
    }
    if (cursor.take("}")) {
        close_triplet(cursor);
    }
    cursor.expect_end();
}

void BarReader::open_triplet(const Cursor& cursor) {
    if (m_progress.triplet_start) {
        cursor.refuse("the triplet before this one is not closed");
    }
    m_progress.triplet_start = m_progress.filled;
}

void BarReader::close_triplet(const Cursor& cursor) {
    if (!m_progress.triplet_start) {
        cursor.refuse("no triplet is open");
    }
    // Three triplet eighths fill a quarter, which is a plain length. Two fill two thirds of one
    // and are refused; times 3/2, the message names them as written, "1 quarter".
    const Ticks length = m_progress.filled - *m_progress.triplet_start;
    if (!is_plain_length(length)) {
        cursor.refuse("a triplet adds up to three equal notes, but this one to {}",
                      in_words(length * 3 / 2));
    }
    m_progress.triplet_start.reset();
    // Moves on only at the close, so events of one triplet share a number and the next triplet
    // gets another.
    ++m_progress.triplet_count;
}

void BarReader::read_event(Cursor& cursor) {
    constexpr int most_bars_on_a_line = 100;  // Keeps the count of ticks far from overflowing.
    if (m_progress.filled > most_bars_on_a_line * m_bar_length) {
        // Called for its refusal: a bar filled this far is too long, so this throws.
        check_filled();
    }
    Event event{.start = m_progress.filled, .notes = read_sound(cursor), .sustain = m_sustain};
    if (!m_progress.written) {
        cursor.refuse("a bar begins by giving a length, such as 8");
    }
    event.written = *m_progress.written;
    if (m_progress.triplet_start) {
        event.triplet = m_progress.triplet_count;
    }
    read_touch(cursor, event);
    // Needs the whole event, as reach and barres depend on all its notes.
    check_hand(cursor, event.notes);
    // Set only after read_sound has used the previous notes. A rest empties it, so no tie or slide
    // reaches across a rest.
    m_sounding = event.notes;
    m_progress.filled += event.length();
    m_progress.bar.events.push_back(std::move(event));
}

std::vector<Note> BarReader::read_sound(Cursor& cursor) {
    if (cursor.take("r")) {
        return {};
    }
    // Returns before m_struck is replaced below, so a shorthand does not count as a newly picked
    // chord.
    if (auto notes = read_shorthand(cursor, m_sounding, m_struck)) {
        return *notes;
    }
    std::vector<Note> notes = read_notes(cursor, m_sounding);
    lay_dead_notes(notes, m_struck);
    // If nothing was plainly picked, the earlier chord stays the one to strike again.
    if (auto struck = plainly_picked(notes); !struck.empty()) {
        m_struck = std::move(struck);
    }
    return notes;
}

void BarReader::check_filled() const {
    const Location& location = m_progress.bar.location;
    if (m_progress.triplet_start) {
        throw SourceError(location, "a triplet is not closed");
    }
    // In a bar of four quarters, seven eighths leave an excess of minus one eighth, reported as "1
    // eighth too short".
    if (const Ticks excess = m_progress.filled - m_bar_length; excess != 0) {
        throw SourceError(location, "the bar is {} too {}", in_words(std::abs(excess)),
                          excess > 0 ? "long" : "short");
    }
}

}  // namespace woodshed::authoring
