/*
 * Assembles the course menu as one timeline: the menu itself with its tiles, a page for each open
 * movie, the panels, and a closing animation of strummed strings. The catalogue supplies a button
 * name, a number and an open frame for each entry, and the words are matched to it by number
 * within a kind. One button serves an entry both as its tile and as its way back, so its looks
 * change along the timeline.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "authoring/screens/movies.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "course/menu/catalogue.h"

namespace woodshed::authoring {
namespace {

namespace menu_frame = course::menu_frame;
using course::CatalogueEntry;
using Kind = CatalogueEntry::Kind;

constexpr FrameRange button_frames{menu_frame::set_up, menu_frame::buttons};
constexpr double tiles_width = stage_area.width - 2 * margin;

/// The menu buttons of one kind, and the key of their words.
struct Section {
    Kind kind;
    std::string_view key;
    Grid tiles;
};

// The heights leave room for the headings, which add_section puts 21 units above the tiles and
// makes 18 high. Lessons end at 78 + 319 = 397, the next heading runs from 406 to 424, and the
// assignments begin at 427 and end at 477. Moving a section means checking its neighbours.
constexpr std::array<Section, 3> sections{{
    {Kind::lesson, "lessons", {{margin, 78, tiles_width, 319}, 3, 5}},
    {Kind::assignment, "assignments", {{margin, 427, tiles_width, 50}, 6, 1}},
    {Kind::tips_module, "tips", {{margin, 507, tiles_width, 56}, 2, 1}},
}};

Drawing lesson_tile(const Rect& area, int number, const Words& title) {
    const Rect inside = area.inset(8, 5);
    constexpr double number_height = 17;
    return card(area) + text(std::to_string(number), inside, style::from_top(style::figure)) +
           text(title, {inside.x, inside.y + number_height, inside.width + 2, 30},
                style::from_top(style::in(palette::cream, style::caption)));
}

Drawing tile(const CatalogueEntry& entry, const Rect& area, const Words& title) {
    constexpr std::array<std::string_view, course::tips_module_count> tips_icons{"graphic_eq",
                                                                                 "bolt"};
    switch (entry.kind) {
    case Kind::lesson:
        return lesson_tile(area, entry.number, title);
    case Kind::assignment:
        return card(area) + text(std::to_string(entry.number), area,
                                 style::centred(style::in(palette::amber, style::title)));
    default:
        // Numbers count from 1 and the icons from 0. A tips module numbered beyond the icons makes
        // at() throw.
        return icon_and_text_button(area, tips_icons.at(entry.number - 1), title);
    }
}

/// What lies under an open movie: its name, and what to practise in it.
Drawing open_page(const CatalogueEntry& entry, const Source& section_words, const Source& words) {
    Words overline = section_words["each"].words();
    // A tips module is announced without its number; the other kinds have it after the word for
    // one of them.
    if (entry.kind != Kind::tips_module) {
        overline.text += fmt::format(" {}", entry.number);
    }
    return titled_page(overline, words["title"].words()) +
           text(words["guidance"].words(), guidance_area, style::body);
}

/// A menu button is a tile on the menu, the back arrow on its own open frame, and hidden elsewhere.
void add_button(Timeline& menu, const CatalogueEntry& entry, Drawing tile, Frame last_open) {
    // A look holds from its frame until the next one, and a look without a drawing hides the
    // button. The order is therefore tile, hidden, back arrow, hidden again.
    std::vector<Look> looks{{button_frames.first, std::move(tile)},
                            {button_frames.last + 1},
                            {entry.open_frame, corner_button()}};
    // The entry that opens on the last frame has no later frame in which to hide, so it gets no
    // final look.
    if (entry.open_frame < last_open) {
        looks.push_back({entry.open_frame + 1});
    }
    menu.animate(entry.button, std::move(looks), last_open);
}

void add_section(Timeline& menu, const Section& section, const Source& words,
                 std::vector<CatalogueEntry> entries) {
    // This must come before the entries of other kinds are erased, as the buttons of every section
    // are animated up to the same last open frame. The list must not be empty, since the maximum
    // of an empty range is undefined.
    const Frame last_open = std::ranges::max(entries, {}, &CatalogueEntry::open_frame).open_frame;
    std::erase_if(entries, [&](const auto& entry) { return entry.kind != section.kind; });
    const std::vector<Source> entry_words = words["entries"].list(entries.size());

    const Rect heading{margin, section.tiles.area.y - 21, tiles_width, 18};
    menu.draw(button_frames, text(words["heading"].words(), heading, style::overline));
    for (const CatalogueEntry& entry : entries) {
        // Words and tiles are found by the entry's number and not by its place in the list, so the
        // numbers of a kind must run from 1 to its count. A number beyond that makes at() throw
        // here.
        const Source& own = entry_words.at(entry.number - 1);
        const Rect area = section.tiles.cell(entry.number - 1);
        menu.draw({entry.open_frame}, open_page(entry, words, own));
        add_button(menu, entry, tile(entry, area, own["title"].words()), last_open);
    }
}

void add_panels(Timeline& menu, const Source& words, const Examples& examples) {
    menu.draw(button_frames, rectangle(bottom_bar, palette::bar));
    menu.place({button_frames.first, menu_frame::info_panel},
               basics_panel(words["basics"], examples));
    menu.place(button_frames, course_panel(words["course"], examples));
    menu.place(button_frames, practice_panel(words["practice"]));
    // Unlike its neighbours, the tools tab is a bare control on the menu; its screen is added to
    // the menu's own timeline below.
    menu.control("btn_clip_info_copy", button_frames, tab_button(Tab::tools, words["tools"]));
    menu.place(button_frames, more_apps_panel(words["more"]));
    add_tools_screen(menu, words["tools"]);
}

/// Six strings, strummed from the lowest to the highest as `progress` goes from 0 to 1.
Drawing strum(double progress) {
    constexpr double spacing = 14;
    Drawing strings = rectangle(stage_area, palette::night);
    for (int index = 0; index < string_count; ++index) {
        const double y = stage_area.centre().y + (index - (string_count - 1) / 2.0) * spacing;
        // The strum's position runs from 0 to 5 over six strings, and a string fades over two
        // strings' distance on either side. At progress 0.4 the position is 2: string 2 rings
        // fully, strings 1 and 3 at half strength, and the others not at all.
        const double ringing =
            std::max(0.0, 1 - std::abs(progress * (string_count - 1) - index) / 2);
        const Rect string{0, y, stage_area.width, 2.5 - 0.3 * index};
        strings += rectangle(string, palette::card) +
                   rectangle(string, palette::amber.with_alpha(std::lround(0xff * ringing)));
    }
    return strings;
}

void add_closing_sequence(Timeline& menu) {
    // As a double, this keeps the fraction in the division below. Both end frames are drawn, so
    // progress reaches exactly 0 and 1.
    constexpr double length = menu_frame::closed - menu_frame::closing;
    for (Frame frame = menu_frame::closing; frame <= menu_frame::closed; ++frame) {
        menu.draw({frame}, strum((frame - menu_frame::closing) / length));
    }
}

}  // namespace

Timeline course_menu(const Source& words, std::string_view language_code,
                     const Examples& examples) {
    Timeline menu("course_menu", menu_frame::closed);
    cover_all_but_corner(menu, button_frames);
    menu.draw(button_frames, text(words["title"].words(), title_area, style::title));
    for (const Section& section : sections) {
        add_section(menu, section, words[section.key], course::catalogue(language_code));
    }
    add_panels(menu, words, examples);
    add_closing_sequence(menu);
    return menu;
}

}  // namespace woodshed::authoring
