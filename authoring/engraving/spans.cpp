/*
 * Decides where sustain marks and wavy vibrato lines start and stop, and writes the LilyPond
 * commands for them. Spans remembers what is open from one event to the next, so events must come
 * in playing order, with close after the last.
 */
#include "authoring/engraving/spans.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace woodshed::authoring {
namespace {

constexpr Vibrato on_short_note{0, 2.6};
constexpr Vibrato on_quarter{0, 3.4};
constexpr Vibrato on_long_note{0, 4.8};
constexpr Vibrato over_arrow{1.7, 4.3};
constexpr Vibrato after_arrow{.start = 4.6, .least_end = 6.8, .follows_arrow = true};

}  // namespace

Vibrato vibrato_of(const Event& event) {
    const auto is_bent_at_once = [](const Note& note) {
        return note.bend_from == Bend::none && note.bend != Bend::none &&
               note.attack != Attack::tied;
    };
    const bool is_long = event.length() > quarter_note;
    // A bend carried over from an earlier note does not count here. Up to a quarter, the wavy line
    // lies over the arrow; on a longer note there is room for it afterwards.
    if (std::ranges::any_of(event.notes, is_bent_at_once)) {
        return is_long ? after_arrow : over_arrow;
    }
    return is_long ? on_long_note : event.length() == quarter_note ? on_quarter : on_short_note;
}

std::string Spans::close() {
    // "<>" is LilyPond's empty chord, which takes no time but can carry the closing commands.
    const std::string text = at({});
    return text.empty() ? "" : "<>" + text + ' ';
}

std::string Spans::sustain_at(const Event& event) {
    if (event.sustain == m_sustain) {
        return "";
    }
    std::string text = m_sustain == Sustain::plain ? "" : "\\stopTextSpan";
    // A rest counts as plain, so it ends the line, and the next marked note starts a new one.
    m_sustain = event.notes.empty() ? Sustain::plain : event.sustain;
    if (m_sustain != Sustain::plain) {
        text +=
            m_sustain == Sustain::let_ring ? R"(\sustained "let ring")" : R"(\sustained "P.M.")";
    }
    return text;
}

std::string Spans::vibrato_at(const SpeltEvent& event) {
    const auto shaken = std::ranges::find_if(event.notes, &Note::vibrato);
    const bool was_shaking = std::exchange(m_shaking, shaken != event.notes.end());
    // A tied note carries the line on, while a newly struck one ends it and starts another.
    if (was_shaking && m_shaking && shaken->attack == Attack::tied) {
        return "";
    }
    const Vibrato line = vibrato_of(event.event);
    return std::string{was_shaking ? "\\stopTrillSpan" : ""} +
           (m_shaking ? fmt::format("\\vibrato {:.1f} {:.1f}", line.start, line.least_end) : "");
}

}  // namespace woodshed::authoring
