/*
 * Draws a stretch of guitar neck, its strings and the fingers on them. The constructor picks one
 * range of frets that holds the notes of both the loop and the ending, so the view stays still
 * throughout. `wire_x` maps frets to that range, and `place` builds on it to position markers,
 * rings, strings and fingertips alike. Drawings are added from back to front, so the order of the
 * sums matters.
 */
#include "authoring/tips/fretboard.h"

#include <cmath>
#include <set>

#include "authoring/graphics/lettering.h"
#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

constexpr int fewest_frets = 5;
constexpr double open_string_room = 30;
constexpr double end_room = 12;  ///< Of the neighbouring frets.

/// By fret, then string. A dead note has no place of its own.
std::set<std::pair<int, int>> places_in(const Score& score) {
    // Pairs sort by fret first, so the ends of the set are the lowest and highest frets.
    std::set<std::pair<int, int>> places;
    for (const Bar& bar : score.bars) {
        for (const Event& event : bar.events) {
            for (const Note& note : event.notes) {
                if (!note.dead) {
                    places.emplace(note.fret, note.string);
                    // Where the note begins must be in view too. If that is the same fret, the set
                    // keeps one.
                    places.emplace(note.first_fret(), note.string);
                }
            }
        }
    }
    return places;
}

double gauge(int string) {
    // From 1.03 for string 1 to 2.68 for string 6.
    return 0.7 + 0.33 * string;
}

Drawing halo(Touch::Phase phase, double radius) {
    switch (phase) {
    case Touch::Phase::struck:
        return disc({}, radius + 3.5, palette::cream);
    case Touch::Phase::struck_again:
        return disc({}, radius + 1.5, palette::cream);
    default:
        return {};
    }
}

/// Around the origin: a numbered disc, a hollow one for an open string, a cross for a dead note.
Drawing fingertip(const Touch& touch, double radius) {
    if (touch.dead) {
        // A struck cross has longer arms, and a resting one thinner lines.
        const double arm = touch.phase == Touch::Phase::struck ? 7 : 5;
        const double thickness = touch.phase == Touch::Phase::resting ? 1.2 : 3;
        return cross({}, arm, thickness, palette::cream);
    }
    // The amber disc covers all but the rim of the halo, 3.5 wide when struck and 1.5 when struck
    // again.
    const Drawing tip = halo(touch.phase, radius) + disc({}, radius, palette::amber);
    if (!touch.finger) {
        // Leaves an amber rim 3.5 wide.
        return tip + disc({}, radius - 3.5, palette::night);
    }
    const auto number = [finger = std::to_string(*touch.finger)](Colour colour) {
        return text_at(finger, {}, {Typeface::bold, 14, colour});
    };
    // A resting finger is an outline with an amber number, any other a filled disc with a dark
    // one.
    return touch.phase == Touch::Phase::resting
               ? tip + disc({}, radius - 1.5, palette::rosewood) + number(palette::amber)
               : tip + number(palette::ink);
}

}  // namespace

Fretboard::Fretboard(const TipPiece& piece, const Rect& area) : m_area{area} {
    auto places = places_in(piece.loop);
    places.merge(places_in(piece.ending));
    // Without any notes both ends are 0, and frets 1 to 5 are shown.
    const int lowest = places.empty() ? 0 : places.begin()->first;
    const int highest = places.empty() ? 0 : places.rbegin()->first;
    // How many frets are missing from the least that is shown. It is 0 when the notes span five or
    // more.
    const int spare = std::max(0, fewest_frets - (highest - lowest + 1));
    // About half of the spare frets go below the notes. Frets 7 and 8 leave 3 spare, so the neck
    // starts at 5 and ends at 9. An open string makes the lowest fret 0, and the neck then starts
    // at 1.
    m_first_fret = std::max(1, lowest - (spare + 1) / 2);
    m_last_fret = std::max(highest, m_first_fret + fewest_frets - 1);
}

double Fretboard::fret_width() const {
    // The wires are evenly spaced, so the average is the width of every fret.
    return (wire_x(m_last_fret) - wire_x(m_first_fret - 1)) / (m_last_fret - m_first_fret + 1);
}

double Fretboard::wire_x(double fret) const {
    const double left = m_area.x + (shows_nut() ? open_string_room : end_room);
    // The wire before the first fret gets 0 and the last wire 1. With frets 5 to 9, fret 7 is
    // pressed at 6.5, which gives (6.5 - 5 + 1) / 5 = 0.5, the middle.
    const double share = (fret - m_first_fret + 1) / (m_last_fret - m_first_fret + 1);
    return std::lerp(left, m_area.right() - end_room, share);
}

