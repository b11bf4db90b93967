/*
 * Makes the list of a lesson's items, with the opening bars of each sheet on its card when the
 * list is short. The work has two halves with the engraving in between: previews_of says what is
 * needed, and lesson_list lays the results on the cards. Both take their rows from empty_list and
 * the paper from preview_paper, with the same item count, so that each engraving falls on its
 * paper.
 */
#include "authoring/sheets/lesson_list.h"

#include <cmath>

#include "authoring/sheets/excerpt.h"
#include "authoring/sheets/item_header.h"
#include "authoring/sheets/item_list.h"
#include "course/clips/clip_tables.h"

namespace woodshed::authoring {
namespace {

constexpr int most_cards_with_preview = 4;
constexpr double least_preview_card_height = 148;
constexpr double preview_heading_height = 46;

/// About what two bars of tablature take.
constexpr double preview_line_height = 100;

/// The rows fill the screen if they are few.
ItemList empty_list(int count) {
    // The height at which the rows, the gaps between them and a bottom margin fill the screen
    // exactly. If 432 is left after the margin, 2 rows get 440 / 2 - 8 = 212 each; 4 rows would
    // get 102 and are raised to 148, so the list scrolls.
    const double filling = (list_area.height - margin + row_gap) / count - row_gap;
    const double least =
        count <= most_cards_with_preview ? least_preview_card_height : least_row_height;
    return {count, std::max(least, std::floor(filling))};
}

Rect preview_paper(const Rect& card) {
    return Rect::between({card.x + 5, card.y + preview_heading_height},
                         {card.right() - 5, card.bottom() - 5});
}

Drawing heading(const Item& item, const Rect& area, const CardColours& colours) {
    const Rect line = area.inset(12, 3);
    const Drawing details = text(key_and_tempo(item.sheet.pages.front().score), line,
                                 {Typeface::regular, 12, colours.detail, Align::end});
    const Rect label =
        Rect::between({line.x + 52, line.y}, {details.bounds().x - 8, line.bottom()});
    return text(item.number, line, {Typeface::slab, 16, colours.accent}) + details +
           fitted_text(item.sheet.label, label,
                       {.size = 15, .colour = colours.label, .leading = 1.25});
}

}  // namespace

std::vector<EngravingRequest> previews_of(std::span<const Item> items) {
    const int count = static_cast<int>(items.size());
    std::vector<EngravingRequest> previews;
    for (int index = 0; count <= most_cards_with_preview && index < count; ++index) {
        const Rect box = preview_paper(empty_list(count).row(index)).inset(6, 4);
        // Bars come in pairs. A card of 148 leaves a box 89 high, which rounds to one line and 2
        // bars; a card of 212 leaves 153 and gets 4. The least card height keeps this from
        // rounding to none.
        const auto bars = 2 * std::lround(box.height / preview_line_height);
        const Score opening = excerpt(items[index].sheet.pages.front().score, 0, bars);
        previews.push_back({.score = opening,
                            .staves = Staves::tablature_with_rhythm,
                            .box = box,
                            .last_bar_line = LastBarLine::plain});
    }
    return previews;
}

Timeline lesson_list(std::span<const Item> items, std::span<const Drawing> previews) {
    ItemList list = empty_list(static_cast<int>(items.size()));
    for (int index = 0; index < std::ssize(items); ++index) {
        const Rect card = list.row(index);
        list.add_button(course::list_button(index + 1), card, [&](const CardColours& colours) {
            if (previews.empty()) {
                return heading(items[index], card, colours);
            }
            const Rect top{card.x, card.y, card.width, preview_heading_height};
            return heading(items[index], top, colours) +
                   rounded(preview_paper(card), corner_radius - 4, palette::paper) +
                   previews[index];
        });
    }
    return list.content_root();
}

}  // namespace woodshed::authoring
