/*
 * Works out the geometry of grid cells and puts together the covers, title bars and buttons that
 * several screens use. The drawing functions return a Drawing for the caller to place, while the
 * cover is drawn straight into a timeline.
 */
#include "authoring/screens/parts.h"

namespace woodshed::authoring {

// A gap is added to the area before dividing, since the last cell has none after it. A width of
// 100 in 4 columns with a gap of 4 gives steps of 26 and cells of 22, and the last one ends at 78
// + 22 = 100. The index is not checked: past the last cell it gives a place below the area.
Rect Grid::cell(int index) const {
    const double across = (area.width + gap) / columns;
    const double down = (area.height + gap) / rows;
    const int row = index / columns;
    return {area.x + index % columns * across, area.y + row * down, across - gap, down - gap};
}

void cover_all_but_corner(Timeline& screen, FrameRange frames) {
    // Two drawings, since one would take the taps on all that its bounds enclose.
    const Rect beside_corner =
        Rect::between({top_corner.right(), 0}, {top_bar.right(), top_bar.bottom()});
    screen.draw(frames, rectangle(below_top_bar, palette::night));
    screen.draw(frames, rectangle(beside_corner, palette::night));
}

Drawing titled_page(const Words& overline, const Words& title) {
    return rectangle(stage_area, palette::night) + rectangle(top_bar, palette::bar) +
           text(overline, {title_area.x, 7, title_area.width, 17}, style::overline) +
           text(title, {title_area.x, 24, title_area.width, 25}, style::title);
}

Drawing corner_button(std::string_view icon_name) {
    return icon_button(icon_name, top_corner.centre(), palette::amber);
}

Drawing text_button(const Rect& area, const Words& label) {
    return card(area) + text(label, area.inset(gutter, 0), style::centred(style::heading));
}

Drawing icon_and_text_button(const Rect& area, std::string_view icon_name, const Words& label) {
    constexpr double icon_room = icon_size + 8;
    const double room = area.width - icon_room - 2 * gutter;
    // The label is measured first so that icon and label can be centred as one block. The icon
    // then starts at `left`, and the label follows after the icon's room.
    const double width = measure(label, room, style::heading).width;
    const double left = area.centre().x - (icon_room + width) / 2;
    return card(area) +
           icon(icon_name, {left + icon_size / 2, area.centre().y}, icon_size, palette::amber) +
           text(label, {left + icon_room, area.y, room, area.height}, style::heading);
}

}  // namespace woodshed::authoring
