#include "authoring/engraving/spans.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace woodshed::authoring {

Vibrato vibrato_of(const Event& event) {
    constexpr double past_arrow = 4.6;
    const auto is_bent_at_once = [](const Note& note) {
        return note.bend_from == Bend::none && note.bend != Bend::none &&
               note.attack != Attack::tied;
    };
    if (event.length() <= quarter_note) {
        return {0, event.length() < quarter_note ? 2.6 : 3.4};
    }
    return std::ranges::any_of(event.notes, is_bent_at_once) ? Vibrato{past_arrow, past_arrow + 2.2}
                                                             : Vibrato{0, 4.8};
}

std::string Spans::close() {
    const std::string text = at({});
    return text.empty() ? "" : "<>" + text + ' ';
}

std::string Spans::sustain_at(const Event& event) {
    if (event.sustain == m_sustain) {
        return "";
    }
    std::string text = m_sustain == Sustain::plain ? "" : "\\stopTextSpan";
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
    if (was_shaking && m_shaking && shaken->attack == Attack::tied) {
        return "";
    }
    const auto [start, least_end] = vibrato_of(event.event);
    return std::string{was_shaking ? "\\stopTrillSpan" : ""} +
           (m_shaking ? fmt::format("\\vibrato {:.1f} {:.1f}", start, least_end) : "");
}

}  // namespace woodshed::authoring
