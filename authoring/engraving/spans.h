#pragma once

#include <string>

#include "authoring/score/score.h"

namespace woodshed::authoring {

/// Begins and ends the lines over the tablature: palm mute, let ring and vibrato.
class Spans {
public:
    /// The LilyPond text that goes after the next event.
    std::string at(const Event& event) { return sustain_at(event) + vibrato_at(event); }

    /// Ends whatever is open, where there is no event to end it on.
    std::string close();

private:
    std::string sustain_at(const Event& event);
    std::string vibrato_at(const Event& event);

    Sustain m_sustain = Sustain::plain;
    bool m_shaking = false;
};

}  // namespace woodshed::authoring
