/*
 * Builds the panel that explains a sheet, shows an example of one, and then sets out the twelve
 * bars and the common keys. The panel is a timeline whose frames are its pages: a closed frame
 * that holds just the tab, then one frame for each topic, with the titled background drawn before
 * the body that lies on it. The example page holds a timeline of its own, which turns between two
 * small sheets without moving the panel. Static pages are laid out through a column, so figures
 * must take their height before the notes spread over the rest.
 */
#include <array>

#include "authoring/screens/figures.h"
#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "authoring/screens/scrolling_page.h"
#include "authoring/sheets/diagrams.h"
#include "authoring/sheets/item_header.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

namespace info_frame = course::info_frame;

// With page_area.y at 100, the commentary runs from 96 to 156 and the sheet begins at 160, which
// leaves a gap of 4 between them.
constexpr Rect commentary_area{page_area.x, page_area.y - 4, page_area.width, 60};
constexpr Rect sheet_area = Rect::between({page_area.x, commentary_area.bottom() + 4},
                                          {page_area.right(), footer_area.y - margin});
// The bar lies inside the bottom of the sheet's area, so the paper in sheet_page has to end where
// the bar begins.
constexpr Rect sheet_bar{sheet_area.x, sheet_area.bottom() - bottom_bar.height, sheet_area.width,
                         bottom_bar.height};

/// Each note stands beside the control that it explains, as that looks on a sheet.
Drawing parts_of_a_sheet(const Source& words, const Rect& area) {
    Column column{area};
    column.write(words["text"].words());
    // Markers and notes are paired by position, and the number of markers is the number of notes
    // asked for. Adding or moving a marker means changing the notes in the words of each language
    // too. The swing sign is centred on the origin because write_notes moves a marker from there
    // to its row.
    column.write_notes(
        words["notes"],
        std::array{swing_sign({.feel = Feel::shuffle}, palette::cream).scaled(0.8).centred_on({}),
                   round_button("play_arrow", {}, 36), icon_marker("arrow_forward_ios"),
                   icon_marker("smartphone", palette::cream), icon_marker("tablet", palette::cream),
                   icon_marker("close", palette::cream)});
    return column.drawing();
}

/// The glossary begins in sight, which tells the reader to scroll.
ScrollingPage how_a_sheet_works(const Source& words) {
    // The first part is 64 units shorter than the space above the footer. The heading takes 40 of
    // them, which leaves 24 for the top of the first entry.
    constexpr Rect parts{0, 0, page_area.width, above_footer.height - 64};
    constexpr Rect heading{0, 0, page_area.width, 40};

    ScrollingPage page;
    page.add(parts_of_a_sheet(words, parts), parts.height);
    page.add(
        text(words["glossary"]["title"].words(), heading, style::in(palette::amber, style::title)),
        heading.height);
    for (const Source& entry : words["glossary"]["notes"].list()) {
        // The height is measured at the same width as the note is drawn, so the note fits its area
        // exactly; the margin is added just to the height reported to the page, as space before
        // the next entry.
        const double height = height_of_note(entry, page_area.width);
        page.add(note(entry, {0, 0, page_area.width, height}), height + margin);
    }
    return page;
}

/// A sheet in small: paper over a bar for its controls.
Drawing sheet_page(const Examples& examples, const Examples::SheetPage& page) {
    // The paper stops at the top of the bar, and the column inside it is used from the top down:
    // label, caption, diagram, and then the music in whatever room is left.
    const Rect paper = Rect::between(sheet_area.origin(), {sheet_bar.right(), sheet_bar.y});
    Column column{paper.inset(14, margin)};
    column.write(examples.label, style::in(palette::ink, style::heading));
    column.write({key_tempo_and_feel(page.score)}, style::in(palette::pencil, style::caption));
    column.skip(gutter);
    const Drawing swing = swing_sign(page.score, palette::pencil);
    const Drawing diagram = draw_diagram(examples.scale, column.take(118));
    // The strip of height corner_radius along the foot of the paper paints over its rounded lower
    // corners, so that it meets the bar in a straight edge. The music was engraved in music_box,
    // whose centre is (152, 88); moving it by the difference of the two centres puts it in the
    // middle of the remaining room.
    return card(sheet_area, palette::bar) + card(paper, palette::paper) +
           rectangle({paper.x, paper.bottom() - corner_radius, paper.width, corner_radius},
                     palette::paper) +
           column.drawing() + swing.centred_on({paper.right() - 36, paper.y + 28}) + diagram +
           page.music.moved(column.room().centre() - Examples::music_box.centre());
}

