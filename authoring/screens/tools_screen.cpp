/*
 * Draws one page of the menu movie: a heading, a corner button and two cards that unfold to show
 * notes. Each card is a clip of its own, whose closed frame holds a button with the folded face
 * and whose unfolded frame holds a drawing alone, so an open card has nothing left to press. The
 * words come from the source given to add_tools_screen, while the clip names, control names and
 * note markers are fixed here.
 */
#include <array>

#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "course/menu/catalogue.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

/// A panel that cannot be closed, and so unfolds within its own card.
struct Topic {
    std::string_view class_name;
    std::string_view control;
    std::string_view icon_name;
    std::array<Drawing, 3> markers;
};

Drawing folded(const Topic& topic, const Source& words, const Rect& area) {
    Column column{area.inset(margin, 34)};
    // The 96 taken here is the diameter of the disc, so its radius of 48 fills the place exactly.
    // The arrow is set from the card's bottom edge instead and stays put however long the text
    // runs.
    const Point emblem = column.take(96).centre();
    column.skip(16);
    column.write(words["title"].words(), style::centred(style::title));
    column.skip(4);
    column.write(words["text"].words(), style::centred(style::body));
    return card(area) + disc(emblem, 48, palette::night) +
           icon(topic.icon_name, emblem, 52, palette::amber) + column.drawing() +
           icon("expand_more", {emblem.x, area.bottom() - 36}, 32, palette::amber);
}

Drawing unfolded(const Topic& topic, const Source& words, const Rect& area) {
    Column column{area.inset(10, 10)};
    column.write(words["title"].words(), style::centred(style::title));
    column.write_notes(words["notes"], topic.markers);
    return card(area, palette::bar) + column.drawing();
}

Timeline unfolding_panel(const Topic& topic, const Source& words, const Rect& area) {
    Timeline panel(topic.class_name, course::unfolded_frame);
    // Both faces are drawn in the coordinates of the area itself, which is why the menu places the
    // finished panel without giving a position.
    panel.control(topic.control, {course::closed_frame}, folded(topic, words, area));
    panel.draw({course::unfolded_frame}, unfolded(topic, words, area));
    return panel;
}

}  // namespace

void add_tools_screen(Timeline& menu, const Source& words) {
    const Topic devices{
        "CLIPDEVICES_26",
        "btn_devices",
        "devices",
        {icon_marker("smartphone", palette::cream), icon_marker("tablet", palette::cream),
         icon_marker("zoom_out", palette::cream)}};
    const Topic recordings{
        "CLIPINFOAUDIOS_19",
        "btn_info_audios",
        "headphones",
        {round_button("play_arrow", {}, 36), icon_marker("replay"), icon_marker("headphones")}};
    constexpr FrameRange frame{course::menu_frame::second_information};
    constexpr Grid cards{below_top_bar.inset(margin, margin), 1, 2, 8};

    menu.draw(frame, titled_page(words["overline"].words(), words["title"].words()));
    menu.control("cerrar_clip_info_copy", frame, corner_button());
    menu.place(frame, unfolding_panel(devices, words["devices"], cards.cell(0)));
    menu.place(frame, unfolding_panel(recordings, words["recordings"], cards.cell(1)));
}

}  // namespace woodshed::authoring
