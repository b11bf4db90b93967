#pragma once

#include <span>

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

// Notes that are not written out, but follow from those before.

namespace woodshed::authoring {

/// `_`, `*` or `X`; none if something else comes next.
std::optional<std::vector<Note>> read_shorthand(Cursor& cursor, std::span<const Note> sounding,
                                                std::span<const Note> struck);

/// Those of `notes` that are not tied, as `*` would strike them again.
std::vector<Note> plainly_picked(std::span<const Note> notes);

/// Gives dead notes the fret at which `struck` has left the hand.
void lay_dead_notes(std::span<Note> notes, std::span<const Note> struck);

}  // namespace woodshed::authoring
