/*
 * Draws the small parts that the panels share: the tab and onward buttons, and the markers that
 * stand beside notes. The markers are centred on the origin, so whoever uses them moves them into
 * place.
 */
#include "authoring/screens/panel_parts.h"

#include <array>

#include "authoring/graphics/lettering.h"

namespace woodshed::authoring {

Drawing tab_button(Tab tab, const Source& panel_words) {
    // Must follow the order of the enumerators in Tab, whose value picks both the icon and the
    // cell. Tab::practice is 2, so it gets "timer" and the third of the five places.
    constexpr std::array<std::string_view, 5> icons{"menu_book", "school", "timer", "headphones",
                                                    "apps"};
    const int index = static_cast<int>(tab);
    const Rect area = Grid{bottom_bar, icons.size(), 1, 0}.cell(index);
    return card(area.inset(2, 4), palette::clear) +
           icon(icons.at(index), {area.centre().x, area.y + 23}, icon_size, palette::silver) +
           text(panel_words["tab"].words(), {area.x + 2, area.y + 38, area.width - 4, 16},
                style::centred(style::caption));
}

Drawing onward_button(const Rect& area, const Words& label, std::string_view icon_name) {
    return card(area, palette::amber) +
           text(label, area.inset(icon_size + margin, 0),
                style::centred(style::in(palette::ink, style::heading))) +
           icon(icon_name, {area.right() - icon_size, area.centre().y}, icon_size, palette::ink);
}

Drawing callout(int index) {
    // Counts on from "a", so only 0 to 25 give a letter: 2 is "c".
    const std::string letter(1, static_cast<char>('a' + index));
    return disc({}, 11, palette::amber) +
           text_at(letter, {0, -0.5}, style::in(palette::ink, style::heading));
}

std::vector<Drawing> callouts(int count) {
    std::vector<Drawing> markers(count);
    for (int index = 0; index < count; ++index) {
        markers[index] = callout(index);
    }
    return markers;
}

Drawing icon_marker(std::string_view icon_name, Colour colour) {
    return icon(icon_name, {}, icon_size, colour);
}

}  // namespace woodshed::authoring
