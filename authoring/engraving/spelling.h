#pragma once

#include <optional>
#include <vector>

#include "authoring/engraving/pitch.h"

namespace woodshed::authoring {

/// A note with the heads that it has on the staff.
struct SpeltNote : Note {
    Pitch sounding;                 ///< With its bend, but for a quarter tone.
    std::optional<Pitch> unbent;    ///< Its fret, if it is bent as it begins.
    std::optional<Pitch> adorning;  ///< Its grace note.
    std::optional<Attack> next;     ///< How the next event goes on from it, if it does.
    int previous_fret = 0;          ///< Where a slur or a slide into it comes from.

    bool is_slurred() const { return attack != Attack::picked && attack != Attack::tied; }
    bool shows_finger() const { return finger && !dead && attack != Attack::tied; }
};

/// An event with all that a part must know of its neighbours.
struct SpeltEvent {
    Event event;
    std::vector<SpeltNote> notes;
    int accidentals = 0;  ///< How many are printed before it.
    bool opens_slur = false;
    bool closes_slur = false;

    bool has_grace() const;
    bool has_unbent() const;
};

using SpeltBar = std::vector<SpeltEvent>;

/// Whether the bar stands under "8va", to spare it a thicket of ledger lines.
bool is_written_lower(const SpeltBar& bar);

std::vector<SpeltBar> spell_out(const Score& score);

}  // namespace woodshed::authoring
