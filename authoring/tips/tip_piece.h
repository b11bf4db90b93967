#pragma once

#include <vector>

#include "authoring/score/faults.h"
#include "authoring/score/score.h"
#include "authoring/source/source.h"
#include "course/tips/tips_table.h"

namespace woodshed::authoring {

/// Each is demonstrated twice: slow and fast.
inline constexpr std::size_t tip_piece_count = course::tips.size() / 2;

/// The music of a tip: what loops, and what the tail plays.
struct TipPiece {
    Score loop;
    Score ending;
};

/// The pieces of a module in the order of their numbers, at the slow tempo. Those that are refused
/// are left out.
std::vector<TipPiece> read_tip_pieces(const Source& module, Faults& faults);

/// Refuses a piece whose bars and tempo do not fill the frames of `tip`, or that does not say which
/// finger frets a note.
TipPiece read_tip_piece(const Source& piece, const course::Tip& tip);

TipPiece at_pace(TipPiece slow, course::Tip::Pace pace);

/// The nearest whole number of frames of a tips movie.
Frame in_frames(Seconds time);

}  // namespace woodshed::authoring
