/*
 * Builds the four-page panel that introduces the course: the path through it, tablature, technique
 * signs and diagrams. Three of the pages are plain drawings made before the timeline; the signs
 * page gets a timeline placed over it, which swaps between two scrolling lists. Pages are matched
 * to frames by position, and the last one ends the panel instead of leading on. The two timelines
 * share one footer on the signs page, so each keeps to its own half.
 */
#include <algorithm>
#include <array>

#include "authoring/graphics/lettering.h"
#include "authoring/screens/figures.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "authoring/screens/scrolling_page.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

using course::info_pages;

constexpr Grid footer{footer_area, 2};
// An index into info_pages and into the array of pages in course_panel. It must follow the signs
// entry if the pages are reordered, since it decides both where the lists are placed and which
// page gets the narrow onward button.
constexpr int signs_page = 2;

Drawing path_through_course(const Source& words) {
    std::vector<Drawing> stages;
    for (const std::string_view lessons : {"1–3", "4–6", "7–10", "11–12", "13–15"}) {
        stages.push_back(disc({}, 21, palette::card) + text_at(lessons, {}, style::figure));
    }
    Column column{above_footer};
    column.write(words["text"].words());
    // The stages serve as markers, so there must be one note for each of the five ranges of
    // lessons, in the same order.
    column.write_notes(words["notes"], stages);
    return column.drawing();
}

Drawing reading_tablature(const Source& words) {
    Column column{above_footer};
    // Taken before the notes, which then spread over what is left. The five callouts stand for
    // those in the figure, so the two must change together.
    const Drawing figure = annotated_tablature(words["strings"], column.take(180));
    column.write_notes(words["notes"], callouts(5));
    return figure + column.drawing();
}

Drawing reading_diagrams(const Source& words, const Examples& examples) {
    Column column{above_footer};
    const Drawing figure = annotated_diagrams(examples, column.take(180));
    column.write_notes(words["notes"], callouts(4));
    return figure + column.drawing();
}

ScrollingPage list_of_signs(const Source& words, const std::vector<Drawing>& signs) {
    constexpr double paper_width = Examples::sign_box.width + 2 * gutter;
    constexpr double indent = paper_width + margin;
    constexpr double note_width = page_area.width - indent;

    ScrollingPage page;
    // The iterator walks the signs in step with the notes, of which as many are asked for as there
    // are signs.
    for (auto sign = signs.begin(); const Source& entry : words.list(signs.size())) {
        // A row is as tall as the taller of its two sides. A sign needs at least its box of 96
        // plus a gutter of paper, and a longer note stretches the paper to match.
        const double height =
            std::max(Examples::sign_box.height + gutter, height_of_note(entry, note_width));
        const Rect paper{0, 0, paper_width, height};
        page.add(card(paper, palette::paper) + (sign++)->centred_on(paper.centre()) +
                     note(entry, {indent, 0, note_width, height}),
                 height + margin);
    }
    return page;
}

Timeline technique_signs(const Source& words, const Examples& examples) {
    const auto [rhythm, lead] = course::two_pages;
    // The label names the list that the button leads to, not the one in sight: the rhythm page's
    // button carries the name of the lead signs.
    const auto button_to = [&](std::string_view key) {
        return icon_and_text_button(footer.cell(0), "swap_horiz", words[key]["name"].words());
    };
    Timeline clip("CLIPGUIT109INFO2_55", lead);
    list_of_signs(words["rhythm"]["notes"], examples.rhythm_signs).show(clip, {rhythm});
    list_of_signs(words["lead"]["notes"], examples.lead_signs).show(clip, {lead});
    clip.control("btn_next", {rhythm}, button_to("lead"));
    clip.control("btn_prev", {lead}, button_to("rhythm"));
    return clip;
}

/// Every page has arrows of its own, since each leads somewhere else.
void add_page(Timeline& panel, int index, const Source& words, const Words& title,
              const Drawing& body) {
    const FrameRange frame{info_pages.at(index)};
    Words overline = words["overline"].words();
    // Turns the shared overline into one with a count, so that index 2 of four pages ends in "3 /
    // 4".
    overline.text += fmt::format(" · {} / {}", index + 1, info_pages.size());
    panel.draw(frame, titled_page(overline, title) + body);
    panel.control("btn_prev_info2", frame, corner_button());

    // On the signs page the left half of the footer belongs to the button that swaps the lists, so
    // the onward button moves to the right half. Elsewhere it has the full width.
    const Rect onward = index == signs_page ? footer.cell(1) : footer_area;
    if (frame.first == info_pages.back()) {
        panel.control("cerrar_clip_info2", frame,
                      onward_button(onward, words["done"].words(), "check"));
    } else {
        panel.control("btn_sig_info2", frame,
                      onward_button(onward, words["next"].words(), "chevron_right"));
    }
}

}  // namespace

Timeline course_panel(const Source& words, const Examples& examples) {
    // The signs entry has an empty body because its content is interactive and is placed as a
    // timeline after the loop. Its title still comes from this list.
    const std::array<std::pair<std::string_view, Drawing>, info_pages.size()> pages{{
        {"path", path_through_course(words["path"])},
        {"tablature", reading_tablature(words["tablature"])},
        {"signs", {}},
        {"diagrams", reading_diagrams(words["diagrams"], examples)},
    }};
    Timeline panel("CLIPINFO2_34", info_pages.back());
    panel.raise_from(info_pages.front());
    panel.control("btn_open_info2", {course::closed_frame}, tab_button(Tab::course, words));
    for (int index = 0; const auto& [key, body] : pages) {
        add_page(panel, index++, words, words[key]["title"].words(), body);
    }
    panel.place({info_pages[signs_page]}, technique_signs(words["signs"], examples));
    return panel;
}

}  // namespace woodshed::authoring
