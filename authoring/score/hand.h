#pragma once

#include <span>

#include "authoring/score/cursor.h"
#include "authoring/score/score.h"

namespace woodshed::authoring {

/// In frets from index to little finger: the boogie's reach from the root to the flat seventh.
inline constexpr int widest_stretch = 5;

/// Refuses, at `cursor`, notes that one hand cannot hold or bend. They come lowest string first.
void check_hand(const Cursor& cursor, std::span<const Note> notes);

}  // namespace woodshed::authoring