double Fretboard::finger_radius() const {
    // At 0.47 of the gap, discs on neighbouring strings do not touch. Half a fret's width keeps
    // them between their wires.
    return std::min(string_gap() * 0.47, fret_width() / 2);
}

Point Fretboard::place(int string, double fret) const {
    const double y = m_area.y + (string - 0.5) * string_gap();
    // A fretted note sits halfway between two wires. A fret below the first shown goes to the
    // strip on the left, as an open string does.
    return {fret < m_first_fret ? m_area.x + open_string_room / 2 : wire_x(fret - 0.5), y};
}

Point Fretboard::place(int string, const Touch& touch) const {
    // Pitch rises with the square of the push. Thin strings are pushed towards the thick ones.
    const double push = std::sqrt(std::max(touch.bend, 0.0) / 2) * string_gap() * 0.62;
    // Strings are numbered downwards, so strings 1 to 3 move down and the others up. A bend of 2
    // moves the finger by 0.62 of the gap, a bend of 1 by about 0.44, and a negative one not at
    // all.
    return place(string, touch.fret) + Point{0, string <= 3 ? push : -push};
}

Drawing Fretboard::markers(int fret) const {
    constexpr double radius = 5;
    const Colour pearl = palette::cream.with_alpha(0x30);
    const Point middle{place(1, fret).x, m_area.centre().y};
    if (fret == octave) {
        const Point apart{0, string_gap()};
        return disc(middle - apart, radius, pearl) + disc(middle + apart, radius, pearl);
    }
    // The remainder repeats the single dots above the octave.
    const bool is_marked = holds({3, 5, 7, 9}, fret % octave);
    return is_marked ? disc(middle, radius, pearl) : Drawing{};
}

Drawing Fretboard::neck() const {
    // With the nut in view, the wood starts there and leaves the strip for open strings bare.
    const double left = shows_nut() ? wire_x(0) : m_area.x;
    Drawing drawing = rectangle(Rect::between({left, m_area.y}, {m_area.right(), m_area.bottom()}),
                                palette::rosewood);
    // Starts one wire early, at the left edge of the first fret. Wire 0 is the nut, so it is
    // thicker and cream.
    for (int fret = m_first_fret - 1; fret <= m_last_fret; ++fret) {
        drawing += line({wire_x(fret), m_area.y}, {wire_x(fret), m_area.bottom()},
                        fret == 0 ? 5 : 2.5, fret == 0 ? palette::cream : palette::fret_wire);
    }
    for (int fret = m_first_fret; fret <= m_last_fret; ++fret) {
        drawing += markers(fret);
        // The numbers lie below `m_area`, so the caller must leave room for them.
        drawing += text_at(std::to_string(fret), {place(1, fret).x, m_area.bottom() + 11},
                           {Typeface::regular, 12, palette::mist});
    }
    return drawing;
}

Drawing Fretboard::rings(const Score& score) const {
    Drawing drawing;
    for (const auto& [fret, string] : places_in(score)) {
        drawing +=
            ring(place(string, fret), finger_radius() - 1.5, 1.4, palette::amber.with_alpha(0xa0));
    }
    return drawing;
}

Drawing Fretboard::string_under(const std::optional<Touch>& touch, int string) const {
    const Point left{m_area.x, place(string, 0).y};
    const Point right{m_area.right(), left.y};
    if (!touch || touch->phase == Touch::Phase::resting) {
        return line(left, right, gauge(string), palette::string);
    }
    const Point finger = place(string, *touch);
    // The string runs level up to the nut and slants from there to a bent finger. An open string's
    // finger lies left of the nut, so the corner moves to it. Without a nut the corner is the left
    // edge, and the first segment has no length.
    const Point nut{shows_nut() ? std::min(wire_x(0), finger.x) : left.x, left.y};
    const auto sounding = [&](Point from, Point to) {
        return line(from, to, gauge(string) + 0.6, palette::amber);
    };
    // Without a slide the trail starts and ends at the finger.
    const Point slid_from = touch->slid_from ? place(string, *touch->slid_from) : finger;
    return sounding(left, nut) + sounding(nut, finger) + sounding(finger, right) +
           line(slid_from, finger, finger_radius(), palette::amber.with_alpha(0x90));
}

Drawing Fretboard::strings(const Hand& hand) const {
    // Collected apart, so that a string bent towards its neighbour passes under the neighbour's
    // fingertip whatever their order.
    Drawing strings;
    Drawing fingers;
    for (int string = 1; string <= string_count; ++string) {
        // The hand is indexed from 0, the strings are counted from 1.
        const std::optional<Touch>& touch = hand.at(string - 1);
        strings += string_under(touch, string);
        if (touch) {
            fingers += fingertip(*touch, finger_radius()).moved(place(string, *touch));
        }
    }
    return strings + fingers;
}

}  // namespace woodshed::authoring
