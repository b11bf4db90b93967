#include "authoring/engraving/spans.h"

#include <algorithm>
#include <utility>

namespace woodshed::authoring {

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

std::string Spans::vibrato_at(const Event& event) {
    const auto shaken = std::ranges::find_if(event.notes, &Note::vibrato);
    const bool was_shaking = std::exchange(m_shaking, shaken != event.notes.end());
    if (was_shaking && m_shaking && shaken->attack == Attack::tied) {
        return "";
    }
    return std::string{was_shaking ? "\\stopTrillSpan" : ""} +
           (m_shaking ? "\\startTrillSpan" : "");
}

}  // namespace woodshed::authoring
