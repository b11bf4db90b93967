#include <array>

#include "authoring/screens/figures.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "authoring/sheets/lettering.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

using course::info_pages;

constexpr Grid footer{footer_area, 2};
constexpr int signs_page = 2;
constexpr int signs_per_page = 5;

Drawing path_through_course(const Source& words) {
    std::vector<Drawing> stages;
    for (const std::string_view lessons : {"1–3", "4–6", "7–10", "11–12", "13–15"}) {
        stages.push_back(disc({}, 21, palette::card) + text_at(lessons, {}, style::figure));
    }
    Column column{above_footer};
    column.write(words["text"].words());
    column.write_notes(words["notes"], stages);
    return column.drawing();
}

Drawing reading_tablature(const Source& words) {
    Column column{above_footer};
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

Drawing sign_row(const Drawing& sign, const Source& words, const Rect& row) {
    const Rect paper{row.x, row.y, Examples::sign_box.width + 2 * gutter, row.height};
    return card(paper, palette::paper) + sign.centred_on(paper.centre()) +
           note(words, Rect::between({paper.right() + margin, row.y}, {row.right(), row.bottom()}));
}

Timeline technique_signs(const Source& words, const std::vector<Drawing>& signs) {
    constexpr auto& frames = course::two_pages;
    constexpr Grid rows{above_footer, 1, signs_per_page};
    const std::vector<Source> notes = words["notes"].list(signs.size());

    Timeline clip("CLIPGUIT109INFO2_55", frames.back());
    for (int index = 0; index < std::ssize(signs); ++index) {
        clip.draw({frames.at(index / signs_per_page)},
                  sign_row(signs[index], notes[index], rows.cell(index % signs_per_page)));
    }
    clip.control("btn_next", {frames.front()},
                 icon_and_text_button(footer.cell(0), "expand_more", words["more"].words()));
    clip.control("btn_prev", {frames.back()},
                 icon_and_text_button(footer.cell(0), "expand_less", words["back"].words()));
    return clip;
}

/// Every page has arrows of its own, since each leads somewhere else.
void add_page(Timeline& panel, int index, const Source& words, const Words& title,
              const Drawing& body) {
    const FrameRange frame{info_pages.at(index)};
    Words overline = words["overline"].words();
    overline.text += fmt::format(" · {} / {}", index + 1, info_pages.size());
    panel.draw(frame, titled_page(overline, title) + body);
    panel.control("btn_prev_info2", frame, corner_button());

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
    panel.place({info_pages[signs_page]}, technique_signs(words["signs"], examples.signs));
    return panel;
}

}  // namespace woodshed::authoring
