/*
 * Builds the panel on how to practise, which has a closed frame with a tab button and an open one
 * with a titled page. The page is a column of text, a strip that shows how a session divides up,
 * and notes with icons.
 */
#include <array>
#include <numeric>

#include "authoring/screens/panel_parts.h"
#include "authoring/screens/panels.h"
#include "course/menu/panel_tables.h"

namespace woodshed::authoring {
namespace {

/// A day's practice as a strip, each part as wide as it is long.
Drawing session(const Source& part_names, const Rect& area) {
    // The parts add up to 30 minutes, so a strip 300 wide gives 10 to the minute and parts of 70,
    // 100, 70 and 60. The names are paired with them by position, and the list is read with this
    // same length.
    constexpr std::array minutes{7, 10, 7, 6};
    const double minute_width = area.width / std::reduce(minutes.begin(), minutes.end());
    const std::vector<Source> names = part_names.list(minutes.size());

    Drawing strip;
    double x = area.x;
    for (auto name = names.begin(); const int length : minutes) {
        // The inset takes 1.5 from each side while `x` moves on by the full width, so neighbours
        // stand 3 apart and the proportions hold.
        const Rect part = Rect{x, area.y, length * minute_width, area.height}.inset(1.5, 0);
        strip += rounded(part, gutter, palette::card) +
                 text(fmt::format("{} min", length), {part.x, part.y + 8, part.width, 20},
                      style::centred(style::in(palette::amber, style::heading))) +
                 text((name++)->words(), {part.x, part.y + 29, part.width, 16},
                      style::centred(style::caption));
        x += length * minute_width;
    }
    return strip;
}

Drawing how_to_practise(const Source& words) {
    Column column{page_area};
    column.write(words["text"].words());
    column.skip(margin);
    // The column hands out its space from the top, so the strip's place must be taken after the
    // text and before the notes.
    const Drawing strip = session(words["session"], column.take(54));
    // The icons go with the notes in order, so a note added to the words or moved there needs the
    // same change here.
    column.write_notes(words["notes"],
                       std::array{icon_marker("hearing"), icon_marker("speed"),
                                  icon_marker("repeat"), icon_marker("mic"), icon_marker("spa")});
    return column.drawing() + strip;
}

}  // namespace

Timeline practice_panel(const Source& words) {
    // The range is a single frame, which serves as the panel's last frame and as the one from
    // which it is raised.
    constexpr FrameRange open{course::unfolded_frame};
    Timeline panel("CLIPNOTA_63", open.last);
    panel.raise_from(open.first);
    panel.control("btn_clip_nota", {course::closed_frame}, tab_button(Tab::practice, words));
    panel.draw(open, titled_page(words["overline"].words(), words["title"].words()) +
                         how_to_practise(words));
    panel.control("btn_clip_nota_cerrar", open, corner_button());
    return panel;
}

}  // namespace woodshed::authoring
