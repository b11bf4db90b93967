/*
 * Lays out the root of a tips movie: a row for each piece with its number and title, and the
 * buttons of its twins at the right end. tips_list draws the rows from the words first, then adds
 * a button for each demonstration to the row of its tip's number, so that twins meet in one row.
 */
#include "authoring/tips/tips_list.h"

#include "authoring/graphics/lettering.h"
#include "authoring/sheets/item_list.h"

namespace woodshed::authoring {
namespace {

using course::Tip;

constexpr double twin_width = 68;
constexpr double twin_gap = 4;

Rect twin_area(const Rect& row, Tip::Pace pace) {
    // Counting from the right edge puts the slow twin first: at 68 wide and 4 apart, slow starts
    // 144 left of the edge and fast 72, which leaves a gap of 4 after each.
    const int from_right = pace == Tip::Pace::slow ? 2 : 1;
    return {row.right() - from_right * (twin_width + twin_gap), row.centre().y - finger_size / 2,
            twin_width, finger_size};
}

Drawing titled_row(const Rect& row, int number, const Words& title) {
    const Rect box =
        Rect::between({row.x + 42, row.y}, {twin_area(row, Tip::Pace::slow).x - 6, row.bottom()});
    return card(row, palette::bar) +
           text(std::to_string(number), row.inset(12, 0), {Typeface::slab, 16, palette::amber}) +
           fitted_text(title, box, {.size = 15, .colour = palette::cream, .leading = 1.25});
}

Drawing twin_face(const Rect& area, const Words& pace, int tempo, const CardColours& colours) {
    return fitted_text(pace, {area.x, area.y + 6, area.width, 20},
                       {Typeface::semibold, 13, colours.label, Align::centre}) +
           text_at(std::to_string(tempo), area.centre() + Point{0, 10},
                   {Typeface::regular, 12, colours.detail});
}

}  // namespace

Timeline tips_list(std::span<const Demonstration> demonstrations, const TipWords& words) {
    ItemList list(tip_piece_count, least_row_height);
    for (int index = 0; index < std::ssize(words.entries); ++index) {
        list.draw(titled_row(list.row(index), index + 1, words.entries[index].title));
    }
    for (const Demonstration& shown : demonstrations) {
        const Rect area = twin_area(list.row(shown.tip.number - 1), shown.tip.pace);
        list.add_button(shown.tip.list_entry().button, area, [&](const CardColours& colours) {
            // The piece is already at the tip's pace, so its tempo needs no doubling here.
            return twin_face(area, words.pace(shown.tip), shown.piece.loop.tempo, colours);
        });
    }
    return list.content_root();
}

}  // namespace woodshed::authoring
