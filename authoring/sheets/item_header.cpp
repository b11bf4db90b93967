/*
 * Writes and draws what stands in the header strip: the title block, the line of key, tempo and
 * feel, and the sign for swung eighths. The sign is put together from small note shapes in
 * coordinates of its own, with the heads near y = 0 and the stems reaching up to -12. It is moved
 * into the header's slot only when complete, so its parts need to agree only with one another.
 */
#include "authoring/sheets/item_header.h"

#include "authoring/score/theory.h"

namespace woodshed::authoring {
namespace {

std::string_view trade_word(const Score& score) {
    // This feel outranks the groove, and rumba and funk hide the feel; only jazz, walking and
    // blues tell swung from even.
    if (score.feel == Feel::twelve_eight) {
        return "12/8";
    }
    const bool swung = score.feel == Feel::shuffle;
    switch (score.groove) {
    case Groove::rumba:
        return "rumba";
    case Groove::funk:
        return "funk";
    case Groove::jazz:
    case Groove::walking:
        return swung ? "swing" : "jazz";
    case Groove::blues:
        break;
    }
    return swung ? "shuffle" : "straight";
}

constexpr double stem_height = 12;

/// A quarter note whose stem rises from (x, 0).
Drawing quarter(double x, Colour colour) {
    // The unit disc is widened to 2.7 and slanted up to the right. Its right edge then lies at x -
    // 2.3 + 2.7 = x + 0.4, flush with the edge of the stem, which is 0.8 wide.
    const Outline head = disc({}, 1, colour).fills().front().outline.transformed([](Point point) {
        return Point{2.7 * point.x, 1.9 * point.y - 0.7 * point.x};
    });
    return Drawing{head, colour, {x - 2.3, 0.6}} + line({x, 0}, {x, -stem_height}, 0.8, colour);
}

Drawing flag(double x, Colour colour) {
    Outline flag;
    flag.move_to({0, 0})
        .curve_to({0.6, 3}, {5.5, 4}, {3, 9.5})
        .curve_to({4, 6}, {2, 4.4}, {0, 3.8});
    return {flag, colour, {x, -stem_height}};
}

Drawing triplet_bracket(double left, double right, Colour colour) {
    const double y = -stem_height - 6;
    const double middle = (left + right) / 2;
    Drawing bracket = text_at("3", {middle, y}, {Typeface::semibold, 10, colour});
    // Each half stops 4 short of the middle, leaving a gap for the number.
    for (const auto& [end, inner] : {std::pair{left, middle - 4}, std::pair{right, middle + 4}}) {
        bracket += line({end, y}, {inner, y}, 0.7, colour);
        bracket += line({end, y}, {end, y + 2.5}, 0.7, colour);
    }
    return bracket;
}

}  // namespace

Drawing item_title(std::string_view number, const Words& title, std::string_view details,
                   const HeaderColours& colours) {
    // Starting at 16 and ending at header_slot.x - 28, this clears an audio button in the slot,
    // which reaches 26 to the left of its centre.
    const Rect first{16, header_area.y + 8, header_slot.x - 28 - 16, 24};
    const Drawing numeral = text(number, first, {Typeface::slab, 17, colours.accent});
    const Rect rest =
        Rect::between({numeral.bounds().right() + 8, first.y}, {first.right(), first.bottom()});
    return numeral + fitted_text(title, rest, {Typeface::semibold, 16, colours.title}) +
           text(details, {first.x, first.bottom(), first.width, 18},
                {Typeface::regular, 13, colours.detail});
}

std::string key_and_tempo(const Score& score) {
    return fmt::format("{} · {}", name_of(score.key), score.tempo);
}

std::string key_tempo_and_feel(const Score& score) {
    return fmt::format("{} bpm · {}", key_and_tempo(score), trade_word(score));
}

Drawing swing_sign(const Score& score, Colour colour) {
    if (score.feel != Feel::shuffle) {
        return {};
    }
    const Drawing written =
        quarter(0, colour) + quarter(9, colour) + rectangle({0, -stem_height, 9, 2}, colour);
    const Drawing equals =
        rectangle({13, -6.5, 6, 0.9}, colour) + rectangle({13, -4, 6, 0.9}, colour);
    const Drawing played = quarter(28, colour) + quarter(38, colour) + flag(38, colour) +
                           triplet_bracket(24, 42, colour);
    return (written + equals + played).centred_on(header_slot);
}

}  // namespace woodshed::authoring
