#pragma once

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

// The names of notes, keys and chords, as they are typed.

namespace woodshed::authoring {

NoteName read_note_name(Cursor& cursor);
Key read_key(const Words& words);

/// Reads up to a space, a `^` or the end.
Chord read_chord(Cursor& cursor);

}  // namespace woodshed::authoring
