#pragma once

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

// The names of keys and chords, as they are typed.

namespace woodshed::authoring {

Key read_key(const Words& words);

/// Reads up to a space, a `^` or the end.
Chord read_chord(Cursor& cursor);

/// Reads a word or two in double quotes, if they come next; else gives no text.
std::string read_remark(Cursor& cursor);

}  // namespace woodshed::authoring
