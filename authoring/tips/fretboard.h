#pragma once

#include "authoring/graphics/drawing.h"
#include "authoring/tips/hand.h"
#include "authoring/tips/tip_piece.h"

namespace woodshed::authoring {

/// The stretch of the neck that a piece uses, lying like tablature: string 1 on top.
class Fretboard {
public:
    /// The fret numbers stand under `area`.
    Fretboard(const TipPiece& piece, const Rect& area);

    /// The wood, with its frets, markers and numbers, but no strings.
    Drawing neck() const;

    /// A faint ring wherever `score` has a note.
    Drawing rings(const Score& score) const;

    /// The six strings, and the fingers on them.
    Drawing strings(const Hand& hand) const;

    /// Where a finger rests on an unbent string. Open strings are shown left of the nut.
    Point place(int string, double fret) const;

private:
    bool shows_nut() const { return m_first_fret == 1; }
    double string_gap() const { return m_area.height / string_count; }
    double fret_width() const;
    double wire_x(double fret) const;
    double finger_radius() const;
    Point place(int string, const Touch& touch) const;
    Drawing markers(int fret) const;
    Drawing string_under(const std::optional<Touch>& touch, int string) const;

    Rect m_area;
    int m_first_fret = 1;
    int m_last_fret = 1;
};

}  // namespace woodshed::authoring
