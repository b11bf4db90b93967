#pragma once

#include <string>

#include "authoring/engraving/spelling.h"

namespace woodshed::authoring {

/// A wavy line, in staff spaces from the left of its note.
struct Vibrato {
    double start = 0;
    double least_end = 0;        ///< So that it shows how long the note is, however tight the bar.
    bool follows_arrow = false;  ///< It runs on from a bend, and takes no row of its own.
};

Vibrato vibrato_of(const Event& event);

/// Begins and ends the lines over the tablature: palm mute, let ring and vibrato.
class Spans {
public:
    /// The LilyPond text that goes after the next event.
    std::string at(const SpeltEvent& event) { return sustain_at(event.event) + vibrato_at(event); }

    /// Ends whatever is open, where there is no event to end it on.
    std::string close();

private:
    std::string sustain_at(const Event& event);
    std::string vibrato_at(const SpeltEvent& event);

    Sustain m_sustain = Sustain::plain;
    bool m_shaking = false;
};

}  // namespace woodshed::authoring
