#include "authoring/tips/tip_clip.h"

#include "authoring/sheets/excerpt.h"
#include "authoring/sheets/item_header.h"
#include "authoring/tips/fretboard.h"

namespace woodshed::authoring {
namespace {

using course::Tip;
namespace tip_frame = course::tip_frame;

constexpr Rect advice_area{16, header_area.bottom(), stage_area.width - 32, 58};
constexpr Rect neck_area{0, advice_area.bottom() + 6, stage_area.width, 144};
constexpr Rect under_neck = Rect::between({8, neck_area.bottom() + 26}, {352, bottom_bar.y - 8});
constexpr double next_size = 52;
constexpr Point next_centre{bottom_bar.right() - margin - next_size / 2, bottom_bar.centre().y};
constexpr Rect beside_next = Rect::between(
    {16, bottom_bar.y + 4}, {next_centre.x - next_size / 2 - margin, bottom_bar.bottom() - 4});

constexpr double control_gap = 6;
constexpr int most_controls_in_a_row = 6;

int section_count(const Tip& tip) {
    return static_cast<int>(tip.section_starts().size());
}

/// Counted from 0. More controls than a row has room for stand in two.
Rect control_area(const Tip& tip, int section) {
    const int rows = section_count(tip) > most_controls_in_a_row ? 2 : 1;
    const int columns = section_count(tip) / rows;
    const int rows_from_bottom = rows - section / columns;
    const double step = (under_neck.width + control_gap) / columns;
    return {under_neck.x + section % columns * step,
            under_neck.bottom() + control_gap - rows_from_bottom * (finger_size + control_gap),
            step - control_gap, finger_size};
}

Rect paper_area(const Tip& tip) {
    return Rect::between(under_neck.origin(), {under_neck.right(), control_area(tip, 0).y - 8});
}

FrameRange frames_of(const Tip& tip, int section) {
    const auto starts = tip.section_starts();
    const Frame next = section + 1 < section_count(tip) ? starts[section + 1] : tip.loop_frame;
    return {starts[section], next - 1};
}

/// Each section, then the ending.
std::vector<Score> parts_of(const TipPiece& piece, const Tip& tip) {
    const std::size_t length = piece.loop.bars.size() / section_count(tip);
    std::vector<Score> parts;
    for (std::size_t first = 0; first < piece.loop.bars.size(); first += length) {
        parts.push_back(excerpt(piece.loop, first, length));
    }
    parts.push_back(excerpt(piece.ending, 0, piece.ending.bars.size()));
    return parts;
}

/// Each part's tablature and rings. The first section's stand on the intro too.
std::vector<Look> part_looks(const Demonstration& shown, const Fretboard& fretboard) {
    const auto sections = shown.tip.section_starts();
    std::vector<Look> looks;
    for (const Score& part : parts_of(shown.piece, shown.tip)) {
        const std::size_t index = looks.size();
        looks.push_back({index < sections.size() ? sections[index] : shown.tip.tail_frame,
                         fretboard.rings(part) + shown.tablature.at(index)});
    }
    looks.front().from = tip_frame::intro;
    return looks;
}

std::vector<Look> hand_looks(const Demonstration& shown, const Fretboard& fretboard) {
    std::vector<Look> looks{{tip_frame::intro, fretboard.strings({})}};
    Hand last;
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
    const auto look = [&](Colour card, Colour label) {
        return rounded(area, corner_radius, card) +
               text_at(std::to_string(section + 1), area.centre(), {Typeface::slab, 18, label});
    };
    const FrameRange lit = frames_of(tip, section);
    return {{tip_frame::intro, look(palette::card, palette::cream)},
            {lit.first, look(palette::amber, palette::ink)},
            {lit.last + 1, look(palette::card, palette::cream)}};
}

/// A dash for each bar of the loop, lit while it plays. In the tail, none is.
std::vector<Look> progress_looks(const Demonstration& shown) {
    const int bars = static_cast<int>(shown.piece.loop.bars.size());
    const Frame bar_frames = (shown.tip.loop_frame - tip_frame::first_section) / bars;
    const double step = beside_next.width / bars;
    std::vector<Look> looks;
    for (int playing = 0; playing <= bars; ++playing) {
        Look& look = looks.emplace_back(Look{tip_frame::first_section + playing * bar_frames});
        for (int bar = 0; bar < bars; ++bar) {
            const Rect dash{beside_next.x + bar * step, beside_next.centre().y - 2, step - 4, 4};
            look.drawing += rounded(dash, 2, bar == playing ? palette::amber : palette::steel);
        }
    }
    return looks;
}

}  // namespace

std::vector<EngravingRequest> tablature_of(const TipPiece& piece, const Tip& tip) {
    const Rect box = paper_area(tip).inset(6, 5);
    std::vector<EngravingRequest> requests;
    for (const Score& part : parts_of(piece, tip)) {
        requests.push_back({part, Staves::tablature_with_rhythm, box});
    }
    return requests;
}

Timeline tip_clip(const Demonstration& demonstration) {
    const Tip& tip = demonstration.tip;
    const Fretboard fretboard(demonstration.piece, neck_area);
    const Frame last = demonstration.tail.frames.last;
    Timeline clip(tip.list_entry().item_class, last);
    clip.draw(clip.all_frames(), rectangle(below_top_bar, palette::night) + fretboard.neck() +
                                     rounded(paper_area(tip), corner_radius, palette::paper) +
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
