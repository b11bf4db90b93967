/*
 * Builds the menu in which a language is chosen: a cover over the stage, a title, a globe and one
 * card for each entry of the language table. The table gives each control its name, and the code
 * of the entry finds its words, so a new language needs words under its code.
 */
#include "authoring/screens/movies.h"
#include "authoring/screens/parts.h"
#include "course/start/start_tables.h"

namespace woodshed::authoring {
namespace {

constexpr Point globe_centre{stage_area.centre().x, 116};
// The height is shared among the languages, so a further one makes every card lower. Two languages
// would get (432 + 10) / 2 - 10 = 211 each.
constexpr Grid buttons{
    {margin, 184, stage_area.width - 2 * margin, 432}, 1, course::languages.size(), 10};

Drawing language_button(const Source& language, const Rect& area) {
    constexpr double badge_radius = 22;
    const Point badge{area.x + 16 + badge_radius, area.centre().y};
    const Rect badge_area{badge.x - badge_radius, area.y, 2 * badge_radius, area.height};
    // The disc spans 16 to 60 from the card's left edge, so the text starts at 76. It ends a
    // finger's width before the right edge, where the chevron is centred.
    const double left = badge_area.right() + 16;
    const double width = area.right() - finger_size - left;
    return card(area) + disc(badge, badge_radius, palette::night) +
           text(language["badge"].words(), badge_area,
                style::centred(style::in(palette::amber, style::heading))) +
           text(language["name"].words(), {left, badge.y - 23, width, 26}, style::title) +
           text(language["course"].words(), {left, badge.y + 2, width, 20},
                style::in(palette::mist, style::body)) +
           icon("chevron_right", {area.right() - finger_size / 2, badge.y}, icon_size,
                palette::amber);
}

}  // namespace

Timeline language_menu(const Source& words) {
    Timeline menu("language_menu", course::start_frame::fixed);
    // The cover comes first because the title, the globe and the cards belong on top of it.
    cover_all_but_corner(menu, menu.all_frames());
    menu.draw(menu.all_frames(), text(words["title"].words(), title_area, style::title));
    menu.draw(menu.all_frames(), icon("language", globe_centre, 72, palette::steel));
    for (int index = 0; const course::Language& language : course::languages) {
        menu.control(language.button, menu.all_frames(),
                     language_button(words[language.code], buttons.cell(index++)));
    }
    return menu;
}

}  // namespace woodshed::authoring
