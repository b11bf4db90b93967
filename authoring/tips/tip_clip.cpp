/*
 * Turns a demonstration into a timeline in two steps: tip_clip draws what every language shares,
 * and with_words adds the text of one. What moves is a list of looks, each a start frame and the
 * drawing shown from then on. parts_of cuts the music both for tablature_of, which asks for the
 * engravings, and for part_looks, which places them, so a drawing is matched to its bars by
 * position alone. A demonstration's tablature, loop and tail must be filled in before tip_clip
 * runs.
 */
#include "authoring/tips/tip_clip.h"

#include <numeric>

#include "authoring/sheets/excerpt.h"
#include "authoring/sheets/item_header.h"
#include "authoring/tips/fretboard.h"
#include "authoring/tips/tip_layout.h"

namespace woodshed::authoring {
namespace {

using course::Tip;
namespace tip_frame = course::tip_frame;

/// More would be too small to read, so the tablature of a longer section turns as it plays.
constexpr int most_bars_shown = 2;

// Both ends are included, so a section stops one frame before the next one starts, and the last
// section one frame before loop_frame.
FrameRange frames_of(const Tip& tip, int section) {
    const auto starts = tip.section_starts();
    const Frame next = section + 1 < section_count(tip) ? starts[section + 1] : tip.loop_frame;
    return {starts[section], next - 1};
}

int bar_count(const TipPiece& piece) {
    return static_cast<int>(piece.loop.bars.size());
}

/// Bars are counted from 0.
Frame downbeat(const Demonstration& shown, int bar) {
    // Multiplying before dividing keeps rounding from adding up over the bars, and a bar equal to
    // bar_count gives loop_frame exactly. With a span of 100 frames and 8 bars, bar 3 starts 37
    // frames after first_section, where steps of 12 would give 36.
    const Frame span = shown.tip.loop_frame - tip_frame::first_section;
    return tip_frame::first_section + bar * span / bar_count(shown.piece);
}

/// What the tablature shows at one time.
struct Part {
    Score score;
    Frame from;
};

/// The first section's bars stand on the intro too, and the ending comes last.
std::vector<Part> parts_of(const Demonstration& shown) {
    const int section_bars = bar_count(shown.piece) / section_count(shown.tip);
    // A part must not straddle two sections, so an odd number of bars to a section gives parts of
    // one bar and an even number parts of two: gcd(3, 2) is 1, gcd(4, 2) is 2.
    const int length = std::gcd(section_bars, most_bars_shown);
    std::vector<Part> parts;
    for (int bar = 0; bar < bar_count(shown.piece); bar += length) {
        // At a section's first bar the frame comes from the tip's own section starts, so that the
        // tablature turns on the frame where control_looks lights the section.
        const Frame from = bar % section_bars == 0 ? frames_of(shown.tip, bar / section_bars).first
                                                   : downbeat(shown, bar);
        parts.push_back({excerpt(shown.piece.loop, bar, length), from});
    }
    parts.front().from = tip_frame::intro;
    // One part holds the whole ending only while longest_ending in tip_piece.cpp is no more than
    // most_bars_shown.
    parts.push_back({excerpt(shown.piece.ending, 0, most_bars_shown), shown.tip.tail_frame});
    return parts;
}

std::vector<Look> part_looks(const Demonstration& shown, const Fretboard& fretboard) {
    std::vector<Look> looks;
    for (const Part& part : parts_of(shown)) {
        // The number of looks so far is the index of this part, so the engravings must stand in
        // the order of parts_of. A missing one throws here.
        looks.push_back(
            {part.from, fretboard.rings(part.score) + shown.tablature.at(looks.size())});
    }
    return looks;
}

std::vector<Look> hand_looks(const Demonstration& shown, const Fretboard& fretboard) {
    std::vector<Look> looks{{tip_frame::intro, fretboard.strings({})}};
    Hand last;
    // film gives one hand per frame, but a look is added only when the hand changes, while the
    // frame counts on regardless. The last hand of the loop carries over to the ending. Strokes on
    // successive frames still get looks of their own, since film alternates their phase.
    const auto add = [&](const Score& score, Frame frame) {
        for (const Hand& hand : film(score)) {
            if (hand != last) {
                looks.push_back({frame, fretboard.strings(hand)});
                last = hand;
            }
            ++frame;
        }
    };
    add(shown.piece.loop, tip_frame::first_section);
    add(shown.piece.ending, shown.tip.tail_frame);
    return looks;
}

std::vector<Look> control_looks(const Tip& tip, int section) {
    const Rect area = control_area(tip, section);
    const auto look = [&](Colour ground, Colour label) {
        return card(area, ground) +
               text_at(std::to_string(section + 1), area.centre(), {Typeface::slab, 18, label});
    };
    const FrameRange lit = frames_of(tip, section);
    return {{tip_frame::intro, look(palette::card, palette::cream)},
            {lit.first, look(palette::amber, palette::ink)},
            {lit.last + 1, look(palette::card, palette::cream)}};
}

/// A dash for each bar of the loop, lit while it plays. In the tail, none is.
std::vector<Look> progress_looks(const Demonstration& shown) {
    const int bars = bar_count(shown.piece);
    const double step = beside_next.width / bars;
    std::vector<Look> looks;
    // The extra pass, with playing equal to bars, matches no dash and falls on loop_frame, which
    // puts out the last one.
    for (int playing = 0; playing <= bars; ++playing) {
        Look& look = looks.emplace_back(Look{downbeat(shown, playing)});
        for (int bar = 0; bar < bars; ++bar) {
            const Rect dash{beside_next.x + bar * step, beside_next.centre().y - 2, step - 4, 4};
            look.drawing += rounded(dash, 2, bar == playing ? palette::amber : palette::steel);
        }
    }
    return looks;
}

}  // namespace

std::vector<EngravingRequest> tablature_of(const Demonstration& demonstration) {
    const Rect box = paper_area(demonstration.tip).inset(6, 5);
    std::vector<EngravingRequest> requests;
    for (const Part& part : parts_of(demonstration)) {
        requests.push_back({.score = part.score,
                            .staves = Staves::tablature_with_rhythm,
                            .box = box,
                            .last_bar_line = LastBarLine::plain,
                            .series = demonstration.tip.number});
    }
    requests.back().last_bar_line = LastBarLine::final;
    return requests;
}

Timeline tip_clip(const Demonstration& demonstration) {
    const Tip& tip = demonstration.tip;
    const Fretboard fretboard(demonstration.piece, neck_area(tip));
    const Frame last = demonstration.tail.frames.last;
    Timeline clip(tip.list_entry().item_class, last);
    clip.draw(clip.all_frames(), rectangle(below_top_bar, palette::night) + fretboard.neck() +
                                     card(paper_area(tip), palette::paper) +
                                     rectangle(bottom_bar, palette::bar));
    clip.animate({}, part_looks(demonstration, fretboard), last);
    clip.animate({}, hand_looks(demonstration, fretboard), last);
    clip.animate({}, progress_looks(demonstration), last);
    for (int section = 0; section < section_count(tip); ++section) {
        clip.animate(course::section_control(section + 1), control_looks(tip, section), last);
    }
    clip.animate("btn_next",
                 {{tip_frame::intro, round_button("play_arrow", next_centre, next_size)},
                  {tip_frame::lead_in, round_button("skip_next", next_centre, next_size)}},
                 last);
    clip.control("btn_cerrar", clip.all_frames(),
                 icon_button("close", close_centre, palette::cream));
    clip.sound(demonstration.loop);
    clip.sound(demonstration.tail);
    return clip;
}

// The clip is taken by value, so a caller can keep its wordless clip and pass it again for the
// next language.
Timeline with_words(Timeline clip, const Demonstration& demonstration, const TipWords& words) {
    const Tip& tip = demonstration.tip;
    const Score& score = demonstration.piece.loop;
    const auto details = fmt::format("{} · {}", words.pace(tip).text, key_tempo_and_feel(score));
    clip.draw(clip.all_frames(),
              item_title(std::to_string(tip.number), words.entry(tip).title, details,
                         {palette::amber, palette::cream, palette::mist}) +
                  swing_sign(score, palette::mist));
    clip.draw(clip.all_frames(),
              fitted_text(words.entry(tip).advice, advice_area, {.colour = palette::silver}));
    clip.draw({tip_frame::intro},
              fitted_text(words.intro, beside_next, {.size = 13, .colour = palette::silver}));
    return clip;
}

}  // namespace woodshed::authoring
