/*
 * Reads the music of tips and refuses what would not fit its movie. read_tip_pieces takes each
 * slow tip through read_tip_piece, which reads the loop and the ending and then checks frames and
 * fingers; at_pace later makes the fast twin from the slow piece. in_frames is the rounding from
 * seconds to frames that film and the recordings share.
 */
#include "authoring/tips/tip_piece.h"

#include <algorithm>
#include <cmath>

#include "authoring/score/reading.h"
#include "authoring/sound/timing.h"

namespace woodshed::authoring {
namespace {

using course::Tip;

constexpr std::size_t longest_ending = 2;  ///< In bars.

void check_frames(const Score& loop, const Tip& tip) {
    const auto sections = std::ssize(tip.section_starts());
    if (std::ssize(loop.bars) % sections != 0) {
        throw SourceError(loop.location, "tip {} has {} sections, which {} bars do not fill evenly",
                          tip.number, sections, loop.bars.size());
    }
    const Seconds span{(tip.loop_frame - course::tip_frame::first_section) /
                       course::tips_frame_rate};
    // Both durations are computed in floating point, so an exact comparison could refuse a piece
    // that fits.
    if (std::chrono::abs(duration(loop) - span) > std::chrono::microseconds{1}) {
        throw SourceError(
            loop.location, "tip {} loops in {:.4g} s, but {} bars at a tempo of {} take {:.4g} s",
            tip.number, span.count(), loop.bars.size(), loop.tempo, duration(loop).count());
    }
}

/// A tie or a slide keeps the finger that is already down.
bool lacks_finger(const Note& note) {
    const bool keeps_finger = note.attack == Attack::tied || note.attack == Attack::slide;
    return note.is_fretted() && !keeps_finger && !note.finger;
}

// Without this check film would quietly show the last finger used on the string, or finger 1.
void check_fingers(const Score& score) {
    for (const Bar& bar : score.bars) {
        for (const Event& event : bar.events) {
            const auto note = std::ranges::find_if(event.notes, lacks_finger);
            if (note != event.notes.end()) {
                throw SourceError(bar.location, "the fretboard needs a finger for {}:{}",
                                  note->string, note->fret);
            }
        }
    }
}

}  // namespace

std::vector<TipPiece> read_tip_pieces(const Source& module, Faults& faults) {
    module.allow_only({"pieces"});
    const auto sources = module["pieces"].list(tip_piece_count);
    std::vector<TipPiece> pieces;
    for (const Tip& tip : course::tips) {
        if (tip.pace == Tip::Pace::slow) {
            // A refused piece leaves no gap, so the pieces after it move up one place; index by
            // number only once no faults are known to have occurred.
            faults.attempt(
                [&] { pieces.push_back(read_tip_piece(sources.at(tip.number - 1), tip)); });
        }
    }
    return pieces;
}

TipPiece read_tip_piece(const Source& piece, const Tip& tip) {
    piece.allow_only({"key", "tempo", "feel", "groove", "tone", "music", "ending"});
    const Score loop = read_score(piece, piece);
    // The ending starts as a copy of the loop to take over its key, tempo and feel; only its
    // location and bars are replaced.
    TipPiece read{loop, loop};
    read.ending.location = piece["ending"].location();
    read.ending.bars = read_bars(piece["ending"].lines(), loop);
    if (read.ending.bars.empty() || read.ending.bars.size() > longest_ending) {
        throw SourceError(read.ending.location, "an ending has one bar or two");
    }
    check_frames(read.loop, tip);
    check_fingers(read.loop);
    check_fingers(read.ending);
    return read;
}

TipPiece at_pace(TipPiece slow, Tip::Pace pace) {
    const int factor = pace == Tip::Pace::fast ? 2 : 1;
    slow.loop.tempo *= factor;
    slow.ending.tempo *= factor;
    return slow;
}

// A product of 10.4999999999 would round to 10 although an exact 10.5 rounds to 11; the nudge
// takes both to 11.
Frame in_frames(Seconds time) {
    // Notes that fall half way between two frames must all round the same way.
    constexpr double nudge = 1e-6;
    return static_cast<Frame>(std::lround(time.count() * course::tips_frame_rate + nudge));
}

}  // namespace woodshed::authoring
