#pragma once

#include <span>
#include <vector>

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

namespace woodshed::authoring {

/// `3:7b1~`, `h3:6+2:5` or `[5x565x]`, lowest string first. Ties, slurs and slides go on from
/// the notes in `before`.
std::vector<Note> read_notes(Cursor& cursor, std::span<const Note> before);

/// What follows the `[` of a chord shape: its frets, and its marks and fingers if it has any.
std::vector<Note> read_shape(Cursor& cursor);

/// Reads `~` and `!`, which hold for all of `notes`.
void read_marks(Cursor& cursor, std::span<Note> notes);

}  // namespace woodshed::authoring