Timeline example_sheet(const Source& commentary, const Examples& examples) {
    constexpr auto& frames = course::two_pages;
    // These pairs follow the order of the frames: the first page gets the button that goes on, the
    // second the one that goes back. Both stand at the same point, so the reader's finger can stay
    // where it is. A third frame would need a third pair, as at() throws beyond the end.
    constexpr std::array turns{std::pair{"btn_next", "arrow_forward_ios"},
                               std::pair{"btn_prev", "arrow_back_ios_new"}};
    constexpr Point turn_centre{sheet_bar.right() - 30, sheet_bar.centre().y};
    const std::vector<Source> comments = commentary.list(frames.size());

    Timeline sheet("mc_guit_109", frames.back());
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const FrameRange frame{frames.at(index)};
        const auto& [turn, turn_icon] = turns.at(index);
        sheet.draw(frame, text(comments[index].words(), commentary_area, style::body) +
                              sheet_page(examples, examples.pages.at(index)) +
                              text_at(fmt::format("{} / {}", index + 1, frames.size()),
                                      turn_centre - Point{finger_size, 0}, style::body));
        sheet.place(frame, examples.pages.at(index).audio_button, sheet_bar.centre());
        sheet.control(turn, frame, icon_button(turn_icon, turn_centre, palette::amber));
    }
    return sheet;
}

void add_example(Timeline& panel, const Source& words, const Examples& examples) {
    constexpr FrameRange frame{info_frame::example};
    constexpr Grid footer{footer_area, 2};
    panel.place(frame, example_sheet(words["pages"], examples));
    panel.control("btn_salir_ejemp", frame, corner_button("close"));
    panel.control("btn_patron", frame,
                  icon_and_text_button(footer.cell(0), "grid_view", words["to_pattern"].words()));
    panel.control("btn_ver_next", frame,
                  icon_and_text_button(footer.cell(1), "music_note", words["to_keys"].words()));
}

Drawing twelve_bars(const Source& words) {
    Column column{page_area};
    column.write(words["text"].words());
    column.skip(margin);
    // The grid takes its 260 units before the notes are written, since write_notes spreads them
    // over all the room that remains. The three callouts here must match the three that the grid
    // draws.
    const Drawing grid = twelve_bar_grid(column.take(260));
    column.write_notes(words["notes"], callouts(3));
    return column.drawing() + grid;
}

Drawing common_keys(const Source& words) {
    Column column{page_area};
    column.write(words["text"].words());
    column.skip(gutter);
    // As with the twelve bars, the table's height is set aside first, and the notes share the
    // rest.
    const Drawing table = table_of_keys(words, column.take(320));
    column.write_notes(words["notes"],
                       std::array{icon_marker("search"), icon_marker("music_note")});
    return column.drawing() + table;
}

}  // namespace

Timeline basics_panel(const Source& words, const Examples& examples) {
    const auto page = [&](std::string_view key) {
        return titled_page(words["overline"].words(), words[key]["title"].words());
    };
    // The timeline's last frame is the keys page, so a topic added after it has to extend this as
    // well.
    Timeline panel("clip_info", info_frame::keys);
    panel.raise_from(info_frame::information);
    panel.control("btn_clip_info", {course::closed_frame}, tab_button(Tab::basics, words));

    const Source information = words["information"];
    panel.draw({info_frame::information}, page("information"));
    how_a_sheet_works(information).show(panel, {info_frame::information});
    panel.control("cerrar_clip_info", {info_frame::information}, corner_button());
    panel.control("btn_clip_ejemp", {info_frame::information},
                  onward_button(footer_area, information["onward"].words(), "chevron_right"));

    // The title is drawn here and the rest by add_example, which gives this page its own close
    // button, unlike the pages below.
    panel.draw({info_frame::example}, page("example"));
    add_example(panel, words["example"], examples);

    panel.draw({info_frame::pattern}, page("pattern") + twelve_bars(words["pattern"]));
    panel.control("cerrar_clip_patron", {info_frame::pattern}, corner_button());

    panel.draw({info_frame::keys}, page("keys") + common_keys(words["keys"]));
    panel.control("cerrar_clip_teclas", {info_frame::keys}, corner_button());
    return panel;
}

}  // namespace woodshed::authoring
